// What the view does on screen when its update closes: move the pixels already drawn and
// repaint only the rows that the movement uncovered, or repaint the whole view.
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Moves the bitmap's text area by DY within itself; what would leave the area is dropped,
// the margins keep their pixels. Gives the rows left without text.
TRect ScrollBitmap(TMemoComponent& memo, TBitmap& bitmap, int dy, bool down, int lines)
{
    const int left = memo.LeftMargin();
    const int top = memo.TopMargin();
    TCanvas& canvas = bitmap.Canvas();
    if (dy != 0) {
        const TRect source = dy > 0 ? Rect(left, top, bitmap.Width(), bitmap.Height() - dy)
                                    : Rect(left, top - dy, bitmap.Width(), bitmap.Height());
        if (!source.IsEmpty())
            canvas.CopyRect(left, dy > 0 ? top + dy : top, canvas, source);
    }
    const int band = lines * memo.LineHeight();
    if (down)
        return Rect(left, top, memo.ClientWidth(), top + band);
    return Rect(left, memo.ClientHeight() - band, memo.ClientWidth(), memo.ClientHeight());
}

// Repaints the text rows that Uncovered touches, row 0 being line TopRow.
void PaintUncovered(TMemoComponent& memo, int topRow, const TRect& uncovered)
{
    const int lineHeight = memo.LineHeight();
    const int first = (uncovered.Top - memo.TopMargin()) / lineHeight;
    const int last = (uncovered.Bottom - 1 - memo.TopMargin()) / lineHeight;
    TMCRange rows;
    rows.SetMemo(&memo);
    rows.SetStartPoint(MakePoint(topRow + first, 1));
    rows.SetEndPoint(MakePoint(topRow + last + 1, 1));
    rows.PaintRange();
}

// Moves the rows Top..Bottom (client pixels) of the text area of the window or the bitmap by
// DX within themselves, the left margin keeping its pixels.
void MoveColumns(TMemoComponent& memo, TBitmap* bitmap, int dx, int top, int bottom)
{
    const TRect area = Rect(memo.LeftMargin(), top, memo.ClientWidth(), bottom);
    if (!bitmap) {
        memo.ScrollWindowEx(dx, 0, area, area, nullptr);
        return;
    }
    const TRect source = dx > 0 ? Rect(area.Left, area.Top, area.Right - dx, area.Bottom)
                                : Rect(area.Left - dx, area.Top, area.Right, area.Bottom);
    if (!source.IsEmpty())
        bitmap->Canvas().CopyRect(dx > 0 ? area.Left + dx : area.Left, area.Top, bitmap->Canvas(), source);
}

// Whether the row of Line shows only what follows the line's end (its line break, or the
// background past the text) from column Left on: one colour across the text area.
bool ShowsOnlyTheLineEnd(const TMemoComponent& memo, int line, int left)
{
    return line > memo.LineCount() || memo.LineDisplayWidth(line) < left;
}

// Moves the rows that show text by DX; a row of one colour stays as it is, the same moved
// or not. Consecutive rows move together.
void MoveTextRows(TMemoComponent& memo, TBitmap* bitmap, int dx, int topRow, int left)
{
    const int lineHeight = memo.LineHeight();
    const int top = memo.TopMargin();
    const int height = memo.ClientHeight();
    int runTop = -1;
    for (int y = top, line = topRow; y < height; y += lineHeight, ++line) {
        const bool moves = !ShowsOnlyTheLineEnd(memo, line, left);
        if (moves && runTop < 0)
            runTop = y;
        if (!moves && runTop >= 0) {
            MoveColumns(memo, bitmap, dx, runTop, y);
            runTop = -1;
        }
    }
    if (runTop >= 0)
        MoveColumns(memo, bitmap, dx, runTop, height);
}

// After the view moved sideways from column OldLeft to LeftCol with the top row kept, moves
// the cells that stay in view and paints the columns that came into it.
void FollowSideways(TVisibleRange& view, TMemoComponent& memo, TBitmap* bitmap, int oldLeft)
{
    const int leftCol = view.LeftCol();
    const int charWidth = memo.CharWidth();
    const int columns = oldLeft - leftCol;
    MoveTextRows(memo, bitmap, columns * charWidth, view.TopRow(), std::min(oldLeft, leftCol));
    if (columns > 0) {
        view.PaintColumns(leftCol, leftCol + columns - 1);
    } else {
        // The cell cut at the old right edge showed only its left part: it is painted
        // whole where it stands now, with every column right of it.
        const int cutCell = (memo.ClientWidth() - 1 - memo.LeftMargin()) / charWidth;
        view.PaintColumns(leftCol + cutCell + columns, view.RightCol());
    }
}

} // namespace

void TVisibleRange::Changed()
{
    TCustomRange::Changed();
    TMemoComponent* memo = Memo();
    if (!memo || !memo->HandleAllocated())
        return;
    const TViewRect view = CurrentView();
    const TViewRect& old = m_viewSnapshot;
    if (view == old)
        return;
    TSelectionRange* selection = memo->Selection();
    if (selection)
        selection->HideEditCaret();

    TBitmap* bitmap = memo->Bitmapped() ? memo->OffscreenBitmap() : nullptr;
    // Only a movement up or down by less than a page keeps some of what was drawn (a resize
    // that keeps the top line counts as no movement).
    const bool movePixels =
        m_leftCol == old.Left && m_topRow < old.Bottom - 1 && old.Top < view.Bottom - 1;
    // A movement sideways by less than a view's width, the view's size kept, keeps the
    // columns that stay in it.
    const bool moveColumns = m_topRow == old.Top && m_leftCol != old.Left &&
                             view.Right - view.Left == old.Right - old.Left &&
                             view.Bottom - view.Top == old.Bottom - old.Top && memo->CharWidth() > 0 &&
                             std::abs(static_cast<long long>(old.Left) - m_leftCol) < memo->VisibleCols();
    if (moveColumns) {
        FollowSideways(*this, *memo, bitmap, old.Left);
        if (bitmap)
            memo->Invalidate();
    } else if (!movePixels) {
        PaintRange();
    } else {
        const int lines = std::abs(old.Top - m_topRow);
        const int dy = (old.Top - m_topRow) * memo->LineHeight();
        const bool down = m_topRow < old.Top;
        TRect uncovered;
        if (bitmap) {
            uncovered = ScrollBitmap(*memo, *bitmap, dy, down, lines);
        } else if (dy != 0) {
            TRect area = memo->ClientRect();
            area.Left += memo->LeftMargin();
            area.Top += memo->TopMargin();
            memo->ScrollWindowEx(0, dy, area, area, &uncovered);
        }
        if (!IsRectEmpty(uncovered))
            PaintUncovered(*memo, m_topRow, uncovered);
        if (bitmap)
            memo->Invalidate();
    }
    if (selection) {
        selection->UpdateCaretPos();
        selection->UpdateCaretVisibility();
    }
}
