// Placing the caret and selecting with the mouse, the auto-scroll timer, the double-click
// word and the wheel, on a shown memo of 8 by 16 pixel cells.
#include "tests/editor_view/MouseInput.h"
#include "tests/editor_view/NumberedLines.h"
#include "tests/editor_view/ShownMemo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MouseWindow : public testing::Test {
protected:
    // Resets the cursor position source to empty after each test, so a pointer position given in
    // one test is not read by the next.
    void TearDown() override { SetCursorPosSource({}); }

    // A shown memo has a window, so a press starts timer 1; the last test uses an unshown
    // component to show what happens without one.
    ShownMemo memo;
};

TEST_F(MouseWindow, PressMoveAndReleaseSelectInEitherDirection)
{
    const struct {
        const char* what;
        TPoint from, to;
        // Start and End are 1-based offsets, and End is the last character selected, so an empty
        // selection has End one less than Start, as in the click case (5, 4). A line break counts
        // as two offsets, so Boundary(2, 2) follows offset 21: 18 characters, then CR and LF, then
        // "f".
        int start, end;
        bool backwards;
    } cases[] = {
        {"a click", Boundary(5), Boundary(5), 5, 4, false},
        {"to the right", Boundary(5), Boundary(9), 5, 8, false},
        {"to the left", Boundary(9), Boundary(5), 5, 8, true},
        {"down a line", Boundary(3), Boundary(2, 2), 3, 21, false},
        {"up a line", Boundary(2, 2), Boundary(3), 3, 21, true},
        {"past the line's end", Boundary(3), Boundary(19), 3, 18, false},
        {"below the text", Boundary(3), Boundary(4, 6), 3, 23, false},
    };
    for (const auto& c : cases) {
        // The text is set again for each case, so every case starts from an empty selection.
        memo->SetText("one two three four\r\nfive six seven");
        Press(*memo, c.from);
        EXPECT_TRUE(memo->MouseSelecting()) << c.what;
        // Timer 1 is the auto-scroll timer; the press starts it and the release must stop it.
        EXPECT_TRUE(memo->TimerRunning(1)) << c.what;
        MoveTo(*memo, c.to);
        Release(*memo, c.to);
        EXPECT_EQ(memo->Selection()->RStart(), c.start) << c.what;
        EXPECT_EQ(memo->Selection()->REnd(), c.end) << c.what;
        EXPECT_EQ(memo->Selection()->Backwards(), c.backwards) << c.what;
        EXPECT_FALSE(memo->MouseSelecting()) << c.what;
        EXPECT_FALSE(memo->TimerRunning(1)) << c.what;
    }
}

TEST_F(MouseWindow, ShiftClickExtendsFromTheFixedEnd)
{
    memo->SetText("one two three four");
    // SetSelStart is 0-based: 4 puts the caret at offset 5, which becomes the fixed end for both
    // shift clicks.
    memo->SetSelStart(4);
    Click(*memo, Boundary(10), TShiftFlag::ssShift);
    EXPECT_EQ(memo->Selection()->RStart(), 5);
    EXPECT_EQ(memo->Selection()->REnd(), 9);
    // Across the anchor: the anchor stays at 5.
    Click(*memo, Boundary(2), TShiftFlag::ssShift);
    // Boundary 2 lies before the anchor at 5, so the selection covers 2..4 and runs backwards.
    EXPECT_EQ(memo->Selection()->RStart(), 2);
    EXPECT_EQ(memo->Selection()->REnd(), 4);
    EXPECT_TRUE(memo->Selection()->Backwards());
}

TEST_F(MouseWindow, TheNearerCellEdgeTakesTheCaret)
{
    // Cells of column 3 span x 18..25; its right half begins at x 22.
    const struct {
        const char* what;
        int x;
        int caret;
    } cases[] = {
        {"left edge of the cell", 18, 3},
        {"left half", 21, 3},
        {"right half", 22, 4},
        {"right edge", 25, 4},
        {"left of the margin", -30, 1},
        {"far right", 600, 6},
    };
    // The margin case clamps to the line's start (caret 1), and the far-right case clamps to the
    // point after the fifth and last character (caret 6).
    for (const auto& c : cases) {
        memo->SetText("abcde");
        Click(*memo, TPoint{c.x, 8});
        EXPECT_EQ(memo->Selection()->CaretOffset(), c.caret) << c.what;
        EXPECT_EQ(memo->SelLength(), 0) << c.what;
    }
}

