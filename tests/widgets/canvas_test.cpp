/*
 * Tests two canvases and the bitmap built on them. The Qt canvas draws text with each byte in
 * fixed cells, and it fills, copies, resizes and shows an image. The recording canvas keeps a
 * cell-based pixel model and a log of its operations. The helpers compare pixel blocks and paint a
 * pattern in which every pixel has its own colour, so a copy can be traced to its source. The
 * CanvasText fixture measures its cell width and line height once, from "M" and "Q", and its tests
 * place text by those cells. The bitmap tests check that resizing keeps content and that an
 * installed factory decides which canvas a bitmap gets.
 */
#include "platform/core/QtCodePage.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/CanvasFactory.h"
#include "platform/widgets/QtCanvas.h"
#include "platform/widgets/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

const std::string SongTi = "\xE5\xAE\x8B\xE4\xBD\x93";  // 宋体

// Sets the alpha byte so a TColor can be compared directly with QImage::pixel, which returns the
// alpha in the top byte.
QRgb Rgb(TColor color)
{
    return 0xFF000000u | ColorToRgb(color);
}

// Whether every pixel of R in Image has the colour.
bool AllOf(const QImage& image, const TRect& r, QRgb rgb)
{
    // Right and Bottom are excluded, and an empty rect gives true.
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (image.pixel(x, y) != rgb)
                return false;
    return true;
}

// Compares block ra of a with the block of the same size in b whose top-left is (bx, by).
bool SamePixels(const QImage& a, const TRect& ra, const QImage& b, int bx, int by)
{
    for (int y = 0; y < ra.Height(); ++y)
        for (int x = 0; x < ra.Width(); ++x)
            if (a.pixel(ra.Left + x, ra.Top + y) != b.pixel(bx + x, by + y))
                return false;
    return true;
}

// A canvas whose every pixel has its own colour, for checking where copies land.
void PaintPattern(TCanvas& canvas)
{
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            // The low byte comes from x, the next byte from y, and the third byte is fixed. For
            // example, x 2 and y 3 give 15 | 16 << 8 | 0x400000. The colours stay distinct while x
            // is at most 36 and y at most 50, which covers every canvas painted here.
            canvas.SetBrushColor(static_cast<TColor>((x * 7 + 1) | ((y * 5 + 1) << 8) | 0x400000));
            canvas.FillRect(Rect(x, y, x + 1, y + 1));
        }
    }
}

struct CanvasText : testing::Test {
    // Each test that changes the font measures cw and lh again, because both values come from the
    // font set here.
    CanvasText()
    {
        TFont font;
        font.SetName(SongTi);
        font.SetHeight(-16);
        font.SetColor(clBlack);
        canvas.Font().Assign(&font);
        canvas.SetBrushColor(clSilver);
        cw = canvas.TextWidth("M");
        lh = canvas.TextHeight("Q");
    }
    // Gives the first `cells` cells of the top line.
    TRect Line(int cells) const { return Rect(0, 0, cells * cw, lh); }
    // With cw 8, Cell(2) is (16, 0, 24, lh) and Cell(0, 2) is (0, 0, 16, lh).
    TRect Cell(int index, int cells = 1) const
    {
        return Rect(index * cw, 0, (index + cells) * cw, lh);
    }

    QtCanvas canvas{200, 40};
    int cw = 0;
    int lh = 0;
};

TEST_F(CanvasText, MetricsComeFromTheSubstitutedFont)
{
    EXPECT_EQ(cw, 8);
    EXPECT_GE(lh, 16);
    // In the canvas's code page the character is two bytes, and it must measure exactly two cells.
    const std::string zhong = CodePage::FromUnicode(u"\u4E2D");
    ASSERT_EQ(zhong.size(), 2u);
    EXPECT_EQ(canvas.TextWidth(zhong), 2 * cw);
}

