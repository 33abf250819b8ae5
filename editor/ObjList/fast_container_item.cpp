/*
 * Ties an item to at most one container for its whole life. Construction joins it, either to the
 * walked list or out of walks; SetContainer moves it; destruction makes it leave. The container's
 * address is kept in m_link.
 */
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
        m_link = reinterpret_cast<std::uintptr_t>(container);
    }
}

TFastContainerItem::~TFastContainerItem()
{
    SetContainer(nullptr);
}

void TFastContainerItem::SetContainer(TFastObjectContainer* container)
{
    TFastObjectContainer* old = Container();
    // Setting the same container again does nothing, so ContainerChanging is not called.
    if (container == old)
        return;
    ContainerChanging(container);
    if (old) {
        m_link = 0;
        old->RemoveItem(this);
    }
    if (container) {
        container->AddItem(this);
        m_link = reinterpret_cast<std::uintptr_t>(container);
    }
}

void TFastContainerItem::ContainerChanging(TFastObjectContainer*)
{
}

void TFastContainerItem::ItemNotify(int a, int b)
{
    // A copy: the handler may free the item, and with it OnItemNotify.
    const TItemNotifyEvent handler = OnItemNotify;
    if (handler)
        handler(this, a, b);
}
