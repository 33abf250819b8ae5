#pragma once
// A canvas for tests: fixed metrics, a log of every call, and a pixel model that says, for
// each pixel, which byte's cell covers it and in which colours and style.

#include "platform/widgets/Canvas.h"

#include <string>
#include <vector>

class RecordingCanvas : public TCanvas {
public:
    // Every byte is CharWidth wide, every text LineHeight high; the styles in WideStyles
    // make "M" (and every cell) one pixel wider.
    RecordingCanvas(int width, int height, int charWidth = 8, int lineHeight = 16,
                    TFontStyles wideStyles = TFontStyles());

    enum class OpKind { Fill, Text, Copy, Resize };
    struct Op {
        OpKind Kind = OpKind::Fill;
        TRect Rect;          // the fill, the clip of the text, or the source of a copy
        int X = 0;           // the text origin, or the target of a copy
        int Y = 0;
        std::string Bytes;   // the text
        TColor Brush = 0;
        TFont Font;
    };
    // A fill leaves Fore equal to Back and no style: the pixel shows no text.
    struct Pixel {
        TColor Back = clWhite;
        TColor Fore = clWhite;
        int Byte = -1;  // the byte whose cell covers the pixel; -1 where only fills reached
        TFontStyles Style;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };

    const std::vector<Op>& Ops() const { return m_ops; }
    void ClearOps() { m_ops.clear(); }
    const Pixel& At(int x, int y) const;
    // The Byte of the pixels (X0 + k * Step, Y) for k = 0 .. Count - 1, ' ' where it is -1:
    // with Step the cell width, the text of a row of cells. A double-byte character shows
    // as its lead byte then its trail byte, one cell each.
    std::string Row(int x0, int y, int step, int count) const;

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Resize(int width, int height) override;
    void FillRect(const TRect& r) override;
    void TextRect(const TRect& clip, int x, int y, std::string_view bytes) override;
    int TextWidth(std::string_view bytes) override;
    int TextHeight(std::string_view bytes) override;
    void CopyRect(int x, int y, const TCanvas& source, const TRect& src) override;

private:
    int CellWidth() const;
    void Fill(const TRect& area);

    int m_width;
    int m_height;
    int m_charWidth;
    int m_lineHeight;
    TFontStyles m_wideStyles;
    std::vector<Pixel> m_pixels;
    std::vector<Op> m_ops;
};
