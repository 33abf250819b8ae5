/*
 * Tests the memo's visible range: how top row and left column are clamped to the text and view
 * size, how the far edges and text offsets it spans read back, how it fires OnChange, and how
 * ScrollIntoView moves it to keep a caret inside a margin. The Viewport fixture fills the memo
 * with numbered fixed-width lines, sets the view size and then counts the range's OnChange calls.
 * Tests zero that count just before the step they measure.
 */
#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Lines of Width characters each; line N's text starts with its number.
std::string Lines(int count, int width)
{
    // Each row is padded with 'x' up to width, or cut to it, and CRLF goes only between rows:
    // Lines(2, 3) is "1xx\r\n2xx".
    std::string text;
    for (int line = 1; line <= count; ++line) {
        std::string row = std::to_string(line);
        row.resize(static_cast<std::size_t>(width), 'x');
        text += row;
        if (line < count)
            text += "\r\n";
    }
    return text;
}

class Viewport : public ::testing::Test {
protected:
    void Show(int lines, int width, int visibleLines, int visibleCols)
    {
        // The hook is attached last, so changes caused by filling and sizing the memo are not
        // counted.
        memo.SetText(Lines(lines, width));
        memo.SetView(visibleLines, visibleCols);
        view().OnChange = [this](TObject*) { ++viewChanges; };
    }

    TVisibleRange& view() { return *memo.VisibleRange(); }

    TestMemo memo;
    int viewChanges = 0;
};

TEST_F(Viewport, WithoutMemoOnlyLowerClampsApply)
{
    TVisibleRange range(nullptr);
    EXPECT_EQ(range.TopRow(), 1);
    EXPECT_EQ(range.LeftCol(), 1);
    // With no memo there is no text to clamp against, so only values below 1 are raised.
    range.SetTopRow(500);
    range.SetLeftCol(-3);
    EXPECT_EQ(range.TopRow(), 500);
    EXPECT_EQ(range.LeftCol(), 1);
    EXPECT_EQ(range.BottomRow(), 500);
    EXPECT_EQ(range.RightCol(), 1);
    range.SetBottomRow(7);
    EXPECT_EQ(range.TopRow(), 7);
    EXPECT_EQ(range.RStart(), 1);
    EXPECT_EQ(range.REnd(), 0);
    EXPECT_EQ(range.StartPoint(), MakePoint(7, 1));
    EXPECT_EQ(range.EndPoint(), MakePoint(7, 0));
    range.BeginUpdate();
    EXPECT_EQ(range.ViewSnapshot(), TViewRect{});
    range.EndUpdate();
}

TEST_F(Viewport, TopRowAndLeftColAreClampedToTheText)
{
    // 100 lines with 20 visible give a highest top of 100 - 20 + 1 = 81; 50 columns with 30
    // visible give a highest left of 21.
    Show(100, 50, 20, 30);
    const struct {
        int top;
        int expected;
    } rows[] = {{95, 81}, {81, 81}, {0, 1}, {-7, 1}, {40, 40}};
    for (const auto& row : rows) {
        view().SetTopRow(row.top);
        EXPECT_EQ(view().TopRow(), row.expected) << row.top;
    }
    const struct {
        int left;
        int expected;
    } cols[] = {{40, 21}, {21, 21}, {0, 1}, {5, 5}};
    for (const auto& col : cols) {
        view().SetLeftCol(col.left);
        EXPECT_EQ(view().LeftCol(), col.expected) << col.left;
    }
}

TEST_F(Viewport, ShortTextKeepsTheTopAtOne)
{
    // With only 5 lines the highest top would be 5 - 20 + 1, which is below 1, so every top clamps
    // to 1; the same holds for 10 columns in a 30-column view.
    Show(5, 10, 20, 30);
    for (int top : {2, 5, 100}) {
        view().SetTopRow(top);
        EXPECT_EQ(view().TopRow(), 1) << top;
    }
    view().SetLeftCol(3);
    EXPECT_EQ(view().LeftCol(), 1);
}

TEST_F(Viewport, WritingTheSameValueMakesNoCycleAClampedOneMakesOne)
{
    Show(100, 50, 20, 30);
    view().SetTopRow(1);
    view().SetLeftCol(1);
    EXPECT_EQ(viewChanges, 0);
    // Compared before the clamp: 0 clamps back to 1, after one cycle.
    view().SetTopRow(0);
    EXPECT_EQ(viewChanges, 1);
    view().SetTopRow(30);
    EXPECT_EQ(viewChanges, 2);
}

TEST_F(Viewport, RightColAndBottomRowReadBackOneHigher)
{
    // BottomRow reads as top + visible lines + 1 (10 + 20 + 1 = 31) and RightCol as 4 + 30 + 1 =
    // 35; setting them subtracts without the +1 (40 - 20 = 20).
    Show(100, 80, 20, 30);
    view().SetTopRow(10);
    view().SetLeftCol(4);
    EXPECT_EQ(view().BottomRow(), 31);
    EXPECT_EQ(view().RightCol(), 35);
    view().SetBottomRow(40);
    EXPECT_EQ(view().TopRow(), 20);
    EXPECT_EQ(view().BottomRow(), 41);
    view().SetRightCol(40);
    EXPECT_EQ(view().LeftCol(), 10);
    EXPECT_EQ(view().RightCol(), 41);
}

