// Client pixels of view cells and of the two ends of a range, for the caret.
#include "editor/MemoComponentUnit/CustomRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

namespace {

// The pixel of the cell D display columns into Line, D counting from 0.
TPoint CellPixel(const TMemoComponent& memo, int line, int d)
{
    const TVisibleRange* view = memo.VisibleRange();
    const int topRow = view ? view->TopRow() : 1;
    const int leftCol = view ? view->LeftCol() : 1;
    return memo.PointToPixel(MakePoint(SaturatingInt(static_cast<long long>(line) - topRow + 1),
                                       SaturatingInt(static_cast<long long>(d) - leftCol + 2)));
}

} // namespace

TPoint TMemoComponent::PointToPixel(const TTextPoint& point) const
{
    return TPoint{
        SaturatingInt((static_cast<long long>(point.Col) - 1) * m_charWidth + m_leftMargin),
        SaturatingInt((static_cast<long long>(point.Line) - 1) * m_lineHeight + m_topMargin)};
}

TPoint TCustomRange::GetStartPixel() const
{
    const TMemoComponent* memo = Memo();
    if (!memo)
        return TPoint{};
    const TTextPoint start = GetStartPoint();
    // The display width of what precedes RStart on its line.
    const int d = memo->CharToDisplayCol(start) - 1;
    return CellPixel(*memo, start.Line, d);
}

TPoint TCustomRange::GetEndPixel() const
{
    const TMemoComponent* memo = Memo();
    if (!memo)
        return TPoint{};
    const TTextPoint end = GetEndPoint();
    const int last = REnd();
    if (last >= 1 && last <= memo->TextLength()) {
        const char c = memo->CharAt(last);
        // After a line break the cell is the first of the next line.
        if (c == '\r' || c == '\n')
            return CellPixel(*memo, end.Line + 1, 0);
    }
    // The display width up to and including REnd.
    const int d = memo->CharToDisplayCol(
                      MakePoint(end.Line, SaturatingInt(static_cast<long long>(end.Col) + 1))) -
                  1;
    return CellPixel(*memo, end.Line, d);
}
