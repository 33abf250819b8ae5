#pragma once
// The items of one container, in the order they registered.
//
// Removal is O(1): a removed item leaves a hole that a later compaction closes, so items
// may free themselves (or others) while the list is walked. A walk (BeginWalk/EndWalk, or
// ForEachFromLast) holds compaction off, so indices stay valid until it ends.

#include "editor/ObjList/SlotArray.h"

#include <cstddef>
#include <cstdint>

class TFastContainerItem;
class TFastObjectContainer;

class TObjectList {
public:
    explicit TObjectList(TFastObjectContainer* container) : m_container(container) {}
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;

    TFastObjectContainer* Container() const { return m_container; }

    void Add(TFastContainerItem* item);
    void Remove(TFastContainerItem* item);
    // The live items, 0-based in registration order.
    int Count() const { return static_cast<int>(m_slots.size()) - m_holes; }
    TFastContainerItem* Get(int index) const;
    int IndexOf(const TFastContainerItem* item) const;
    TFastContainerItem* Last() const;
    // Whether Item is in this list: constant time.
    bool Holds(const TFastContainerItem* item) const;

    // Visits the live items from the last to the first. Items freed during the visit are
    // skipped; items added during it are not visited.
    template <typename Visit>
    void ForEachFromLast(Visit&& visit)
    {
        WalkScope walk(*this);
        for (std::size_t slot = m_slots.size(); slot-- > 0;) {
            if (slot < m_slots.size() && m_slots[slot])
                visit(m_slots[slot]);
        }
    }

private:
    struct WalkScope {
        explicit WalkScope(TObjectList& list) : m_list(list) { ++m_list.m_walks; }
        ~WalkScope() { if (--m_list.m_walks == 0) m_list.CompactIfWorthIt(); }
        TObjectList& m_list;
    };

    void Compact() const;
    void CompactIfWorthIt() const;

    TFastObjectContainer* m_container;
    // Compaction changes only the layout, never the order or the set of items.
    mutable SlotArray m_slots;
    mutable int m_holes = 0;
    // No hole lies below this slot, so items below it are found by their index directly.
    mutable std::size_t m_firstHole = SIZE_MAX;
    int m_walks = 0;
};
