/*
 * Checks how the memo's selection range keeps its offsets, its direction and the caret through
 * writes, extensions, assignments, text changes and update cycles. Range offsets are 1-based with
 * an inclusive end, so an empty range at offset n reads (n, n - 1). The memo's SelStart counts
 * from 0. The TestMemo counters selectionChanges and changes record the change cycles; fixtures
 * call ResetCounts after setup so each check sees only its own calls. Further sections cover the
 * repaint span between two selections, caret pixels for an 8-by-16 cell, and the stripping of
 * trailing blanks when the caret leaves a line.
 */
#include "tests/editor/TestMemo.h"

#include "editor/MemoComponentUnit/SelectionDifference.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

std::pair<int, int> Bounds(const TCustomRange& range)
{
    return {range.RStart(), range.REnd()};
}

class Selection : public ::testing::Test {
protected:
    // Twenty characters, so valid range offsets run from 1 to 20 and the caret can sit at 1 to 21.
    void SetUp() override
    {
        memo.SetText("0123456789abcdefghij");
        memo.ResetCounts();
    }

    TSelectionRange& selection() { return *memo.Selection(); }

    // The three setters each run separately; the counts are reset afterwards so the test sees none
    // of their change events.
    void Select(int start, int end, bool backwards)
    {
        selection().SetRStart(start);
        selection().SetREnd(end);
        selection().SetBackwards(backwards);
        memo.ResetCounts();
    }

    TestMemo memo;
};

TEST(SelectionOfANewMemo, IsTheEmptyCaretAtOne)
{
    TestMemo memo;
    EXPECT_EQ(memo.SelStart(), 0);
    EXPECT_EQ(memo.SelLength(), 0);
    EXPECT_FALSE(memo.Selection()->Backwards());
    // An empty, forward selection in an empty memo has its caret at offset 1, while SelStart reads
    // 0.
    EXPECT_EQ(memo.Selection()->CaretOffset(), 1);
    EXPECT_EQ(memo.Selection()->Memo(), &memo);
    // No window, so no caret is ever shown.
    memo.SetAlwaysShowCaret(true);
    memo.Selection()->UpdateCaretVisibility();
    EXPECT_FALSE(memo.Selection()->CaretShown());
}

TEST_F(Selection, CaretOffsetAndSetCaret)
{
    // Forward, the caret is after the range's end (7 + 1 = 8); backward, it is on the start (3).
    Select(3, 7, false);
    EXPECT_EQ(selection().CaretOffset(), 8);
    selection().SetBackwards(true);
    EXPECT_EQ(selection().CaretOffset(), 3);

    // Setting the caret collapses the range to the empty (5, 4), clears the backward flag and
    // fires exactly one change.
    selection().SetCaret(5);
    EXPECT_EQ(Bounds(selection()), std::make_pair(5, 4));
    EXPECT_FALSE(selection().Backwards());
    EXPECT_EQ(memo.selectionChanges, 1);

    // The writers clamp the caret to the text.
    selection().SetCaret(99);
    EXPECT_EQ(Bounds(selection()), std::make_pair(21, 20));
    selection().SetCaret(-4);
    EXPECT_EQ(Bounds(selection()), std::make_pair(1, 0));
}

// The anchor is the caret at 5. Each step reports the expected bounds, direction and number of
// change cycles. When a step crosses the anchor, the range first collapses onto it and then
// extends, which makes two cycles. For example, the step to 3 gives (3, 4) backwards, with the
// anchor still at 5 = 4 + 1.
TEST_F(Selection, ExtendToKeepsTheAnchor)
{
    selection().SetCaret(5);
    memo.ResetCounts();
    const struct {
        int to;
        int start, end;
        bool backwards;
        int cycles;
    } steps[] = {
        {8, 5, 7, false, 1},
        {3, 3, 4, true, 2},   // crosses the anchor: collapses onto it first
        {4, 4, 4, true, 1},
        {9, 5, 8, false, 2},
        {5, 5, 4, false, 1},  // back onto the anchor
    };
    for (const auto& step : steps) {
        // Reset per step, so the cycle count belongs to that step alone.
        memo.ResetCounts();
        selection().ExtendTo(step.to);
        EXPECT_EQ(Bounds(selection()), std::make_pair(step.start, step.end)) << step.to;
        EXPECT_EQ(selection().Backwards(), step.backwards) << step.to;
        EXPECT_EQ(memo.selectionChanges, step.cycles) << step.to;
    }
}