TEST_F(MouseWindow, ADoubleByteCharacterIsOneUnitForTheMouse)
{
    // "a", a character of two cells (columns 2 and 3), "b"; then one whose trail byte is "A".
    const struct {
        const char* what;
        std::string text;
        int x;
        // Column 2 spans x 10..17 and column 3 spans x 18..25. So x 11 and 15 hit the character's
        // first cell and put the caret before it (2), and x 19 and 23 hit its second cell and put
        // the caret after it (4). After the tab the character takes columns 3 and 4, so x 23 and x
        // 27 split the same way.
        int caret;
    } cases[] = {
        {"first cell, left half", "a\xB0\xA1" "b", 11, 2},
        {"first cell, right half", "a\xB0\xA1" "b", 15, 2},
        {"second cell, left half", "a\xB0\xA1" "b", 19, 4},
        {"second cell, right half", "a\xB0\xA1" "b", 23, 4},
        {"trail byte in the ASCII range", "a\x81" "Ab", 16, 2},
        {"trail byte in the ASCII range, second cell", "a\x81" "Ab", 18, 4},
        {"after a tab, first cell", "\t\xB0\xA1", 23, 2},
        {"after a tab, second cell", "\t\xB0\xA1", 27, 4},
    };
    for (const auto& c : cases) {
        memo->SetText(c.text);
        Click(*memo, TPoint{c.x, 8});
        EXPECT_EQ(memo->Selection()->CaretOffset(), c.caret) << c.what;
        // Also where a mouse selection ends.
        Press(*memo, Boundary(1));
        MoveTo(*memo, TPoint{c.x, 8});
        Release(*memo, TPoint{c.x, 8});
        EXPECT_EQ(memo->Selection()->CaretOffset(), c.caret) << c.what;
    }
}

TEST_F(MouseWindow, HoldingTheButtonBelowScrollsAndExtends)
{
    const struct {
        const char* what;
        int below;  // pixels below the client area
        // Number of timer 1 ticks sent while the pointer stays in place.
        int ticks;
        // The step grows with the distance: 1 to 10 pixels below scroll one line per tick, 11
        // pixels scroll two, 25 pixels scroll three.
        int topRow;
    } cases[] = {
        {"25 pixels below", 25, 1, 4},
        {"25 pixels below, twice", 25, 2, 7},
        {"5 pixels below", 5, 1, 2},
        {"5 pixels below, twice", 5, 2, 3},
        {"1 pixel below", 1, 1, 2},
        {"10 pixels below", 10, 1, 2},
        {"11 pixels below", 11, 1, 3},
    };
    for (const auto& c : cases) {
        memo->SetText(Lines(40, 20));
        memo->VisibleRange()->SetTopRow(1);
        Press(*memo, Boundary(1));
        // y is the last pixel row of the client area plus Below, so Below 1 is the first row
        // outside it.
        const int y = memo->ClientHeight() - 1 + c.below;
        PointerAt(*memo, TPoint{10, y});
        for (int tick = 0; tick < c.ticks; ++tick)
            memo->Perform(WM_TIMER, 1, 0);
        EXPECT_EQ(memo->VisibleRange()->TopRow(), c.topRow) << c.what;
        // The selection follows to the line under the pointer in the scrolled view.
        const int line = c.topRow + y / 16;
        EXPECT_EQ(memo->Selection()->RStart(), 1) << c.what;
        // The line comes from the 16-pixel line height, counted from the scrolled top row. x 10 is
        // the left edge of column 2, so the caret lands before column 2.
        EXPECT_EQ(memo->OffsetToPoint(memo->Selection()->CaretOffset()), MakePoint(line, 2)) << c.what;
        Release(*memo, TPoint{10, y});
    }
}

