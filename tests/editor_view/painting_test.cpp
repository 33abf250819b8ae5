// What the memo draws: cells of the recording canvas (8 by 16 pixels, left margin 2) with
// their bytes and colours, the text calls themselves, and for double-byte characters the
// pixels of the Qt canvas.
#include "tests/editor_view/ShownMemo.h"

#include "platform/widgets/QtCanvas.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int CW = 8;
constexpr int LH = 16;
constexpr int LM = 2;

using Op = RecordingCanvas::Op;
using OpKind = RecordingCanvas::OpKind;

// The left edge of view column Col and the top of view line Line.
int CellX(int col)
{
    return LM + (col - 1) * CW;
}
int LineY(int line)
{
    return (line - 1) * LH;
}

// A memo whose stretches are one normal run up to Split and then one run of its own look
// (a run that lives in the memo, as a syntax range would, not freed by the painter).
class StyledRunsMemo : public TMemoComponent {
public:
    StyledRunsMemo() { styled.SetMemo(this); }

    void GetFormattedRanges(TCustomRange* stretch, TFormattedRangeArray& runs) override
    {
        ++producerCalls;
        const int start = stretch->RStart();
        const int end = stretch->REnd();
        const int mid = std::clamp(split, start, end + 1);
        if (start <= mid - 1) {
            auto* normal = new TNormalFormattedRange;
            normal->SetFreeAfterPaint(true);
            normal->SetMemo(this);
            normal->SetRStart(start);
            normal->SetREnd(mid - 1);
            runs.push_back(normal);
        }
        if (mid <= end) {
            styled.SetRStart(mid);
            styled.SetREnd(end);
            runs.push_back(&styled);
        }
    }

    int split = 1;
    int producerCalls = 0;
    TFormattedRange styled;
};

template <class Memo>
class PaintingOf : public ::testing::Test {
protected:
    explicit PaintingOf(const ShownMemoOptions& options = ShownMemoOptions()) : memo(options) {}

    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(memo.Parent()));
        memo->Update();
    }

    RecordingCanvas& canvas() { return memo.Canvas(); }

    // Covers the client area with red, so that what a paint leaves alone shows.
    void Smear()
    {
        canvas().SetBrushColor(clRed);
        canvas().FillRect(memo->ClientRect());
        canvas().ClearOps();
    }

    void PaintView()
    {
        canvas().ClearOps();
        memo->VisibleRange()->PaintRange();
    }

    std::vector<Op> TextsOfLine(int line)
    {
        std::vector<Op> texts;
        for (const Op& op : canvas().Ops())
            if (op.Kind == OpKind::Text && op.Rect.Top == LineY(line))
                texts.push_back(op);
        return texts;
    }

    // The middle of a view cell.
    const RecordingCanvas::Pixel& Cell(int line, int col)
    {
        return canvas().At(CellX(col) + CW / 2, LineY(line) + LH / 2);
    }
    std::string Row(int line, int count)
    {
        return canvas().Row(CellX(1) + CW / 2, LineY(line) + LH / 2, CW, count);
    }

    // Every pixel of R has background Back.
    bool AllBack(const TRect& r, TColor back)
    {
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (canvas().At(x, y).Back != back)
                    return false;
        return true;
    }

    void SetText(const std::string& s)
    {
        memo->SetText(s);
        memo->SetSelStart(0);
    }

    ShownMemoOf<Memo> memo;
};

using Painting = PaintingOf<TMemoComponent>;