TEST_F(Selection, SelStartAndSelLength)
{
    // SelStart 4 is offset 5. Length 3 ends at 7, which covers "456" of the loaded digits.
    memo.SetSelStart(4);
    memo.SetSelLength(3);
    EXPECT_EQ(Bounds(selection()), std::make_pair(5, 7));
    EXPECT_EQ(memo.SelStart(), 4);
    EXPECT_EQ(memo.SelLength(), 3);
    EXPECT_EQ(selection().GetText(), "456");

    selection().SetBackwards(true);
    // A negative length is expected to give the empty range at the start, and the backward flag
    // stays set.
    memo.SetSelLength(-3);
    EXPECT_EQ(Bounds(selection()), std::make_pair(5, 4));
    EXPECT_TRUE(selection().Backwards());
}

TEST_F(Selection, AssignCopiesBackwardsToASelectionOnly)
{
    Select(3, 7, true);
    // A selection range created with no memo and given one afterwards, as the target of Assign.
    TSelectionRange other(nullptr);
    other.SetMemo(&memo);
    other.Assign(&selection());
    EXPECT_EQ(Bounds(other), std::make_pair(3, 7));
    EXPECT_TRUE(other.Backwards());

    TMCRange plain;
    plain.SetMemo(&memo);
    plain.Assign(&selection());
    EXPECT_EQ(Bounds(plain), std::make_pair(3, 7));

    // A plain range assigned to the selection leaves its direction.
    plain.SetREnd(9);
    memo.ResetCounts();
    // The plain range carries no direction, so the selection keeps its backward flag and takes
    // only the new bounds 3 to 9, in one change cycle.
    selection().Assign(&plain);
    EXPECT_EQ(Bounds(selection()), std::make_pair(3, 9));
    EXPECT_TRUE(selection().Backwards());
    EXPECT_EQ(memo.selectionChanges, 1);
}

TEST_F(Selection, SetTextLeavesTheCaretAfterTheNewText)
{
    Select(3, 7, true);
    // Offsets 3 to 7 are "23456". "XY" takes their place, and the caret ends after it at 5 as a
    // forward, empty range, after one selection change and one text change.
    selection().SetText("XY");
    EXPECT_EQ(memo.Text(), "01XY789abcdefghij");
    EXPECT_EQ(Bounds(selection()), std::make_pair(5, 4));
    EXPECT_FALSE(selection().Backwards());
    EXPECT_EQ(memo.selectionChanges, 1);
    EXPECT_EQ(memo.changes, 1);
}

TEST_F(Selection, PreferredColumn)
{
    memo.SetTabSize(4);
    // Line 1: TAB, "abcdefgh"; line 2: 4 characters; line 3: 20.
    memo.SetText("\tabcdefgh\r\nwxyz\r\n0123456789abcdefghij");
    // The caret after "abcd": display column 9.
    selection().SetCaret(6);
    // -1 means no column is stored yet; GetPreferredColumn computes 9 and stores it.
    EXPECT_EQ(selection().PreferredColumn(), -1);
    EXPECT_EQ(selection().GetPreferredColumn(), 9);
    EXPECT_EQ(selection().PreferredColumn(), 9);

    // A vertical move keeps the column through the short line.
    const int onShort = selection().ColumnForLine(2);
    EXPECT_EQ(onShort, 5);
    selection().SetCaret(memo.PointToOffset(MakePoint(2, onShort)));
    selection().SetPreferredColumn(9);
    EXPECT_EQ(selection().ColumnForLine(3), 9);

    // Lines outside the text give -1.
    EXPECT_EQ(selection().ColumnForLine(0), -1);
    EXPECT_EQ(selection().ColumnForLine(4), -1);

    // A TAB's cells all map to the TAB's column.
    selection().SetPreferredColumn(3);
    // Column 3 falls in the TAB's cells 1 to 4, so it maps back to the TAB's own column 1.
    EXPECT_EQ(selection().ColumnForLine(1), 1);

    // Every change forgets it.
    selection().SetCaret(2);
    EXPECT_EQ(selection().PreferredColumn(), -1);
}