TEST_F(CanvasText, TextFillsItsClipAndTouchesNothingOutside)
{
    canvas.SetBrushColor(clBlue);
    canvas.FillRect(Rect(0, 0, canvas.Width(), canvas.Height()));
    std::vector<TRect> drawn;
    canvas.OnDrawn = [&](const TRect& r) { drawn.push_back(r); };
    canvas.SetBrushColor(clSilver);
    // The clip starts inside a cell and is two pixels shorter than a line. Twenty-five W's are far
    // wider than its 48 pixels, so the text is cut on every side.
    const TRect clip = Rect(12, 3, 60, 3 + lh - 2);
    canvas.TextRect(clip, 0, 3, "WWWWWWWWWWWWWWWWWWWWWWWWW");

    const QImage& image = canvas.Image();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Every pixel outside the clip must still be the blue backdrop. Inside, any pixel that
            // differs from the silver brush counts as ink.
            const bool inside = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
            if (!inside)
                ASSERT_EQ(image.pixel(x, y), Rgb(clBlue)) << x << "," << y;
            else if (image.pixel(x, y) != Rgb(clSilver))
                ++ink;
        }
    }
    EXPECT_GT(ink, 0);
    ASSERT_EQ(drawn.size(), 1u);
    // OnDrawn reports the clip itself, once.
    EXPECT_EQ(drawn[0], clip);
}

TEST_F(CanvasText, CellsNeverShiftAfterADoubleByteCharacter)
{
    // DejaVu Sans has no CJK glyph: the fallback's advance is not two of its "M" cells.
    for (const std::string& name : {SongTi, std::string("DejaVu Sans")}) {
        SCOPED_TRACE(name);
        // The same check runs for a font that has the glyph and for one that falls back to another
        // font.
        canvas.Font().SetName(name);
        cw = canvas.TextWidth("M");
        lh = canvas.TextHeight("Q");
        // The two-byte character fills cells 0 and 1, so "A" must start at cell 2 whatever advance
        // the glyph itself has.
        const std::string text = CodePage::FromUnicode(u"\u4E2D") + "A";
        canvas.TextRect(Line(6), 0, 0, text);
        QtCanvas alone(200, 40);
        alone.Font().Assign(&canvas.Font());
        alone.SetBrushColor(clSilver);
        // Empty text still fills the line with the brush, so the reference has the same backdrop
        // as the canvas under test.
        alone.TextRect(Line(6), 0, 0, "");
        alone.TextRect(Line(6), 2 * cw, 0, "A");

        // Cells 2 to 5 must match "A" drawn alone at cell 2.
        EXPECT_TRUE(SamePixels(canvas.Image(), Rect(2 * cw, 0, 6 * cw, lh), alone.Image(), 2 * cw, 0));
        EXPECT_FALSE(AllOf(canvas.Image(), Cell(0, 2), Rgb(clSilver)));
        EXPECT_FALSE(AllOf(canvas.Image(), Cell(2), Rgb(clSilver)));
    }
}

