// Glyphs drawn from the cache have the pixels of the glyph drawn in its cells by the text
// engine: per font, style and colours, for ASCII and GBK characters, and for glyphs cut at
// the clip's edges.
#include "platform/core/QtCodePage.h"
#include "platform/widgets/GlyphCache.h"
#include "platform/widgets/QtCanvas.h"
#include "platform/widgets/QtFont.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <string>

namespace {

const std::string SongTi = "\xE5\xAE\x8B\xE4\xBD\x93";  // 宋体

struct GlyphCase {
    const char* Name;
    std::string Font;
    TFontStyles Style;
    TColor Text;
    TColor Back;
    std::string Bytes;
    // The clip, in cells from the origin: a left or right edge inside a cell cuts glyphs.
    int ClipLeft;
    int ClipRight;
};

TFont FontOf(const GlyphCase& c)
{
    TFont font;
    font.SetName(c.Font);
    font.SetHeight(-15);
    font.SetStyle(c.Style);
    font.SetColor(c.Text);
    return font;
}

// What the text engine draws: each character on its own, at its cell, clipped to its cells
// and the clip. Only characters of one cell (ASCII) or of two (a GBK pair).
QImage EngineDrawing(const GlyphCase& c, const TRect& clip, int x, int y, int width, int height)
{
    const TFont font = FontOf(c);
    const QFont qfont = ToQFont(font);
    const QFontMetrics metrics(qfont);
    const int cw = metrics.horizontalAdvance(QLatin1Char('M'));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()), ToQColor(c.Back));
    painter.setFont(qfont);
    painter.setPen(ToQColor(c.Text));
    std::size_t i = 0;
    while (i < c.Bytes.size()) {
        const bool pair = static_cast<unsigned char>(c.Bytes[i]) >= 0x80;
        const int cells = pair ? 2 : 1;
        const int left = x + static_cast<int>(i) * cw;
        const QRect cell = QRect(left, y, cells * cw, metrics.height())
                               .intersected(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
        if (!cell.isEmpty()) {
            painter.setClipRect(cell);
            painter.drawText(QPoint(left, y + metrics.ascent()),
                             CodePage::ToUnicode(std::string_view(c.Bytes).substr(i, cells)));
        }
        i += cells;
    }
    return image;
}

class GlyphCacheTest : public testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphCacheTest, CachedGlyphsHaveThePixelsOfTheEnginesDrawing)
{
    // The cases share the cache: glyphs of one font or colour must never stand for another's.
    const GlyphCase& c = GetParam();
    QtCanvas canvas(240, 40);
    const TFont font = FontOf(c);
    canvas.Font().Assign(&font);
    canvas.SetBrushColor(c.Back);
    const int cw = QFontMetrics(ToQFont(canvas.Font())).horizontalAdvance(QLatin1Char('M'));
    const int x = 7;
    const int y = 5;
    const TRect clip = Rect(x + c.ClipLeft * cw / 2, y, x + c.ClipRight * cw / 2, y + 22);
    const QImage expected = EngineDrawing(c, clip, x, y, 240, 40);
    // Once as the glyphs are made, once from the cache.
    for (int round = 0; round < 2; ++round) {
        canvas.SetBrushColor(clWhite);
        canvas.FillRect(Rect(0, 0, 240, 40));
        canvas.SetBrushColor(c.Back);
        canvas.TextRect(clip, x, y, c.Bytes);
        EXPECT_TRUE(canvas.Image() == expected) << c.Name << ", round " << round;
    }
    EXPECT_GT(GlyphCache::Shared().Count(), 0u);
}

// Clip edges in half cells: 0 and 2 * count are the text's own edges.
INSTANTIATE_TEST_SUITE_P(
    Glyphs, GlyphCacheTest,
    testing::Values(
        GlyphCase{"ascii", "Courier New", {}, clBlack, clWhite, "Hello, {x}!", 0, 22},
        GlyphCase{"bold", "Courier New", TFontStyles() + TFontStyle::fsBold, clBlack, clWhite, "Bold WM", 0, 14},
        GlyphCase{"italic", "Courier New", TFontStyles() + TFontStyle::fsItalic, clBlack, clWhite, "italic fj", 0, 18},
        GlyphCase{"colours", "Courier New", {}, static_cast<TColor>(0x0000C0), static_cast<TColor>(0xE0FFE0), "red/green", 0, 18},
        GlyphCase{"selection colours", "Courier New", {}, clHighlightText, clHighlight, "selected", 0, 16},
        GlyphCase{"gbk", SongTi, {}, clBlack, clWhite, "\xD6\xD0\xCE\xC4 ab", 0, 14},
        GlyphCase{"gbk bold", SongTi, TFontStyles() + TFontStyle::fsBold, clNavy, static_cast<TColor>(0x00FFFF), "\xD7\xD6\xB7\xFB", 0, 16},
        GlyphCase{"cut at the left", "Courier New", {}, clBlack, clWhite, "WMWM", 1, 8},
        GlyphCase{"gbk cut at the left", SongTi, {}, clBlack, clWhite, "\xD6\xD0\xCE\xC4", 3, 8},
        GlyphCase{"cut at the right", SongTi, TFontStyles() + TFontStyle::fsItalic, clBlack, clWhite, "\xD6\xD0x", 0, 3}),
    [](const testing::TestParamInfo<GlyphCase>& param) {
        std::string name = param.param.Name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

// The cache holds at most its bound: drawing many different colours empties it at times.
TEST(GlyphCacheBound, TheCacheNeverHoldsMuchMoreThanItsBound)
{
    GlyphCache::Shared().Clear();
    QtCanvas canvas(400, 20);
    canvas.Font().SetName("Courier New");
    canvas.Font().SetHeight(-13);
    std::string all;
    for (int b = 0x21; b < 0x7F; ++b)
        all += static_cast<char>(b);
    for (int colour = 0; colour < 200; ++colour) {
        canvas.Font().SetColor(static_cast<TColor>(colour * 0x010101));
        canvas.TextRect(Rect(0, 0, 400, 20), 0, 0, all);
        EXPECT_LE(GlyphCache::Shared().Count(), GlyphCache::MaxGlyphs + all.size());
    }
}

}  // namespace
