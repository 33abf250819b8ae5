#pragma once
// Where the memo's drawing goes: the off-screen bitmap while Bitmapped, else the window.

#include "editor/MemoComponentUnit/MemoComponent.h"

inline TCanvas& PaintSurface(TMemoComponent& memo)
{
    if (memo.Bitmapped()) {
        if (!memo.OffscreenBitmap())
            memo.UpdateBitmap();
        if (TBitmap* bitmap = memo.OffscreenBitmap())
            return bitmap->Canvas();
    }
    return memo.Canvas();
}