TEST_F(MouseWindow, TheTimerScrollsOnlyWhileThePointerIsOutside)
{
    memo->SetText(Lines(40, 40));
    // Every step shares this memo and this press, so each expected position builds on the step
    // before.
    Press(*memo, Boundary(3, 3));
    const struct {
        const char* what;
        TPoint at;
        // x 177 lies 16 pixels right of the last inside pixel (161) and moves two columns. x -1
        // moves back one. Above, the top row stays 1 because it cannot go higher. y 160 is the
        // first row below and moves one line.
        int topRow, leftCol;
    } steps[] = {
        {"inside", TPoint{40, 40}, 1, 1},
        {"right edge inside", TPoint{161, 40}, 1, 1},
        {"right of it", TPoint{162 + 15, 40}, 1, 3},
        {"left of it", TPoint{-1, 40}, 1, 2},
        {"above it", TPoint{40, -11}, 1, 2},
        {"below, inside", TPoint{40, 159}, 1, 2},
        {"below", TPoint{40, 160}, 2, 2},
    };
    for (const auto& s : steps) {
        PointerAt(*memo, s.at);
        memo->Perform(WM_TIMER, 1, 0);
        EXPECT_EQ(memo->VisibleRange()->TopRow(), s.topRow) << s.what;
        EXPECT_EQ(memo->VisibleRange()->LeftCol(), s.leftCol) << s.what;
    }
    // Another timer's tick, and any tick once the button is up, do nothing.
    PointerAt(*memo, TPoint{40, 300});
    memo->Perform(WM_TIMER, 2, 0);
    EXPECT_EQ(memo->VisibleRange()->TopRow(), 2);
    Release(*memo, TPoint{40, 300});
    // The top row is read after the release, so the last check compares against whatever the
    // release left.
    const int top = memo->VisibleRange()->TopRow();
    memo->Perform(WM_TIMER, 1, 0);
    EXPECT_EQ(memo->VisibleRange()->TopRow(), top);
}

// A window made again (a new scroll bar or border style) mid-gesture keeps the auto-scroll
// timer running until the release.
TEST_F(MouseWindow, TheTimerOutlivesARemadeWindow)
{
    const struct {
        const char* what;
        bool drag;
        // Drag picks a drag of the selection over a plain mouse selection; Bars picks whether the
        // scroll bars or the border style is changed to remake the window.
        bool bars;
    } cases[] = {
        {"selection, scroll bars", false, true},
        {"selection, border", false, false},
        {"drag, scroll bars", true, true},
        {"drag, border", true, false},
    };
    for (const auto& c : cases) {
        memo->SetText(Lines(40, 20));
        memo->SetDragDropEditing(c.drag);
        // Both are set to none first, so the later switch to a vertical bar or a single border
        // really changes the style.
        memo->SetScrollBars(TScrollStyle::ssNone);
        memo->SetBorderStyle(TBorderStyle::bsNone);
        memo->SetSelStart(0);
        // Length 3 from start 0 selects offsets 1..3, and Boundary 2 lies inside them, so the
        // press in the drag case grabs the selection.
        memo->SetSelLength(c.drag ? 3 : 0);
        Press(*memo, Boundary(2));
        if (c.drag)
            MoveTo(*memo, Boundary(6));
        ASSERT_TRUE(c.drag ? memo->DragMoving() : memo->MouseSelecting()) << c.what;
        ASSERT_TRUE(memo->TimerRunning(1)) << c.what;
        if (c.bars)
            memo->SetScrollBars(TScrollStyle::ssVertical);
        else
            memo->SetBorderStyle(TBorderStyle::bsSingle);
        // The remade control must have a window again before the timer is checked on it.
        ASSERT_TRUE(memo->HandleAllocated()) << c.what;
        EXPECT_TRUE(memo->TimerRunning(1)) << c.what;
        Release(*memo, Boundary(6));
        EXPECT_FALSE(memo->TimerRunning(1)) << c.what;
    }
}

TEST_F(MouseWindow, RightButtonKeepsASelectionOrPlacesTheCaret)
{
    memo->SetText("one two three four");
    memo->SetSelStart(4);
    // Selects offsets 5..7 ("two"); a right click outside it at Boundary 12 must keep it.
    memo->SetSelLength(3);
    Click(*memo, Boundary(12), {}, TMouseButton::mbRight);
    EXPECT_EQ(memo->SelStart(), 4);
    EXPECT_EQ(memo->SelLength(), 3);
    EXPECT_FALSE(memo->MouseSelecting());

    // Empties the selection, so the next right click moves the caret to 12.
    memo->SetSelStart(0);
    Click(*memo, Boundary(12), {}, TMouseButton::mbRight);
    EXPECT_EQ(memo->Selection()->CaretOffset(), 12);
    // Without a selection the right button selects as the left one does.
    Press(*memo, Boundary(5), {}, TMouseButton::mbRight);
    // ssRight marks the right button as held during the move.
    MoveTo(*memo, Boundary(8), TShiftFlag::ssRight);
    Release(*memo, Boundary(8), {}, TMouseButton::mbRight);
    EXPECT_EQ(memo->Selection()->RStart(), 5);
    EXPECT_EQ(memo->Selection()->REnd(), 7);
    EXPECT_FALSE(memo->MouseSelecting());

    // The middle button does nothing with the text.
    memo->SetSelStart(0);
    Click(*memo, Boundary(12), {}, TMouseButton::mbMiddle);
    // The caret stays at offset 1 from the earlier SetSelStart(0).
    EXPECT_EQ(memo->Selection()->CaretOffset(), 1);
}

