#include "editor/ObjList/FastContainerItem.h"

#include "editor/ObjList/FastObjectContainer.h"

TFastContainerItem::TFastContainerItem(TFastObjectContainer* container)
{
    SetContainer(container);
}

TFastContainerItem::TFastContainerItem(TFastObjectContainer* container, OutOfWalksTag)
{
    if (container) {
        container->AddItemOutOfWalks(this);
        m_container = container;
    }
}

TFastContainerItem::~TFastContainerItem()
{
    SetContainer(nullptr);
}

void TFastContainerItem::SetContainer(TFastObjectContainer* container)
{
    if (container == m_container)
        return;
    if (m_container) {
        TFastObjectContainer* old = m_container;
        m_container = nullptr;
        old->RemoveItem(this);
    }
    if (container) {
        container->AddItem(this);
        m_container = container;
    }
}

void TFastContainerItem::ItemNotify(int a, int b)
{
    // A copy: the handler may free the item, and with it OnItemNotify.
    const TItemNotifyEvent handler = OnItemNotify;
    if (handler)
        handler(this, a, b);
}