TEST(SelectionWithoutMemo, PreferredColumnIsOne)
{
    TSelectionRange loose(nullptr);
    // Without a memo, both column queries give 1, and SetCaret stores 4 as given because there is
    // no text to clamp it to.
    EXPECT_EQ(loose.GetPreferredColumn(), 1);
    EXPECT_EQ(loose.ColumnForLine(7), 1);
    loose.SetCaret(4);
    EXPECT_EQ(loose.CaretOffset(), 4);
}

// Each case passes the old and new inclusive bounds and expects the span to repaint. For example,
// growing 5..7 to 5..9 repaints only 8..9. Only the disjoint move sets PaintSelection. An
// unchanged selection yields the empty span (8, 7).
TEST(SelectionDifference, RepaintsOnlyWhatChanged)
{
    const struct {
        const char* what;
        int oldStart, oldEnd, newStart, newEnd;
        bool selection;
        int start, end;
    } cases[] = {
        {"grows at the end", 5, 7, 5, 9, false, 8, 9},
        {"shrinks at the end", 5, 9, 5, 7, false, 8, 9},
        {"grows at the start", 7, 9, 5, 9, false, 5, 6},
        {"shrinks at the start", 5, 9, 7, 9, false, 5, 6},
        {"moves", 5, 7, 10, 12, true, 5, 7},
        {"collapses elsewhere", 5, 7, 3, 2, false, 5, 7},
        {"unchanged", 5, 7, 5, 7, false, 8, 7},
        {"caret moves", 5, 4, 9, 8, false, 5, 4},
    };
    for (const auto& c : cases) {
        const TSelectionDifference d = SelectionDifference(c.oldStart, c.oldEnd, c.newStart, c.newEnd);
        EXPECT_EQ(d.PaintSelection, c.selection) << c.what;
        EXPECT_EQ(std::make_pair(d.Start, d.End), std::make_pair(c.start, c.end)) << c.what;
    }
}

// The caret's cells, measured as a window would measure them: 8 by 16 pixels.
class MeasuredMemo : public TestMemo {
public:
    // Gives the memo an 8-pixel-wide, 16-pixel-high cell without a window.
    MeasuredMemo() { MemoTestSeam::SetCell(*this, 8, 16); }
};

// In these cases a point's x is 2 plus 8 per display column before it, and its y is 16 per line
// above it. For example, the TAB at 7 sits in column 2 and spans to column 5, so it runs from x 10
// to 2 + 4 * 8 = 34.
TEST(CaretPixel, CornersOfTheCellsAtBothEnds)
{
    MeasuredMemo memo;
    memo.SetTabSize(4);
    // a b c CR LF at 1..5; d TAB e f at 6..9 on line 2.
    memo.SetText("abc\r\nd\tef");
    memo.SetView(10, 20);
    const struct {
        const char* what;
        int start, end;
        TPoint startPixel, endPixel;
    } cases[] = {
        {"caret before c", 3, 2, {18, 0}, {18, 0}},
        {"caret after CR LF is at the left of the next line", 6, 5, {2, 16}, {2, 16}},
        {"a range ending on the CR ends at the next line too", 4, 4, {26, 0}, {2, 16}},
        {"the tab", 7, 7, {10, 16}, {34, 16}},
        {"empty at the start of the text", 1, 0, {2, 0}, {2, 0}},
        {"the last character", 9, 9, {42, 16}, {50, 16}},
    };
    for (const auto& c : cases) {
        TMCRange range;
        range.SetMemo(&memo);
        range.SetRStart(c.start);
        range.SetREnd(c.end);
        EXPECT_EQ(range.GetStartPixel(), c.startPixel) << c.what;
        EXPECT_EQ(range.GetEndPixel(), c.endPixel) << c.what;
    }
}

