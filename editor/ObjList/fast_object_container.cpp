#include "editor/ObjList/FastObjectContainer.h"

#include "editor/ObjList/FastContainerItem.h"

TFastObjectContainer::TFastObjectContainer(TObject* owner)
    : m_owner(owner), m_itemList(std::make_unique<TObjectList>(this))
{
}

TFastObjectContainer::~TFastObjectContainer()
{
    if (m_itemList) {
        Clear();
        m_itemList.reset();
    }
}

void TFastObjectContainer::Clear()
{
    // Each item leaves the list as it is freed; asking for the last one again each time
    // stays right when a destructor frees other items too.
    while (TFastContainerItem* item = m_itemList->Last())
        delete item;
}

void TFastObjectContainer::BroadcastToItems(int a, int b)
{
    m_itemList->ForEachFromLast([a, b](TFastContainerItem* item) { item->ItemNotify(a, b); });
}

void TFastObjectContainer::AddItem(TFastContainerItem* item)
{
    m_itemList->Add(item);
    ++m_count;
}

void TFastObjectContainer::RemoveItem(TFastContainerItem* item)
{
    m_itemList->Remove(item);
    --m_count;
}
