#include "editor/MemoComponentUnit/CustomRange.h"

#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"

#include <algorithm>

TCustomRange::TCustomRange(TFastObjectContainer* container) : TFastContainerItem(container)
{
    if (auto* ranges = dynamic_cast<TMCRanges*>(container))
        m_memo = ranges->GetMemo();
}

TCustomRange::TCustomRange(TMCRanges* ranges, OutOfWalksTag tag)
    : TFastContainerItem(ranges, tag), m_memo(ranges ? ranges->GetMemo() : nullptr)
{
}

TCustomRange::~TCustomRange()
{
    for (FreeWatch* watch = s_freeWatches; watch; watch = watch->outer) {
        if (watch->range == this)
            watch->freed = true;
    }
}

void TCustomRange::SetRStart(int)
{
}

void TCustomRange::SetREnd(int)
{
}

void TCustomRange::SetRLength(int value)
{
    SetREnd(SaturatingInt(static_cast<long long>(RStart()) + value - 1));
}

int TCustomRange::GetRLength() const
{
    return REnd() - RStart() + 1;
}

TTextPoint TCustomRange::GetEndPoint() const
{
    return m_memo ? m_memo->OffsetToPoint(REnd()) : MakePoint(1, 0);
}

TTextPoint TCustomRange::GetStartPoint() const
{
    return m_memo ? m_memo->OffsetToPoint(RStart()) : MakePoint(1, 1);
}

void TCustomRange::SetEndPoint(const TTextPoint& point)
{
    if (m_memo)
        SetREnd(m_memo->PointToOffset(point));
}

void TCustomRange::SetStartPoint(const TTextPoint& point)
{
    if (m_memo)
        SetRStart(m_memo->PointToOffset(point));
}

void TCustomRange::SetText(const std::string& s)
{
    if (m_memo)
        m_memo->ReplaceRangeText(this, s);
}

std::string TCustomRange::GetText() const
{
    if (!m_memo)
        return {};
    // Only the part of the range that lies inside the text: a range of no container may
    // have been set before its memo's text shrank.
    const int first = std::max(RStart(), 1);
    const int last = std::min(REnd(), m_memo->TextLength());
    if (last < first)
        return {};
    return m_memo->TextSpan(first, last - first + 1);
}

void TCustomRange::DeleteText()
{
    if (RLength() > 0)
        SetText({});
}

void TCustomRange::AssignTo(TPersistent* dest) const
{
    auto* range = dynamic_cast<TCustomRange*>(dest);
    if (!range) {
        TFastContainerItem::AssignTo(dest);
        return;
    }
    // Both bounds are read first, so assigning a range to itself changes nothing.
    const int start = RStart();
    const int end = REnd();
    RangeUpdate update(*range);
    range->SetRStart(start);
    range->SetREnd(end);
    update.Commit();
}
