#include "platform/widgets/CheckListBox.h"

#include <QFile>
#include <QListWidgetItem>

namespace {

constexpr int PathRole = Qt::UserRole;

}  // namespace

TCheckListBox::TCheckListBox(QWidget* parent) : TListBox(parent) {}

int TCheckListBox::Count() const
{
    return count();
}

std::string TCheckListBox::Items(int index) const
{
    const QByteArray path = item(index)->data(PathRole).toByteArray();
    return std::string(path.constData(), path.size());
}

bool TCheckListBox::Checked(int index) const
{
    return item(index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int TCheckListBox::Add(const std::string& path)
{
    auto* entry = new QListWidgetItem(QFile::decodeName(QByteArray::fromStdString(path)));
    entry->setData(PathRole, QByteArray::fromStdString(path));
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
    addItem(entry);
    const int index = count() - 1;
    m_index[path] = index;
    return index;
}

int TCheckListBox::IndexOf(const std::string& path) const
{
    const auto found = m_index.find(path);
    return found == m_index.end() ? -1 : found->second;
}

void TCheckListBox::Delete(int index)
{
    m_index.erase(Items(index));
    delete takeItem(index);
    for (auto& [path, at] : m_index)
        if (at > index)
            --at;
}

void TCheckListBox::Clear()
{
    m_index.clear();
    clear();
}

int TCheckListBox::ItemIndex() const
{
    return currentRow();
}

void TCheckListBox::SetItemIndex(int index)
{
    setCurrentRow(index);
}