TEST_F(Painting, TheViewIsCountedFromTheClientSizeAndTheMargins)
{
    struct Case {
        int Width;
        int Height;
        int LeftMargin;
        int TopMargin;
        int Lines;
        int Cols;
    };
    const Case cases[] = {
        {162, 160, 2, 0, 10, 20},
        {162, 100, 2, 0, 6, 20},   // 100 / 16, truncated
        {162, 100, 2, 90, 1, 20},  // 10 pixels left: still one line
        {100, 100, 2, 120, 1, 12}, // the margin takes more than the client
        {100, 100, 97, 0, 6, 1},
        {107, 64, 10, 15, 3, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " margins "
                                        << c.LeftMargin << " " << c.TopMargin);
        memo->SetBounds(0, 0, c.Width, c.Height);
        memo->SetLeftMargin(c.LeftMargin);
        memo->SetTopMargin(c.TopMargin);
        ASSERT_EQ(memo->ClientWidth(), c.Width);
        ASSERT_EQ(memo->ClientHeight(), c.Height);
        EXPECT_EQ(memo->CharWidth(), CW);
        EXPECT_EQ(memo->LineHeight(), LH);
        EXPECT_EQ(memo->VisibleLines(), c.Lines);
        EXPECT_EQ(memo->VisibleCols(), c.Cols);
    }
}

TEST_F(Painting, TabsExpandToTheStopsOfTheWholeLine)
{
    memo->SetTabSize(4);
    struct Case {
        const char* Name;
        std::string Text;
        int SelStart;
        int SelLength;
        int LeftCol;
        std::vector<std::string> Texts;  // the text calls of line 1
        std::string Row;                 // what the view cells of line 1 show
    };
    const std::string wide(40, 'y');
    const Case cases[] = {
        {"one run", "a\tb", 0, 0, 1, {"a   b"}, "a   b"},
        {"a run that begins with a tab", "a\tb", 1, 2, 1, {"a", "   b"}, "a   b"},
        {"stops run on across two runs", "ab\tc", 1, 3, 1, {"a", "b  c"}, "ab  c"},
        {"a tab at a stop", "abcd\te", 0, 0, 1, {"abcd    e"}, "abcd    e"},
        {"a tab straddles the left edge", "\tx\r\n" + wide, 0, 0, 3, {"    x"}, "  x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetText(c.Text);
        memo->SetSelStart(c.SelStart);
        memo->SetSelLength(c.SelLength);
        memo->VisibleRange()->SetLeftCol(c.LeftCol);
        ASSERT_EQ(memo->VisibleRange()->LeftCol(), c.LeftCol);
        PaintView();
        std::vector<std::string> texts;
        for (const Op& op : TextsOfLine(1))
            texts.push_back(op.Bytes);
        EXPECT_EQ(texts, c.Texts);
        EXPECT_EQ(Row(1, static_cast<int>(c.Row.size())), c.Row);
        if (c.LeftCol == 3) {
            // The segment starts two cells left of the margin and is clipped there.
            const Op op = TextsOfLine(1).front();
            EXPECT_EQ(op.X, LM - 2 * CW);
            EXPECT_EQ(op.Rect.Left, LM);
            EXPECT_EQ(Cell(1, 3).Byte, 'x');
        }
        memo->VisibleRange()->SetLeftCol(1);
    }
}

TEST_F(Painting, SelectedLineBreaksCarryTheHighlightToTheRightEdge)
{
    const TColor window = memo->Color();
    const int right = memo->ClientWidth();
    struct Case {
        int SelStart;
        int SelLength;
        // The first highlighted view column of lines 1 to 3 (0: none), to the right edge.
        int From[3];
    };
    // "ab" CR LF "cd" CR LF "ef": a1 b2 CR3 LF4 c5 d6 CR7 LF8 e9 f10.
    const Case cases[] = {
        {1, 7, {2, 1, 0}},  // b through the second line break
        {2, 2, {3, 0, 0}},  // just the first line break
        {0, 10, {1, 1, 0}}, // everything; the last line has no break
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.SelStart << " + " << c.SelLength);
        SetText("ab\r\ncd\r\nef");
        memo->SetSelStart(c.SelStart);
        memo->SetSelLength(c.SelLength);
        Smear();
        PaintView();
        for (int line = 1; line <= 2; ++line) {
            SCOPED_TRACE(line);
            const int from = c.From[line - 1];
            const int split = from == 0 ? right : CellX(from);
            EXPECT_TRUE(AllBack(Rect(LM, LineY(line), split, LineY(line) + LH), window));
            EXPECT_TRUE(AllBack(Rect(split, LineY(line), right, LineY(line) + LH), clHighlight));
        }
        // The last line: its text as selected, the rest background.
        const int lastSelected = c.SelStart + c.SelLength >= 10 ? 3 : 1;
        EXPECT_TRUE(AllBack(Rect(CellX(lastSelected), LineY(3), right, LineY(3) + LH), window));
        EXPECT_EQ(Row(3, 2), "ef");
    }
    EXPECT_EQ(Cell(1, 1).Fore, clHighlightText);
}

