/*
 * Answers container queries over syntax ranges from one of two sources: while m_edit is set, the
 * edit's own linked list; after HandOver, the first and last ranges it was given. ForgetLast keeps
 * that tail current as ranges are freed.
 */
#include "editor/SourceEditUnit/SyntaxRangeKeeper.h"

#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

TSyntaxRange* SyntaxRangeKeeper::First() const
{
    return m_edit ? m_edit->FirstRange() : m_first;
}

TFastContainerItem* SyntaxRangeKeeper::KeptItem(int index) const
{
    TSyntaxRange* range = First();
    for (; range && index > 0; --index)
        range = range->Next();
    // A list shorter than the index leaves the index above 0. For example, index 2 on one range
    // returns nil, and so does any negative index.
    return index == 0 ? range : nullptr;
}

TFastContainerItem* SyntaxRangeKeeper::LastKept() const
{
    return m_edit ? m_edit->LastRange() : m_last;
}

TFastContainerItem* SyntaxRangeKeeper::KeptBefore(const TFastContainerItem* item) const
{
    return static_cast<const TSyntaxRange*>(item)->Prev();
}

void SyntaxRangeKeeper::ForgetLast(const TFastContainerItem* item)
{
    // While the edit lives, a freed range unlinks itself.
    if (m_edit || item != m_last)
        return;
    // Stepping back past the first range empties both ends.
    m_last = m_last->Prev();
    if (!m_last)
        m_first = nullptr;
}

void SyntaxRangeKeeper::HandOver(TSyntaxRange* first, TSyntaxRange* last)
{
    m_edit = nullptr;
    m_first = first;
    m_last = last;
}
