/*
 * Logs every call as an Op and also paints a pixel model, so tests can check both what was asked
 * and what it left on screen. Fill and TextRect clip to the canvas before they touch m_pixels.
 * Text is laid out as fixed cells, CellWidth wide and m_lineHeight high, one cell for each byte.
 * CopyRect reads pixels only from another RecordingCanvas; from any other source it only logs the
 * call.
 */
#include "platform/widgets/RecordingCanvas.h"

#include <algorithm>

RecordingCanvas::RecordingCanvas(int width, int height, int charWidth, int lineHeight,
                                 TFontStyles wideStyles)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_charWidth(charWidth),
      m_lineHeight(lineHeight),
      m_wideStyles(wideStyles),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height))
{
}

const RecordingCanvas::Pixel& RecordingCanvas::At(int x, int y) const
{
    // Reads off the canvas return this default pixel (white, Byte -1), so Row can step past the
    // edge without any checks.
    static const Pixel outside;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return outside;
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

std::string RecordingCanvas::Row(int x0, int y, int step, int count) const
{
    std::string row;
    for (int k = 0; k < count; ++k) {
        const int byte = At(x0 + k * step, y).Byte;
        row += byte < 0 ? ' ' : static_cast<char>(byte);
    }
    return row;
}

void RecordingCanvas::Resize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    Op op;
    op.Kind = OpKind::Resize;
    op.Rect = Rect(0, 0, width, height);
    m_ops.push_back(op);
    // The overlap of the old and new sizes keeps its pixels at the same (x, y). Any area that is
    // new starts as a default white pixel with no byte.
    std::vector<Pixel> resized(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < std::min(height, m_height); ++y)
        for (int x = 0; x < std::min(width, m_width); ++x)
            resized[static_cast<std::size_t>(y) * width + x] = At(x, y);
    m_pixels = std::move(resized);
    m_width = width;
    m_height = height;
}

void RecordingCanvas::FillRect(const TRect& r)
{
    Op op;
    op.Kind = OpKind::Fill;
    op.Rect = r;
    op.Brush = BrushColor();
    m_ops.push_back(op);
    // The logged Op keeps the rect as given; only the painting is clipped. Fill indexes m_pixels
    // directly, so it must never get a rect that reaches outside the canvas.
    const TRect area = IntersectRect(r, Rect(0, 0, m_width, m_height));
    Fill(area);
    Drawn(area);
}

void RecordingCanvas::TextRect(const TRect& clip, int x, int y, std::string_view bytes)
{
    Op op;
    op.Kind = OpKind::Text;
    op.Rect = clip;
    op.X = x;
    op.Y = y;
    op.Bytes = std::string(bytes);
    op.Brush = BrushColor();
    op.Font = Font();
    m_ops.push_back(std::move(op));
    const TRect area = IntersectRect(clip, Rect(0, 0, m_width, m_height));
    // The whole clip gets the brush first, so the parts no cell covers show as filled.
    Fill(area);
    const int cw = CellWidth();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int left = x + static_cast<int>(i) * cw;
        // Cell i starts at x + i * cw. For example, with x 4 and cw 8, byte 2 covers 20..27 by
        // y..y+lineHeight-1, cut to the clip.
        const TRect cell = IntersectRect(Rect(left, y, left + cw, y + m_lineHeight), area);
        for (int py = cell.Top; py < cell.Bottom; ++py) {
            for (int px = cell.Left; px < cell.Right; ++px) {
                Pixel& pixel = m_pixels[static_cast<std::size_t>(py) * m_width + px];
                // The byte goes through unsigned char, so bytes 0x80 and above stay non-negative
                // and can't be confused with -1.
                pixel.Byte = static_cast<unsigned char>(bytes[i]);
                pixel.Fore = Font().Color();
                pixel.Style = Font().Style();
            }
        }
    }
    Drawn(area);
}

int RecordingCanvas::TextWidth(std::string_view bytes)
{
    return static_cast<int>(bytes.size()) * CellWidth();
}

int RecordingCanvas::TextHeight(std::string_view)
{
    return m_lineHeight;
}

void RecordingCanvas::CopyRect(int x, int y, const TCanvas& source, const TRect& src)
{
    Op op;
    op.Kind = OpKind::Copy;
    op.Rect = src;
    op.X = x;
    op.Y = y;
    m_ops.push_back(op);
    const auto* from = dynamic_cast<const RecordingCanvas*>(&source);
    if (!from)
        return;
    // Taken out first, so that a move within this canvas reads only the old pixels.
    const int w = src.Width();
    const int h = src.Height();
    if (w <= 0 || h <= 0)
        return;
    std::vector<Pixel> taken(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<bool> inside(taken.size());
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const int sx = src.Left + dx;
            const int sy = src.Top + dy;
            const std::size_t k = static_cast<std::size_t>(dy) * w + dx;
            // Source pixels outside the source canvas are marked and skipped, so their targets
            // keep what they had.
            inside[k] = sx >= 0 && sy >= 0 && sx < from->m_width && sy < from->m_height;
            if (inside[k])
                taken[k] = from->At(sx, sy);
        }
    }
    TRect target;
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const int tx = x + dx;
            const int ty = y + dy;
            const std::size_t k = static_cast<std::size_t>(dy) * w + dx;
            if (!inside[k] || tx < 0 || ty < 0 || tx >= m_width || ty >= m_height)
                continue;
            m_pixels[static_cast<std::size_t>(ty) * m_width + tx] = taken[k];
            // Target grows to the bounding box of the pixels actually written. If nothing was
            // written, it stays empty.
            target = target.IsEmpty() ? Rect(tx, ty, tx + 1, ty + 1)
                                      : Rect(std::min(target.Left, tx), std::min(target.Top, ty),
                                             std::max(target.Right, tx + 1),
                                             std::max(target.Bottom, ty + 1));
        }
    }
    Drawn(target);
}

int RecordingCanvas::CellWidth() const
{
    // A cell is one pixel wider when the font has any style in m_wideStyles. For example,
    // charWidth 8 with fsBold wide and a bold font gives 9.
    const bool wide = (Font().Style().Bits() & m_wideStyles.Bits()) != 0;
    return wide ? m_charWidth + 1 : m_charWidth;
}

void RecordingCanvas::Fill(const TRect& area)
{
    for (int py = area.Top; py < area.Bottom; ++py) {
        for (int px = area.Left; px < area.Right; ++px) {
            Pixel& pixel = m_pixels[static_cast<std::size_t>(py) * m_width + px];
            pixel.Back = BrushColor();
            pixel.Fore = BrushColor();
            pixel.Byte = -1;
            pixel.Style = TFontStyles();
        }
    }
}
