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
    void Clear();
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    std::unordered_map<std::string, int> m_index;
};
