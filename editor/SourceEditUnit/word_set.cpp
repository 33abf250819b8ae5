/*
 * Stores distinct words as hashed slots that point into one shared byte buffer. Insert skips
 * duplicates, grows the table through Reserve, then Place probes linearly, with a zero hash
 * marking a free slot.
 */
#include "editor/SourceEditUnit/WordSet.h"

#include <algorithm>
#include <iterator>

void WordSet::Clear()
{
    std::fill(std::begin(m_filter), std::end(m_filter), 0);
    m_bytes.clear();
    m_slots.clear();
    m_count = 0;
}

void WordSet::Reserve(std::size_t count)
{
    std::size_t size = 16;
    // Doubling from 16 keeps the size a power of two for Place's mask and at least twice the
    // count: 9 words gives 16 < 18, so 32.
    while (size < 2 * count)
        size *= 2;
    if (size <= m_slots.size())
        return;
    std::vector<Slot> held;
    held.swap(m_slots);
    m_slots.assign(size, Slot{});
    for (const Slot& slot : held) {
        if (slot.hash != 0)
            Place(slot);
    }
}

void WordSet::Insert(std::string_view word)
{
    if (Contains(word))
        return;
    Reserve(m_count + 1);
    Slot slot;
    slot.hash = Hash(word);
    slot.offset = static_cast<std::uint32_t>(m_bytes.size());
    slot.length = static_cast<std::uint32_t>(word.size());
    m_bytes.append(word);
    Place(slot);
    const std::size_t bit = FilterBit(word);
    m_filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    ++m_count;
}

void WordSet::Place(const Slot& slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].hash != 0)
        i = (i + 1) & mask;
    m_slots[i] = slot;
}
