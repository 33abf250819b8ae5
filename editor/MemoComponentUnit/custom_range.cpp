#include "editor/MemoComponentUnit/CustomRange.h"

#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The memos kept apart: those of ranges whose memo is not their container's (GUI thread only).
std::unordered_map<const TCustomRange*, TMemoComponent*>& MemosApart()
{
    static auto* const memos = new std::unordered_map<const TCustomRange*, TMemoComponent*>;
    return *memos;
}

} // namespace

TCustomRange::TCustomRange(TFastObjectContainer* container) : TFastContainerItem(container)
{
}

TCustomRange::TCustomRange(TMCRanges* ranges, OutOfWalksTag tag) : TFastContainerItem(ranges, tag)
{
}

TCustomRange::~TCustomRange()
{
    DropMemoApart();
    for (FreeWatch* watch = s_freeWatches; watch; watch = watch->outer) {
        if (watch->range == this)
            watch->freed = true;
    }
}

void TCustomRange::SetMemo(TMemoComponent* memo)
{
    if (TFastObjectContainer* container = Container()) {
        if (memo == container->ItemContext())
            DropMemoApart();
        else
            KeepMemoApart(memo);
        return;
    }
    DropMemoApart();
    SetLoosePointer(memo);
}

void TCustomRange::ContainerChanging(TFastObjectContainer* to)
{
    TMemoComponent* memo = Memo();
    // Leaving for no container drops the word the loose pointer would use until the move ends.
    if (to && memo == to->ItemContext())
        DropMemoApart();
    else if (memo || m_memoApart)
        KeepMemoApart(memo);
}

TMemoComponent* TCustomRange::MemoApart() const
{
    return MemosApart().at(this);
}

void TCustomRange::KeepMemoApart(TMemoComponent* memo)
{
    MemosApart()[this] = memo;
    m_memoApart = true;
}

void TCustomRange::DropMemoApart()
{
    if (!m_memoApart)
        return;
    MemosApart().erase(this);
    m_memoApart = false;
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
    return Memo() ? Memo()->OffsetToPoint(REnd()) : MakePoint(1, 0);
}

TTextPoint TCustomRange::GetStartPoint() const
{
    return Memo() ? Memo()->OffsetToPoint(RStart()) : MakePoint(1, 1);
}

void TCustomRange::SetEndPoint(const TTextPoint& point)
{
    if (Memo())
        SetREnd(Memo()->PointToOffset(point));
}

void TCustomRange::SetStartPoint(const TTextPoint& point)
{
    if (Memo())
        SetRStart(Memo()->PointToOffset(point));
}

void TCustomRange::SetText(const std::string& s)
{
    if (Memo())
        Memo()->ReplaceRangeText(this, s);
}

std::string TCustomRange::GetText() const
{
    if (!Memo())
        return {};
    // Only the part of the range that lies inside the text: a range of no container may
    // have been set before its memo's text shrank.
    const int first = std::max(RStart(), 1);
    const int last = std::min(REnd(), Memo()->TextLength());
    if (last < first)
        return {};
    return Memo()->TextSpan(first, last - first + 1);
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
