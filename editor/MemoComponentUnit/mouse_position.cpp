// Where a client pixel falls: the view cell boundary nearest to it, and the text offset there.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

TTextPoint TMemoComponent::PixelToPoint(const TPoint& pixel) const
{
    // Until the font is measured (no window yet) there are no cells to count.
    if (m_lineHeight <= 0 || m_charWidth <= 0)
        return MakePoint(1, 1);
    // Both divisions truncate toward zero; the half cell makes a click on the right half of
    // a character fall after it.
    const long long line = (static_cast<long long>(pixel.Y) - m_topMargin) / m_lineHeight + 1;
    const long long col =
        (static_cast<long long>(pixel.X) - m_leftMargin + m_charWidth / 2) / m_charWidth + 1;
    return MakePoint(SaturatingInt(line), SaturatingInt(col));
}

int TMemoComponent::OffsetAtPixel(int x, int y) const
{
    const TTextPoint view = PixelToPoint(TPoint{x, y});
    TTextPoint point = MakePoint(
        SaturatingInt(static_cast<long long>(view.Line) + m_visibleRange->TopRow() - 1),
        SaturatingInt(static_cast<long long>(view.Col) + m_visibleRange->LeftCol() - 1));
    DisplayToCharCol(point);
    const int offset = PointToOffset(point);
    if (!InsidePair(m_text.View(), offset))
        return offset;
    // A double-byte character is one unit: the pointer over its first cell puts the caret
    // before it, over its second cell after it.
    const int trailColumn = CharToDisplayCol(OffsetToPoint(offset));
    const long long trailCellLeft =
        m_leftMargin +
        (static_cast<long long>(trailColumn) - m_visibleRange->LeftCol()) * m_charWidth;
    return x < trailCellLeft ? offset - 1 : offset + 1;
}
