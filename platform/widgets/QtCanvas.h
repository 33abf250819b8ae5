#pragma once
// The canvas on a Qt image: what the controls' backing images and bitmaps are.
//
// The image's rows form a ring: a move of most rows up or down turns the ring and puts back
// the few pixels that were to stay, instead of moving every pixel that moves. Image() gives
// the rows in order; Show draws a part to a painter without ordering them first.

#include "platform/widgets/Canvas.h"

#include <QImage>

#include <vector>

class QPainter;
class QPoint;
class QRect;

class QtCanvas : public TCanvas {
public:
    QtCanvas(int width, int height);

    const QImage& Image() const;
    // Draws R of the canvas at (R.Left, R.Top) of Painter.
    void Show(QPainter& painter, const QRect& r) const;

    int Width() const override;
    int Height() const override;
    void Resize(int width, int height) override;
    void FillRect(const TRect& r) override;
    void TextRect(const TRect& clip, int x, int y, std::string_view bytes) override;
    int TextWidth(std::string_view bytes) override;
    int TextHeight(std::string_view bytes) override;
    void CopyRect(int x, int y, const TCanvas& source, const TRect& src) override;

private:
    // The pixels of canvas row Y, in the image whose bits are Base.
    uchar* Row(uchar* base, int y) const;
    void Fill(const TRect& r, QRgb rgb);
    // Copies the part Drawn of a glyph whose cells start at (Left, Top).
    void Blit(const QImage& glyph, const TRect& drawn, int left, int top);
    // Moves Target's pixels, from Target shifted by -DY, by turning the ring: false when
    // moving them is cheaper.
    bool TurnRing(const TRect& target, int dy);
    // Rows back in order, canvas row 0 first.
    void Unturn() const;

    // Kept apart from the image: an image with no rows is null and forgets its width.
    int m_width = 0;
    int m_height = 0;
    // The image row that holds canvas row 0.
    mutable int m_firstRow = 0;
    mutable QImage m_image;
    qsizetype m_stride = 0;
    // The pixels a turn of the ring keeps in place, reused from one turn to the next.
    std::vector<QRgb> m_kept;
};
