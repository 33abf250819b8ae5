#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

void Type(TestMemo& memo, const std::string& keys)
{
    for (char c : keys)
        memo.Selection()->SetText(std::string(1, c));
}

// A block indent of lines 1..3 as the keyboard makes it: one group of three insertions.
void IndentThreeLines(TestMemo& memo)
{
    memo.PushUndo(memo.NewUndoMark());
    for (int line = 1; line <= 3; ++line)
        memo.Replace(memo.PointToOffset(MakePoint(line, 1)), memo.PointToOffset(MakePoint(line, 0)), "\t");
    memo.PushUndo(memo.NewUndoMark());
}

// Four lines with no history but the indent of the first three.
void StartIndented(TestMemo& memo)
{
    memo.SetText("aa\r\nbb\r\ncc\r\ndd");
    memo.ClearUndo();
    IndentThreeLines(memo);
}

TEST(Undo, TypedTextComesOffAndBackSelected)
{
    TestMemo memo;
    memo.SetText("abcdefgh");
    memo.ClearUndo();
    memo.SetSelStart(4);
    Type(memo, "xyz");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "abcdefgh");
    EXPECT_EQ(memo.SelStart(), 4);
    EXPECT_EQ(memo.SelLength(), 0);
    ASSERT_NE(memo.RedoStack(), nullptr);
    EXPECT_EQ(memo.RedoStack()->StartPos, 5);
    EXPECT_EQ(memo.RedoStack()->EndPos, 4);
    EXPECT_EQ(memo.RedoStack()->Text, "xyz");

    memo.Redo();
    EXPECT_EQ(memo.Text(), "abcdxyzefgh");
    EXPECT_EQ(memo.Selection()->RStart(), 5);
    EXPECT_EQ(memo.Selection()->REnd(), 7);
    ASSERT_NE(memo.UndoStack(), nullptr);
    EXPECT_EQ(memo.UndoStack()->StartPos, 5);
    EXPECT_EQ(memo.UndoStack()->EndPos, 7);
    EXPECT_EQ(memo.UndoStack()->Text, "");
}

TEST(Undo, ADeletedWordComesBackSelected)
{
    TestMemo memo;
    memo.SetText("one two three");
    memo.SetSelStart(4);
    memo.SetSelLength(4);
    memo.Selection()->SetText("");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "one two three");
    EXPECT_EQ(memo.SelStart(), 4);
    EXPECT_EQ(memo.SelLength(), 4);
}

TEST(Undo, ANewEditEmptiesTheRedoList)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.Undo();
    EXPECT_TRUE(memo.CanRedo());
    memo.Selection()->SetText("z");
    EXPECT_FALSE(memo.CanRedo());
}

TEST(Undo, SingleRecordEvents)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.ResetCounts();
    memo.Undo();
    EXPECT_EQ(memo.changes, 2);
    EXPECT_EQ(memo.selectionChanges, 2);
}

TEST(Undo, AGroupComesBackInOneStep)
{
    TestMemo memo;
    StartIndented(memo);
    ASSERT_EQ(memo.Text(), "\taa\r\n\tbb\r\n\tcc\r\ndd");
    memo.ResetCounts();
    memo.Undo();
    EXPECT_EQ(memo.Text(), "aa\r\nbb\r\ncc\r\ndd");
    EXPECT_EQ(memo.changes, 2);
    EXPECT_EQ(memo.selectionChanges, 1);
    EXPECT_FALSE(memo.CanUndo());
    // The caret ends where the TAB of the last line was.
    EXPECT_EQ(memo.Selection()->CaretOffset(), memo.PointToOffset(MakePoint(3, 1)));
    EXPECT_EQ(memo.SelLength(), 0);

    memo.ResetCounts();
    memo.Redo();
    EXPECT_EQ(memo.Text(), "\taa\r\n\tbb\r\n\tcc\r\ndd");
    EXPECT_EQ(memo.changes, 2);
    EXPECT_EQ(memo.selectionChanges, 1);
    EXPECT_EQ(memo.Selection()->CaretOffset(), memo.PointToOffset(MakePoint(3, 2)));
    // The group went back as a group: a mark, three records, a mark.
    EXPECT_EQ(memo.UndoDepth(), 5);
    memo.Undo();
    EXPECT_EQ(memo.Text(), "aa\r\nbb\r\ncc\r\ndd");
    EXPECT_FALSE(memo.EventsSuppressed());
    EXPECT_FALSE(memo.ReplayingUndo());
}

TEST(Undo, AGroupWithoutItsClosingMarkStops)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.ClearUndo();
    memo.Replace(1, 0, "x");
    memo.PushUndo(memo.NewUndoMark());
    memo.Replace(3, 2, "y");
    memo.Replace(5, 4, "z");
    ASSERT_EQ(memo.Text(), "xaybzc");
    // The two records after the mark come off one by one; then the mark opens a group that
    // runs the list empty without meeting a closing mark.
    memo.Undo();
    memo.Undo();
    ASSERT_EQ(memo.Text(), "xabc");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "abc");
    EXPECT_FALSE(memo.CanUndo());
    EXPECT_FALSE(memo.EventsSuppressed());
    EXPECT_FALSE(memo.ReplayingUndo());
    EXPECT_EQ(memo.VisibleRange()->UpdateCounter(), 0);
    // What went onto the redo list is a whole group, so it comes back in one step.
    memo.Redo();
    EXPECT_EQ(memo.Text(), "xabc");
    memo.Redo();
    memo.Redo();
    EXPECT_EQ(memo.Text(), "xaybzc");
    EXPECT_FALSE(memo.CanRedo());
}

