#include "platform/widgets/QtCanvas.h"

#include "platform/core/CodePage.h"
#include "platform/core/QtCodePage.h"
#include "platform/widgets/GlyphCache.h"
#include "platform/widgets/QtFont.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace {

// What the cell grid needs of a font, measured once per settings: it is asked for every
// run painted.
struct CellMetrics {
    int CellWidth = 0;
    int Ascent = 0;
    int LineHeight = 0;
};

const CellMetrics& MetricsOf(const TFont& font)
{
    static std::map<std::tuple<std::string, int, std::uint8_t>, CellMetrics> cache;
    const auto key = std::make_tuple(font.Name(), font.Height(), font.Style().Bits());
    auto it = cache.find(key);
    if (it == cache.end()) {
        const QFontMetrics metrics(ToQFont(font));
        const CellMetrics measured{metrics.horizontalAdvance(QLatin1Char('M')), metrics.ascent(),
                                   metrics.height()};
        it = cache.emplace(key, measured).first;
    }
    return it->second;
}

void FillImage(QImage& image, const TRect& r, QRgb rgb)
{
    if (r.IsEmpty())
        return;
    for (int row = r.Top; row < r.Bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + r.Left, line + r.Right, rgb);
    }
}

// The glyph that a byte or a lead and trail byte pair shows, and how many cells it takes.
struct Glyph {
    enum class Kind { Text, Empty, Box };
    Kind Shows = Kind::Empty;
    int Cells = 1;
    QString Text;
};

Glyph GlyphAt(std::string_view bytes, std::size_t i)
{
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x20 || b == 0x7F)
        return Glyph{Glyph::Kind::Empty, 1, {}};
    if (b < 0x80)
        return Glyph{Glyph::Kind::Text, 1, QString(QLatin1Char(static_cast<char>(b)))};
    const bool pair = CodePage::IsLeadByte(b) && i + 1 < bytes.size() &&
                      CodePage::IsTrailByte(static_cast<unsigned char>(bytes[i + 1]));
    const int length = pair ? 2 : 1;
    const QString text = CodePage::ToUnicode(bytes.substr(i, length));
    if (text.size() == 1 && !CodePage::IsEscape(text[0].unicode()))
        return Glyph{Glyph::Kind::Text, length, text};
    // Bytes of no character: a box in each of their cells, so that they are not taken for
    // blanks. A pair GBK does not define keeps its two cells, as the text and the caret
    // take it, so its trail byte can never pair with the byte after it.
    return Glyph{Glyph::Kind::Box, length, {}};
}

void DrawBox(QPainter& painter, int left, int y, int cw, int ascent, const QColor& color)
{
    const int boxLeft = left + 1;
    const int boxRight = left + std::max(2, cw - 2);
    const int boxTop = y + std::max(1, ascent / 4);
    const int boxBottom = y + std::max(2, ascent);
    painter.fillRect(QRect(QPoint(boxLeft, boxTop), QPoint(boxRight, boxTop)), color);
    painter.fillRect(QRect(QPoint(boxLeft, boxBottom), QPoint(boxRight, boxBottom)), color);
    painter.fillRect(QRect(QPoint(boxLeft, boxTop), QPoint(boxLeft, boxBottom)), color);
    painter.fillRect(QRect(QPoint(boxRight, boxTop), QPoint(boxRight, boxBottom)), color);
}

// How many cells the character at I takes: two for a lead byte with its trail byte.
int CellsAt(std::string_view bytes, std::size_t i)
{
    const auto b = static_cast<unsigned char>(bytes[i]);
    return b >= 0x80 && CodePage::IsLeadByte(b) && i + 1 < bytes.size() &&
                   CodePage::IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))
               ? 2
               : 1;
}

// The cells of one character as they look with its glyph drawn on the background, the
// glyph at the cells' top left as TextRect places it, nothing outside the cells.
CachedGlyph RenderGlyph(const TFont& font, const CellMetrics& metrics, std::string_view bytes,
                        QRgb text, QRgb background)
{
    const Glyph glyph = GlyphAt(bytes, 0);
    const int cw = metrics.CellWidth;
    CachedGlyph cached;
    cached.Image = QImage(std::max(1, glyph.Cells * cw), std::max(1, metrics.LineHeight),
                          QImage::Format_RGB32);
    cached.Image.fill(background);
    if (glyph.Shows != Glyph::Kind::Empty && cw > 0 && metrics.LineHeight > 0) {
        const QColor textColor = QColor::fromRgb(text);
        QPainter painter(&cached.Image);
        painter.setFont(ToQFont(font));
        painter.setPen(textColor);
        painter.setClipRect(QRect(0, 0, glyph.Cells * cw, metrics.LineHeight));
        if (glyph.Shows == Glyph::Kind::Text) {
            painter.drawText(QPoint(0, metrics.Ascent), glyph.Text);
        } else {
            for (int cell = 0; cell < glyph.Cells; ++cell)
                DrawBox(painter, cell * cw, 0, cw, metrics.Ascent, textColor);
        }
    }
    cached.Blank = true;
    for (int row = 0; row < cached.Image.height() && cached.Blank; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(cached.Image.constScanLine(row));
        cached.Blank = std::all_of(line, line + cached.Image.width(), [&](QRgb p) { return p == background; });
    }
    return cached;
}

