// Drawing of a custom control: the backing image, its repaint and its scrolling.
#include "platform/widgets/CustomControl.h"

#include "platform/widgets/CustomControl/ClientArea.h"
#include "platform/widgets/CustomControl/NullCanvas.h"

#include <algorithm>

namespace {

TRect Offset(const TRect& r, int dx, int dy)
{
    return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
}

TRect Bounding(const TRect& a, const TRect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return Rect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom));
}

// The part of Area that the moved pixels at Moved (inside Area) do not cover: the band on
// the side the movement came from, a bounding box for both directions at once.
TRect UncoveredBy(const TRect& area, const TRect& moved, int dx, int dy)
{
    if (moved.IsEmpty())
        return area;
    TRect band;
    if (dy > 0)
        band = Rect(area.Left, area.Top, area.Right, moved.Top);
    else if (dy < 0)
        band = Rect(area.Left, moved.Bottom, area.Right, area.Bottom);
    TRect side;
    if (dx > 0)
        side = Rect(area.Left, area.Top, moved.Left, area.Bottom);
    else if (dx < 0)
        side = Rect(moved.Right, area.Top, area.Right, area.Bottom);
    const TRect result = Bounding(band, side);
    return result.IsEmpty() ? TRect() : result;
}

}  // namespace

TCanvas& TCustomControl::Canvas()
{
    if (m_canvas)
        return *m_canvas;
    if (!m_noWindowCanvas)
        m_noWindowCanvas = std::make_unique<NullCanvas>();
    return *m_noWindowCanvas;
}

void TCustomControl::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.SetBrushColor(Color());
    canvas.FillRect(ClientRect());
}

void TCustomControl::PaintImage()
{
    if (Perform(WM_ERASEBKGND, 0, 0) == 0 && m_canvas) {
        // The window's own background, not the canvas brush the control draws with.
        const TColor brush = m_canvas->BrushColor();
        m_canvas->SetBrushColor(Color());
        m_canvas->FillRect(ClientRect());
        m_canvas->SetBrushColor(brush);
    }
    if (m_handleAllocated && !m_destroying)
        Paint();
}

void TCustomControl::Invalidate()
{
    if (m_handleAllocated)
        Client()->Invalidate();
}

void TCustomControl::Update()
{
    if (m_handleAllocated)
        Client()->UpdateNow();
}

void TCustomControl::ScreenChanged(const TRect& r)
{
    if (m_handleAllocated && !m_destroying)
        Client()->UpdateScreen(r);
}

bool TCustomControl::ScrollWindowEx(int dx, int dy, const TRect& scroll, const TRect& clip,
                                    TRect* uncovered)
{
    if (!m_handleAllocated || !m_canvas)
        return false;
    const TRect area = IntersectRect(IntersectRect(scroll, clip), ClientRect());
    // Pixels from anywhere in Scroll may land in Clip; nothing outside Clip changes.
    const TRect moved = IntersectRect(Offset(scroll, dx, dy), IntersectRect(clip, ClientRect()));
    if (!moved.IsEmpty()) {
        Client()->MoveImage(moved, dx, dy, [&] {
            m_canvas->CopyRect(moved.Left, moved.Top, *m_canvas, Offset(moved, -dx, -dy));
        });
    }
    if (uncovered)
        *uncovered = UncoveredBy(area, IntersectRect(moved, area), dx, dy);
    return true;
}