TEST(Undo, MessagesChooseTheList)
{
    TestMemo memo;
    memo.SetText("abc");
    EXPECT_EQ(memo.Perform(EM_CANUNDO, 2, 0), 1);
    EXPECT_EQ(memo.Perform(EM_CANUNDO, 1, 0), 0);
    memo.Perform(EM_UNDO, 5, 0);
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(memo.Perform(EM_CANUNDO, 1, 0), 1);
    memo.Perform(EM_UNDO, 1, 0);
    EXPECT_EQ(memo.Text(), "abc");
}

TEST(Undo, EmptyListsDoNothing)
{
    TestMemo memo;
    memo.ResetCounts();
    memo.Undo();
    memo.Redo();
    EXPECT_EQ(memo.changes, 0);
    EXPECT_EQ(memo.selectionChanges, 0);
}

TEST(Undo, ClearingTheHistory)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.ResetCounts();
    memo.ClearRedo();
    EXPECT_EQ(memo.changes, 0);
    memo.ClearUndo();
    EXPECT_EQ(memo.changes, 1);
    memo.ClearUndo();
    EXPECT_EQ(memo.changes, 2);

    memo.SetText("def");
    memo.ResetCounts();
    memo.SetAllowUndo(false);
    EXPECT_EQ(memo.changes, 1);
    memo.SetAllowUndo(false);
    EXPECT_EQ(memo.changes, 2);
    EXPECT_FALSE(memo.CanUndo());
    EXPECT_FALSE(memo.CanRedo());
}

TEST(Undo, ReplayNeverStripsTrailingBlanks)
{
    TestMemo memo;
    memo.SetText("a  \r\nb");
    memo.SetRemoveTrailingSpaces(true);
    ASSERT_EQ(memo.Text(), "a\r\nb");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "a  \r\nb");
    memo.Redo();
    EXPECT_EQ(memo.Text(), "a\r\nb");
}

TEST(Undo, AThrowingHandlerInsideAGroupLeavesNothingSet)
{
    TestMemo memo;
    StartIndented(memo);
    int calls = 0;
    memo.onTextReplaced = [&](int, int, int) {
        if (++calls == 2)
            throw std::runtime_error("hook");
    };
    EXPECT_THROW(memo.Undo(), std::runtime_error);
    EXPECT_FALSE(memo.ReplayingUndo());
    EXPECT_FALSE(memo.EventsSuppressed());
    EXPECT_EQ(memo.VisibleRange()->UpdateCounter(), 0);
    EXPECT_EQ(memo.Selection()->UpdateCounter(), 0);
    memo.onTextReplaced = nullptr;
    memo.ResetCounts();
    memo.Selection()->SetText("q");
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.selectionChanges, 1);
}

// The last change of the selection in a group's undo is the caret placed as the group
// closes, after its records were put back; a handler that throws there still leaves the
// change events speaking.
TEST(Undo, AThrowingHandlerAsTheGroupClosesLeavesTheEventsSpeaking)
{
    int calls = 0;
    {
        TestMemo dry;
        StartIndented(dry);
        dry.Selection()->OnChange = [&](TObject*) { ++calls; };
        dry.Undo();
        ASSERT_EQ(dry.Text(), "aa\r\nbb\r\ncc\r\ndd");
    }
    TestMemo memo;
    StartIndented(memo);
    int seen = 0;
    memo.Selection()->OnChange = [&](TObject*) {
        if (++seen == calls)
            throw std::runtime_error("handler");
    };
    EXPECT_THROW(memo.Undo(), std::runtime_error);
    EXPECT_EQ(memo.Text(), "aa\r\nbb\r\ncc\r\ndd");
    EXPECT_FALSE(memo.EventsSuppressed());
    EXPECT_FALSE(memo.ReplayingUndo());
    memo.Selection()->OnChange = nullptr;
    memo.ResetCounts();
    memo.Selection()->SetText("q");
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.selectionChanges, 1);
}

TEST(Undo, AGroupCutShortByAnExceptionStaysWholeOnBothLists)
{
    TestMemo memo;
    StartIndented(memo);
    const std::string indented = memo.Text();
    bool fail = true;
    memo.onTextReplaced = [&](int, int, int) {
        if (fail) {
            fail = false;
            throw std::runtime_error("hook");
        }
    };
    // The first record of the group is put back before the hook throws.
    EXPECT_THROW(memo.Undo(), std::runtime_error);
    EXPECT_EQ(memo.Text(), "\taa\r\n\tbb\r\ncc\r\ndd");

    // What is left comes back as one group, and everything can be redone.
    memo.Undo();
    EXPECT_EQ(memo.Text(), "aa\r\nbb\r\ncc\r\ndd");
    EXPECT_FALSE(memo.CanUndo());
    memo.Redo();
    memo.Redo();
    EXPECT_EQ(memo.Text(), indented);
    EXPECT_FALSE(memo.CanRedo());
    // And undone again in one step per group.
    memo.Undo();
    memo.Undo();
    EXPECT_EQ(memo.Text(), "aa\r\nbb\r\ncc\r\ndd");
}

} // namespace