TEST_F(Viewport, TextBoundsFollowTheTopRow)
{
    // 10 lines of 4 characters: line L starts at 6 * (L - 1) + 1.
    Show(10, 4, 3, 30);
    view().SetTopRow(2);
    EXPECT_EQ(view().RStart(), 7);
    EXPECT_EQ(view().StartPoint(), MakePoint(2, 1));
    // Lines 2..4 wholly visible, 5 partly; the end is line 5's LF.
    EXPECT_EQ(view().EndPoint(), MakePoint(6, 0));
    EXPECT_EQ(view().REnd(), 30);
    EXPECT_EQ(memo.Text().substr(29, 1), "\n");

    // Near the end of the text the view ends with the text.
    view().SetTopRow(8);
    EXPECT_EQ(view().EndPoint(), memo.OffsetToPoint(memo.TextLength()));
    EXPECT_EQ(view().REnd(), memo.TextLength());

    // Setting RStart makes the line that holds the offset the top line.
    view().SetRStart(20);
    EXPECT_EQ(view().TopRow(), 4);
    view().SetREnd(3);
    view().SetRLength(1);
    view().SetEndPoint(MakePoint(1, 1));
    EXPECT_EQ(view().TopRow(), 4);
}

TEST_F(Viewport, SnapshotIsTakenWhenTheOutermostUpdateOpens)
{
    Show(100, 80, 20, 30);
    view().SetTopRow(10);
    view().SetLeftCol(4);
    viewChanges = 0;
    view().BeginUpdate();
    // The snapshot holds left, top, right and bottom as read back before the first BeginUpdate.
    EXPECT_EQ(view().ViewSnapshot(), (TViewRect{4, 10, 35, 31}));
    view().SetTopRow(50);
    view().BeginUpdate();
    // The nested BeginUpdate keeps the old snapshot even though the top moved to 50, and only the
    // outermost EndUpdate fires OnChange.
    EXPECT_EQ(view().ViewSnapshot(), (TViewRect{4, 10, 35, 31}));
    view().EndUpdate();
    EXPECT_EQ(viewChanges, 0);
    view().EndUpdate();
    EXPECT_EQ(viewChanges, 1);
}

// Scrolls an empty range, the caret, at Offset into view.
void ScrollTo(TestMemo& memo, int line, int column, int margin)
{
    TMCRange caret;
    caret.SetMemo(&memo);
    // The caret is a fresh range tied to the memo, so the memo's own selection stays where it was.
    caret.SetRStart(memo.PointToOffset(MakePoint(line, column)));
    caret.ScrollIntoView(margin);
}

TEST_F(Viewport, ScrollIntoViewVertically)
{
    Show(100, 80, 20, 30);
    const struct {
        int top, margin, line;
        int expected;
    } cases[] = {
        {10, 4, 11, 7},  {10, 4, 12, 10}, {10, 4, 29, 10}, {10, 4, 30, 15},
        {10, 4, 5, 1},   {10, 0, 10, 10}, {10, 0, 9, 9},   {10, 1, 10, 9},
        {10, 0, 30, 11}, {10, 4, 100, 81},
    };
    for (const auto& c : cases) {
        view().SetTopRow(c.top);
        viewChanges = 0;
        ScrollTo(memo, c.line, 1, c.margin);
        EXPECT_EQ(view().TopRow(), c.expected) << "line " << c.line << " margin " << c.margin;
        // OnChange fires once when the view moved, not at all when it stayed, and UpdateCounter is
        // back at 0 either way.
        EXPECT_EQ(viewChanges, c.expected != c.top ? 1 : 0) << "line " << c.line;
        EXPECT_EQ(view().UpdateCounter(), 0);
    }
}

TEST_F(Viewport, ScrollIntoViewHorizontally)
{
    Show(10, 100, 20, 30);
    const struct {
        int left, margin, column;
        int expected;
    } cases[] = {
        {1, 4, 31, 1}, {1, 4, 32, 6}, {10, 4, 11, 7}, {10, 4, 3, 1}, {10, 0, 10, 10}, {10, 0, 40, 10},
        {10, 0, 41, 11},
    };
    // From left 1, column 31 still counts as in view. Column 32 with margin 4 gives left 6,
    // because 6 + 30 = 36 = 32 + 4.
    for (const auto& c : cases) {
        view().SetLeftCol(c.left);
        viewChanges = 0;
        // Line 5 is well inside the view, so only the columns decide.
        ScrollTo(memo, 5, c.column, c.margin);
        EXPECT_EQ(view().LeftCol(), c.expected) << "column " << c.column;
        EXPECT_EQ(viewChanges, c.expected != c.left ? 1 : 0) << "column " << c.column;
    }
}

