/*
 * Checks the memo component's defaults, the clamping of its properties and selection, and its
 * handling of the window text messages sent through Perform. TestMemo counts change and selection
 * events in changes and selectionChanges, and the tests zero these with ResetCounts before the
 * step they measure. Ranges() holds the viewport first and the selection second, and positions are
 * read through Selection() and VisibleRange().
 */
#include "tests/editor/KeySelection.h"
#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

TEST(Memo, ANewMemo)
{
    TestMemo memo;
    EXPECT_EQ(memo.Text(), "");
    // An empty text counts as one line here, though Lines()->Count() is 0 for the same text.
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
    // Zero and negative sizes both become 1.
    for (int value : {0, -3}) {
        TestMemo memo;
        memo.SetTabSize(value);
        EXPECT_EQ(memo.TabSize(), 1);
    }
}

TEST(Memo, ControlDefaults)
{
    TestMemo memo;
    // Construction creates no window, so the values below are the stored defaults.
    EXPECT_FALSE(memo.HandleAllocated());
    EXPECT_EQ(memo.ScrollBars(), TScrollStyle::ssBoth);
    EXPECT_EQ(memo.BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_FALSE(memo.Bitmapped());
    EXPECT_FALSE(memo.AlwaysShowCaret());
    EXPECT_FALSE(memo.DragDropEditing());
    EXPECT_TRUE(memo.TabStop());
    EXPECT_FALSE(memo.ParentColor());
    EXPECT_EQ(memo.Color(), clWindow);
    EXPECT_EQ(memo.Font().Name(), "Courier New");
    EXPECT_EQ(memo.Font().Size(), 10);
    EXPECT_EQ(memo.Width(), 129);
    EXPECT_EQ(memo.Height(), 129);
    EXPECT_EQ(memo.MinWidth(), 64);
    EXPECT_EQ(memo.MinHeight(), 64);
    // Nothing of the window is measured before it exists.
    EXPECT_EQ(memo.CharWidth(), 0);
    EXPECT_EQ(memo.LineHeight(), 0);
    // Construction fires neither a change nor a selection event.
    EXPECT_EQ(memo.changes, 0);
    EXPECT_EQ(memo.selectionChanges, 0);
}

TEST(Memo, WindowStylesAreStoredWithoutAWindow)
{
    TestMemo memo;
    memo.SetScrollBars(TScrollStyle::ssVertical);
    memo.SetBorderStyle(TBorderStyle::bsNone);
    EXPECT_EQ(memo.ScrollBars(), TScrollStyle::ssVertical);
    EXPECT_EQ(memo.BorderStyle(), TBorderStyle::bsNone);
    // Setting these styles does not create the window.
    EXPECT_FALSE(memo.HandleAllocated());
}

TEST(Memo, SelStartAndSelLength)
{
    const struct {
        int selStart, selLength;
        int expectedStart, expectedLength;
    } cases[] = {
        {10, 0, 3, 0},  // the caret clamps to the end of the text
        {1, 10, 1, 2},  // the length clamps to the text
        {1, -4, 1, 0},  // a negative length gives an empty selection
        {0, 3, 0, 3},   // SelStart first, then SelLength: L characters from V + 1
        {-5, 1, 0, 1},
    };
    // Each case sets SelStart before SelLength on the three-character text abc, because the length
    // counts from wherever the caret ended up: 10 lands the caret at 3, after which nothing is
    // left to select.
    for (const auto& c : cases) {
        TestMemo memo;
        memo.SetText("abc");
        memo.SetSelStart(c.selStart);
        memo.SetSelLength(c.selLength);
        EXPECT_EQ(memo.SelStart(), c.expectedStart) << c.selStart << " " << c.selLength;
        EXPECT_EQ(memo.SelLength(), c.expectedLength) << c.selStart << " " << c.selLength;
    }
}

// Arguments at the ends of the integer range are clamped like any other out-of-range one:
// the selection lands inside the text and the view on it (no sum may overflow).
TEST(Memo, ExtremeArgumentsAreClamped)
{
    const struct {
        const char* what;
        std::function<void(TestMemo&)> act;
        int start, end;
    } rows[] = {
        {"SelStart INT_MAX", [](TestMemo& m) { m.SetSelStart(INT_MAX); }, 9, 8},
        {"SelStart INT_MIN", [](TestMemo& m) { m.SetSelStart(INT_MIN); }, 1, 0},
        {"SetCaret INT_MIN", [](TestMemo& m) { m.Selection()->SetCaret(INT_MIN); }, 1, 0},
        {"SetCaret INT_MAX", [](TestMemo& m) { m.Selection()->SetCaret(INT_MAX); }, 9, 8},
        {"ExtendTo INT_MIN and INT_MAX",
         [](TestMemo& m) {
             // Extending to INT_MIN and then to INT_MAX leaves the start at 2 and stretches the
             // end to the last character, 8.
             m.Selection()->ExtendTo(INT_MIN);
             m.Selection()->ExtendTo(INT_MAX);
         },
         2, 8},
        {"TabSize INT_MAX, End", [](TestMemo& m) { m.SetTabSize(INT_MAX); Key(m, VK_END); }, 4, 3},
        {"TabSize INT_MAX, Down, End, Up",
         [](TestMemo& m) {
             m.SetTabSize(INT_MAX);
             Key(m, VK_DOWN);
             Key(m, VK_END);
             Key(m, VK_UP);
         },
         2, 1},  // the column lies in the cells of line 1's TAB
        {"ScrollIntoView INT_MIN", [](TestMemo& m) { m.Selection()->ScrollIntoView(INT_MIN); }, 2, 1},
        {"ScrollIntoView INT_MAX", [](TestMemo& m) { m.Selection()->ScrollIntoView(INT_MAX); }, 2, 1},
    };
    // The viewport is 3 by 4, the text is a TAB b, CR LF, c TAB d, eight characters in all, and
    // the caret starts after the a.
    for (const auto& row : rows) {
        TestMemo memo;
        memo.SetView(3, 4);
        memo.SetText("a\tb\r\nc\td");
        memo.SetSelStart(1);
        row.act(memo);
        // RStart is SelStart plus one, and an empty selection has REnd one below RStart, so 9 and
        // 8 mean the caret after the eighth character.
        EXPECT_EQ(memo.Selection()->RStart(), row.start) << row.what;
        EXPECT_EQ(memo.Selection()->REnd(), row.end) << row.what;
        // The top row and the left column stay at 1 or more whatever the argument.
        EXPECT_GE(memo.VisibleRange()->TopRow(), 1) << row.what;
        EXPECT_GE(memo.VisibleRange()->LeftCol(), 1) << row.what;
    }
}

class TextMessages : public ::testing::Test {
protected:
    // Sends WM_GETTEXT with the buffer size as wParam and the buffer address as lParam; the result
    // is the number of characters copied, not counting the NUL.
    std::intptr_t GetText(std::size_t size, char* buffer)
    {
        return memo.Perform(WM_GETTEXT, size, reinterpret_cast<std::intptr_t>(buffer));
    }

    TestMemo memo;
};

TEST_F(TextMessages, SetTextReplacesTheWholeTextAsOneEdit)
{
    memo.SetText("old");
    memo.ResetCounts();
    const int depth = memo.UndoDepth();
    const char text[] = "one\ntwo";
    // WM_SETTEXT returns 1, turns LF into CR LF, and counts as one change and one undo record.
    EXPECT_EQ(memo.Perform(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(text)), 1);
    EXPECT_EQ(memo.Text(), "one\r\ntwo");
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.UndoDepth(), depth + 1);
    // CR LF counts as two characters: one, CR LF, two makes 8.
    EXPECT_EQ(memo.Perform(WM_GETTEXTLENGTH, 0, 0), 8);
}