TEST_F(CanvasText, EachByteShowsInItsOwnCells)
{
    const std::string zhong = CodePage::FromUnicode(u"\u4E2D");
    const struct {
        const char* what;
        std::string bytes;
        std::string inked;  // per cell: 'x' shows something, '.' is only the brush
    } rows[] = {
        {"control bytes are blank", "A\tB\x7F" "C\x01", "x.x.x.."},
        {"a space is blank", "A B", "x.x."},
        {"a double-byte character takes two cells", zhong + "A", "xxx."},
        {"a lone lead byte is a box", "A\x81", "xx.."},
        {"an undecodable byte is a box", "\xFF" "A", "xx.."},
        {"a lead byte before a non-trail byte", "\x81" "\x0D" "A", "x.x."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // All rows share one canvas. Each call repaints its whole line, and the check looks only
        // at those cells, so ink from earlier rows cannot affect it.
        canvas.TextRect(Line(static_cast<int>(row.inked.size())), 0, 0, row.bytes);
        for (std::size_t i = 0; i < row.inked.size(); ++i)
            EXPECT_EQ(AllOf(canvas.Image(), Cell(static_cast<int>(i)), Rgb(clSilver)),
                      row.inked[i] == '.')
                << "cell " << i;
    }
}

// Mend: a lead byte and a trail byte take two cells whether or not GBK defines the pair, so
// a pair of no character cannot take the next byte as its trail and shift what follows.
TEST_F(CanvasText, WhatFollowsAPairOrAStrayByteIsDrawnAsOnItsOwn)
{
    // This text follows each row's bytes and must appear where it would if drawn alone from cell
    // n. If a stray byte took a following byte as its trail, the whole suffix would shift.
    const std::string after = CodePage::FromUnicode(u"\u4E2D\u6587") + "A";
    const struct {
        const char* what;
        std::string bytes;   // one cell each
        std::string sameAs;  // bytes whose cells look the same, when checked
    } rows[] = {
        {"a GBK character", CodePage::FromUnicode(u"\u4E2D"), ""},
        {"an undefined pair is two byte boxes", "\xAC\xC5", "\xFF\xFF"},
        {"undefined pairs in a row", "\xAC\xC5\xAC\xC5", "\xFF\xFF\xFF\xFF"},
        {"an undefined pair with an ASCII trail", "\xA2\x41", "\xFF\xFF"},
        {"a lone lead byte before an ASCII byte", "\x81" "1", "\xFF" "1"},
        {"a byte that never leads", "\xFF", ""},
        {"UTF-8 text", "\xE4\xB8\xAD\xE6\x96\x87", ""},  // 中文: E4B8, ADE6 (undefined), 9687
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // n cells hold the row's bytes and end cells hold everything. The extra cell after the end
        // checks that nothing spills past the text.
        const int n = static_cast<int>(row.bytes.size());
        const int end = n + static_cast<int>(after.size());
        canvas.TextRect(Line(end + 1), 0, 0, row.bytes + after);
        QtCanvas alone(200, 40);
        alone.Font().Assign(&canvas.Font());
        alone.SetBrushColor(clSilver);
        // The reference draws sameAs in the first n cells and then the suffix in its own clip
        // starting at cell n, so neither part can affect the other.
        alone.TextRect(Line(n), 0, 0, row.sameAs);
        alone.TextRect(Rect(n * cw, 0, (end + 1) * cw, lh), n * cw, 0, after);

        EXPECT_TRUE(SamePixels(canvas.Image(), Rect(n * cw, 0, (end + 1) * cw, lh), alone.Image(), n * cw, 0));
        // Every byte of the row must ink its cell, whether it is a glyph or a box.
        for (int i = 0; i < n; ++i)
            EXPECT_FALSE(AllOf(canvas.Image(), Cell(i), Rgb(clSilver))) << "cell " << i;
        if (!row.sameAs.empty()) {
            // When sameAs is given, the row's cells must look exactly like it. For example, an
            // undefined pair must look like two boxes of a byte that never leads.
            EXPECT_TRUE(SamePixels(canvas.Image(), Line(n), alone.Image(), 0, 0));
        }
    }
}

TEST_F(CanvasText, AGlyphWiderThanItsCellIsCutAtTheCell)
{
    // DejaVu Sans draws "W" wider than "M", and italic leans over the next cell.
    TFont font;
    font.SetName("DejaVu Sans");
    // The large italic font makes "W" overhang both its own advance and the cell.
    font.SetHeight(-30);
    font.SetStyle(TFontStyle::fsItalic);
    canvas.Font().Assign(&font);
    cw = canvas.TextWidth("M");
    lh = canvas.TextHeight("Q");
    ASSERT_GT(canvas.TextWidth("W"), cw);

    canvas.TextRect(Line(4), 0, 0, "W");
    EXPECT_FALSE(AllOf(canvas.Image(), Cell(0), Rgb(clSilver)));
    // Drawn alone, "W" inks cell 0 and leaves cells 1 to 3 as pure brush, so the overhang is cut
    // at the cell edge.
    EXPECT_TRUE(AllOf(canvas.Image(), Rect(cw, 0, 4 * cw, lh), Rgb(clSilver)));

    // So a neighbour can neither be overdrawn nor change a cell's pixels.
    QtCanvas pair(200, 40);
    pair.Font().Assign(&font);
    pair.SetBrushColor(clSilver);
    pair.TextRect(Line(4), 0, 0, "WW");
    // Both cells of "WW" equal cell 0 of the single "W". The second glyph does not overdraw the
    // first, and the first does not reach into the second.
    EXPECT_TRUE(SamePixels(pair.Image(), Cell(0), canvas.Image(), 0, 0));
    EXPECT_TRUE(SamePixels(pair.Image(), Cell(1), canvas.Image(), 0, 0));
}

TEST_F(CanvasText, DrawingTheSameTextAgainGivesTheSamePixels)
{
    // The text mixes ASCII, two-byte characters, a byte with no character and a tab, and it starts
    // inside its clip. Drawing it over itself must leave the image unchanged, so the result does
    // not depend on what was already there.
    const std::string text = "int x = 1; " + CodePage::FromUnicode(u"\u4E2D\u6587") + "\xFF\t;";
    canvas.TextRect(Rect(3, 2, 190, 2 + lh), 5, 2, text);
    const QImage first = canvas.Image().copy();
    canvas.TextRect(Rect(3, 2, 190, 2 + lh), 5, 2, text);
    EXPECT_EQ(canvas.Image(), first);
}

TEST(CanvasImage, FillRectFillsTheRectClippedToTheCanvas)
{
    QtCanvas canvas(10, 8);
    std::vector<TRect> drawn;
    canvas.OnDrawn = [&](const TRect& r) { drawn.push_back(r); };
    canvas.SetBrushColor(clRed);
    canvas.FillRect(Rect(2, 3, 5, 7));
    canvas.SetBrushColor(clHighlight);
    // This rect reaches above and past the right edge, so only (7, 0, 10, 2) is painted and
    // reported.
    canvas.FillRect(Rect(7, -2, 20, 2));
    // A rect wholly outside the canvas paints nothing and reports nothing.
    canvas.FillRect(Rect(20, 20, 30, 30));

    const QImage& image = canvas.Image();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            // A new canvas is white.
            QRgb expected = Rgb(clWhite);
            if (x >= 2 && x < 5 && y >= 3 && y < 7)
                expected = Rgb(clRed);
            else if (x >= 7 && y < 2)
                expected = 0xFF0078D7;
            EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    }
    // OnDrawn gets the clipped rects, not the rects asked for.
    EXPECT_EQ(drawn, (std::vector<TRect>{Rect(2, 3, 5, 7), Rect(7, 0, 10, 2)}));
}

