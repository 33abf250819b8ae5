// TStringList: lines kept in a vector, optionally sorted, with change events.

#include "platform/core/StringList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StringRoutines.h"

#include <algorithm>
#include <memory>

namespace {

// Raised by Insert and Put, where the caller picks a position that could break the order Find
// searches on a sorted list.
[[noreturn]] void SortedListError()
{
    throw EListError("Operation not allowed on sorted list");
}

}  // namespace

// m_items owns every line, so each pointer is freed here; the vector itself frees only the
// pointers.
TStringList::~TStringList()
{
    for (std::string* item : m_items)
        delete item;
}

// Unsorted lists append. Sorted lists insert at the lower bound from Find, so with dupAccept a new
// duplicate goes before the equal lines already held: "a","b","b" plus "B" without case lands at
// index 1.
int TStringList::Add(const std::string& s)
{
    if (!m_sorted) {
        const int index = GetCount();
        InsertItem(index, s);
        return index;
    }
    int index = 0;
    if (Find(s, index)) {
        switch (m_duplicates) {
        case TDuplicates::dupIgnore:
            // The existing line's index is returned; the list is not changed and no events fire.
            return index;
        case TDuplicates::dupError:
            throw EListError("String list does not allow duplicates");
        case TDuplicates::dupAccept:
            break;
        }
    }
    InsertItem(index, s);
    return index;
}

void TStringList::Insert(int index, const std::string& s)
{
    if (m_sorted)
        SortedListError();
    if (index < 0 || index > GetCount())
        IndexError(index);
    InsertItem(index, s);
}

// Changing fires before the line is freed, so an OnChanging handler still sees it in the list.
void TStringList::Delete(int index)
{
    if (index < 0 || index >= GetCount())
        IndexError(index);
    Changing();
    delete m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    Changed();
}

// An empty list returns at once, so clearing it fires no change events.
void TStringList::Clear()
{
    if (m_items.empty())
        return;
    Changing();
    for (std::string* item : m_items)
        delete item;
    m_items.clear();
    Changed();
}

int TStringList::IndexOf(std::string_view s) const
{
    if (!m_sorted)
        return TStrings::IndexOf(s);
    int index = 0;
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(std::string_view s, int& index) const
{
    // The lower bound: with duplicates it lands on the first of the equal lines.
    int low = 0;
    int high = GetCount() - 1;
    bool found = false;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int order = CompareStrings(*m_items[static_cast<std::size_t>(middle)], s);
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (order == 0)
                found = true;
        }
    }
    // Trace with "a","b","b","c": S "b" ends with low 1 and found true; S "bz" ends with low 3,
    // the place between "b" and "c".
    index = low;
    return found;
}

// The sort is stable, so equal lines keep their relative order; fewer than two lines fire no
// events.
void TStringList::Sort()
{
    if (m_items.size() < 2)
        return;
    Changing();
    std::stable_sort(m_items.begin(), m_items.end(), [this](const std::string* a, const std::string* b) {
        return CompareStrings(*a, *b) < 0;
    });
    Changed();
}

// The flag is set only after Sort, so a throwing handler leaves the list unsorted; turning sorting
// off keeps the current order.
void TStringList::SetSorted(bool sorted)
{
    if (sorted == m_sorted)
        return;
    if (sorted)
        Sort();
    m_sorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == m_caseSensitive)
        return;
    m_caseSensitive = caseSensitive;
    // The order changed with the comparison; Find needs the new one.
    if (m_sorted)
        Sort();
}

std::string TStringList::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        IndexError(index);
    return *m_items[static_cast<std::size_t>(index)];
}

int TStringList::GetCount() const
{
    return static_cast<int>(m_items.size());
}

// The sorted check comes before the bounds check. The string is replaced in place, so the owned
// pointer stays the same.
void TStringList::Put(int index, const std::string& s)
{
    if (m_sorted)
        SortedListError();
    if (index < 0 || index >= GetCount())
        IndexError(index);
    Changing();
    *m_items[static_cast<std::size_t>(index)] = s;
    Changed();
}

// BeginUpdate calls this before the count rises and EndUpdate after it falls to zero, so Changing
// and Changed see a count of 0 and fire their events once for the whole bracket.
void TStringList::SetUpdateState(bool updating)
{
    if (updating)
        Changing();
    else
        Changed();
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const
{
    return m_caseSensitive ? CompareStr(a, b) : CompareText(a, b);
}

// Inside an update bracket the event is held back; SetUpdateState fires it when the bracket opens
// or closes.
void TStringList::Changing()
{
    if (UpdateCount() == 0 && OnChanging)
        OnChanging(this);
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && OnChange)
        OnChange(this);
}

void TStringList::InsertItem(int index, const std::string& s)
{
    Changing();
    // The copy stays owned by the unique_ptr until the vector insert succeeds, so an insert that
    // throws does not leak it; release then hands ownership to m_items.
    auto item = std::make_unique<std::string>(s);
    m_items.insert(m_items.begin() + index, item.get());
    item.release();
    Changed();
}
