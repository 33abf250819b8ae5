#pragma once
// A directory and the way to it: the folders from the root down to the directory, then its
// subfolders, sorted by their bytes. Activating a folder (double click or Enter) makes it
// the directory. The linked file list box follows the directory. Paths are file-system
// bytes without a trailing '/' (the root is "/").

#include "platform/widgets/ListBox.h"

#include <string>

class TFileListBox;

class TDirectoryListBox : public TListBox {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    const std::string& Directory() const { return m_directory; }
    // False, and nothing changes, when Directory is not an existing directory.
    bool SetDirectory(const std::string& directory);
    void SetFileList(TFileListBox* fileList);

    // The path of entry Index.
    std::string ItemPath(int index) const;
    // The entry of the directory itself.
    int DirectoryIndex() const { return m_directoryIndex; }

    // Path without trailing separators; empty for a relative or empty path.
    static std::string Normalized(const std::string& path);

signals:
    void DirectoryChanged();

private:
    void Reload();
    void AddEntry(const std::string& path, const std::string& name, int depth);

    std::string m_directory;
    int m_directoryIndex = -1;
    TFileListBox* m_fileList = nullptr;
};