TEST(CanvasImage, CopyRectMovesPixelsThatOverlap)
{
    const struct {
        TRect src;
        int x, y;
    } rows[] = {
        {Rect(0, 0, 12, 9), 0, 2},     // down
        {Rect(0, 2, 12, 11), 0, 0},    // up
        {Rect(0, 0, 9, 12), 3, 0},     // right
        {Rect(3, 0, 12, 12), 0, 0},    // left
        {Rect(1, 1, 8, 8), 3, 4},      // down and right
        {Rect(-3, -2, 5, 5), 6, 7},    // source and target both partly outside
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        QtCanvas canvas(12, 12);
        PaintPattern(canvas);
        const QImage before = canvas.Image().copy();
        std::vector<TRect> drawn;
        canvas.OnDrawn = [&](const TRect& r) { drawn.push_back(r); };
        canvas.CopyRect(row.x, row.y, canvas, row.src);

        // The expected result is the source clipped to the canvas and to where its destination
        // stays inside, then shifted by (dx, dy). In the last row, dx and dy are both 9, the
        // clipped source is (0, 0, 5, 5), and the destination limit is (-9, -9, 3, 3). So target
        // is (0, 0, 3, 3) and moved is (9, 9, 12, 12).
        const int dx = row.x - row.src.Left;
        const int dy = row.y - row.src.Top;
        const TRect target = IntersectRect(
            IntersectRect(row.src, Rect(0, 0, 12, 12)), Rect(-dx, -dy, 12 - dx, 12 - dy));
        const TRect moved = Rect(target.Left + dx, target.Top + dy, target.Right + dx, target.Bottom + dy);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool inside = x >= moved.Left && x < moved.Right && y >= moved.Top && y < moved.Bottom;
                // Pixels inside moved come from the image before the copy, so an overlapping copy
                // must behave as if it read all of its source before writing. Everything else must
                // stay untouched.
                const QRgb expected = inside ? before.pixel(x - dx, y - dy) : before.pixel(x, y);
                ASSERT_EQ(canvas.Image().pixel(x, y), expected) << x << "," << y;
            }
        }
        // Exactly the moved block is reported.
        EXPECT_EQ(drawn, (std::vector<TRect>{moved}));
    }
}

