#pragma once
// A drawing surface of a fixed pixel size. Text is drawn cell by cell: every byte of a
// code-page string takes one cell of the width of "M" in the canvas font, a double-byte
// character two cells, so the glyphs of a font that does not fit the grid cannot shift the
// cells after them. Two implementations: Qt's (an image) and a recording one for tests.

#include "platform/widgets/Color.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Rect.h"

#include <functional>
#include <string_view>

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // The canvas font: assign into it (Font().Assign(&other)) before text is drawn or measured.
    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }
    TColor BrushColor() const { return m_brushColor; }
    void SetBrushColor(TColor color) { m_brushColor = color; }

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // A new size; the pixels that fit stay where they are, new ones are white.
    virtual void Resize(int width, int height) = 0;

    // Fills R with the brush colour.
    virtual void FillRect(const TRect& r) = 0;
    // Opaque and clipped text output: fills Clip with the brush colour, then draws Bytes
    // (code page) in the canvas font and its colour with the first cell at (X, Y), nothing
    // outside Clip.
    virtual void TextRect(const TRect& clip, int x, int y, std::string_view bytes) = 0;
    virtual int TextWidth(std::string_view bytes) = 0;
    virtual int TextHeight(std::string_view bytes) = 0;
    // Copies the pixels of Src in Source to (X, Y) here. Source may be this canvas; the
    // areas may overlap.
    virtual void CopyRect(int x, int y, const TCanvas& source, const TRect& src) = 0;

    // Called with each rectangle that a drawing call changed (clipped to the canvas).
    std::function<void(const TRect&)> OnDrawn;
    // Grows with every drawing call: equal counts mean the pixels were left alone between.
    unsigned DrawCount() const { return m_drawCount; }

protected:
    void Drawn(const TRect& r);

private:
    TFont m_font;
    TColor m_brushColor = clWhite;
    unsigned m_drawCount = 0;
};