TEST(CaretPixel, FollowsTheViewAndIsNotClipped)
{
    MeasuredMemo memo;
    memo.SetTabSize(4);
    memo.SetText("abc\r\nd\tef");
    // The view is scrolled to top row 2 and left column 3, so points above or left of it come out
    // negative.
    memo.SetView(1, 1);
    memo.VisibleRange()->SetTopRow(2);
    memo.VisibleRange()->SetLeftCol(3);
    ASSERT_EQ(memo.VisibleRange()->TopRow(), 2);
    ASSERT_EQ(memo.VisibleRange()->LeftCol(), 3);
    TMCRange tab;
    tab.SetMemo(&memo);
    tab.SetRStart(7);
    tab.SetREnd(7);
    // Display column 1 of the line lies left of the view: left of the margin.
    EXPECT_EQ(tab.GetStartPixel(), (TPoint{2 - 8, 0}));
    EXPECT_EQ(tab.GetEndPixel(), (TPoint{2 + 2 * 8, 0}));
    // Line 1 is above the view.
    TMCRange first;
    first.SetMemo(&memo);
    EXPECT_EQ(first.GetStartPixel(), (TPoint{2 - 2 * 8, -16}));

    // A range with no memo reports the default point for both ends.
    TMCRange loose;
    loose.SetRStart(5);
    EXPECT_EQ(loose.GetStartPixel(), TPoint{});
    EXPECT_EQ(loose.GetEndPixel(), TPoint{});
}

TEST_F(Selection, CancelledUpdateFiresNoSelectionChange)
{
    // A change made inside a cancelled update fires no event and returns the counter to 0.
    selection().BeginUpdate();
    selection().SetRStart(4);
    selection().CancelUpdate();
    EXPECT_EQ(memo.selectionChanges, 0);
    EXPECT_EQ(selection().UpdateCounter(), 0);
    // The next cycle starts afresh.
    selection().SetCaret(2);
    EXPECT_EQ(memo.selectionChanges, 1);
}

TEST_F(Selection, ThrowingChangeHandlerLeavesTheSelectionUsable)
{
    // The exception reaches the caller, yet the caret has already moved and the update counter is
    // back to 0. A later ExtendTo from the anchor at 4 then works normally and fires one change.
    selection().OnChange = [](TObject*) { throw std::runtime_error("handler"); };
    EXPECT_THROW(selection().SetCaret(4), std::runtime_error);
    EXPECT_EQ(selection().UpdateCounter(), 0);
    EXPECT_EQ(selection().CaretOffset(), 4);

    selection().OnChange = nullptr;
    memo.ResetCounts();
    selection().ExtendTo(7);
    EXPECT_EQ(Bounds(selection()), std::make_pair(4, 6));
    EXPECT_EQ(memo.selectionChanges, 1);
}

TEST_F(Selection, HiddenIsStored)
{
    selection().SetHidden(true);
    EXPECT_TRUE(selection().Hidden());
    selection().SetHidden(false);
    EXPECT_FALSE(selection().Hidden());
}

class TrailingBlanks : public ::testing::Test {
protected:
    void SetUp() override
    {
        memo.SetRemoveTrailingSpaces(true);
        memo.SetText("one\r\ntwo\r\nthree");
        // Blanks typed at the end of a line stay until the caret leaves the line.
        memo.Selection()->SetCaret(LineEnd(2));
        memo.Selection()->SetText("  ");
        ASSERT_EQ(memo.Text(), "one\r\ntwo  \r\nthree");
        undoDepth = memo.UndoDepth();
    }

