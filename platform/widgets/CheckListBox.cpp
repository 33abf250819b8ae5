/*
 * Stores each path's raw bytes in the item's user role beside its decoded text, and keeps a map
 * from path to row for look-ups. Appends update the map directly. Deletions only mark it stale,
 * and the next IndexOf rebuilds it in one pass, so removing many rows costs no index repair per
 * row.
 */
#include "platform/widgets/CheckListBox.h"
#include "platform/core/QtFileName.h"

#include <QListWidgetItem>

#include <vector>

namespace {

constexpr int PathRole = Qt::UserRole;

}  // namespace

TCheckListBox::TCheckListBox(QWidget* parent) : TListBox(parent)
{
    // Tens of thousands of paths: the view lays them out without measuring each one.
    setUniformItemSizes(true);
}

int TCheckListBox::Count() const
{
    return count();
}

std::string TCheckListBox::Items(int index) const
{
    // Returns the stored bytes, not the shown text, so the path given back equals the one added.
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
    auto* entry = new QListWidgetItem(FileNameToUnicode(path));
    entry->setData(PathRole, QByteArray::fromStdString(path));
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
    addItem(entry);
    const int index = count() - 1;
    // While the map is stale it is left alone; IndexAll will add this row with the rest.
    if (!m_indexStale)
        m_index[path] = index;
    return index;
}

int TCheckListBox::IndexOf(const std::string& path) const
{
    if (m_indexStale)
        IndexAll();
    const auto found = m_index.find(path);
    return found == m_index.end() ? -1 : found->second;
}

void TCheckListBox::IndexAll() const
{
    m_index.clear();
    // With duplicate paths the later row wins, because each assignment overwrites the earlier one.
    for (int i = 0; i < count(); ++i)
        m_index[Items(i)] = i;
    m_indexStale = false;
}

void TCheckListBox::Delete(int index)
{
    delete takeItem(index);
    m_indexStale = true;
}

void TCheckListBox::DeleteWhereChecked(bool checked)
{
    // Taking every entry out and putting the kept ones back is one pass; removing them one
    // by one moves the rest of the list each time.
    std::vector<QListWidgetItem*> kept;
    bool removed = false;
    while (count() > 0) {
        // Taking from the end shifts no remaining rows; kept then holds the survivors in reverse
        // order, which the reverse loop below undoes.
        QListWidgetItem* entry = takeItem(count() - 1);
        if ((entry->checkState() == Qt::Checked) == checked) {
            delete entry;
            removed = true;
        } else {
            kept.push_back(entry);
        }
    }
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        addItem(*entry);
    // When nothing was removed every row keeps its index, so the map stays valid.
    if (removed)
        m_indexStale = true;
}

void TCheckListBox::Clear()
{
    m_index.clear();
    m_indexStale = false;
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
