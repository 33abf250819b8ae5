#pragma once
// An off-screen picture with its own canvas. A new size keeps the pixels that fit.

#include "platform/widgets/Canvas.h"

#include <memory>

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    TCanvas& Canvas() { return *m_canvas; }
    const TCanvas& Canvas() const { return *m_canvas; }

private:
    std::unique_ptr<TCanvas> m_canvas;
};
