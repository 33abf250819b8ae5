// TStrings: the operations every string list gets from its virtual primitives.

#include "platform/core/StringList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StringRoutines.h"
#include "platform/core/UpdateGuard.h"

int TStrings::Add(const std::string& s)
{
    const int index = GetCount();
    Insert(index, s);
    return index;
}

void TStrings::AddStrings(const TStrings& strings)
{
    UpdateGuard<TStrings> update(*this);
    // Counted once, so adding a list to itself ends.
    const int count = strings.GetCount();
    for (int i = 0; i < count; ++i)
        Add(strings.Get(i));
}

int TStrings::IndexOf(std::string_view s) const
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        if (CompareStrings(Get(i), s) == 0)
            return i;
    }
    return -1;
}

void TStrings::BeginUpdate()
{
    // Counted only once the state change went through, so a throwing handler leaves none open.
    if (m_updateCount == 0)
        SetUpdateState(true);
    ++m_updateCount;
}

void TStrings::EndUpdate()
{
    if (m_updateCount == 0)
        return;
    --m_updateCount;
    if (m_updateCount == 0)
        SetUpdateState(false);
}

void TStrings::Assign(const TPersistent* source)
{
    if (const auto* strings = dynamic_cast<const TStrings*>(source)) {
        if (strings == this)
            return;
        UpdateGuard<TStrings> update(*this);
        Clear();
        AddStrings(*strings);
        return;
    }
    TPersistent::Assign(source);
}

void TStrings::Put(int index, const std::string& s)
{
    Delete(index);
    Insert(index, s);
}

void TStrings::SetUpdateState(bool /*updating*/) {}

int TStrings::CompareStrings(std::string_view a, std::string_view b) const
{
    return CompareText(a, b);
}

void TStrings::IndexError(int index)
{
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}
