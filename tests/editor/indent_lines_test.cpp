// Block indent over the lines the selection touches: one undo group, one notification.
#include "tests/editor/KeySelection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

int Marks(const TMemoComponent& memo)
{
    int marks = 0;
    for (const TUndoOperation* rec = memo.UndoStack(); rec; rec = rec->Next)
        marks += memo.IsUndoMark(*rec);
    return marks;
}

struct IndentCase {
    const char* Name;
    friend void PrintTo(const IndentCase& c, std::ostream* os) { *os << c.Name; }
    std::string Text;
    Sel Before;
    int Levels;
    std::string After;
    Sel Selection;
};

class IndentLines : public testing::TestWithParam<IndentCase> {};

TEST_P(IndentLines, IndentsEveryTouchedLineInOneUndoGroup)
{
    const IndentCase& c = GetParam();
    TestMemo memo;
    Start(memo, c.Text, c.Before);
    memo.IndentLines(c.Levels);
    EXPECT_EQ(memo.Text(), c.After);
    EXPECT_EQ(SelectionOf(memo), c.Selection);
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.selectionChanges, 1);
    EXPECT_FALSE(memo.EventsSuppressed());
    if (c.After == c.Text) {
        // Nothing changed: no group that an undo would spend itself on.
        EXPECT_EQ(memo.UndoDepth(), 0);
        return;
    }
    EXPECT_EQ(Marks(memo), 2);
    memo.Undo();
    EXPECT_EQ(memo.Text(), c.Text);
    EXPECT_EQ(memo.UndoDepth(), 0);
    memo.Redo();
    EXPECT_EQ(memo.Text(), c.After);
}

// Line 1 "\tx" is 1..2, line 2 "y" is 5.
const std::string TabXAndY = "\tx\r\ny";

INSTANTIATE_TEST_SUITE_P(
    Keyboard, IndentLines,
    testing::Values(
        // The new TABs go after the existing indentation.
        IndentCase{"TwoLevelsOverTwoLines", TabXAndY, Sel{2, 5}, 2, "\t\t\tx\r\n\t\ty", Sel{2, 9}},
        IndentCase{"OneLevelAtTheCaret", "ab\r\ncd", Sel{5, 4}, 1, "ab\r\n\tcd", Sel{5, 4}},
        // An empty selection at a line's start touches only that line.
        IndentCase{"EmptySelectionAtALineStart", "ab\r\ncd\r\nef", Sel{5, 4}, 1, "ab\r\n\tcd\r\nef", Sel{5, 4}},
        // A selection that ends with a line's break does not reach the next line.
        IndentCase{"SelectionEndingWithABreak", "ab\r\ncd\r\nef", Sel{1, 4}, 1, "\tab\r\ncd\r\nef", Sel{1, 5}},
        // A selection starting at the first character after the indentation takes the new TAB.
        IndentCase{"SelectionTakesTheNewTab", "\tab\r\ncd", Sel{2, 3}, 1, "\t\tab\r\ncd", Sel{2, 4}},
        IndentCase{"UnindentOneOfTwoTabs", "\t\tx", Sel{3, 3}, -1, "\tx", Sel{2, 2}},
        IndentCase{"UnindentTakesTheLastOnes", "\t\x15\tx\r\n\ty\r\nz", Sel{1, 10}, -2, "\tx\r\ny\r\nz",
                   Sel{1, 7}},
        IndentCase{"UnindentSpacesChangesNothing", "    x", Sel{1, 5}, -1, "    x", Sel{1, 5}},
        IndentCase{"UnindentMoreThanThereIs", "\tx\r\n\t\t\ty", Sel{1, 8}, -5, "x\r\ny", Sel{1, 4}},
        IndentCase{"UnindentAnEmptyText", "", Sel{1, 0}, -1, "", Sel{1, 0}}),
    [](const testing::TestParamInfo<IndentCase>& row) { return std::string(row.param.Name); });

TEST(IndentLinesRun, ZeroLevelsDoNothingAtAll)
{
    TestMemo memo;
    Start(memo, TabXAndY, Sel{1, 5});
    memo.IndentLines(0);
    EXPECT_EQ(memo.Text(), TabXAndY);
    EXPECT_EQ(memo.UndoDepth(), 0);
    EXPECT_EQ(memo.changes, 0);
    EXPECT_EQ(memo.selectionChanges, 0);
}

TEST(IndentLinesRun, OnlyTheLinesThatLoseSomethingAreReplaced)
{
    TestMemo memo;
    Start(memo, "a\r\n\tb\r\nc", Sel{1, 8});
    int replacements = 0;
    memo.onTextReplaced = [&](int, int, int) { ++replacements; };
    memo.IndentLines(-1);
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc");
    EXPECT_EQ(replacements, 1);
    memo.Undo();
    EXPECT_EQ(memo.Text(), "a\r\n\tb\r\nc");
}

TEST(IndentLinesRun, WithoutUndoNothingIsRecorded)
{
    TestMemo memo;
    Start(memo, TabXAndY, Sel{1, 5});
    memo.SetAllowUndo(false);
    memo.ResetCounts();
    memo.IndentLines(1);
    EXPECT_EQ(memo.Text(), "\t\tx\r\n\ty");
    EXPECT_EQ(memo.UndoStack(), nullptr);
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.selectionChanges, 1);
}

TEST(IndentLinesRun, ThePreviousEditStaysItsOwnUndoStep)
{
    TestMemo memo;
    Start(memo, "ab\r\ncd", Sel{1, 0});
    memo.Selection()->SetText("z");
    memo.Selection()->SetCaret(1);
    memo.Selection()->SetREnd(7);
    memo.IndentLines(1);
    ASSERT_EQ(memo.Text(), "\tzab\r\n\tcd");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "zab\r\ncd");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "ab\r\ncd");
}

TEST(IndentLinesRun, AnExceptionLeavesTheControlWorkingAndTheGroupClosed)
{
    TestMemo memo;
    Start(memo, "ab\r\ncd\r\nef", Sel{1, 0});
    // An edit before the block, which the failed block must not take into its undo.
    memo.Replace(1, 0, "x");
    memo.Selection()->SetCaret(1);
    memo.Selection()->SetREnd(11);
    int calls = 0;
    memo.onTextReplaced = [&](int, int, int) {
        if (++calls == 2)
            throw std::runtime_error("hook");
    };
    memo.ResetCounts();
    EXPECT_THROW(memo.IndentLines(1), std::runtime_error);
    memo.onTextReplaced = nullptr;

    EXPECT_FALSE(memo.EventsSuppressed());
    EXPECT_EQ(memo.VisibleRange()->UpdateCounter(), 0);
    EXPECT_EQ(memo.Selection()->UpdateCounter(), 0);
    // The two lines reached stay indented.
    EXPECT_EQ(memo.Text(), "\txab\r\n\tcd\r\nef");
    // The change events fire again.
    memo.Replace(1, 0, "q");
    EXPECT_EQ(memo.changes, 1);
    // One undo takes the typed q, the next the whole partial block, the last the x before it.
    memo.Undo();
    EXPECT_EQ(memo.Text(), "\txab\r\n\tcd\r\nef");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "xab\r\ncd\r\nef");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "ab\r\ncd\r\nef");
}

} // namespace