TEST_F(Painting, AfterTheTextEverythingIsBackground)
{
    const TColor window = memo->Color();
    const std::string texts[] = {"abc", "abc\r\n", "abc\r\n\r\n", "abc\r\nde"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        SetText(text);
        Smear();
        memo->Invalidate();
        memo->Update();
        EXPECT_TRUE(AllBack(memo->ClientRect(), window));
        EXPECT_EQ(Row(1, 4), "abc ");
    }

    // An empty range at the end of the text clears right of the text and below it only.
    SetText("abc\r\nde");
    Smear();
    TMCRange end;
    end.SetMemo(memo.Get());
    end.SetRStart(memo->TextLength() + 1);
    end.PaintRange();
    EXPECT_EQ(Cell(1, 1).Back, clRed);
    EXPECT_EQ(Cell(2, 2).Back, clRed);
    EXPECT_TRUE(AllBack(Rect(CellX(3), LineY(2), memo->ClientWidth(), LineY(3)), window));
    EXPECT_TRUE(AllBack(Rect(LM, LineY(3), memo->ClientWidth(), memo->ClientHeight()), window));
}

TEST_F(Painting, AnEmptyTextFillsTheWholeClientAreaMarginsIncluded)
{
    memo->SetLeftMargin(10);
    memo->SetTopMargin(5);
    SetText("");
    Smear();
    PaintView();
    EXPECT_TRUE(AllBack(memo->ClientRect(), memo->Color()));
    ASSERT_EQ(canvas().Ops().size(), 1u);
    EXPECT_EQ(canvas().Ops()[0].Kind, OpKind::Fill);
    EXPECT_EQ(canvas().Ops()[0].Rect, memo->ClientRect());
}

TEST_F(Painting, DoubleByteCharactersTakeTwoCells)
{
    SetText("\xD6\xD0\xCE\xC4x");
    PaintView();
    const std::vector<Op> texts = TextsOfLine(1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Bytes, "\xD6\xD0\xCE\xC4x");
    EXPECT_EQ(texts[0].X, LM);
    EXPECT_EQ(Row(1, 5), "\xD6\xD0\xCE\xC4x");
}

// Mend: a run cut inside a double-byte character draws the whole character, from its lead
// byte, within the run's own cells; so nothing after the cut moves.
TEST_F(Painting, ACutInsideADoubleByteCharacterDrawsTheWholeCharacter)
{
    struct Expected {
        std::string Bytes;
        int X;
        int Left;
        int Right;
        TColor Brush;
    };
    const TColor window = memo->Color();

    // The view's left edge on the trail byte of the character at columns 2 and 3.
    SetText("a\xD6\xD0" "b\r\n" + std::string(40, 'y'));
    memo->VisibleRange()->SetLeftCol(3);
    PaintView();
    std::vector<Op> texts = TextsOfLine(1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Bytes, "\xD6\xD0" "b");
    EXPECT_EQ(texts[0].X, LM - CW);
    EXPECT_EQ(texts[0].Rect.Left, LM);
    EXPECT_EQ(Row(1, 2), "\xD0" "b");

    // The right edge (RightCol 22) on a lead byte: its trail goes out, its cell does not.
    SetText(std::string(21, 'a') + "\xD6\xD0" "b");
    memo->VisibleRange()->SetLeftCol(1);
    PaintView();
    texts = TextsOfLine(1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Bytes, std::string(21, 'a') + "\xD6\xD0");
    EXPECT_EQ(texts[0].Rect.Right, CellX(23));

    // A selection of the trail of one character and the lead of the next.
    SetText("\xD6\xD0\xCE\xC4x");
    memo->SetSelStart(1);
    memo->SetSelLength(2);
    PaintView();
    texts = TextsOfLine(1);
    const Expected expected[] = {
        {"\xD6\xD0", CellX(1), CellX(1), CellX(2), window},
        {"\xD6\xD0\xCE\xC4", CellX(1), CellX(2), CellX(4), clHighlight},
        {"\xCE\xC4x", CellX(3), CellX(4), CellX(6), window},
    };
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].Bytes, expected[i].Bytes);
        EXPECT_EQ(texts[i].X, expected[i].X);
        EXPECT_EQ(texts[i].Rect.Left, expected[i].Left);
        EXPECT_EQ(texts[i].Rect.Right, expected[i].Right);
        EXPECT_EQ(texts[i].Brush, expected[i].Brush);
    }
    EXPECT_EQ(Row(1, 5), "\xD6\xD0\xCE\xC4x");
    EXPECT_EQ(Cell(1, 2).Back, clHighlight);
    EXPECT_EQ(Cell(1, 4).Back, window);
}

