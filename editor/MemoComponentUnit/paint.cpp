// The window's paint request and the margin bands.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

void TMemoComponent::Paint()
{
    m_selection->HideEditCaret();
    const int width = ClientWidth();
    const int height = ClientHeight();
    const TRect leftBand = Rect(0, 0, m_leftMargin, height);
    const TRect topBand = Rect(0, 0, width, m_topMargin);
    if (m_bitmapped) {
        UpdateBitmap();
        if (m_offscreenBitmap) {
            TCanvas& bitmapCanvas = m_offscreenBitmap->Canvas();
            // A bitmap just made or resized holds no text yet, and one painted in another
            // colour shows that colour; the viewport only repaints what its own change
            // needs, so the whole view goes in before the copy.
            if (m_bitmapColor != Color())
                m_bitmapNeedsFullPaint = true;
            if (m_bitmapNeedsFullPaint && m_visibleRange->UpdateCounter() == 0) {
                PaintMargins(leftBand, topBand, bitmapCanvas);
                m_visibleRange->PaintRange();
                m_bitmapNeedsFullPaint = false;
                m_bitmapColor = Color();
            }
            Canvas().CopyRect(0, 0, bitmapCanvas,
                              Rect(0, 0, m_offscreenBitmap->Width(), m_offscreenBitmap->Height()));
        }
    } else {
        PaintMargins(leftBand, topBand, Canvas());
        m_visibleRange->PaintRange();
    }
    m_selection->UpdateCaretVisibility();
}

void TMemoComponent::PaintMargins(const TRect& leftBand, const TRect& topBand, TCanvas& canvas)
{
    canvas.SetBrushColor(Color());
    canvas.FillRect(leftBand);
    canvas.FillRect(topBand);
}

// All painting is opaque: nothing is ever erased first.
void TMemoComponent::WMEraseBkgnd(TMessage& message)
{
    message.Result = 1;
}
