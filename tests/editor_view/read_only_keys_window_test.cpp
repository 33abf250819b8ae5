// The keys of a read-only control scroll its view as the scroll bars do and leave the caret
// and the text alone; an editable control's caret keys bring the caret into view.
#include "tests/editor_view/NumberedLines.h"
#include "tests/editor_view/ShownMemo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr TShiftState None;
constexpr TShiftState Shift(TShiftFlag::ssShift);
constexpr TShiftState Ctrl(TShiftFlag::ssCtrl);

constexpr int CharWidth = 8;
constexpr int LineHeight = 16;

// What the top row of the view shows, from the first visible column on.
std::string TopRowText(const ShownMemo& memo, int cells)
{
    return memo.Canvas().Row(memo->LeftMargin() + CharWidth / 2, memo->TopMargin() + LineHeight / 2,
                             CharWidth, cells);
}

void Key(TMemoComponent& memo, unsigned short vk, TShiftState shift)
{
    memo.Perform(WM_KEYDOWN, vk, MakeKeyData(shift));
}

class ReadOnlyKeysWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // 100 lines and 10 visible: TopRow runs 1 .. 91. Lines 50 wide and 20 visible:
        // LeftCol runs 1 .. 31.
        memo->SetText(Lines(100, 50));
        memo->SetReadOnly(true);
        ASSERT_TRUE(memo->HandleAllocated());
        ASSERT_EQ(memo->VisibleLines(), 10);
        ASSERT_EQ(memo->VisibleCols(), 20);
    }

    ShownMemo memo;
};

TEST_F(ReadOnlyKeysWindow, KeysScrollTheViewAndLeaveTheCaret)
{
    const struct {
        const char* name;
        unsigned short vk;
        TShiftState shift;
        int top, left;
    } cases[] = {
        {"Up", VK_UP, None, 19, 5},
        {"ShiftUp", VK_UP, Shift, 19, 5},
        {"Down", VK_DOWN, None, 21, 5},
        {"CtrlDown", VK_DOWN, Ctrl, 21, 5},
        {"Left", VK_LEFT, None, 20, 4},
        {"Right", VK_RIGHT, None, 20, 6},
        {"PageUp", VK_PRIOR, None, 10, 5},
        {"PageDown", VK_NEXT, Shift, 30, 5},
        {"End", VK_END, None, 20, 31},
        {"CtrlEnd", VK_END, Ctrl, 91, 5},
        {"Home", VK_HOME, None, 20, 1},
        {"CtrlHome", VK_HOME, Ctrl, 1, 1},
        {"Backspace", VK_BACK, None, 20, 5},
        {"Delete", VK_DELETE, None, 20, 5},
        {"Tab", VK_TAB, None, 20, 5},
    };
    for (const auto& c : cases) {
        memo->VisibleRange()->SetTopRow(20);
        memo->VisibleRange()->SetLeftCol(5);
        memo->Selection()->SetCaret(300);
        const std::string text = memo->Text();

        Key(*memo, c.vk, c.shift);

        EXPECT_EQ(memo->VisibleRange()->TopRow(), c.top) << c.name;
        EXPECT_EQ(memo->VisibleRange()->LeftCol(), c.left) << c.name;
        EXPECT_EQ(memo->GetScrollPos(SB_VERT), c.top) << c.name;
        EXPECT_EQ(memo->GetScrollPos(SB_HORZ), c.left) << c.name;
        EXPECT_EQ(memo->Selection()->RStart(), 300) << c.name;
        EXPECT_EQ(memo->Selection()->RLength(), 0) << c.name;
        EXPECT_EQ(memo->Text(), text) << c.name;
    }
}

TEST_F(ReadOnlyKeysWindow, CtrlHomeShowsTheTopLeftOfTheText)
{
    memo->VisibleRange()->SetTopRow(40);
    memo->VisibleRange()->SetLeftCol(12);
    Key(*memo, VK_HOME, Ctrl);
    EXPECT_EQ(TopRowText(memo, 4), "1-xx");
}

TEST(EditingKeysWindow, CtrlEndBringsTheCaretIntoViewWithoutAMargin)
{
    ShownMemo memo;
    memo->SetText(Lines(100, 50));
    Key(*memo, VK_END, Ctrl);
    // The caret at the end of line 100: the last line of the view; the view goes no further
    // right than the widest line allows.
    EXPECT_EQ(memo->VisibleRange()->TopRow(), 91);
    EXPECT_EQ(memo->VisibleRange()->LeftCol(), 31);
    EXPECT_EQ(memo->Selection()->CaretOffset(), memo->TextLength() + 1);
    Key(*memo, VK_HOME, Ctrl);
    EXPECT_EQ(memo->VisibleRange()->TopRow(), 1);
    EXPECT_EQ(memo->VisibleRange()->LeftCol(), 1);
    EXPECT_EQ(TopRowText(memo, 4), "1-xx");
}

} // namespace
