// Scrolling with a window: the scroll messages, which movements move pixels and repaint only
// the uncovered rows, and which repaint the whole view.
#include "tests/editor_view/NumberedLines.h"
#include "tests/editor_view/ShownMemo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Op = RecordingCanvas::Op;
using OpKind = RecordingCanvas::OpKind;

constexpr int CharWidth = 8;
constexpr int LineHeight = 16;


// What a row of cells of the client area shows, from the first visible column on.
std::string Row(const RecordingCanvas& canvas, const TMemoComponent& memo, int row, int cells)
{
    return canvas.Row(memo.LeftMargin() + CharWidth / 2,
                      memo.TopMargin() + row * LineHeight + LineHeight / 2, CharWidth, cells);
}

// The start of what row R of the view should show when line L is at its top.
std::string LineStart(int line)
{
    return std::to_string(line) + "-";
}

std::intptr_t Scroll(TMemoComponent& memo, unsigned msg, int code, int pos = 0)
{
    return memo.Perform(msg, MakeScrollWParam(code, pos), 0);
}

int Count(const RecordingCanvas& canvas, OpKind kind)
{
    int n = 0;
    for (const Op& op : canvas.Ops())
        n += op.Kind == kind;
    return n;
}

class ViewportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        memo->SetText(Lines(100, 50));
        ASSERT_TRUE(memo->HandleAllocated());
        ASSERT_EQ(memo->VisibleLines(), 10);
        ASSERT_EQ(memo->VisibleCols(), 20);
    }

    TVisibleRange& view() { return *memo->VisibleRange(); }

    ShownMemo memo;
};

TEST_F(ViewportWindow, ScrollCodesMoveTheViewAndItsBar)
{
    // 100 lines and 10 visible: TopRow runs 1 .. 91. Lines 50 wide and 20 visible: LeftCol
    // runs 1 .. 31.
    const struct {
        unsigned msg;
        int from, code, pos;
        int expected;
    } cases[] = {
        {WM_VSCROLL, 5, SB_LINEUP, 0, 4},
        {WM_VSCROLL, 1, SB_LINEUP, 0, 1},
        {WM_VSCROLL, 5, SB_LINEDOWN, 0, 6},
        {WM_VSCROLL, 91, SB_LINEDOWN, 0, 91},
        {WM_VSCROLL, 30, SB_PAGEUP, 0, 20},
        {WM_VSCROLL, 5, SB_PAGEUP, 0, 1},
        {WM_VSCROLL, 1, SB_PAGEDOWN, 0, 11},
        {WM_VSCROLL, 85, SB_PAGEDOWN, 0, 91},
        {WM_VSCROLL, 1, SB_THUMBPOSITION, 50, 50},
        {WM_VSCROLL, 10, SB_THUMBTRACK, 0, 1},
        {WM_VSCROLL, 1, SB_THUMBTRACK, 500, 91},
        {WM_VSCROLL, 10, SB_THUMBTRACK, -7, 1},
        {WM_VSCROLL, 40, SB_TOP, 0, 1},
        {WM_VSCROLL, 1, SB_BOTTOM, 0, 91},
        {WM_VSCROLL, 40, SB_ENDSCROLL, 0, 40},
        {WM_HSCROLL, 5, SB_LINEUP, 0, 4},
        {WM_HSCROLL, 5, SB_LINEDOWN, 0, 6},
        {WM_HSCROLL, 31, SB_LINEDOWN, 0, 31},
        {WM_HSCROLL, 25, SB_PAGEUP, 0, 5},
        {WM_HSCROLL, 1, SB_PAGEDOWN, 0, 21},
        {WM_HSCROLL, 20, SB_PAGEDOWN, 0, 31},
        {WM_HSCROLL, 1, SB_THUMBTRACK, 12, 12},
        {WM_HSCROLL, 9, SB_THUMBTRACK, 0, 1},
        {WM_HSCROLL, 20, SB_TOP, 0, 1},
        {WM_HSCROLL, 1, SB_BOTTOM, 0, 31},
        {WM_HSCROLL, 7, SB_ENDSCROLL, 0, 7},
    };
    for (const auto& c : cases) {
        const bool vertical = c.msg == WM_VSCROLL;
        const int bar = vertical ? SB_VERT : SB_HORZ;
        if (vertical)
            view().SetTopRow(c.from);
        else
            view().SetLeftCol(c.from);
        ASSERT_EQ(memo->GetScrollPos(bar), c.from);
        memo.Canvas().ClearOps();
        int changes = 0;
        view().OnChange = [&](TObject*) { ++changes; };

        EXPECT_EQ(Scroll(*memo, c.msg, c.code, c.pos), 0);

        const int now = vertical ? view().TopRow() : view().LeftCol();
        const std::string what = (vertical ? "vertical " : "horizontal ") +
                                 std::to_string(c.code) + " from " + std::to_string(c.from);
        EXPECT_EQ(now, c.expected) << what;
        EXPECT_EQ(memo->GetScrollPos(bar), c.expected) << what;
        EXPECT_EQ(view().UpdateCounter(), 0) << what;
        // A position that clamps to the current one changes and repaints nothing.
        EXPECT_EQ(changes, c.expected != c.from ? 1 : 0) << what;
        if (c.expected == c.from) {
            EXPECT_TRUE(memo.Canvas().Ops().empty()) << what;
        }
        view().OnChange = nullptr;
    }
}