// Mend: an edit right after a lead byte pairs it with a new trail byte; the repaint of the
// edit takes in the lead byte's cell.
TEST_F(Painting, AnEditThatPairsALeadByteRepaintsItsCell)
{
    SetText("\x81-hello");
    PaintView();
    EXPECT_EQ(Row(1, 3), "\x81-h");
    Smear();
    TMCRange dash;
    dash.SetMemo(memo.Get());
    dash.SetRStart(2);
    dash.SetREnd(2);
    dash.SetText("");  // "\x81h" is one character now
    const std::vector<Op> texts = TextsOfLine(1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().Bytes.substr(0, 2), "\x81h");
    EXPECT_EQ(texts.front().Rect.Left, CellX(1));
    EXPECT_EQ(Cell(1, 1).Back, memo->Color());
}

using StyledPainting = PaintingOf<StyledRunsMemo>;

TEST_F(StyledPainting, AnItalicCourierRunIsDrawnOnePixelHigher)
{
    struct Case {
        const char* Name;
        TFontStyles Style;
        int Y;
    };
    const Case cases[] = {
        {"Courier New", TFontStyle::fsItalic, -1},
        {"Courier New", TFontStyles(TFontStyle::fsItalic) + TFontStyle::fsBold, -1},
        {"My Courier", TFontStyle::fsItalic, -1},
        {"Courier New", TFontStyles(), 0},
        {"courier new", TFontStyle::fsItalic, 0},  // the name is matched with its case
        {"Liberation Mono", TFontStyle::fsItalic, 0},
    };
    memo->Font().SetName("Courier New");
    memo->Font().SetStyle(TFontStyle::fsItalic);
    SetText("ab\r\ncd");
    memo->split = 6;  // line 2: "c" normal, "d" styled
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name << " " << int(c.Style.Bits()));
        TFont font;
        font.SetName(c.Name);
        font.SetStyle(c.Style);
        memo->styled.SetFont(&font);
        PaintView();
        const std::vector<Op> texts = TextsOfLine(2);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].Y, LineY(2) - 1);  // the memo's own font is italic Courier too
        EXPECT_EQ(texts[1].Y, LineY(2) + c.Y);
        EXPECT_EQ(texts[1].Rect.Top, LineY(2));
        EXPECT_EQ(texts[1].Font.Name(), c.Name);
    }
    // The run of the memo's own is left to it.
    EXPECT_GT(memo->producerCalls, 0);
    EXPECT_EQ(memo->styled.Memo(), memo.Get());
}

ShownMemoOptions WideBoldCanvas()
{
    SetCanvasFactory([](int w, int h) {
        return std::make_unique<RecordingCanvas>(w, h, CW, LH, TFontStyle::fsBold);
    });
    ShownMemoOptions options;
    options.Recording = false;
    return options;
}

class WideBoldPainting : public PaintingOf<StyledRunsMemo> {
protected:
    WideBoldPainting() : PaintingOf(WideBoldCanvas()) {}
};

