/*
 * Counts each drawing call, then reports only the part of its rectangle that lies on the canvas.
 */
#include "platform/widgets/Canvas.h"

void TCanvas::Drawn(const TRect& r)
{
    ++m_drawCount;
    if (!OnDrawn)
        return;
    const TRect clipped = IntersectRect(r, Rect(0, 0, Width(), Height()));
    if (!clipped.IsEmpty())
        OnDrawn(clipped);
}
