// The off-screen bitmap that Bitmapped draws into.
#include "editor/MemoComponentUnit/MemoComponent.h"

// With Bitmapped off the bitmap is freed; with it on it is made on demand.
void TMemoComponent::UpdateBitmap()
{
    if (!m_bitmapped) {
        m_offscreenBitmap.reset();
        return;
    }
    if (!m_offscreenBitmap) {
        m_offscreenBitmap = std::make_unique<TBitmap>();
        m_bitmapNeedsFullPaint = true;
    }
    const int width = ClientWidth();
    const int height = ClientHeight();
    // The same size keeps what is drawn; only a new bitmap or a resize calls for a full paint.
    if (m_offscreenBitmap->Width() == width && m_offscreenBitmap->Height() == height)
        return;
    m_offscreenBitmap->SetWidth(width);
    m_offscreenBitmap->SetHeight(height);
    m_bitmapNeedsFullPaint = true;
    // The left strip and the top strip are painted straight into the bitmap's canvas.
    PaintMargins(Rect(0, 0, m_leftMargin, height), Rect(0, 0, width, m_topMargin),
                 m_offscreenBitmap->Canvas());
}

void TMemoComponent::SetBitmapped(bool value)
{
    m_bitmapped = value;
    // Turning it on again leaves making the bitmap to UpdateBitmap.
    if (!value)
        m_offscreenBitmap.reset();
}