TEST(CanvasImage, CopyRectBetweenCanvases)
{
    QtCanvas source(6, 6);
    PaintPattern(source);
    QtCanvas target(6, 6);
    target.CopyRect(2, 1, source, Rect(0, 0, 3, 3));
    EXPECT_TRUE(SamePixels(target.Image(), Rect(2, 1, 5, 4), source.Image(), 0, 0));
    // The rows above and below the copied block stay white.
    EXPECT_TRUE(AllOf(target.Image(), Rect(0, 0, 6, 1), Rgb(clWhite)));
    EXPECT_TRUE(AllOf(target.Image(), Rect(0, 4, 6, 6), Rgb(clWhite)));

    // Only a Qt canvas has pixels to give.
    RecordingCanvas recording(6, 6);
    // The recording canvas has no pixels, so this copy leaves the earlier copied block as it was.
    target.CopyRect(0, 0, recording, Rect(0, 0, 6, 6));
    EXPECT_TRUE(SamePixels(target.Image(), Rect(2, 1, 5, 4), source.Image(), 0, 0));
}

// Moves of most rows turn the image's ring of rows: every drawing call, copy, resize and
// show afterwards must find each pixel where a row by row move would have put it. The
// reference makes the same moves a column at a time, which never turns its ring.
TEST(CanvasImage, DrawingAfterMovesOfMostRowsMatchesMovingEveryRow)
{
    const int width = 30;
    const int height = 40;
    QtCanvas canvas(width, height);
    QtCanvas reference(width, height);
    PaintPattern(canvas);
    PaintPattern(reference);
    // The canvas moves the whole block in one call. The reference moves one column at a time, and
    // the columns do not overlap each other sideways.
    const auto move = [&](const TRect& src, int y) {
        canvas.CopyRect(src.Left, y, canvas, src);
        for (int x = src.Left; x < src.Right; ++x)
            reference.CopyRect(x, y, reference, Rect(x, src.Top, x + 1, src.Bottom));
    };
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(canvas.Image(), reference.Image());
    };
    std::vector<TRect> drawn;
    canvas.OnDrawn = [&](const TRect& r) { drawn.push_back(r); };
    // A line deleted near the top: the rows below move up, the margin stays.
    move(Rect(2, 9, width, height), 6);
    // 31 rows from row 9 land at rows 6 to 36, so the reported rect ends at 37, which is height -
    // 3.
    EXPECT_EQ(drawn, (std::vector<TRect>{Rect(2, 6, width, height - 3)}));
    canvas.SetBrushColor(clRed);
    reference.SetBrushColor(clRed);
    canvas.FillRect(Rect(1, 30, 20, 40));
    reference.FillRect(Rect(1, 30, 20, 40));
    // The view moved down: every row moves down, twice, then up again.
    move(Rect(0, 0, width, height - 4), 4);
    move(Rect(0, 0, width, height - 1), 1);
    move(Rect(0, 5, width, height), 0);
    canvas.Font().SetColor(clBlue);
    reference.Font().SetColor(clBlue);
    // Text drawn near the bottom after the moves must land on the rows a row-by-row move would
    // give.
    canvas.TextRect(Rect(0, 33, width, 40), 0, 33, "a\xD6\xD0z");
    reference.TextRect(Rect(0, 33, width, 40), 0, 33, "a\xD6\xD0z");
    // Copies within the turned image that move no rows, and from it to another canvas.
    canvas.CopyRect(5, 0, canvas, Rect(0, 0, 20, height));
    reference.CopyRect(5, 0, reference, Rect(0, 0, 20, height));
    QtCanvas copyOfTurned(width, height);
    // Copying the turned canvas to another canvas must hand its rows over in their visible order.
    copyOfTurned.CopyRect(0, 0, canvas, Rect(0, 0, width, height));
    EXPECT_EQ(copyOfTurned.Image(), reference.Image());

    // Shown on a painter, as the client area shows it, without ordering the rows first.
    move(Rect(0, 12, width, height), 3);
    QImage shown(width, height, QImage::Format_RGB32);
    // Starting black, so any pixel Show was not asked to paint stays black.
    shown.fill(Qt::black);
    {
        QPainter painter(&shown);
        // The top 17 rows are shown full width, and the rest only in columns 3 to 22. Each request
        // must map its rows through the ring on its own.
        canvas.Show(painter, QRect(0, 0, width, 17));
        canvas.Show(painter, QRect(3, 17, 20, height - 17));
    }
    const QImage expected = reference.Image();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(shown.pixel(x, y), y < 17 || (x >= 3 && x < 23) ? expected.pixel(x, y) : qRgb(0, 0, 0))
                << x << "," << y;
    same("moved, filled, written and copied");

    // One more move before the resize, so Resize has to keep a turned image in visible order.
    move(Rect(0, 10, width, height), 0);
    canvas.Resize(width + 4, height - 6);
    reference.Resize(width + 4, height - 6);
    same("resized");
}

