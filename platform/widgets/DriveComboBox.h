#pragma once
// The roots of the mounted file systems, standing where a system with drive letters shows
// its drives. The chosen root is the one that holds the linked directory box's directory;
// choosing another root moves that directory box to it. Roots are file-system bytes.

#include <QComboBox>

#include <string>
#include <vector>

class TDirectoryListBox;

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // The root shown.
    std::string Drive() const;
    // Shows Root. A root not mounted changes nothing; a root that does not hold the
    // directory box's directory moves the directory box to it.
    void SetDrive(const std::string& root);
    void SetDirList(TDirectoryListBox* dirList);

    // The roots listed, in order.
    std::vector<std::string> Drives() const;
    // The root of the mounted file system that holds Path.
    static std::string RootOf(const std::string& path);

private:
    void Reload();
    // Shows the root that holds the directory box's directory, adding it when missing.
    void FollowDirectory();
    int IndexOfRoot(const std::string& root) const;
    void UserChose(int index);

    TDirectoryListBox* m_dirList = nullptr;
};
