// How the linked syntax ranges follow an edit in time that does not grow with their number.
//
// The list is in text order: starts and ends never decrease along it. An edit of [A..B]
// therefore leaves a head of the list that ends before A - 1 untouched, moves a tail that
// starts after B + 1 by D as a whole, and leaves between them the few ranges the rule must
// see one by one. The tail is moved lazily: one pending shift applies to every range from
// m_shiftFrom to the end, and a range's readers add it. Each edit makes the first range of
// its tail the new m_shiftFrom, applying the old shift to the ranges it passes (or taking it
// back out of them), so an edit costs the distance from the previous one.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/SourceEditUnit/SyntaxRange.h"
#include "platform/core/ValueScope.h"

#include <cstdlib>
#include <exception>
#include <initializer_list>

void TSourceEdit::AdjustOwnedRanges(int a, int b, int d, TCustomRange* replaced)
{
    TMemoComponent::AdjustOwnedRanges(a, b, d, replaced);
    if (!m_firstRange)
        return;
    ValueScope<bool> moving(m_movingRanges, true);
    TSyntaxRange* tail = FirstStartingAfter(b + 1);
    // The bookkeeping is done before any handler can run, so the tail moves even when one
    // of the ranges below throws.
    MoveShiftTo(tail);
    if (m_shiftFrom)
        m_pendingShift += d;
    m_lookupHint = tail ? tail : m_lastRange;
    AdjustReachedRanges(tail ? tail->m_prev : m_lastRange, a, b, d, replaced);
}

TSyntaxRange* TSourceEdit::FirstStartingAfter(int pos) const
{
    // From the nearest of the places the last edit, lookup and paint left: an edit is
    // usually near one of them, the first one after a load near the paint.
    // The ranges are this edit's own, read without a virtual call each.
    TSyntaxRange* range = m_lookupHint;
    for (TSyntaxRange* candidate : {m_shiftFrom, m_paintCursor}) {
        if (candidate && std::abs(candidate->TextStart() - pos) < std::abs(range->TextStart() - pos))
            range = candidate;
    }
    if (range->TextStart() > pos) {
        while (range->m_prev && range->m_prev->TextStart() > pos)
            range = range->m_prev;
        return range;
    }
    while (range && range->TextStart() <= pos)
        range = range->m_next;
    return range;
}

void TSourceEdit::MoveShiftTo(TSyntaxRange* range)
{
    if (range == m_shiftFrom)
        return;
    if (!range || (m_shiftFrom && range->m_shifted)) {
        // Forward: the ranges passed are put in place.
        for (TSyntaxRange* passed = m_shiftFrom; passed != range; passed = passed->m_next)
            passed->Settle(m_pendingShift);
    } else {
        // Back, from the end of the list when nothing lags yet: the ranges passed lag too.
        for (TSyntaxRange* passed = m_shiftFrom ? m_shiftFrom->m_prev : m_lastRange;; passed = passed->m_prev) {
            passed->Unsettle(m_pendingShift);
            if (passed == range)
                break;
        }
    }
    m_shiftFrom = range;
    if (!m_shiftFrom)
        m_pendingShift = 0;
}

void TSourceEdit::AdjustReachedRanges(TSyntaxRange* last, int a, int b, int d, TCustomRange* replaced)
{
    // Backwards, as the memo moves its own ranges, so a range that frees itself is behind
    // the walk; a handler that frees the next one to visit hands the cursor on.
    ValueScope<TSyntaxRange*> walk(m_adjustCursor, last);
    std::exception_ptr first;
    while (m_adjustCursor && m_adjustCursor->REnd() >= a - 1) {
        TSyntaxRange* range = m_adjustCursor;
        m_adjustCursor = range->m_prev;
        if (range == replaced)
            continue;
        try {
            range->AdjustForReplace(a, b, d);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}
