// The window's own scroll bars: WM_VSCROLL moves TopRow, WM_HSCROLL moves LeftCol.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

#include <algorithm>

namespace {

// The position a scroll code asks for, from Current, a page of Page and the largest
// position Last. The thumb carries its position as a full 32-bit number, so a long text
// is reachable to its end.
int ScrollTarget(std::uintptr_t wParam, int current, int page, int last)
{
    switch (ScrollCode(wParam)) {
    case SB_LINEUP:
        return current - 1;
    case SB_LINEDOWN:
        return current + 1;
    case SB_PAGEUP:
        return current - page;
    case SB_PAGEDOWN:
        return current + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return ScrollPosition(wParam);
    case SB_TOP:
        return 1;
    case SB_BOTTOM:
        return last;
    default:
        return current;
    }
}

} // namespace

void TMemoComponent::WMVScroll(TMessage& message)
{
    RangeUpdate update(*m_visibleRange);
    TCustomControl::Dispatch(message);
    const int current = GetScrollPos(SB_VERT);
    const int last = LineCount() - m_visibleLines + 1;
    const int target = ScrollTarget(message.WParam, current, m_visibleLines, last);
    message.Result = 0;
    const int position = std::max(std::min(target, last), 1);
    if (position == current) {
        update.Cancel();
        return;
    }
    SetScrollPos(SB_VERT, position, true);
    m_visibleRange->StoreTopRow(position);
    update.Commit();
}

void TMemoComponent::WMHScroll(TMessage& message)
{
    RangeUpdate update(*m_visibleRange);
    TCustomControl::Dispatch(message);
    const int current = m_visibleRange->LeftCol();
    const int last = m_maxLineWidth - m_visibleCols + 1;
    const int target = ScrollTarget(message.WParam, current, m_visibleCols, last);
    message.Result = 0;
    const int position = std::max(std::min(target, last), 1);
    if (position == current) {
        update.Cancel();
        return;
    }
    SetScrollPos(SB_HORZ, position, true);
    m_visibleRange->StoreLeftCol(position);
    update.Commit();
}
