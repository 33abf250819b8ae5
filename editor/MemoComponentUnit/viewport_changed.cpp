// What the view does on screen when its update closes: move the pixels already drawn and
// repaint only the rows that the movement uncovered, or repaint the whole view.
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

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
    if (!movePixels) {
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
