#include "editor/ObjList/ObjectList.h"

#include "editor/ObjList/FastContainerItem.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringRoutines.h"

#include <algorithm>
#include <climits>

void TObjectList::Add(TFastContainerItem* item)
{
    if (!item)
        return;
    // Counts are ints and an item keeps its slot in 32 bits.
    if (m_slots.size() >= static_cast<std::size_t>(INT_MAX))
        throw EListError("List capacity out of bounds (" + IntToStr(Count()) + ")");
    m_slots.push_back(item);
    item->m_slot = static_cast<std::uint32_t>(m_slots.size() - 1);
}

void TObjectList::Remove(TFastContainerItem* item)
{
    // The item knows its slot, so no search: a removal only leaves a hole.
    if (!item || item->m_slot >= m_slots.size() || m_slots[item->m_slot] != item)
        return;
    m_slots[item->m_slot] = nullptr;
    ++m_holes;
    m_firstHole = std::min<std::size_t>(m_firstHole, item->m_slot);
    if (m_walks == 0)
        CompactIfWorthIt();
}

TFastContainerItem* TObjectList::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    if (m_holes == 0 || static_cast<std::size_t>(index) < m_firstHole)
        return m_slots[index];
    if (m_walks == 0) {
        Compact();
        return m_slots[index];
    }
    // A walk is running: the slots must stay where they are.
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (m_slots[slot] && index-- == 0)
            return m_slots[slot];
    }
    return nullptr;
}

int TObjectList::IndexOf(const TFastContainerItem* item) const
{
    if (!item || item->m_slot >= m_slots.size() || m_slots[item->m_slot] != item)
        return -1;
    if (m_holes == 0 || item->m_slot < m_firstHole)
        return static_cast<int>(item->m_slot);
    if (m_walks == 0) {
        Compact();
        return static_cast<int>(item->m_slot);
    }
    int index = 0;
    for (std::size_t slot = 0; slot < item->m_slot; ++slot) {
        if (m_slots[slot])
            ++index;
    }
    return index;
}

bool TObjectList::Holds(const TFastContainerItem* item) const
{
    return item && item->m_slot < m_slots.size() && m_slots[item->m_slot] == item;
}

TFastContainerItem* TObjectList::Last() const
{
    // Trailing holes exist only while a walk runs.
    for (std::size_t slot = m_slots.size(); slot-- > 0;) {
        if (m_slots[slot])
            return m_slots[slot];
    }
    return nullptr;
}

void TObjectList::Compact() const
{
    std::size_t live = 0;
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        TFastContainerItem* item = m_slots[slot];
        if (!item)
            continue;
        m_slots[live] = item;
        item->m_slot = static_cast<std::uint32_t>(live);
        ++live;
    }
    m_slots.resize(live);
    m_holes = 0;
    m_firstHole = SIZE_MAX;
}

void TObjectList::CompactIfWorthIt() const
{
    // Holes at the end cost nothing to drop: the usual removal is of the last item.
    while (!m_slots.empty() && !m_slots.back()) {
        m_slots.pop_back();
        --m_holes;
    }
    if (m_holes == 0)
        m_firstHole = SIZE_MAX;
    // Compacting once the holes are half of the slots keeps each removal O(1) on average.
    if (m_holes > 0 && static_cast<std::size_t>(m_holes) * 2 >= m_slots.size())
        Compact();
}