TEST_F(WideBoldPainting, AStyleThatWidensTheCellIsDroppedFromEveryRun)
{
    EXPECT_EQ(memo->CharWidth(), CW);
    EXPECT_EQ(memo->WidthChangingStyles(), TFontStyles(TFontStyle::fsBold));

    SetText("abcdef");
    memo->split = 3;
    TFont font;
    font.SetName("Courier New");
    font.SetStyle(TFontStyles(TFontStyle::fsBold) + TFontStyle::fsItalic);
    memo->styled.SetFont(&font);
    PaintView();
    const std::vector<Op> texts = TextsOfLine(1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].Font.Style(), TFontStyles(TFontStyle::fsItalic));
    EXPECT_EQ(memo->styled.GetFont()->Style(), TFontStyles(TFontStyle::fsItalic));
    EXPECT_EQ(texts[1].X, CellX(3));
    // Every cell keeps to the grid.
    EXPECT_EQ(Row(1, 7), "abcdef ");
    EXPECT_EQ(Cell(1, 4).Style, TFontStyles(TFontStyle::fsItalic));

    // A bold font of the memo's own is measured bold: bold widens nothing any more.
    memo->Font().SetStyle(TFontStyle::fsBold);
    EXPECT_EQ(memo->CharWidth(), CW + 1);
    EXPECT_TRUE(memo->WidthChangingStyles().Empty());
    EXPECT_EQ(memo->VisibleCols(), (memo->ClientWidth() - LM) / (CW + 1));
}

TEST(PaintingScrollBars, AreDisabledNotHiddenWhenEverythingFits)
{
    ShownMemoOptions options;
    options.ScrollBars = TScrollStyle::ssBoth;
    ShownMemo barred(options);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(barred.Parent()));
    barred->SetText("one line");
    for (int bar : {SB_VERT, SB_HORZ}) {
        SCOPED_TRACE(bar);
        EXPECT_TRUE(barred->ScrollBarShown(bar));
        EXPECT_FALSE(barred->ScrollBarEnabled(bar));
    }
    TScrollInfo vertical = barred->GetScrollInfo(SB_VERT);
    EXPECT_EQ(vertical.Min, 1);
    EXPECT_EQ(vertical.Max, 1);
    EXPECT_EQ(vertical.Pos, 1);

    std::string text = "\t" + std::string(60, 'x');
    for (int i = 0; i < 30; ++i)
        text += "\r\nline";
    barred->SetText(text);
    EXPECT_EQ(barred->MaxLineWidth(), 62);
    const TScrollInfo horizontal = barred->GetScrollInfo(SB_HORZ);
    EXPECT_TRUE(barred->ScrollBarEnabled(SB_HORZ));
    EXPECT_EQ(horizontal.Min, 1);
    EXPECT_EQ(horizontal.Max, 62);
    EXPECT_EQ(horizontal.Page, barred->VisibleCols());
    vertical = barred->GetScrollInfo(SB_VERT);
    EXPECT_TRUE(barred->ScrollBarEnabled(SB_VERT));
    EXPECT_EQ(vertical.Max, 31);
    EXPECT_EQ(vertical.Page, barred->VisibleLines());
}

TEST_F(Painting, BitmappedDrawsIntoABitmapThatThePaintCopies)
{
    SetText("abc\r\ndef");
    memo->SetBitmapped(true);
    EXPECT_EQ(memo->OffscreenBitmap(), nullptr);
    Smear();
    memo->Invalidate();
    memo->Update();
    ASSERT_NE(memo->OffscreenBitmap(), nullptr);
    EXPECT_EQ(memo->OffscreenBitmap()->Width(), memo->ClientWidth());
    EXPECT_EQ(memo->OffscreenBitmap()->Height(), memo->ClientHeight());
    RecordingCanvas& bitmap = memo.BitmapCanvas();
    EXPECT_EQ(bitmap.At(0, 100).Back, memo->Color());
    EXPECT_EQ(bitmap.At(100, 150).Back, memo->Color());
    // The window got the bitmap's picture.
    EXPECT_EQ(Row(1, 3), "abc");
    EXPECT_EQ(Row(2, 3), "def");
    EXPECT_TRUE(AllBack(memo->ClientRect(), memo->Color()));

    // Later drawing goes into the bitmap, and reaches the window at the next paint.
    canvas().ClearOps();
    memo->SetSelStart(0);
    memo->SetSelLength(2);
    EXPECT_TRUE(canvas().Ops().empty());
    EXPECT_EQ(bitmap.At(CellX(1) + 1, 1).Back, clHighlight);
    memo->Update();
    EXPECT_EQ(Cell(1, 1).Back, clHighlight);

    memo->SetBitmapped(false);
    EXPECT_EQ(memo->OffscreenBitmap(), nullptr);
    PaintView();
    EXPECT_FALSE(canvas().Ops().empty());
}