TEST(CanvasImage, ResizeKeepsThePixelsThatFit)
{
    QtCanvas canvas(6, 5);
    PaintPattern(canvas);
    const QImage before = canvas.Image().copy();
    // The overlapping 6 by 3 block is kept and new columns are white. The next resize to 4 by 8
    // keeps only 4 by 3, because rows 3 and 4 were already lost in the shrink to 3 rows.
    canvas.Resize(9, 3);
    EXPECT_EQ(canvas.Width(), 9);
    EXPECT_EQ(canvas.Height(), 3);
    EXPECT_TRUE(SamePixels(canvas.Image(), Rect(0, 0, 6, 3), before, 0, 0));
    EXPECT_TRUE(AllOf(canvas.Image(), Rect(6, 0, 9, 3), Rgb(clWhite)));
    canvas.Resize(4, 8);
    EXPECT_TRUE(SamePixels(canvas.Image(), Rect(0, 0, 4, 3), before, 0, 0));
    EXPECT_TRUE(AllOf(canvas.Image(), Rect(0, 3, 4, 8), Rgb(clWhite)));
}

TEST(Recording, FillsTextAndCopiesMakeThePixelModel)
{
    // By the checks below, the third and fourth arguments are the cell width and height: TextWidth
    // and TextHeight return them.
    RecordingCanvas canvas(40, 20, 4, 5);
    canvas.SetBrushColor(clNavy);
    canvas.FillRect(Rect(0, 0, 40, 20));
    canvas.Font().SetColor(clRed);
    canvas.Font().SetStyle(TFontStyle::fsBold);
    canvas.SetBrushColor(clSilver);
    std::vector<TRect> drawn;
    canvas.OnDrawn = [&](const TRect& r) { drawn.push_back(r); };
    canvas.TextRect(Rect(2, 0, 30, 5), 0, 0, "ab\xD6\xD0" "c");

    // Cell k covers x 4k .. 4k+3; the clip starts inside cell 0 and ends inside cell 7.
    EXPECT_EQ(canvas.Row(3, 2, 4, 9), "ab\xD6\xD0" "c    ");
    using Pixel = RecordingCanvas::Pixel;
    EXPECT_EQ(canvas.At(1, 0), (Pixel{clNavy, clNavy, -1, {}}));
    EXPECT_EQ(canvas.At(2, 0), (Pixel{clSilver, clRed, 'a', TFontStyle::fsBold}));
    // Each byte of the two-byte character has its own cell, so cell 3 holds the trail byte.
    EXPECT_EQ(canvas.At(13, 4), (Pixel{clSilver, clRed, 0xD0, TFontStyle::fsBold}));
    EXPECT_EQ(canvas.At(25, 0), (Pixel{clSilver, clSilver, -1, {}}));
    EXPECT_EQ(canvas.At(30, 0), (Pixel{clNavy, clNavy, -1, {}}));
    EXPECT_EQ(canvas.At(3, 5), (Pixel{clNavy, clNavy, -1, {}}));
    // A point off the canvas gives an empty Pixel.
    EXPECT_EQ(canvas.At(-1, 0), Pixel{});
    EXPECT_EQ(canvas.At(0, 20), Pixel{});
    EXPECT_EQ(drawn, (std::vector<TRect>{Rect(2, 0, 30, 5)}));

    // The log holds the fill and then the text, which records its rect, bytes, brush and font
    // settings.
    ASSERT_EQ(canvas.Ops().size(), 2u);
    const RecordingCanvas::Op& text = canvas.Ops()[1];
    EXPECT_EQ(text.Kind, RecordingCanvas::OpKind::Text);
    EXPECT_EQ(text.Rect, Rect(2, 0, 30, 5));
    EXPECT_EQ(text.Bytes, "ab\xD6\xD0" "c");
    EXPECT_EQ(text.Brush, clSilver);
    EXPECT_TRUE(text.Font.SameSettings(canvas.Font()));

    // A copy one cell to the right over itself, then a copy down and one up over itself.
    canvas.CopyRect(4, 0, canvas, Rect(0, 0, 36, 5));
    EXPECT_EQ(canvas.Row(3, 2, 4, 7), "aab\xD6\xD0" "c ");
    canvas.CopyRect(0, 10, canvas, Rect(0, 0, 40, 5));
    EXPECT_EQ(canvas.Row(3, 12, 4, 7), "aab\xD6\xD0" "c ");
    // Rows 10 to 19 move up to rows 8 to 17. Row 12 then holds the old row 14, a copy of text row
    // 4. Row 13 holds the old row 15, which the down copy never wrote, so it reads blank.
    canvas.CopyRect(0, 8, canvas, Rect(0, 10, 40, 20));
    EXPECT_EQ(canvas.Row(3, 8, 4, 3), "aab");
    EXPECT_EQ(canvas.Row(3, 12, 4, 3), "aab");
    EXPECT_EQ(canvas.Row(3, 13, 4, 3), "   ");
    EXPECT_EQ(canvas.At(3, 17), (Pixel{clNavy, clNavy, -1, {}}));
    EXPECT_EQ(canvas.Ops().back().Kind, RecordingCanvas::OpKind::Copy);
    EXPECT_EQ(canvas.Ops().back().Rect, Rect(0, 10, 40, 20));
    EXPECT_EQ(canvas.Ops().back().Y, 8);
    // Only the destination rect is reported.
    EXPECT_EQ(drawn.back(), Rect(0, 8, 40, 18));
}

