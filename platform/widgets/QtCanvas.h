#pragma once
// The canvas on a Qt image: what the controls' backing images and bitmaps are.

#include "platform/widgets/Canvas.h"

#include <QImage>

class QtCanvas : public TCanvas {
public:
    QtCanvas(int width, int height);

    const QImage& Image() const { return m_image; }

    int Width() const override;
    int Height() const override;
    void Resize(int width, int height) override;
    void FillRect(const TRect& r) override;
    void TextRect(const TRect& clip, int x, int y, std::string_view bytes) override;
    int TextWidth(std::string_view bytes) override;
    int TextHeight(std::string_view bytes) override;
    void CopyRect(int x, int y, const TCanvas& source, const TRect& src) override;

private:
    // Kept apart from the image: an image with no rows is null and forgets its width.
    int m_width = 0;
    int m_height = 0;
    QImage m_image;
};
