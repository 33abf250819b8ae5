#pragma once
// A list of file paths with a check mark each. Paths are file-system bytes, shown decoded
// as the file system names them, and compare exactly. New entries come unticked.

#include "platform/widgets/ListBox.h"

#include <string>
#include <unordered_map>

class TCheckListBox : public TListBox {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    int Count() const;
    std::string Items(int index) const;
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    // Appends Path unticked and gives its index.
    int Add(const std::string& path);
    // The index of the entry equal to Path; -1 when there is none.
    int IndexOf(const std::string& path) const;
    void Delete(int index);
    // Deletes every entry whose mark is Checked, keeping the order of the others; one pass.
    void DeleteWhereChecked(bool checked);
    void Clear();
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    // Rebuilt at the next look-up after a deletion, so deleting many entries stays linear.
    void IndexAll() const;

    mutable std::unordered_map<std::string, int> m_index;
    mutable bool m_indexStale = false;
};
