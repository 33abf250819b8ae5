// The syntax range list: linking, freeing, committing, lookups and the tiling checks.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

void TSourceEdit::LinkSyntaxRange(TSyntaxRange* range, TSyntaxRange* before)
{
    // The pending shift applies to a whole tail of the list: a range linked inside that tail
    // lags with its neighbours, one linked just before its first range does not.
    const bool shifted = before ? before->m_shifted && before != m_shiftFrom : m_shiftFrom != nullptr;
    if (shifted)
        range->Unsettle(m_pendingShift);
    // This edit moves its linked ranges itself.
    if (range->Container() == Ranges())
        Ranges()->TakeOutOfWalks(range);
    if (!m_lookupHint)
        m_lookupHint = range;
    if (before) {
        range->m_prev = before->m_prev;
        range->m_next = before;
        if (before->m_prev)
            before->m_prev->m_next = range;
        else
            m_firstRange = range;
        before->m_prev = range;
        return;
    }
    range->m_prev = m_lastRange;
    range->m_next = nullptr;
    if (!m_firstRange)
        m_firstRange = range;
    if (m_lastRange)
        m_lastRange->m_next = range;
    m_lastRange = range;
}

void TSourceEdit::ForgetCursorsAt(TSyntaxRange* range)
{
    // A walk that holds a cursor goes on at the neighbour it would have come to next.
    if (m_paintCursor == range)
        m_paintCursor = nullptr;
    if (m_levelCursor == range)
        m_levelCursor = range->m_next;
    if (m_adjustCursor == range)
        m_adjustCursor = range->m_prev;
    if (m_shiftFrom == range) {
        m_shiftFrom = range->m_next;
        if (!m_shiftFrom)
            m_pendingShift = 0;
    }
    if (m_lookupHint == range)
        m_lookupHint = range->m_next ? range->m_next : range->m_prev;
}

void TSourceEdit::SyntaxRangeOverwritten(TObject* sender)
{
    delete dynamic_cast<TSyntaxRange*>(sender);
}

void TSourceEdit::ForgetSyntaxItem(const TCollectionItem* item)
{
    for (TSyntaxRange* range = m_firstRange; range;) {
        TSyntaxRange* next = range->Next();
        if (range->RefersTo(item))
            delete range;
        range = next;
    }
}

void TSourceEdit::ClearSyntaxRanges()
{
    // Each range unlinks itself as it goes.
    while (m_lastRange)
        delete m_lastRange;
}

bool TSourceEdit::CommitSyntaxRange(TSyntaxRange* newRange, TSyntaxRange*& cursor)
{
    bool same = false;
    // The bounds of the new range are read once: freeing old ranges moves no other one.
    const int start = newRange->RStart();
    // Appended after a range that starts before it (a parse that reaches the end of the
    // text): no old range is left to cover.
    if (!cursor && newRange == m_lastRange && (!newRange->m_prev || newRange->m_prev->RStart() < start))
        return false;
    if (!cursor)
        cursor = m_lastRange;
    while (cursor && (cursor == newRange || cursor->RStart() > start))
        cursor = cursor->Prev();
    if (!cursor)
        cursor = m_firstRange;
    while (cursor && (cursor == newRange || cursor->RStart() < start))
        cursor = cursor->Next();
    if (!cursor && newRange != m_lastRange)
        cursor = m_lastRange;
    // Every old range that starts or ends inside the new one goes.
    while (cursor && cursor != newRange &&
           !(cursor->RStart() > newRange->REnd() && cursor->REnd() > newRange->REnd())) {
        same = cursor->SameAs(newRange);
        TSyntaxRange* old = cursor;
        cursor = cursor->Next();
        delete old;
    }
    return same;
}

TSyntaxRange* TSourceEdit::FindGap()
{
    if (!m_firstRange)
        return nullptr;
    if (m_firstRange->RStart() != 1)
        return m_firstRange;
    if (m_lastRange->REnd() != TextLength())
        return m_lastRange;
    for (TSyntaxRange* range = m_firstRange; range->Next(); range = range->Next()) {
        if (range->Next()->RStart() != range->REnd() + 1)
            return range;
    }
    return nullptr;
}

TSyntaxRange* TSourceEdit::FindOverlap()
{
    for (TSyntaxRange* range = m_firstRange; range && range->Next(); range = range->Next()) {
        if (range->REnd() >= range->Next()->RStart())
            return range;
    }
    return nullptr;
}

void TSourceEdit::GetDebuggableRanges(TDebuggableRanges& ranges)
{
    for (TSyntaxRange* range = m_firstRange; range; range = range->Next())
        ranges.push_back(TDebuggableRange{range->RStart(), range->REnd(), range->GetText(), range->ClassName()});
}

TSyntaxRange* TSourceEdit::RangeAt(int pos)
{
    // The list is in text order, so walking from a range near the last lookup finds what a
    // walk from FirstRange would, in a few steps when the lookups stay near each other.
    return WalkToEnd(pos, m_lookupHint);
}

TSyntaxRange* TSourceEdit::RangeAtFrom(int pos, TSyntaxRange* hint)
{
    if (!hint)
        return RangeAt(pos);
    return WalkToEnd(pos, hint);
}

TSyntaxRange* TSourceEdit::WalkToEnd(int pos, TSyntaxRange* hint)
{
    TSyntaxRange* range = hint;
    while (range && pos <= range->REnd())
        range = range->Prev();
    if (!range)
        range = m_firstRange;
    TSyntaxRange* last = range;
    while (range && pos > range->REnd()) {
        last = range;
        range = range->Next();
    }
    m_lookupHint = range ? range : last;
    return range;
}
