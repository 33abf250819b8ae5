#include "editor/MemoComponentUnit/IntegerList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StringRoutines.h"

int TIntegerList::Add(int value)
{
    m_items.push_back(value);
    return GetCount() - 1;
}

void TIntegerList::Clear()
{
    m_items.clear();
}

void TIntegerList::Delete(int index)
{
    CheckIndex(index, GetCount() - 1);
    m_items.erase(m_items.begin() + index);
}

void TIntegerList::DeleteRange(int index, int count)
{
    if (count <= 0)
        return;
    CheckIndex(index, GetCount() - 1);
    CheckIndex(index + count - 1, GetCount() - 1);
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}

int TIntegerList::Get(int index) const
{
    CheckIndex(index, GetCount() - 1);
    return m_items[index];
}

void TIntegerList::Insert(int index, int value)
{
    CheckIndex(index, GetCount());
    m_items.insert(m_items.begin() + index, value);
}

void TIntegerList::InsertRange(int index, const std::vector<int>& values)
{
    CheckIndex(index, GetCount());
    m_items.insert(m_items.begin() + index, values.begin(), values.end());
}

void TIntegerList::Put(int index, int value)
{
    CheckIndex(index, GetCount() - 1);
    m_items[index] = value;
}

void TIntegerList::Shift(int index, int delta)
{
    if (delta == 0)
        return;
    CheckIndex(index, GetCount());
    for (auto it = m_items.begin() + index; it != m_items.end(); ++it)
        *it += delta;
}

void TIntegerList::CheckIndex(int index, int limit) const
{
    if (index < 0 || index > limit)
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}
