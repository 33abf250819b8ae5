#pragma once
// An owning container of self-registering items.
//
// Items live in one of two lists. ItemList holds the items that the container's walks visit
// (a memo tells each of them of every edit). An item taken out of the walks moves to a second
// list: its owner moves it by other means, and the container still owns, counts and frees it.
// An owner that lists such items itself (a chain of millions) may keep them instead: the
// container then only counts them and asks the keeper for them, so they cost it no slot.

#include "editor/ObjList/ObjectList.h"
#include "platform/core/Persistent.h"

#include <memory>

class TFastContainerItem;

// Lists the items a container keeps out of its walks, in an order of its own.
class TOutOfWalksKeeper {
public:
    virtual ~TOutOfWalksKeeper() = default;
    // Item Index of the keeper's order, or nil past its end.
    virtual TFastContainerItem* KeptItem(int index) const = 0;
    // The last item, which the keeper no longer gives once it is freed; nil when none is left.
    virtual TFastContainerItem* LastKept() const = 0;
    // The item before Item in the keeper's order, or nil.
    virtual TFastContainerItem* KeptBefore(const TFastContainerItem* item) const = 0;
    // Item, the last, is about to be freed by the container, which asks for the last again.
    virtual void ForgetLast(const TFastContainerItem* item) = 0;
};

class TFastObjectContainer : public TObject {
public:
    explicit TFastObjectContainer(TObject* owner);
    // Frees every item still held, the last registered first.
    ~TFastObjectContainer() override;
    TFastObjectContainer(const TFastObjectContainer&) = delete;
    TFastObjectContainer& operator=(const TFastObjectContainer&) = delete;

    TObject* Owner() const { return m_owner; }
    // What this container's items belong to, for items that read it (a range container's
    // memo); nil for others.
    void* ItemContext() const { return m_itemContext; }
    // The items of both lists.
    int Count() const { return m_count; }
    // Item Index, 0-based: those of ItemList in the order they registered, then those taken
    // out of the walks in the order they were taken out.
    TFastContainerItem* GetItem(int index) const;
    TObjectList& ItemList() { return *m_itemList; }
    const TObjectList& ItemList() const { return *m_itemList; }
    const TObjectList& OutOfWalksList() const { return *m_outOfWalks; }
    // The items out of the walks, in the second list or with the keeper.
    int OutOfWalksCount() const { return m_keeper ? m_kept : m_outOfWalks->Count(); }
    // From now on the items taken out of the walks (none yet) are the keeper's to list.
    void SetOutOfWalksKeeper(std::unique_ptr<TOutOfWalksKeeper> keeper);
    TOutOfWalksKeeper* OutOfWalksKeeper() const { return m_keeper.get(); }

    // Moves an item of ItemList to the second list, where no walk visits it; nothing for an
    // item that is not in ItemList. The item leaves the container as any other when freed.
    void TakeOutOfWalks(TFastContainerItem* item);

    // Frees the items, the last registered first: those taken out of the walks, then the
    // others.
    void Clear();
    // Tells every item (a, b), the last registered first.
    virtual void BroadcastToItems(int a, int b);

protected:
    void SetItemContext(void* context) { m_itemContext = context; }

private:
    friend class TFastContainerItem;
    // Only an item's constructors and SetContainer call these.
    void AddItem(TFastContainerItem* item);
    void AddItemOutOfWalks(TFastContainerItem* item);
    void RemoveItem(TFastContainerItem* item);
    void Keep(TFastContainerItem* item);
    // The last item out of the walks, or nil.
    TFastContainerItem* LastOutOfWalks() const;

    TObject* m_owner;
    void* m_itemContext = nullptr;
    std::unique_ptr<TObjectList> m_itemList;
    std::unique_ptr<TObjectList> m_outOfWalks;
    std::unique_ptr<TOutOfWalksKeeper> m_keeper;
    int m_kept = 0;
    int m_count = 0;
};
