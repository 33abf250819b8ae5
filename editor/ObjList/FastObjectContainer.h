#pragma once
// An owning container of self-registering items.
//
// Items live in one of two lists. ItemList holds the items that the container's walks visit
// (a memo tells each of them of every edit). An item taken out of the walks moves to a second
// list: its owner moves it by other means, and the container still owns, counts and frees it.

#include "editor/ObjList/ObjectList.h"
#include "platform/core/Persistent.h"

#include <memory>

class TFastContainerItem;

class TFastObjectContainer : public TObject {
public:
    explicit TFastObjectContainer(TObject* owner);
    // Frees every item still held, the last registered first.
    ~TFastObjectContainer() override;
    TFastObjectContainer(const TFastObjectContainer&) = delete;
    TFastObjectContainer& operator=(const TFastObjectContainer&) = delete;

    TObject* Owner() const { return m_owner; }
    // The items of both lists.
    int Count() const { return m_count; }
    // Item Index, 0-based: those of ItemList in the order they registered, then those taken
    // out of the walks in the order they were taken out.
    TFastContainerItem* GetItem(int index) const;
    TObjectList& ItemList() { return *m_itemList; }
    const TObjectList& ItemList() const { return *m_itemList; }
    const TObjectList& OutOfWalksList() const { return *m_outOfWalks; }

    // Moves an item of ItemList to the second list, where no walk visits it; nothing for an
    // item that is not in ItemList. The item leaves the container as any other when freed.
    void TakeOutOfWalks(TFastContainerItem* item);

    // Frees the items, the last registered first: those taken out of the walks, then the
    // others.
    void Clear();
    // Tells every item (a, b), the last registered first.
    virtual void BroadcastToItems(int a, int b);

private:
    friend class TFastContainerItem;
    // Only an item's constructors and SetContainer call these.
    void AddItem(TFastContainerItem* item);
    void AddItemOutOfWalks(TFastContainerItem* item);
    void RemoveItem(TFastContainerItem* item);

    TObject* m_owner;
    std::unique_ptr<TObjectList> m_itemList;
    std::unique_ptr<TObjectList> m_outOfWalks;
    int m_count = 0;
};
