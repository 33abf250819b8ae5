#pragma once
// An ordered, growable list of integers. An index outside the list raises EListError.
//
// Edits cost what lies between them, not what lies after them: the entries are kept with a
// gap at the place of the last insertion or deletion, and a Shift is not applied to the
// entries after its index but kept pending from that index on. The next Shift settles only
// the entries between its index and the pending one's; Items settles everything.

#include <vector>

class TIntegerList {
public:
    TIntegerList() = default;
    virtual ~TIntegerList() = default;

    int Add(int value);
    virtual void Clear();
    void Delete(int index);
    // Removes Count entries from Index on in one move.
    void DeleteRange(int index, int count);
    int GetCount() const { return static_cast<int>(m_items.size()) - m_gapLength; }
    int Count() const { return GetCount(); }
    int Get(int index) const;
    int operator[](int index) const { return Get(index); }
    // Index = count appends.
    void Insert(int index, int value);
    // Inserts Values before entry Index in one move.
    void InsertRange(int index, const std::vector<int>& values);
    void Put(int index, int value);
    // Adds Delta to every entry from Index to the end. Costs the entries between Index and
    // the previous Shift's index.
    void Shift(int index, int delta);
    // In a list whose entries ascend: the index of the first entry greater than Value, or
    // the count when there is none. A binary search; settles nothing.
    int FirstAbove(int value) const;

    // Every entry, in one vector. Costs a pass over the list when a Shift is pending or an
    // edit left a gap; valid until the next change.
    const std::vector<int>& Items() const;

private:
    void CheckIndex(int index, int limit) const;
    // The entry at Index with its pending shift; no check.
    int At(int index) const
    {
        const int stored = m_items[index < m_gapStart ? index : index + m_gapLength];
        return index >= m_shiftFrom ? stored + m_shiftDelta : stored;
    }
    // What to store at Index for the value Value.
    int Stored(int index, int value) const { return index >= m_shiftFrom ? value - m_shiftDelta : value; }
    // Adds Delta to the stored entries First..Last - 1.
    void AddToStored(int first, int last, int delta) const;
    void MoveGap(int index) const;
    // Makes the gap hold at least Count entries.
    void GrowGap(int count);
    void Settle() const;

    // The entries with the gap [m_gapStart, m_gapStart + m_gapLength) inside them. Items,
    // though it reads, settles and closes the gap: hence mutable.
    mutable std::vector<int> m_items;
    mutable int m_gapStart = 0;
    mutable int m_gapLength = 0;
    // Every entry from m_shiftFrom on is stored m_shiftDelta below its value.
    mutable int m_shiftFrom = 0;
    mutable int m_shiftDelta = 0;
};
