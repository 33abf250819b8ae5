#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Memo, ANewMemo)
{
    TestMemo memo;
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(memo.LineCount(), 1);
    EXPECT_EQ(memo.SelStart(), 0);
    EXPECT_EQ(memo.SelLength(), 0);
    EXPECT_EQ(memo.TabSize(), 2);
    EXPECT_EQ(memo.LeftMargin(), 2);
    EXPECT_EQ(memo.TopMargin(), 0);
    EXPECT_TRUE(memo.AllowUndo());
    EXPECT_FALSE(memo.ReadOnly());
    EXPECT_FALSE(memo.CanUndo());
    EXPECT_FALSE(memo.RemoveTrailingSpaces());
    // The viewport is the first range of the container, the selection the second.
    ASSERT_EQ(memo.Ranges()->Count(), 2);
    EXPECT_EQ(memo.Ranges()->GetItem(0), memo.VisibleRange());
    EXPECT_EQ(memo.Ranges()->GetItem(1), memo.Selection());
}

TEST(Memo, TabSizeIsAtLeastOne)
{
    for (int value : {0, -3}) {
        TestMemo memo;
        memo.SetTabSize(value);
        EXPECT_EQ(memo.TabSize(), 1);
    }
}

TEST(Memo, SelectionProperties)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.SetSelStart(10);
    EXPECT_EQ(memo.SelStart(), 3);
    EXPECT_EQ(memo.SelLength(), 0);
    memo.SetSelStart(1);
    memo.SetSelLength(10);
    EXPECT_EQ(memo.SelLength(), 2);
    memo.SetSelLength(-4);
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST(Memo, SetTextIsOneRecordAndOneChange)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.ResetCounts();
    memo.SetText("xyz\n");
    EXPECT_EQ(memo.Text(), "xyz\r\n");
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.UndoDepth(), 2);
    memo.Clear();
    EXPECT_EQ(memo.Text(), "");
}

TEST(Memo, FreeingTheMemoTellsNothing)
{
    int events = 0;
    auto memo = std::make_unique<TMemoComponent>();
    memo->SetText("abc");
    auto* cursor = new TMCRange(memo->Ranges());
    cursor->SetRStart(2);
    memo->OnChange = [&](TObject*) { ++events; };
    memo->OnSelectionChange = [&](TObject*) { ++events; };
    memo.reset();
    EXPECT_EQ(events, 0);
}

} // namespace