TEST(Recording, WideStylesWidenEveryCell)
{
    const struct {
        TFontStyles style;
        int cell;
    } rows[] = {
        {TFontStyles(), 4},
        {TFontStyle::fsBold, 5},
        {TFontStyle::fsItalic, 4},
        {TFontStyles(TFontStyle::fsBold) + TFontStyle::fsItalic, 5},
        {TFontStyles(TFontStyle::fsUnderline) + TFontStyle::fsStrikeOut, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cell);
        // Bold is passed as the widening style. It adds one pixel to every cell, while italic,
        // underline and strike-out leave the width at 4. The height stays 6 in every case.
        RecordingCanvas canvas(40, 10, 4, 6, TFontStyle::fsBold);
        canvas.Font().SetStyle(row.style);
        EXPECT_EQ(canvas.TextWidth("M"), row.cell);
        EXPECT_EQ(canvas.TextWidth("abc"), 3 * row.cell);
        EXPECT_EQ(canvas.TextHeight("Q"), 6);
        canvas.TextRect(Rect(0, 0, 40, 6), 0, 0, "abc");
        // Sampling the last column of each cell shows that a widened cell still holds one byte
        // each, and the fourth cell is blank.
        EXPECT_EQ(canvas.Row(row.cell - 1, 5, row.cell, 4), "abc ");
    }
}

