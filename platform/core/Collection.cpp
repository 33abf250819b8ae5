#include "platform/core/Collection.h"

#include "platform/core/Exceptions.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

[[noreturn]] void IndexError(int index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

// Grows the list before an item is handed over, so that taking it in cannot fail
// half way and leave the item owned by nobody.
void ReserveOneMore(std::vector<TCollectionItem*>& items)
{
    if (items.size() == items.capacity())
        items.reserve(std::max<std::size_t>(8, items.capacity() * 2));
}

// A destructor cannot pass an error on; the application's handler shows it instead.
void ReportPendingError() noexcept
{
    try {
        throw;
    } catch (const std::exception& error) {
        try {
            HandleException(error);
        } catch (...) {
        }
    } catch (...) {
    }
}

}  // namespace

// ---- TCollectionItem ----

TCollectionItem::~TCollectionItem()
{
    TCollection* collection = m_collection;
    if (!collection)
        return;
    // Only the base part of this item is left by now. Whatever the overrides do, the
    // list must not keep a pointer to it, and the collection's Update must not see it.
    try {
        collection->Notify(this, TCollectionNotification::cnDeleting);
    } catch (...) {
        ReportPendingError();
    }
    collection->RemoveItem(this);
    try {
        collection->Changed();
    } catch (...) {
        ReportPendingError();
    }
}

void TCollectionItem::SetCollection(TCollection* collection)
{
    if (collection == m_collection)
        return;
    if (collection)
        ReserveOneMore(collection->m_items);
    std::exception_ptr oldError;
    if (TCollection* old = m_collection) {
        old->Notify(this, TCollectionNotification::cnExtracting);
        old->RemoveItem(this);
        try {
            old->Changed();
        } catch (...) {
            // The item has left; it must still reach its new owner before the error goes on.
            if (!collection)
                throw;
            oldError = std::current_exception();
        }
    }
    if (collection)
        collection->InsertItem(this);
    if (oldError)
        std::rethrow_exception(oldError);
}

int TCollectionItem::Index() const
{
    if (!m_collection)
        return -1;
    const auto& items = m_collection->m_items;
    const auto found = std::find(items.begin(), items.end(), this);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void TCollectionItem::SetIndex(int index)
{
    const int current = Index();
    if (current < 0 || current == index)
        return;
    m_collection->MoveItem(current, index);
    Changed(true);
}

std::string TCollectionItem::GetDisplayName() const
{
    return ClassName();
}

void TCollectionItem::SetDisplayName(const std::string&)
{
    Changed(false);
}

void TCollectionItem::Changed(bool allItems)
{
    if (m_collection && m_collection->m_updateCount == 0)
        m_collection->Update(allItems ? nullptr : this);
}

// ---- TCollection ----

TCollection::TCollection(ItemFactory factory) : m_factory(std::move(factory)) {}

TCollection::~TCollection()
{
    // Never closed: the derived collection is already gone, so nothing may be told.
    ++m_updateCount;
    while (!m_items.empty()) {
        TCollectionItem* item = m_items.back();
        m_items.pop_back();
        item->m_collection = nullptr;
        delete item;
    }
}

TCollectionItem* TCollection::Add()
{
    std::unique_ptr<TCollectionItem> item = m_factory ? m_factory() : nullptr;
    if (!item)
        throw EListError("The collection has no item class");
    ReserveOneMore(m_items);
    TCollectionItem* joined = item.release();
    InsertItem(joined);
    return joined;
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        IndexError(index);
    return m_items[static_cast<std::size_t>(index)];
}

void TCollection::Delete(int index)
{
    TCollectionItem* item = Items(index);
    // Told while the item is still whole; it then leaves quietly and is freed before
    // the collection's Update runs.
    Notify(item, TCollectionNotification::cnDeleting);
    RemoveItem(item);
    delete item;
    Changed();
}

void TCollection::Clear()
{
    if (m_items.empty())
        return;
    UpdateGuard<TCollection> update(*this);
    while (!m_items.empty())
        Delete(Count() - 1);
}

void TCollection::BeginUpdate()
{
    ++m_updateCount;
}

void TCollection::EndUpdate()
{
    // An unmatched close would leave the count below zero and silence the collection.
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0)
        Changed();
}

void TCollection::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TCollection*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Clearing first would free the very items to be copied.
    if (other == this)
        return;
    UpdateGuard<TCollection> update(*this);
    Clear();
    for (int i = 0; i < other->Count(); ++i)
        Add()->Assign(other->Items(i));
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Notify(TCollectionItem* item, TCollectionNotification action)
{
    switch (action) {
    case TCollectionNotification::cnAdded:
        Added(item);
        break;
    case TCollectionNotification::cnExtracting:
    case TCollectionNotification::cnDeleting:
        Deleting(item);
        break;
    }
}

void TCollection::Added(TCollectionItem*) {}

void TCollection::Deleting(TCollectionItem*) {}

void TCollection::Changed()
{
    if (m_updateCount == 0)
        Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* item)
{
    ReserveOneMore(m_items);
    m_items.push_back(item);
    item->m_collection = this;
    item->m_id = m_nextId++;
    Notify(item, TCollectionNotification::cnAdded);
    Changed();
}

// Takes the item out of the list and clears its link; the callers tell the collection
// before and after, each at the moment that fits how the item leaves.
void TCollection::RemoveItem(TCollectionItem* item)
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found != m_items.end())
        m_items.erase(found);
    item->m_collection = nullptr;
}

void TCollection::MoveItem(int from, int to)
{
    if (from < 0 || from >= Count())
        IndexError(from);
    if (to < 0 || to >= Count())
        IndexError(to);
    const auto begin = m_items.begin();
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
}
