/*
 * Keeps the bitmap's size in its canvas, which starts zero by zero and comes from the current
 * canvas factory.
 */
#include "platform/widgets/Bitmap.h"

#include "platform/widgets/CanvasFactory.h"

TBitmap::TBitmap() : m_canvas(MakeCanvas(0, 0)) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const
{
    return m_canvas->Width();
}

int TBitmap::Height() const
{
    return m_canvas->Height();
}

void TBitmap::SetWidth(int width)
{
    // An unchanged width leaves the canvas untouched.
    if (width != Width())
        m_canvas->Resize(width, Height());
}

void TBitmap::SetHeight(int height)
{
    if (height != Height())
        m_canvas->Resize(Width(), height);
}
