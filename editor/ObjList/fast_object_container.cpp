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
    if (index >= walked && index - walked < m_outOfWalks->Count())
        return m_outOfWalks->Get(index - walked);
    return m_itemList->Get(index);
}

void TFastObjectContainer::TakeOutOfWalks(TFastContainerItem* item)
{
    if (!m_itemList->Holds(item))
        return;
    m_itemList->Remove(item);
    m_outOfWalks->Add(item);
}

void TFastObjectContainer::Clear()
{
    // Each item leaves its list as it is freed; asking for the last one again each time
    // stays right when a destructor frees other items too.
    for (;;) {
        TFastContainerItem* item = m_outOfWalks->Last();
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
    m_outOfWalks->ForEachFromLast(tell);
    m_itemList->ForEachFromLast(tell);
}

void TFastObjectContainer::AddItem(TFastContainerItem* item)
{
    m_itemList->Add(item);
    ++m_count;
}

void TFastObjectContainer::AddItemOutOfWalks(TFastContainerItem* item)
{
    m_outOfWalks->Add(item);
    ++m_count;
}

void TFastObjectContainer::RemoveItem(TFastContainerItem* item)
{
    if (m_outOfWalks->Holds(item))
        m_outOfWalks->Remove(item);
    else
        m_itemList->Remove(item);
    --m_count;
}
