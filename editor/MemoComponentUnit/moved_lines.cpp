// The lines below a replacement that added or removed lines: their pixels move up or down
// in the window or the bitmap, and only the new lines and the uncovered rows are painted.
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/PaintSurface.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

#include <algorithm>

namespace {

void PaintPoints(TMemoComponent& memo, const TTextPoint& from, const TTextPoint& to)
{
    TMCRange rows;
    rows.SetMemo(&memo);
    rows.SetStartPoint(from);
    rows.SetEndPoint(to);
    rows.PaintRange();
}

}  // namespace

TMemoComponent::ShownState TMemoComponent::CurrentShownState() const
{
    ShownState state;
    if (!HandleAllocated())
        return state;
    state.Draws = const_cast<TMemoComponent*>(this)->Canvas().DrawCount();
    if (m_offscreenBitmap)
        state.Draws += m_offscreenBitmap->Canvas().DrawCount();
    state.TopRow = m_visibleRange->TopRow();
    state.LeftCol = m_visibleRange->LeftCol();
    state.Width = ClientWidth();
    state.Height = ClientHeight();
    return state;
}

bool TMemoComponent::MoveLinesBelow(int start, int firstLine, int lastLine, int inserted)
{
    if (!HandleAllocated() || !HasParent() || m_visibleRange->UpdateCounter() != 0 || m_lineHeight <= 0)
        return false;
    // A bitmap not painted yet has nothing to move.
    if (m_bitmapped && (!m_offscreenBitmap || m_bitmapNeedsFullPaint))
        return false;
    const int top = m_visibleRange->TopRow();
    const int width = ClientWidth();
    const int height = ClientHeight();
    // Where the line after the replaced ones stood, and where it stands now.
    const int oldY = m_topMargin + (lastLine + 1 - top) * m_lineHeight;
    const int newY = m_topMargin + (firstLine + inserted + 1 - top) * m_lineHeight;
    if (firstLine < top || oldY >= height || newY >= height)
        return false;
    const int dy = newY - oldY;

    const TRect below = Rect(m_leftMargin, oldY, width, height);
    if (m_bitmapped) {
        TCanvas& canvas = PaintSurface(*this);
        canvas.CopyRect(m_leftMargin, newY, canvas, below);
    } else {
        // The window moves its screen pixels too.
        ScrollWindowEx(0, dy, below, Rect(m_leftMargin, std::min(oldY, newY), width, height), nullptr);
    }
    PaintPoints(*this, OffsetToPoint(start), MakePoint(firstLine + inserted + 1, 0));
    if (dy < 0) {
        // The rows that came up from below the view, and the one cut at the old bottom.
        const int first = std::max(0, (height + dy - m_topMargin) / m_lineHeight);
        const int last = (height - 1 - m_topMargin) / m_lineHeight;
        PaintPoints(*this, MakePoint(top + first, 1), MakePoint(top + last + 1, 1));
    }
    return true;
}