TEST_F(Viewport, ScrollIntoViewMovesBothWaysInOneCycle)
{
    Show(100, 100, 20, 30);
    ScrollTo(memo, 60, 70, 4);
    EXPECT_EQ(view().TopRow(), 45);
    EXPECT_EQ(view().LeftCol(), 44);
    EXPECT_EQ(viewChanges, 1);
}

TEST_F(Viewport, OneLineViewDoesNotFollowDownwards)
{
    // A one-line view stays put for a caret below it but moves up to a caret above it.
    Show(100, 10, 1, 30);
    view().SetTopRow(10);
    viewChanges = 0;
    ScrollTo(memo, 40, 1, 0);
    EXPECT_EQ(view().TopRow(), 10);
    EXPECT_EQ(viewChanges, 0);
    ScrollTo(memo, 5, 1, 0);
    EXPECT_EQ(view().TopRow(), 5);
}

// A view too small for the margin gets a smaller one: the caret never leaves the view
// (a view of one line still does not follow downwards).
TEST_F(Viewport, ScrollIntoViewKeepsTheCaretInASmallView)
{
    // Every view size here is smaller than twice the margin of 4. The caret walks the diagonal
    // down and back up, and each step must land in view and stay there when repeated.
    for (int size = 2; size <= 9; ++size) {
        Show(60, 60, size, size);
        view().SetTopRow(1);
        view().SetLeftCol(1);
        const auto walk = [&](int line, int column) {
            ScrollTo(memo, line, column, 4);
            const int top = view().TopRow();
            const int left = view().LeftCol();
            EXPECT_TRUE(top <= line && line <= top + size - 1)
                << "view of " << size << ", line " << line << ", top " << top;
            // The column just right of the last whole one still shows the caret's edge.
            const int display = memo.CharToDisplayCol(MakePoint(line, column));
            EXPECT_TRUE(left <= display && display <= left + size)
                << "view of " << size << ", column " << display << ", left " << left;
            // Once in view, the same caret moves nothing: the view does not jump to and fro.
            ScrollTo(memo, line, column, 4);
            EXPECT_EQ(view().TopRow(), top) << "view of " << size << ", line " << line;
            EXPECT_EQ(view().LeftCol(), left) << "view of " << size << ", line " << line;
        };
        for (int step = 1; step <= 59; ++step)
            walk(step, step);
        for (int step = 59; step >= 1; --step)
            walk(step, step);
    }
}

// Before the window has counted the view (0 lines, 0 columns) the margin stays whole.
TEST_F(Viewport, ScrollIntoViewOfAViewNotCountedYetKeepsTheWholeMargin)
{
    Show(100, 80, 0, 0);
    const struct {
        int line, column;
        int top, left;
    } cases[] = {{31, 1, 27, 1}, {29, 1, 25, 1}, {40, 11, 30, 15}};
    for (const auto& c : cases) {
        view().SetTopRow(30);
        view().SetLeftCol(1);
        ScrollTo(memo, c.line, c.column, 4);
        EXPECT_EQ(view().TopRow(), c.top) << "line " << c.line;
        EXPECT_EQ(view().LeftCol(), c.left) << "column " << c.column;
    }
}

TEST_F(Viewport, WithoutAWindowTheBarsAreNotTouched)
{
    Show(100, 50, 20, 30);
    // The memo has no window here, so the scroll bar positions stay 0 while the view itself moves.
    view().SetTopRow(40);
    view().SetLeftCol(10);
    EXPECT_EQ(view().TopRow(), 40);
    EXPECT_EQ(view().LeftCol(), 10);
    EXPECT_EQ(memo.GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(memo.GetScrollPos(SB_HORZ), 0);
}

TEST_F(Viewport, CaretEndOfTheRange)
{
    Show(100, 80, 20, 30);
    view().SetTopRow(40);
    // A forward selection brings the place after its end into view, a backwards one its start.
    TSelectionRange& selection = *memo.Selection();
    selection.SetRStart(memo.PointToOffset(MakePoint(10, 1)));
    selection.SetREnd(memo.PointToOffset(MakePoint(70, 1)));
    selection.ScrollIntoView(TCustomRange::MoveMargin);
    EXPECT_EQ(view().TopRow(), 51);
    selection.SetBackwards(true);
    selection.ScrollIntoView(TCustomRange::MoveMargin);
    EXPECT_EQ(view().TopRow(), 10);

    // A range without a memo scrolls nothing.
    TMCRange loose;
    // A range with no memo set leaves the view where it was.
    loose.ScrollIntoView(TCustomRange::EditMargin);
    EXPECT_EQ(view().TopRow(), 10);
}

TEST_F(Viewport, ScrollCaretIntoViewUsesMarginFour)
{
    Show(100, 80, 20, 30);
    view().SetTopRow(50);
    memo.SetSelStart(memo.PointToOffset(MakePoint(20, 1)) - 1);
    memo.ScrollCaretIntoView();
    EXPECT_EQ(view().TopRow(), 16);
}

} // namespace