TEST(ViewportWindowLongText, TheThumbReachesEveryLine)
{
    ShownMemo memo;
    memo->SetText(Lines(100000, 8));
    ASSERT_EQ(memo->VisibleLines(), 10);
    TVisibleRange& view = *memo->VisibleRange();
    // Positions above 32,767 do not fit 16 bits; each reaches its own line.
    for (int target : {32767, 32768, 40000, 65535, 65536, 70001, 99991}) {
        Scroll(*memo, WM_VSCROLL, SB_THUMBTRACK, target);
        EXPECT_EQ(view.TopRow(), target);
        EXPECT_EQ(memo->GetScrollPos(SB_VERT), target);
        EXPECT_EQ(Row(memo.Canvas(), *memo, 0, 7).substr(0, LineStart(target).size()),
                  LineStart(target));
    }
    Scroll(*memo, WM_VSCROLL, SB_THUMBPOSITION, 100000);
    EXPECT_EQ(view.TopRow(), 99991);
    Scroll(*memo, WM_VSCROLL, SB_TOP);
    Scroll(*memo, WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(view.TopRow(), 99991);
}

TEST_F(ViewportWindow, PageDownRepaintsTheWholeView)
{
    RecordingCanvas& canvas = memo.Canvas();
    canvas.ClearOps();
    Scroll(*memo, WM_VSCROLL, SB_PAGEDOWN);
    ASSERT_EQ(view().TopRow(), 11);
    EXPECT_EQ(Count(canvas, OpKind::Copy), 0);
    // Every visible row is drawn anew.
    bool drawn[11] = {};
    for (const Op& op : canvas.Ops())
        if (op.Kind == OpKind::Text && op.Y >= 0 && op.Y / LineHeight <= 10)
            drawn[op.Y / LineHeight] = true;
    for (int row = 0; row <= 10; ++row)
        EXPECT_TRUE(drawn[row]) << row;
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(Row(canvas, *memo, row, 3).substr(0, 3), LineStart(11 + row).substr(0, 3));
}

TEST_F(ViewportWindow, LineStepsMovePixelsAndPaintOnlyTheUncoveredRows)
{
    RecordingCanvas& canvas = memo.Canvas();
    view().SetTopRow(20);
    canvas.ClearOps();

    Scroll(*memo, WM_VSCROLL, SB_LINEDOWN);
    ASSERT_EQ(view().TopRow(), 21);
    const std::vector<Op> down = canvas.Ops();
    ASSERT_FALSE(down.empty());
    // The text area (right of the left margin) moves up by one line first...
    EXPECT_EQ(down.front().Kind, OpKind::Copy);
    EXPECT_EQ(down.front().Rect, Rect(2, LineHeight, 162, 160));
    EXPECT_EQ(down.front().X, 2);
    EXPECT_EQ(down.front().Y, 0);
    EXPECT_EQ(Count(canvas, OpKind::Copy), 1);
    // ...then only the row it uncovered at the bottom is drawn.
    int texts = 0;
    for (const Op& op : down) {
        if (op.Kind == OpKind::Text) {
            ++texts;
            EXPECT_GE(op.Y, 9 * LineHeight);
        }
        if (op.Kind == OpKind::Fill) {
            EXPECT_GE(op.Rect.Top, 9 * LineHeight);
        }
    }
    EXPECT_GT(texts, 0);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(Row(canvas, *memo, row, 3), LineStart(21 + row).substr(0, 3)) << row;

    canvas.ClearOps();
    Scroll(*memo, WM_VSCROLL, SB_LINEUP);
    ASSERT_EQ(view().TopRow(), 20);
    ASSERT_FALSE(canvas.Ops().empty());
    EXPECT_EQ(canvas.Ops().front().Kind, OpKind::Copy);
    EXPECT_EQ(canvas.Ops().front().Y, LineHeight);
    // The uncovered top row, and at most the first cell of the row under it.
    for (const Op& op : canvas.Ops()) {
        if (op.Kind == OpKind::Text) {
            EXPECT_LT(op.Y, 2 * LineHeight);
        }
    }
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(Row(canvas, *memo, row, 3), LineStart(20 + row).substr(0, 3)) << row;
}

TEST_F(ViewportWindow, AnySidewaysScrollRepaintsTheWholeView)
{
    RecordingCanvas& canvas = memo.Canvas();
    for (int code : {SB_LINEDOWN, SB_LINEUP, SB_PAGEDOWN, SB_THUMBTRACK}) {
        canvas.ClearOps();
        Scroll(*memo, WM_HSCROLL, code, 4);
        EXPECT_EQ(Count(canvas, OpKind::Copy), 0) << code;
        bool drawn[11] = {};
        for (const Op& op : canvas.Ops())
            if (op.Kind == OpKind::Text && op.Y >= 0 && op.Y / LineHeight <= 10)
                drawn[op.Y / LineHeight] = true;
        for (int row = 0; row <= 10; ++row)
            EXPECT_TRUE(drawn[row]) << code << " row " << row;
    }
    ASSERT_EQ(view().LeftCol(), 4);
    // Line 1 is "1-xxx...": from display column 4 on, all x.
    EXPECT_EQ(Row(canvas, *memo, 0, 3), "xxx");
}

// With a top margin taller than a line, a one-line scroll either way paints the row it
// uncovered and never reaches into the margin, in the window and in the bitmap.
TEST(ViewportWindowTopMargin, OneLineScrollsKeepOutOfTheMargin)
{
    for (bool bitmapped : {false, true}) {
        ShownMemo memo;
        memo->SetText(Lines(100, 50));
        memo->SetTopMargin(20);
        memo->SetBitmapped(bitmapped);
        memo->VisibleRange()->SetTopRow(30);
        memo->VisibleRange()->PaintRange();
        // A new bitmap gets its first whole paint at the next paint request: that one first.
        memo->Update();
        ASSERT_EQ(memo->VisibleLines(), (160 - 20) / LineHeight);
        RecordingCanvas& canvas = bitmapped ? memo.BitmapCanvas() : memo.Canvas();
        for (int code : {SB_LINEDOWN, SB_LINEUP, SB_LINEUP}) {
            const int before = memo->VisibleRange()->TopRow();
            canvas.ClearOps();
            Scroll(*memo, WM_VSCROLL, code);
            const int top = memo->VisibleRange()->TopRow();
            ASSERT_EQ(top, code == SB_LINEDOWN ? before + 1 : before - 1);
            const std::string what = std::string(bitmapped ? "bitmap " : "window ") +
                                     std::to_string(code) + " to " + std::to_string(top);
            EXPECT_EQ(Count(canvas, OpKind::Copy), 1) << what;
            for (const Op& op : canvas.Ops()) {
                if (op.Kind == OpKind::Text || op.Kind == OpKind::Fill) {
                    EXPECT_GE(op.Rect.Top, 20) << what;
                }
                if (op.Kind == OpKind::Copy) {
                    EXPECT_GE(op.Y, 20) << what;
                }
            }
            for (int x : {0, 40, 100})
                for (int y : {0, 10, 19})
                    EXPECT_EQ(canvas.At(x, y).Byte, -1) << what << " at " << x << "," << y;
            // Every wholly visible row shows its line.
            for (int row = 0; row < memo->VisibleLines(); ++row)
                EXPECT_EQ(Row(canvas, *memo, row, 3), LineStart(top + row).substr(0, 3))
                    << what << " row " << row;
        }
    }
}

TEST(ViewportWindowBeforeTheWindow, OnlyTheClampedValuesAreStored)
{
    int canvases = 0;
    SetCanvasFactory([&](int w, int h) {
        ++canvases;
        return std::make_unique<RecordingCanvas>(w, h);
    });
    {
        TMemoComponent memo;
        memo.Widget();
        memo.SetText(Lines(100, 50));
        memo.VisibleRange()->SetTopRow(40);
        memo.VisibleRange()->SetLeftCol(-4);
        EXPECT_FALSE(memo.HandleAllocated());
        EXPECT_EQ(memo.VisibleRange()->TopRow(), 40);
        EXPECT_EQ(memo.VisibleRange()->LeftCol(), 1);
        EXPECT_EQ(memo.GetScrollPos(SB_VERT), 0);
        EXPECT_EQ(memo.GetScrollPos(SB_HORZ), 0);
        EXPECT_EQ(canvases, 0);
    }
    SetCanvasFactory({});
}

} // namespace
