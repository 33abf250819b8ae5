// Repaints the visible part of a range, line by line, directly on the window or into the
// off-screen bitmap.
#include "editor/MemoComponentUnit/CustomRange.h"

#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/PaintSurface.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "editor/MemoComponentUnit/WholeTextRange.h"
#include "platform/core/CodePage.h"

#include <algorithm>

namespace {

void FillBackground(TMemoComponent& memo, TCanvas& canvas, const TRect& r)
{
    canvas.SetBrushColor(memo.Color());
    canvas.FillRect(r);
}

// The lines of R from SP to EP, clipped to the view; past the text, background.
void PaintLines(const TCustomRange& r, TMemoComponent& memo, TCanvas& canvas)
{
    const TVisibleRange& view = *memo.VisibleRange();
    TSelectionRange& selection = *memo.Selection();
    const int textLength = memo.TextLength();
    const int lineCount = memo.LineCount();
    const int lineHeight = memo.LineHeight();
    const int charWidth = memo.CharWidth();
    const int leftMargin = memo.LeftMargin();
    const int topMargin = memo.TopMargin();
    const int tabSize = memo.TabSize();
    const int clientWidth = memo.ClientWidth();
    const int clientHeight = memo.ClientHeight();
    TTextPoint sp = r.StartPoint();
    // An edit just after a lead byte can pair it with a new trail byte or leave it alone:
    // either way the character it begins changed, so its cell is painted again too.
    const int rStart = r.RStart();
    if (rStart >= 2 && rStart - 1 <= textLength &&
        CodePage::IsLeadByte(static_cast<unsigned char>(memo.Text()[rStart - 2])))
        sp = memo.OffsetToPoint(rStart - 1);
    const TTextPoint ep = r.EndPoint();
    const int top = view.TopRow();
    const int leftCol = view.LeftCol();
    const int rightCol = view.RightCol();

    const int firstLine = std::max(sp.Line, top);
    int lastLine = ep.Line + (r.REnd() >= textLength ? 1 : 0);
    const int bottom = top + memo.VisibleLines() + 1 + (view.REnd() >= textLength ? 1 : 0);
    lastLine = std::min(lastLine, bottom);

    // One cursor for every line.
    TMCRange cursor;
    cursor.SetMemo(&memo);
    for (int line = firstLine; line <= lastLine; ++line) {
        int sc = 1;
        int ds = 1;
        if (line == sp.Line) {
            sc = sp.Col;
            ds = memo.CharToDisplayCol(sp);
        }
        // What lies left of the view is skipped; DR < LeftCol when a tab straddles the edge.
        ds = std::max(ds, leftCol);
        TTextPoint cell = MakePoint(line, ds);
        const int dr = memo.DisplayToCharColEx(cell);
        const int c = cell.Col;
        // Other lines take in their line break, at column LineLength + 2.
        int ec = line == ep.Line ? ep.Col : memo.LineLength(line) + 2;
        ec = std::min(ec, rightCol);
        const int y = topMargin + (line - top) * lineHeight;

        if (line > lineCount) {
            if (selection.RStart() == textLength + 1)
                selection.HideEditCaret();
            FillBackground(memo, canvas, Rect(leftMargin, y, clientWidth, y + lineHeight));
        } else if (ec >= sc ||
                   (line >= lineCount && memo.PointToOffset(MakePoint(line, ec)) >= textLength)) {
            // An empty stretch at the end of the text is still drawn: it clears the rest of
            // the last line.
            cursor.SetRStart(memo.PointToOffset(MakePoint(line, c)));
            cursor.SetREnd(memo.PointToOffset(MakePoint(line, ec)));
            memo.PaintSegment(&cursor, leftMargin + (dr - leftCol) * charWidth, y,
                              tabSize - (dr - 1) % tabSize);
        }

        if (line >= lineCount) {
            if (selection.RStart() >= textLength)
                selection.HideEditCaret();
            const int below = topMargin + (lineCount - top + 1) * lineHeight;
            FillBackground(memo, canvas, Rect(leftMargin, below, clientWidth, clientHeight));
        }
    }
}

}  // namespace

void TCustomRange::PaintRange()
{
    TMemoComponent* memo = Memo();
    if (!memo || !memo->HandleAllocated() || !memo->HasParent())
        return;
    // The viewport repaints when its update closes.
    if (memo->VisibleRange()->UpdateCounter() != 0)
        return;
    const int textLength = memo->TextLength();
    const bool wholeView =
        dynamic_cast<const TVisibleRange*>(this) || dynamic_cast<const TWholeTextRange*>(this);
    // An empty range at the last character or after it still clears past the text.
    if (RLength() <= 0 && !wholeView && RStart() < textLength)
        return;

    TSelectionRange* selection = memo->Selection();
    if (memo->Bitmapped()) {
        memo->UpdateBitmap();
    } else {
        const int caret = selection->CaretOffset();
        if (RStart() >= caret - 1 && REnd() <= caret)
            selection->HideEditCaret();
    }
    TCanvas& canvas = PaintSurface(*memo);

    if (textLength == 0)
        FillBackground(*memo, canvas, memo->ClientRect());
    else
        PaintLines(*this, *memo, canvas);

    if (memo->Bitmapped())
        memo->Invalidate();
    else
        selection->UpdateCaretVisibility();
}