TEST(Recording, ResizeKeepsPixelsAndIsLogged)
{
    RecordingCanvas canvas(8, 4, 2, 4);
    canvas.TextRect(Rect(0, 0, 8, 4), 0, 0, "wxyz");
    canvas.Resize(5, 6);
    // With cells 2 wide, the width of 5 keeps cells 0 and 1 and the first column of cell 2, so
    // sampling x 0, 2 and 4 reads "wxy".
    EXPECT_EQ(canvas.Row(0, 3, 2, 3), "wxy");
    EXPECT_EQ(canvas.At(4, 3).Byte, 'y');
    // New rows are empty Pixels, not white.
    EXPECT_EQ(canvas.At(0, 4), RecordingCanvas::Pixel{});
    EXPECT_EQ(canvas.Ops().back().Kind, RecordingCanvas::OpKind::Resize);
    EXPECT_EQ(canvas.Ops().back().Rect, Rect(0, 0, 5, 6));
}

// Puts Qt's canvases back however a test ends.
struct RecordingFactory {
    RecordingFactory()
    {
        // Its canvases have cells 2 wide and 3 high. The destructor installs an empty factory,
        // which makes MakeCanvas return a Qt canvas again.
        SetCanvasFactory([](int w, int h) { return std::make_unique<RecordingCanvas>(w, h, 2, 3); });
    }
    ~RecordingFactory() { SetCanvasFactory({}); }
};

TEST(Bitmap, ANewSizeKeepsTheContent)
{
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    // With no factory installed, a bitmap gets a Qt canvas.
    ASSERT_NE(dynamic_cast<QtCanvas*>(&bitmap.Canvas()), nullptr);
    bitmap.SetWidth(6);
    bitmap.SetHeight(5);
    PaintPattern(bitmap.Canvas());
    const QImage before = static_cast<QtCanvas&>(bitmap.Canvas()).Image().copy();
    // Width and height are set one at a time. The content must survive both, with only the new
    // columns white.
    bitmap.SetWidth(9);
    bitmap.SetHeight(3);
    const QImage& after = static_cast<QtCanvas&>(bitmap.Canvas()).Image();
    EXPECT_EQ(after.size(), QSize(9, 3));
    EXPECT_TRUE(SamePixels(after, Rect(0, 0, 6, 3), before, 0, 0));
    EXPECT_TRUE(AllOf(after, Rect(6, 0, 9, 3), Rgb(clWhite)));
}

TEST(Bitmap, AnInstalledFactoryMakesItsCanvas)
{
    {
        RecordingFactory factory;
        TBitmap bitmap;
        // The pointer is taken before sizing and used after SetHeight, so resizing must keep the
        // same canvas object.
        auto* canvas = dynamic_cast<RecordingCanvas*>(&bitmap.Canvas());
        ASSERT_NE(canvas, nullptr);
        bitmap.SetWidth(6);
        bitmap.SetHeight(3);
        canvas->TextRect(Rect(0, 0, 6, 3), 0, 0, "abc");
        bitmap.SetHeight(4);
        EXPECT_EQ(canvas->Row(0, 2, 2, 3), "abc");
        // The height comes from the factory's cell height of 3.
        EXPECT_EQ(canvas->TextHeight("Q"), 3);
    }
    // Once the factory is gone, a new canvas is a Qt one.
    EXPECT_NE(dynamic_cast<QtCanvas*>(MakeCanvas(1, 1).get()), nullptr);
}

}  // namespace