// Copies the part Drawn of a glyph whose cells start at (Left, Top).
void BlitGlyph(QImage& image, const QImage& glyph, const TRect& drawn, int left, int top)
{
    const auto rowBytes = static_cast<std::size_t>(drawn.Width()) * sizeof(QRgb);
    uchar* to = image.bits() + static_cast<qsizetype>(drawn.Top) * image.bytesPerLine() +
                static_cast<qsizetype>(drawn.Left) * sizeof(QRgb);
    const uchar* from = glyph.constBits() + static_cast<qsizetype>(drawn.Top - top) * glyph.bytesPerLine() +
                        static_cast<qsizetype>(drawn.Left - left) * sizeof(QRgb);
    for (int row = drawn.Top; row < drawn.Bottom; ++row) {
        std::memcpy(to, from, rowBytes);
        to += image.bytesPerLine();
        from += glyph.bytesPerLine();
    }
}

}  // namespace

QtCanvas::QtCanvas(int width, int height)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_image(m_width, m_height, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
}

int QtCanvas::Width() const
{
    return m_width;
}

int QtCanvas::Height() const
{
    return m_height;
}

void QtCanvas::Resize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height())
        return;
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    const int keptWidth = std::min(width, Width());
    const int keptHeight = keptWidth > 0 ? std::min(height, Height()) : 0;
    for (int row = 0; row < keptHeight; ++row)
        std::memcpy(resized.scanLine(row), m_image.constScanLine(row),
                    static_cast<std::size_t>(keptWidth) * sizeof(QRgb));
    m_image = std::move(resized);
    m_width = width;
    m_height = height;
}

void QtCanvas::FillRect(const TRect& r)
{
    const TRect area = IntersectRect(r, Rect(0, 0, Width(), Height()));
    FillImage(m_image, area, 0xFF000000u | ColorToRgb(BrushColor()));
    Drawn(area);
}

void QtCanvas::TextRect(const TRect& clip, int x, int y, std::string_view bytes)
{
    const TRect area = IntersectRect(clip, Rect(0, 0, Width(), Height()));
    if (area.IsEmpty())
        return;
    const QRgb background = 0xFF000000u | ColorToRgb(BrushColor());
    FillImage(m_image, area, background);
    if (!bytes.empty()) {
        const CellMetrics& metrics = MetricsOf(Font());
        const int cw = metrics.CellWidth;
        const QRgb text = 0xFF000000u | ColorToRgb(Font().Color());
        GlyphSet& glyphs = GlyphCache::Shared().SetFor(Font(), text, background);
        std::size_t i = 0;
        while (i < bytes.size()) {
            const int left = x + static_cast<int>(i) * cw;
            if (cw > 0 && left >= area.Right)
                break;
            const int cells = CellsAt(bytes, i);
            const TRect drawn =
                IntersectRect(Rect(left, y, left + cells * cw, y + metrics.LineHeight), area);
            const auto lead = static_cast<unsigned char>(bytes[i]);
            const std::size_t at = i;
            i += static_cast<std::size_t>(cells);
            // Control characters show nothing; their cells keep the fill.
            if (drawn.IsEmpty() || lead < 0x20 || lead == 0x7F)
                continue;
            const auto render = [&] {
                return RenderGlyph(Font(), metrics, bytes.substr(at, static_cast<std::size_t>(cells)),
                                   text, background);
            };
            const CachedGlyph& glyph =
                cells == 2 ? glyphs.Pair(static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(bytes[at + 1])),
                                         render)
                           : glyphs.Single(lead, render);
            if (!glyph.Blank)
                BlitGlyph(m_image, glyph.Image, drawn, left, y);
        }
    }
    Drawn(area);
}

int QtCanvas::TextWidth(std::string_view bytes)
{
    return QFontMetrics(ToQFont(Font())).horizontalAdvance(CodePage::ToUnicode(bytes));
}

int QtCanvas::TextHeight(std::string_view)
{
    return QFontMetrics(ToQFont(Font())).height();
}

void QtCanvas::CopyRect(int x, int y, const TCanvas& source, const TRect& src)
{
    const auto* from = dynamic_cast<const QtCanvas*>(&source);
    if (!from)
        return;
    TRect s = IntersectRect(src, Rect(0, 0, from->Width(), from->Height()));
    if (s.IsEmpty())
        return;
    // Where the clipped source lands, clipped again to this canvas, and its source back.
    x += s.Left - src.Left;
    y += s.Top - src.Top;
    const TRect target = IntersectRect(Rect(x, y, x + s.Width(), y + s.Height()),
                                       Rect(0, 0, Width(), Height()));
    if (target.IsEmpty())
        return;
    s = Rect(s.Left + target.Left - x, s.Top + target.Top - y,
             s.Left + target.Left - x + target.Width(), s.Top + target.Top - y + target.Height());
    const auto rowBytes = static_cast<std::size_t>(target.Width()) * sizeof(QRgb);
    const auto copyRow = [&](int row) {
        std::memmove(reinterpret_cast<QRgb*>(m_image.scanLine(target.Top + row)) + target.Left,
                     reinterpret_cast<const QRgb*>(from->m_image.constScanLine(s.Top + row)) + s.Left,
                     rowBytes);
    };
    // A move within one image takes its rows in the order that reads none it has written.
    if (from == this && target.Top > s.Top) {
        for (int row = target.Height() - 1; row >= 0; --row)
            copyRow(row);
    } else {
        for (int row = 0; row < target.Height(); ++row)
            copyRow(row);
    }
    Drawn(target);
}
