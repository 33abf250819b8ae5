/*
 * Holds a container's items in two object lists, one walked and one out of walks. Once a keeper is
 * set, out-of-walks items are only counted and marked with KeptSlot, and the keeper tracks them.
 * Items add and remove themselves through AddItem, AddItemOutOfWalks and RemoveItem, and m_count
 * counts both kinds. Indexes number the walked items first, then the out-of-walks ones. Clear and
 * BroadcastToItems go through the out-of-walks items, then the walked ones, last first.
 */
#include "editor/ObjList/FastObjectContainer.h"

#include "editor/ObjList/FastContainerItem.h"

TFastObjectContainer::TFastObjectContainer(TObject* owner)
    : m_owner(owner), m_itemList(std::make_unique<TObjectList>(this)),
      m_outOfWalks(std::make_unique<TObjectList>(this))
{
}

TFastObjectContainer::~TFastObjectContainer()
{
    if (m_itemList) {
        Clear();
        m_itemList.reset();
        m_outOfWalks.reset();
    }
}

TFastContainerItem* TFastObjectContainer::GetItem(int index) const
{
    const int walked = m_itemList->Count();
    // With 3 walked items, index 3 is the first out-of-walks item. An index past both kinds falls
    // to m_itemList->Get, which throws.
    if (index >= walked && index - walked < OutOfWalksCount()) {
        if (m_keeper)
            return m_keeper->KeptItem(index - walked);
        return m_outOfWalks->Get(index - walked);
    }
    return m_itemList->Get(index);
}

void TFastObjectContainer::SetOutOfWalksKeeper(std::unique_ptr<TOutOfWalksKeeper> keeper)
{
    m_keeper = std::move(keeper);
}

void TFastObjectContainer::TakeOutOfWalks(TFastContainerItem* item)
{
    // An item already out of walks, or in neither list, stays as it is.
    if (!m_itemList->Holds(item))
        return;
    m_itemList->Remove(item);
    if (m_keeper)
        Keep(item);
    else
        m_outOfWalks->Add(item);
}

void TFastObjectContainer::Keep(TFastContainerItem* item)
{
    item->m_slot = TFastContainerItem::KeptSlot;
    ++m_kept;
}

TFastContainerItem* TFastObjectContainer::LastOutOfWalks() const
{
    return m_keeper ? (m_kept > 0 ? m_keeper->LastKept() : nullptr) : m_outOfWalks->Last();
}

void TFastObjectContainer::Clear()
{
    // Each item leaves its list as it is freed; asking for the last one again each time
    // stays right when a destructor frees other items too.
    for (;;) {
        TFastContainerItem* item = LastOutOfWalks();
        if (item && m_keeper)
            m_keeper->ForgetLast(item);
        if (!item)
            item = m_itemList->Last();
        if (!item)
            return;
        delete item;
    }
}

void TFastObjectContainer::BroadcastToItems(int a, int b)
{
    const auto tell = [a, b](TFastContainerItem* item) { item->ItemNotify(a, b); };
    if (m_keeper) {
        // The one before is found first: the item told may free itself.
        for (TFastContainerItem* item = LastOutOfWalks(); item;) {
            TFastContainerItem* before = m_keeper->KeptBefore(item);
            tell(item);
            item = before;
        }
    } else {
        m_outOfWalks->ForEachFromLast(tell);
    }
    m_itemList->ForEachFromLast(tell);
}

void TFastObjectContainer::AddItem(TFastContainerItem* item)
{
    m_itemList->Add(item);
    ++m_count;
}

void TFastObjectContainer::AddItemOutOfWalks(TFastContainerItem* item)
{
    if (m_keeper)
        Keep(item);
    else
        m_outOfWalks->Add(item);
    ++m_count;
}

void TFastObjectContainer::RemoveItem(TFastContainerItem* item)
{
    // With a keeper, the KeptSlot mark alone decides. Otherwise the out-of-walks list is checked
    // before the walked list.
    if (item->m_slot == TFastContainerItem::KeptSlot && m_keeper) {
        --m_kept;
        item->m_slot = 0;
    } else if (m_outOfWalks->Holds(item)) {
        m_outOfWalks->Remove(item);
    } else {
        m_itemList->Remove(item);
    }
    --m_count;
}