TEST_F(MouseWindow, OnlyTheStartingButtonEndsASelection)
{
    memo->SetText("one two three four");
    Press(*memo, Boundary(3));
    // The right button pressed and released meanwhile changes nothing: not even the caret
    // of the still empty selection moves.
    Press(*memo, Boundary(12), {}, TMouseButton::mbRight);
    Release(*memo, Boundary(12), {}, TMouseButton::mbRight);
    EXPECT_TRUE(memo->MouseSelecting());
    EXPECT_EQ(memo->Selection()->CaretOffset(), 3);
    MoveTo(*memo, Boundary(6));
    EXPECT_EQ(memo->Selection()->RStart(), 3);
    EXPECT_EQ(memo->Selection()->REnd(), 5);
    MoveTo(*memo, Boundary(9));
    EXPECT_EQ(memo->Selection()->REnd(), 8);
    Release(*memo, Boundary(9));
    EXPECT_FALSE(memo->MouseSelecting());
    EXPECT_FALSE(memo->TimerRunning(1));
}

// A release that never came (its window went while the button was held) does not leave
// the control deaf to the mouse: the next press of that button ends the old gesture first.
TEST_F(MouseWindow, APressAfterALostReleaseStartsAnew)
{
    memo->SetText("one two three four");
    std::string told;
    // D is recorded for each press and U for each release handed to the handlers.
    memo->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { told += 'D'; };
    memo->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { told += 'U'; };
    Press(*memo, Boundary(3));
    MoveTo(*memo, Boundary(6));
    ASSERT_TRUE(memo->MouseSelecting());
    Press(*memo, Boundary(10));
    // The lost release is told before the new press.
    EXPECT_EQ(told, "DUD");
    EXPECT_TRUE(memo->MouseSelecting());
    // The new press starts a fresh empty selection at offset 10.
    EXPECT_EQ(memo->SelLength(), 0);
    EXPECT_EQ(memo->Selection()->CaretOffset(), 10);
    Release(*memo, Boundary(10));
    EXPECT_FALSE(memo->MouseSelecting());
    EXPECT_FALSE(memo->TimerRunning(1));

    memo->SetDragDropEditing(true);
    memo->SetSelStart(4);
    memo->SetSelLength(3);
    Press(*memo, Boundary(6));
    MoveTo(*memo, Boundary(15));
    ASSERT_TRUE(memo->DragMoving());
    // The lost release drops "two" where the pointer last was, before "four" at Boundary 15, and
    // not at the new press, giving "one  three twofour".
    Press(*memo, Boundary(2));
    EXPECT_FALSE(memo->DragMoving());
    EXPECT_EQ(memo->DragOrigin(), nullptr);
    EXPECT_EQ(memo->Text(), "one  three twofour");
    EXPECT_EQ(memo->Selection()->CaretOffset(), 2);
    Release(*memo, Boundary(2));
    // One Undo restores the original text, so the dropped move is a single undo step.
    memo->Undo();
    EXPECT_EQ(memo->Text(), "one two three four");
}

TEST_F(MouseWindow, AnEditOfTheSelectionEndsTheMouseSelectionWithItsButton)
{
    memo->SetText("one two");
    // It starts as the middle button, so the check below proves that the handler ran with the
    // right button.
    TMouseButton released = TMouseButton::mbMiddle;
    int releases = 0;
    memo->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
        released = button;
        ++releases;
    };
    Press(*memo, Boundary(4), {}, TMouseButton::mbRight);
    // Inserts at the empty selection at offset 4, and the caret ends up after X at 5.
    memo->Selection()->SetText("X");
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(released, TMouseButton::mbRight);
    EXPECT_FALSE(memo->MouseSelecting());
    EXPECT_FALSE(memo->TimerRunning(1));
    EXPECT_EQ(memo->Text(), "oneX two");
    EXPECT_EQ(memo->Selection()->CaretOffset(), 5);
    // The real release afterwards finds nothing running.
    Release(*memo, Boundary(6), {}, TMouseButton::mbRight);
    EXPECT_EQ(memo->Selection()->CaretOffset(), 5);
}

