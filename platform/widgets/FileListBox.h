#pragma once
// The files of one directory whose names fit a mask, sorted by their bytes; several can be
// selected. Only regular files and links to regular files are listed, found without
// opening anything. Names are file-system bytes, shown decoded as the file system names
// them.

#include "platform/widgets/ListBox.h"

#include <string>
#include <vector>

class TFileListBox : public TListBox {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    const std::string& Directory() const { return m_directory; }
    void SetDirectory(const std::string& directory);
    // Patterns separated by ';' ("*.htm;*.html"); "*.*" and an empty mask take every file.
    const std::string& Mask() const { return m_mask; }
    void SetMask(const std::string& mask);

    int Count() const;
    // The name of entry Index, without its directory.
    std::string Items(int index) const;
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);

    // Whether Name fits one of the patterns of Mask.
    static bool MatchesMask(const std::string& name, const std::string& mask);

private:
    void Reload();

    std::string m_directory;
    std::string m_mask = "*.*";
};
