#include "platform/widgets/QtCanvas.h"

#include "platform/core/CodePage.h"
#include "platform/core/QtCodePage.h"
#include "platform/widgets/GlyphCache.h"
#include "platform/widgets/QtFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>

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

}  // namespace

QtCanvas::QtCanvas(int width, int height)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_image(m_width, m_height, QImage::Format_RGB32),
      m_stride(m_image.bytesPerLine())
{
    m_image.fill(Qt::white);
}

uchar* QtCanvas::Row(uchar* base, int y) const
{
    int row = y + m_firstRow;
    if (row >= m_height)
        row -= m_height;
    return base + static_cast<qsizetype>(row) * m_stride;
}

void QtCanvas::Unturn() const
{
    if (m_firstRow == 0)
        return;
    uchar* bits = m_image.bits();
    std::rotate(bits, bits + static_cast<qsizetype>(m_firstRow) * m_stride,
                bits + static_cast<qsizetype>(m_height) * m_stride);
    m_firstRow = 0;
}

const QImage& QtCanvas::Image() const
{
    Unturn();
    return m_image;
}

void QtCanvas::Show(QPainter& painter, const QRect& r) const
{
    const QRect area = r & QRect(0, 0, m_width, m_height);
    // In at most two parts: up to the end of the image, then from its start.
    for (int y = area.top(); y <= area.bottom();) {
        int row = y + m_firstRow;
        if (row >= m_height)
            row -= m_height;
        const int rows = std::min(area.bottom() + 1 - y, m_height - row);
        painter.drawImage(QPoint(area.left(), y), m_image, QRect(area.left(), row, area.width(), rows));
        y += rows;
    }
}

void QtCanvas::Fill(const TRect& r, QRgb rgb)
{
    if (r.IsEmpty())
        return;
    uchar* bits = m_image.bits();
    for (int y = r.Top; y < r.Bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(Row(bits, y));
        std::fill(line + r.Left, line + r.Right, rgb);
    }
}

void QtCanvas::Blit(const QImage& glyph, const TRect& drawn, int left, int top)
{
    const auto rowBytes = static_cast<std::size_t>(drawn.Width()) * sizeof(QRgb);
    uchar* bits = m_image.bits();
    const uchar* from = glyph.constBits() + static_cast<qsizetype>(drawn.Top - top) * glyph.bytesPerLine() +
                        static_cast<qsizetype>(drawn.Left - left) * sizeof(QRgb);
    for (int y = drawn.Top; y < drawn.Bottom; ++y) {
        std::memcpy(Row(bits, y) + static_cast<qsizetype>(drawn.Left) * sizeof(QRgb), from, rowBytes);
        from += glyph.bytesPerLine();
    }
}

bool QtCanvas::TurnRing(const TRect& target, int dy)
{
    // What stays: the rows above and below Target, each copied once, and the parts of its
    // rows beside it, copied out and back; the moved pixels are not copied at all.
    const int movedRows = target.Height();
    const int sideWidth = m_width - target.Width();
    const long long moved = static_cast<long long>(target.Width()) * movedRows;
    const long long kept = static_cast<long long>(m_width) * (m_height - movedRows) +
                           2LL * sideWidth * movedRows;
    if (2 * kept >= moved)
        return false;
    uchar* bits = m_image.bits();
    m_kept.resize(static_cast<std::size_t>(sideWidth) * static_cast<std::size_t>(movedRows));
    QRgb* side = m_kept.data();
    for (int y = target.Top; y < target.Bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(Row(bits, y));
        side = std::copy(line, line + target.Left, side);
        side = std::copy(line + target.Right, line + m_width, side);
    }
    // Canvas row Y now shows what row Y - DY showed: each row that stays finds its pixels in
    // row Y + DY. The rows that stay run from Target's bottom round to its top; taken in the
    // order the move goes, none is read after it was written (DY is less than Target's rows).
    m_firstRow = ((m_firstRow - dy) % m_height + m_height) % m_height;
    const int stay = m_height - movedRows;
    const auto rowBytes = static_cast<std::size_t>(m_width) * sizeof(QRgb);
    for (int i = 0; i < stay; ++i) {
        const int k = dy > 0 ? i : stay - 1 - i;
        const int y = (target.Bottom + k) % m_height;
        const int from = ((y + dy) % m_height + m_height) % m_height;
        std::memcpy(Row(bits, y), Row(bits, from), rowBytes);
    }
    side = m_kept.data();
    for (int y = target.Top; y < target.Bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(Row(bits, y));
        std::copy(side, side + target.Left, line);
        side += target.Left;
        std::copy(side, side + (m_width - target.Right), line + target.Right);
        side += m_width - target.Right;
    }
    return true;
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
    // The pixels that fit are copied in order, and only the new ones are made white.
    QImage resized(width, height, QImage::Format_RGB32);
    const QRgb white = 0xFFFFFFFFu;
    const int keptWidth = std::min(width, Width());
    const int keptHeight = keptWidth > 0 ? std::min(height, Height()) : 0;
    auto* old = const_cast<uchar*>(m_image.constBits());
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(resized.scanLine(row));
        int kept = 0;
        if (row < keptHeight) {
            std::memcpy(line, Row(old, row), static_cast<std::size_t>(keptWidth) * sizeof(QRgb));
            kept = keptWidth;
        }
        std::fill(line + kept, line + width, white);
    }
    m_firstRow = 0;
    m_image = std::move(resized);
    m_stride = m_image.bytesPerLine();
    m_width = width;
    m_height = height;
}

void QtCanvas::FillRect(const TRect& r)
{
    const TRect area = IntersectRect(r, Rect(0, 0, Width(), Height()));
    Fill(area, 0xFF000000u | ColorToRgb(BrushColor()));
    Drawn(area);
}

void QtCanvas::TextRect(const TRect& clip, int x, int y, std::string_view bytes)
{
    const TRect area = IntersectRect(clip, Rect(0, 0, Width(), Height()));
    if (area.IsEmpty())
        return;
    const QRgb background = 0xFF000000u | ColorToRgb(BrushColor());
    Fill(area, background);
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
                Blit(glyph.Image, drawn, left, y);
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
    const int dy = target.Top - s.Top;
    if (from == this && target.Left == s.Left && dy != 0 && TurnRing(target, dy)) {
        Drawn(target);
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(target.Width()) * sizeof(QRgb);
    uchar* to = m_image.bits();
    // The source's rows are only read.
    auto* sourceBits = const_cast<uchar*>(from->m_image.constBits());
    const auto copyRow = [&](int row) {
        std::memmove(reinterpret_cast<QRgb*>(Row(to, target.Top + row)) + target.Left,
                     reinterpret_cast<const QRgb*>(from->Row(sourceBits, s.Top + row)) + s.Left, rowBytes);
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
