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

    TFastObjectContainer* Container() const
    {
        return (m_link & LooseTag) ? nullptr : reinterpret_cast<TFastObjectContainer*>(m_link);
    }
    // Moves the item to another container (nil: none).
    void SetContainer(TFastObjectContainer* container);

    virtual void ItemNotify(int a, int b);

protected:
    // An item in no container may keep a pointer of its own in the word that would hold the
    // container: items made by the million then carry one word for both. Joining a container
    // drops it; ContainerChanging runs first, so a class can keep what it holds elsewhere.
    void* LoosePointer() const
    {
        return (m_link & LooseTag) ? reinterpret_cast<void*>(m_link & ~LooseTag) : nullptr;
    }
    // Only while the item is in no container; nil clears it.
    void SetLoosePointer(void* pointer)
    {
        m_link = pointer ? reinterpret_cast<std::uintptr_t>(pointer) | LooseTag : 0;
    }
    virtual void ContainerChanging(TFastObjectContainer* to);

private:
    friend class TObjectList;
    friend class TFastObjectContainer;
    static constexpr std::uintptr_t LooseTag = 1;
    // The slot of an item that the container's keeper lists; never a place in a list.
    static constexpr std::uint32_t KeptSlot = UINT32_MAX;
    // The container, or a loose pointer tagged in its low bit.
    std::uintptr_t m_link = 0;
    // Its place in the container's list; 32 bits, so that the small fields after it (this
    // class's and a derived class's) fill the rest of the word.
    std::uint32_t m_slot = 0;

public:
    TCompactEvent<void(TObject* sender, int a, int b)> OnItemNotify;
};
