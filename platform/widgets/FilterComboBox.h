#pragma once
// The file types of a filter "description|pattern|description|pattern...": each pair is one
// entry, shown by its description; the chosen entry's pattern is the linked file list box's
// mask. A description without a pattern at the end is dropped. Text is code-page bytes.

#include <QComboBox>

#include <functional>
#include <string>

class TFileListBox;

class TFilterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFilterComboBox(QWidget* parent = nullptr);

    const std::string& Filter() const { return m_filter; }
    // Chooses the first entry; the file list box takes its pattern.
    void SetFilter(const std::string& filter);
    // The chosen entry's pattern; "*.*" when there is no entry.
    std::string Mask() const;
    void SetFileList(TFileListBox* fileList);

    // Called when the user chooses an entry, after the file list box took its pattern.
    std::function<void()> OnChange;

private:
    void ApplyMask();

    std::string m_filter;
    TFileListBox* m_fileList = nullptr;
};
