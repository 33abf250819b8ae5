#include "editor/MemoComponentUnit/IntegerList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StringRoutines.h"

#include <algorithm>

namespace {

// A new gap takes a quarter of the list besides what is asked, so that growing it, which
// moves the entries after it, comes once in many insertions.
constexpr int MinimumGap = 16;

} // namespace

int TIntegerList::Add(int value)
{
    Insert(GetCount(), value);
    return GetCount() - 1;
}

void TIntegerList::Clear()
{
    m_items.clear();
    m_gapStart = 0;
    m_gapLength = 0;
    m_shiftFrom = 0;
    m_shiftDelta = 0;
}

void TIntegerList::Delete(int index)
{
    CheckIndex(index, GetCount() - 1);
    DeleteRange(index, 1);
}

void TIntegerList::DeleteRange(int index, int count)
{
    if (count <= 0)
        return;
    CheckIndex(index, GetCount() - 1);
    CheckIndex(index + count - 1, GetCount() - 1);
    MoveGap(index);
    // The deleted entries follow the gap now: the gap takes them in.
    m_gapLength += count;
    if (m_shiftFrom > index)
        m_shiftFrom = std::max(index, m_shiftFrom - count);
}

int TIntegerList::Get(int index) const
{
    CheckIndex(index, GetCount() - 1);
    return At(index);
}

void TIntegerList::Insert(int index, int value)
{
    InsertRange(index, {value});
}

void TIntegerList::InsertRange(int index, const std::vector<int>& values)
{
    CheckIndex(index, GetCount());
    if (values.empty())
        return;
    const int count = static_cast<int>(values.size());
    MoveGap(index);
    GrowGap(count);
    // Entries inserted before the pending shift's first entry move it up; those inserted at
    // or after it are stored below their values like the entries around them.
    if (index < m_shiftFrom)
        m_shiftFrom += count;
    for (int i = 0; i < count; ++i)
        m_items[m_gapStart + i] = Stored(index + i, values[i]);
    m_gapStart += count;
    m_gapLength -= count;
}

void TIntegerList::Put(int index, int value)
{
    CheckIndex(index, GetCount() - 1);
    m_items[index < m_gapStart ? index : index + m_gapLength] = Stored(index, value);
}

void TIntegerList::Shift(int index, int delta)
{
    if (delta == 0)
        return;
    CheckIndex(index, GetCount());
    // The pending shift's first entry moves to Index: the entries between the two get, or
    // give back, the pending delta, so that each still reads as it should.
    if (index > m_shiftFrom)
        AddToStored(m_shiftFrom, index, m_shiftDelta);
    else if (index < m_shiftFrom)
        AddToStored(index, m_shiftFrom, -m_shiftDelta);
    m_shiftFrom = index;
    m_shiftDelta += delta;
}

int TIntegerList::FirstAbove(int value) const
{
    int low = 0;
    int high = GetCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (At(middle) > value)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

const std::vector<int>& TIntegerList::Items() const
{
    Settle();
    const int count = GetCount();
    MoveGap(count);
    m_items.resize(static_cast<std::size_t>(count));
    m_gapLength = 0;
    return m_items;
}

void TIntegerList::CheckIndex(int index, int limit) const
{
    if (index < 0 || index > limit)
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}

void TIntegerList::AddToStored(int first, int last, int delta) const
{
    if (delta == 0)
        return;
    // The stretch before the gap, then the one after it; through a plain pointer, so that
    // the loops need not read the gap's bounds again after every store.
    int* const items = m_items.data();
    const int gapStart = m_gapStart;
    const int gapLength = m_gapLength;
    for (int i = first; i < std::min(last, gapStart); ++i)
        items[i] += delta;
    for (int i = std::max(first, gapStart); i < last; ++i)
        items[i + gapLength] += delta;
}

void TIntegerList::MoveGap(int index) const
{
    if (index == m_gapStart)
        return;
    const auto begin = m_items.begin();
    if (index < m_gapStart)
        std::move_backward(begin + index, begin + m_gapStart, begin + m_gapStart + m_gapLength);
    else
        std::move(begin + m_gapStart + m_gapLength, begin + index + m_gapLength, begin + m_gapStart);
    m_gapStart = index;
}

void TIntegerList::GrowGap(int count)
{
    if (m_gapLength >= count)
        return;
    const int gap = count + std::max(MinimumGap, GetCount() / 4);
    m_items.insert(m_items.begin() + m_gapStart + m_gapLength, static_cast<std::size_t>(gap - m_gapLength), 0);
    m_gapLength = gap;
}

void TIntegerList::Settle() const
{
    AddToStored(m_shiftFrom, GetCount(), m_shiftDelta);
    m_shiftFrom = GetCount();
    m_shiftDelta = 0;
}