TEST_F(TextMessages, SetTextWithoutAStringEmptiesTheText)
{
    memo.SetText("old");
    memo.ResetCounts();
    // A null lParam empties the text and still returns 1 and one change.
    EXPECT_EQ(memo.Perform(WM_SETTEXT, 0, 0), 1);
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(memo.changes, 1);
}

TEST_F(TextMessages, GetTextCopiesWhatFitsAndEndsWithANul)
{
    const struct {
        std::string text;
        std::size_t size;
        std::string expected;
    } cases[] = {
        {"abcdef", 4, "abc"},
        {"abcdef", 7, "abcdef"},
        {"abcdef", 100, "abcdef"},
        {"abcdef", 1, ""},
        {std::string("ab\0def", 6), 10, "ab"},  // a C string ends at the first NUL
    };
    // Filling the buffer with # shows exactly where the NUL went and that nothing after it was
    // written; size 4 copies three characters plus the NUL.
    for (const auto& c : cases) {
        memo.SetText(c.text);
        char buffer[128];
        std::memset(buffer, '#', sizeof buffer);
        const std::intptr_t copied = GetText(c.size, buffer);
        EXPECT_EQ(copied, static_cast<std::intptr_t>(c.expected.size())) << c.size;
        EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected) << c.size;
        EXPECT_EQ(buffer[c.expected.size()], '\0') << c.size;
        EXPECT_EQ(buffer[c.expected.size() + 1], '#') << c.size;
    }
}

TEST_F(TextMessages, GetTextWithoutRoomWritesNothing)
{
    memo.SetText("abcdef");
    char buffer[4] = {'#', '#', '#', '#'};
    // A size of 0 returns 0 and leaves even the first byte as it was.
    EXPECT_EQ(GetText(0, buffer), 0);
    EXPECT_EQ(buffer[0], '#');
    // No buffer at all, whatever size is claimed.
    EXPECT_EQ(GetText(10, nullptr), 0);
}

TEST_F(TextMessages, GetTextLengthCountsNulCharacters)
{
    memo.SetText(std::string("ab\0de", 5));
    // Unlike WM_GETTEXT, the length counts the text past an embedded NUL.
    EXPECT_EQ(memo.Perform(WM_GETTEXTLENGTH, 0, 0), 5);
}

TEST(Memo, SetTextIsOneRecordAndOneChange)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.ResetCounts();
    memo.SetText("xyz\n");
    EXPECT_EQ(memo.Text(), "xyz\r\n");
    EXPECT_EQ(memo.changes, 1);
    // Depth 2 is one record for each SetText.
    EXPECT_EQ(memo.UndoDepth(), 2);
    memo.Clear();
    EXPECT_EQ(memo.Text(), "");
}

TEST(Memo, FreeingTheMemoTellsNothing)
{
    int events = 0;
    // A plain TMemoComponent, without TestMemo's counters, so only the handlers below can report
    // events.
    auto memo = std::make_unique<TMemoComponent>();
    memo->SetText("abc");
    // A cursor registered in the memo's ranges and moved; the test never frees it and leaves it to
    // the memo.
    auto* cursor = new TMCRange(memo->Ranges());
    cursor->SetRStart(2);
    // Handlers are attached only after the edits, so the count measures nothing but the
    // destruction.
    memo->OnChange = [&](TObject*) { ++events; };
    memo->OnSelectionChange = [&](TObject*) { ++events; };
    // Destroying the memo, and with it the cursor, must fire neither handler.
    memo.reset();
    EXPECT_EQ(events, 0);
}

} // namespace
