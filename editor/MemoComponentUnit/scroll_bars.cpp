// The count of visible lines and columns, and both scroll bars.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

#include <algorithm>

namespace {

// Range, page and position; a bar that cannot scroll is disabled, not hidden.
constexpr unsigned ScrollInfoMask =
    SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL | SIF_TRACKPOS;

TScrollInfo BarInfo(int max, int page, int pos)
{
    TScrollInfo info;
    info.Mask = ScrollInfoMask;
    info.Min = 1;
    info.Max = max;
    info.Page = page;
    info.Pos = pos;
    info.TrackPos = pos;
    return info;
}

}  // namespace

void TMemoComponent::UpdateScrollBars()
{
    if (!HandleAllocated() || !HasParent())
        return;
    // One change of the view: its Changed repaints or scrolls what the new size needs.
    RangeUpdate viewUpdate(*m_visibleRange);
    UpdateBitmap();
    if (m_lineHeight <= 0)
        m_lineHeight = 13;
    if (m_charWidth <= 0)
        m_charWidth = 8;
    m_visibleLines = std::max((ClientHeight() - m_topMargin) / m_lineHeight, 1);
    m_visibleCols = std::max((ClientWidth() - m_leftMargin) / m_charWidth, 1);
    m_visibleRange->Validate();
    SetScrollInfo(SB_VERT, BarInfo(LineCount(), m_visibleLines, m_visibleRange->TopRow()), true);
    SetScrollInfo(SB_HORZ, BarInfo(m_maxLineWidth, m_visibleCols, m_visibleRange->LeftCol()), true);
    viewUpdate.Commit();
}