    // The offset one column past the line's last character, that is, before its line break.
    int LineEnd(int line) { return memo.PointToOffset(MakePoint(line, memo.LineLength(line) + 1)); }

    TestMemo memo;
    int undoDepth = 0;
};

TEST_F(TrailingBlanks, LeavingTheLineStripsIt)
{
    memo.Selection()->SetCaret(memo.PointToOffset(MakePoint(3, 3)));
    EXPECT_EQ(memo.Text(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(memo.UndoDepth(), undoDepth + 1);
    // The caret moved with the text: still line 3, column 3.
    EXPECT_EQ(memo.OffsetToPoint(memo.Selection()->CaretOffset()), MakePoint(3, 3));
}

TEST_F(TrailingBlanks, MovingWithinTheLineStripsNothing)
{
    memo.Selection()->SetCaret(memo.PointToOffset(MakePoint(2, 2)));
    memo.Selection()->ExtendTo(LineEnd(2));
    EXPECT_EQ(memo.Text(), "one\r\ntwo  \r\nthree");
    EXPECT_EQ(memo.UndoDepth(), undoDepth);
}

TEST_F(TrailingBlanks, UndoAndRedoNeverStrip)
{
    memo.Selection()->SetCaret(1);
    ASSERT_EQ(memo.Text(), "one\r\ntwo\r\nthree");
    // Undoing the strip puts the blanks back and places the selection on line 2.
    memo.Undo();
    EXPECT_EQ(memo.Text(), "one\r\ntwo  \r\nthree");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "one\r\ntwo\r\nthree");
    memo.Redo();
    EXPECT_EQ(memo.Text(), "one\r\ntwo  \r\nthree");
}

// A crossing of the anchor is two writes; when the first strips the line the selection's
// start left, the second still ends where the caller pointed, in the stripped text.
TEST(TrailingBlanksCrossing, ExtendToEndsWhereThePointerWas)
{
    const struct {
        const char* text;
        int blanksAt;
        int start, end;
        bool backwards;
        int to;
        const char* stripped;
        int newStart, newEnd;
        bool newBackwards;
    } rows[] = {
        // Back from line 1 across the anchor at 8 to the first "z".
        {"xx\r\nyy\r\nzz", 3, 2, 7, true, 11, "xx\r\nyy\r\nzz", 6, 8, false},
        // Forward from the CR of line 2 back to the first "a": the strip comes last.
        {"aa\r\nbb\r\ncc", 7, 9, 8, false, 2, "aa\r\nbb\r\ncc", 2, 6, true},
    };
    for (const auto& row : rows) {
        TestMemo memo;
        memo.SetRemoveTrailingSpaces(true);
        memo.SetText(row.text);
        TSelectionRange& sel = *memo.Selection();
        sel.SetCaret(row.blanksAt);
        sel.SetText("  ");
        {
            // Sets bounds and direction inside one committed update. The ASSERT below checks that
            // the blanks are still there before ExtendTo runs.
            RangeUpdate update(sel);
            sel.SetRStart(row.start);
            sel.SetREnd(row.end);
            sel.SetBackwards(row.backwards);
            update.Commit();
        }
        ASSERT_EQ(memo.Text().find("  "), static_cast<std::size_t>(row.blanksAt - 1)) << row.text;
        sel.ExtendTo(row.to);
        EXPECT_EQ(memo.Text(), row.stripped) << row.text;
        EXPECT_EQ(sel.RStart(), row.newStart) << row.text;
        EXPECT_EQ(sel.REnd(), row.newEnd) << row.text;
        EXPECT_EQ(sel.Backwards(), row.newBackwards) << row.text;
    }
}

TEST_F(TrailingBlanks, OffWhenTheSettingIsOff)
{
    TestMemo plain;
    plain.SetText("one\r\ntwo  \r\nthree");
    plain.Selection()->SetCaret(9);
    plain.Selection()->SetCaret(1);
    EXPECT_EQ(plain.Text(), "one\r\ntwo  \r\nthree");
}

} // namespace