// Mend: a bitmap just made holds no text; the paint that copies it draws the view first.
TEST_F(Painting, ABitmapMadeByAPartialRepaintIsFilledWholeBeforeItIsShown)
{
    SetText("abc\r\ndef\r\nghi");
    memo->SetBitmapped(true);
    Smear();
    TMCRange one;
    one.SetMemo(memo.Get());
    one.SetRStart(6);
    one.SetREnd(6);
    one.PaintRange();  // makes the bitmap and draws "d" into it
    ASSERT_NE(memo->OffscreenBitmap(), nullptr);
    memo->Update();
    EXPECT_EQ(Row(1, 3), "abc");
    EXPECT_EQ(Row(2, 3), "def");
    EXPECT_EQ(Row(3, 3), "ghi");
    EXPECT_TRUE(AllBack(memo->ClientRect(), memo->Color()));
}

// Mend: a resize shows the new part of the view with its text.
TEST_F(Painting, AResizedBitmapShowsTheWholeView)
{
    const std::string line = "0123456789abcdefghijklmnopqrstuvwxyz";
    SetText(line + "\r\n" + line);
    memo->SetBitmapped(true);
    memo->Invalidate();
    memo->Update();
    EXPECT_EQ(Row(1, 20), line.substr(0, 20));

    memo->SetBounds(0, 0, LM + 30 * CW, 12 * LH);
    memo->Update();
    EXPECT_EQ(memo->OffscreenBitmap()->Width(), LM + 30 * CW);
    EXPECT_EQ(Row(1, 30), line.substr(0, 30));
    EXPECT_EQ(Row(2, 30), line.substr(0, 30));
    EXPECT_TRUE(AllBack(memo->ClientRect(), memo->Color()));
}

// Mend: a new colour of the control reaches what a bitmap shows, its margins included,
// not only the window painted without one.
TEST_F(Painting, ANewColourRepaintsTheBitmapWhole)
{
    SetText("abc\r\ndef");
    memo->SetBitmapped(true);
    memo->Invalidate();
    memo->Update();
    const TColor yellow = static_cast<TColor>(0x00FFFF);
    memo->SetColor(yellow);
    memo->Update();
    EXPECT_EQ(Row(1, 3), "abc");
    EXPECT_EQ(canvas().At(0, 0).Back, yellow);
    EXPECT_EQ(canvas().At(LM + 5 * CW, LH / 2).Back, yellow);
    EXPECT_TRUE(AllBack(Rect(LM, 3 * LH, memo->ClientWidth(), memo->ClientHeight()), yellow));
}

TEST_F(Painting, EraseBackgroundIsAnsweredWithoutDrawing)
{
    canvas().ClearOps();
    EXPECT_EQ(memo->Perform(WM_ERASEBKGND, 0, 0), 1);
    EXPECT_TRUE(canvas().Ops().empty());
}

TEST_F(Painting, NothingIsPaintedWhileAnUpdateOfTheViewIsOpen)
{
    SetText("abc");
    canvas().ClearOps();
    {
        RangeUpdate open(*memo->VisibleRange());
        memo->VisibleRange()->PaintRange();
        memo->WholeTextRange()->PaintRange();
        EXPECT_TRUE(canvas().Ops().empty());
        open.Cancel();
    }
    memo->WholeTextRange()->PaintRange();
    EXPECT_FALSE(canvas().Ops().empty());
}

