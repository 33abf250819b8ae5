#pragma once
// An item that registers itself in a container when made and leaves it when freed.

#include "editor/ObjList/CompactEvent.h"
#include "platform/core/Persistent.h"

#include <cstdint>
#include <functional>

class TFastObjectContainer;

// Asks an item's constructor to register it straight among the items its container's walks
// do not visit (TFastObjectContainer::TakeOutOfWalks), as if it had been taken out at once.
struct OutOfWalksTag {
    explicit OutOfWalksTag() = default;
};
inline constexpr OutOfWalksTag OutOfWalks{};

class TFastContainerItem : public TPersistent {
public:
    using TItemNotifyEvent = std::function<void(TObject* sender, int a, int b)>;

    // Registers in Container when it is not nil.
    explicit TFastContainerItem(TFastObjectContainer* container);
    TFastContainerItem(TFastObjectContainer* container, OutOfWalksTag);
    // Leaves the container first, so a freed item is never found in it.
    ~TFastContainerItem() override;
    TFastContainerItem(const TFastContainerItem&) = delete;
    TFastContainerItem& operator=(const TFastContainerItem&) = delete;

    TFastObjectContainer* Container() const { return m_container; }
    // Moves the item to another container (nil: none).
    void SetContainer(TFastObjectContainer* container);

    virtual void ItemNotify(int a, int b);
    TCompactEvent<void(TObject* sender, int a, int b)> OnItemNotify;

private:
    friend class TObjectList;
    TFastObjectContainer* m_container = nullptr;
    // Its place in the container's list; 32 bits, so that a derived class's first small
    // field fills the rest of the word.
    std::uint32_t m_slot = 0;
};
