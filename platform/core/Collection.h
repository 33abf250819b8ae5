#pragma once
// Collections: a collection owns items of one item class and hears of every change of its
// membership and of its items, outside its counted update brackets.

#include "platform/core/Persistent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCollection;

class TCollectionItem : public TPersistent {
public:
    // An item is made outside any collection; TCollection::Add (or SetCollection) lets it
    // join once it is complete, so the collection never hears of a half-built item.
    TCollectionItem() = default;
    // Leaves its collection, which hears of it unless it is being destroyed.
    ~TCollectionItem() override;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TCollection* Collection() const { return m_collection; }
    // Leaves the current collection and joins the new one (nil: joins none).
    virtual void SetCollection(TCollection* collection);
    // A number unique within the collection, given when the item joins.
    int ID() const { return m_id; }
    int Index() const;
    virtual void SetIndex(int index);

    std::string DisplayName() const { return GetDisplayName(); }
    void SetDisplayNameText(const std::string& name) { SetDisplayName(name); }

protected:
    // The class name by default.
    virtual std::string GetDisplayName() const;
    // The base stores nothing; it tells the collection that this item changed.
    virtual void SetDisplayName(const std::string& name);
    // Tells the collection (outside its update brackets): of this item, or of all of them.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* m_collection = nullptr;
    int m_id = 0;
};

enum class TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollection : public TPersistent {
public:
    using ItemFactory = std::function<std::unique_ptr<TCollectionItem>()>;

    // Factory makes one item of the collection's item class.
    explicit TCollection(ItemFactory factory);
    // Frees every item inside an update bracket that never closes, so nothing is told.
    ~TCollection() override;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    // Makes an item of the item class, lets it join and gives it.
    TCollectionItem* Add();
    // The item at Index; EListError outside 0..Count-1.
    TCollectionItem* Items(int index) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    void Delete(int index);
    void Clear();

    virtual void BeginUpdate();
    virtual void EndUpdate();
    int UpdateCount() const { return m_updateCount; }

    // Inside one update bracket: Clear, then Add and Assign for each item of Source.
    void Assign(const TPersistent* source) override;

protected:
    // The notification of a change: of Item, or (nil) of membership or of everything.
    // Never called inside an update bracket.
    virtual void Update(TCollectionItem* item);
    virtual void Notify(TCollectionItem* item, TCollectionNotification action);
    virtual void Added(TCollectionItem* item);
    virtual void Deleting(TCollectionItem* item);
    // Calls Update(nil) when no bracket is open.
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);
    void MoveItem(int from, int to);

    ItemFactory m_factory;
    std::vector<TCollectionItem*> m_items;  // owned
    int m_updateCount = 0;
    int m_nextId = 0;
};