TEST_F(MouseWindow, ADoubleClickSelectsTheWordAroundTheCaret)
{
    const struct {
        const char* what;
        std::string text;
        int col;  // the boundary clicked
        // At Boundary 4 after "one", the word to the left is taken (1..3). Between blanks the
        // selection stays empty (4, 3). A double-byte character, and a pair whose trail byte is
        // "A" or "_", end the word, so "Ab", "cd" and "yz" are taken without them. In "a.b" the
        // dot ends the word after "a".
        int start, end;
    } cases[] = {
        {"a plain word", "one two three", 6, 5, 7},
        {"# and $ are word characters", "ab #x$1_z cd", 6, 4, 9},
        {"between two blanks", "ab  cd", 4, 4, 3},
        {"at a word's end", "one two", 4, 1, 3},
        {"after a double-byte character", "\xB0\xA1" "Ab cd", 4, 3, 4},
        {"a trail byte that is a letter", "ab\x81" "Acd ef", 6, 5, 6},
        {"a trail byte before the word", "x\x81" "_yz", 5, 4, 5},
        {"punctuation", "a.b", 2, 1, 1},
    };
    for (const auto& c : cases) {
        memo->SetText(c.text);
        Click(*memo, Boundary(c.col));
        // The double-click message follows a single click at the same spot; LeftHeld gives the key
        // state with the left button down.
        memo->Perform(WM_LBUTTONDBLCLK, ShiftStateToKeys(LeftHeld), MakePointLParam(Boundary(c.col).X, 8));
        EXPECT_TRUE(memo->InDblClick()) << c.what;
        // The press and the moves of the double click leave the word as it is.
        MoveTo(*memo, Boundary(1));
        Release(*memo, Boundary(1));
        EXPECT_FALSE(memo->InDblClick()) << c.what;
        EXPECT_EQ(memo->Selection()->RStart(), c.start) << c.what;
        EXPECT_EQ(memo->Selection()->REnd(), c.end) << c.what;
        EXPECT_FALSE(memo->MouseSelecting()) << c.what;
    }
}

TEST_F(MouseWindow, ADoubleClickOnAReadOnlyControlSelectsToo)
{
    memo->SetText("one two three");
    memo->SetReadOnly(true);
    Click(*memo, Boundary(6));
    SecondClick(*memo, Boundary(6));
    // Read-only does not stop the double click from selecting the word under the clicks.
    EXPECT_EQ(memo->Selection()->GetText(), "two");
}

TEST_F(MouseWindow, TheWheelScrollsThreeLinesPerMessage)
{
    memo->SetText(Lines(40, 10));
    memo->SetSelStart(5);
    const struct {
        const char* what;
        int delta;
        // Each message scrolls three lines whatever its size: two notches go from 4 to 7 like one
        // notch, a delta of -1 goes from 7 to 10, zero moves nothing, and scrolling up stops at
        // row 1.
        int topRow;
    } steps[] = {
        {"one notch down", -WHEEL_DELTA, 4},
        {"two notches down in one message", -2 * WHEEL_DELTA, 7},
        {"a small delta down", -1, 10},
        {"no vertical movement", 0, 10},
        {"one notch up", WHEEL_DELTA, 7},
        {"two notches up in one message", 2 * WHEEL_DELTA, 4},
        {"past the top", 3 * WHEEL_DELTA, 1},
    };
    for (const auto& s : steps) {
        // Every wheel message must return 1. SelStart must stay 5 because the wheel moves only the
        // view.
        EXPECT_EQ(memo->Perform(CM_MOUSEWHEEL, MakeWheelWParam({}, s.delta), 0), 1) << s.what;
        EXPECT_EQ(memo->VisibleRange()->TopRow(), s.topRow) << s.what;
        EXPECT_EQ(memo->SelStart(), 5) << s.what;
    }
}

TEST(MouseWithoutWindow, NoMetricsGiveTheFirstCell)
{
    // Never shown, so it has no window and no cell metrics.
    TMemoComponent memo;
    memo.SetText("abc\r\ndef");
    EXPECT_EQ(memo.PixelToPoint(TPoint{50, 50}), MakePoint(1, 1));
    memo.SetSelStart(5);
    Click(memo, TPoint{50, 50});
    // So the click puts the caret at offset 1 even though SelStart was 5.
    EXPECT_EQ(memo.Selection()->CaretOffset(), 1);
    // Without a window there is no timer, and the selection still works.
    Press(memo, TPoint{50, 50});
    EXPECT_TRUE(memo.MouseSelecting());
    EXPECT_FALSE(memo.TimerRunning(1));
    Release(memo, TPoint{50, 50});
    EXPECT_FALSE(memo.MouseSelecting());
}

}  // namespace
