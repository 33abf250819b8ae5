#pragma once
// An owning container of self-registering items.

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
    int Count() const { return m_count; }
    TFastContainerItem* GetItem(int index) const { return m_itemList->Get(index); }
    TObjectList& ItemList() { return *m_itemList; }
    const TObjectList& ItemList() const { return *m_itemList; }

    // Frees the items, the last registered first.
    void Clear();
    // Tells every item (a, b), the last registered first.
    virtual void BroadcastToItems(int a, int b);

private:
    friend class TFastContainerItem;
    // Only an item's SetContainer calls these.
    void AddItem(TFastContainerItem* item);
    void RemoveItem(TFastContainerItem* item);

    TObject* m_owner;
    std::unique_ptr<TObjectList> m_itemList;
    int m_count = 0;
};