// Mend: on the Qt canvas a cut inside a double-byte character leaves every cell as it is
// drawn without the cut.
class QtPainting : public ::testing::Test {
protected:
    static ShownMemoOptions QtCanvasOptions()
    {
        ShownMemoOptions options;
        options.Recording = false;
        return options;
    }

    QtPainting() : memo(QtCanvasOptions()) {}

    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(memo.Parent()));
        memo->Font().SetName("\xE5\xAE\x8B\xE4\xBD\x93");  // the Chinese system font's name
        memo->Update();
    }

    QImage Painted()
    {
        memo->VisibleRange()->PaintRange();
        return dynamic_cast<QtCanvas&>(memo->Canvas()).Image().copy();
    }

    QImage CellOf(const QImage& image, int line, int col)
    {
        const int cw = memo->CharWidth();
        const int lh = memo->LineHeight();
        return image.copy(memo->LeftMargin() + (col - 1) * cw, (line - 1) * lh, cw, lh);
    }

    ShownMemo memo;
};

TEST_F(QtPainting, TheViewEdgeInsideACharacterShowsItsRightHalf)
{
    memo->SetText("a\xD6\xD0" "b\r\n" + std::string(60, 'y'));
    const QImage whole = Painted();
    memo->VisibleRange()->SetLeftCol(3);
    ASSERT_EQ(memo->VisibleRange()->LeftCol(), 3);
    const QImage cut = Painted();
    EXPECT_TRUE(CellOf(cut, 1, 1) == CellOf(whole, 1, 3));
    EXPECT_TRUE(CellOf(cut, 1, 2) == CellOf(whole, 1, 4));
    EXPECT_FALSE(CellOf(whole, 1, 3) == CellOf(whole, 1, 5));  // the half shows something
}

// Edits next to a lead byte that make or break its character: what was painted piece by
// piece equals a full paint.
TEST_F(QtPainting, EditsThatMakeOrBreakACharacterRepaintItsCell)
{
    const struct {
        const char* text;
        int from, length;  // 0-based, as SelStart and SelLength
        const char* insert;
        bool undo;
    } cases[] = {
        {"\xD6\xD0", 1, 0, " ", false},            // a space between lead and trail
        {"ab\xD6\r\n\xD0" "cd", 3, 2, "", false},  // the bytes join across a deleted break
        {"ab\xD6\r\n\xD0" "cd", 3, 2, "", true},   // and part again on undo
        {"ab\xD6\xD0", 3, 1, "", false},           // the trail deleted at the end of the text
        {"\x81-hello", 1, 1, "", false},           // a lead byte paired with a letter
    };
    for (const auto& c : cases) {
        memo->SetText(c.text);
        memo->Invalidate();
        memo->Update();
        memo->SetSelStart(c.from);
        memo->SetSelLength(c.length);
        memo->Selection()->SetText(c.insert);
        if (c.undo)
            memo->Undo();
        memo->Update();
        const QImage piecewise = dynamic_cast<QtCanvas&>(memo->Canvas()).Image().copy();
        memo->Invalidate();
        memo->Update();
        const QImage full = dynamic_cast<QtCanvas&>(memo->Canvas()).Image().copy();
        EXPECT_TRUE(piecewise == full) << "text " << testing::PrintToString(std::string(c.text))
                                       << " edited at " << c.from;
    }
}

TEST_F(QtPainting, ASelectionBoundaryInsideACharacterMovesNothing)
{
    memo->SetText("\xD6\xD0\xCE\xC4x");
    const QImage plain = Painted();
    memo->SetSelStart(1);
    memo->SetSelLength(2);
    const QImage selected = Painted();
    EXPECT_TRUE(CellOf(selected, 1, 1) == CellOf(plain, 1, 1));
    EXPECT_TRUE(CellOf(selected, 1, 4) == CellOf(plain, 1, 4));
    EXPECT_TRUE(CellOf(selected, 1, 5) == CellOf(plain, 1, 5));
    EXPECT_FALSE(CellOf(selected, 1, 2) == CellOf(plain, 1, 2));
}

}  // namespace
