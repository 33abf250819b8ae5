#pragma once
// An item that registers itself in a container when made and leaves it when freed.

#include "platform/core/Persistent.h"

#include <cstddef>
#include <functional>

class TFastObjectContainer;

class TFastContainerItem : public TPersistent {
public:
    using TItemNotifyEvent = std::function<void(TObject* sender, int a, int b)>;

    // Registers in Container when it is not nil.
    explicit TFastContainerItem(TFastObjectContainer* container);
    // Leaves the container first, so a freed item is never found in it.
    ~TFastContainerItem() override;
    TFastContainerItem(const TFastContainerItem&) = delete;
    TFastContainerItem& operator=(const TFastContainerItem&) = delete;

    TFastObjectContainer* Container() const { return m_container; }
    // Moves the item to another container (nil: none).
    void SetContainer(TFastObjectContainer* container);

    virtual void ItemNotify(int a, int b);
    TItemNotifyEvent OnItemNotify;

private:
    friend class TObjectList;
    TFastObjectContainer* m_container = nullptr;
    std::size_t m_slot = 0;
};
