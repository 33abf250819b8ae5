/*
 * Exercises TestMemo's Replace and the features that ride on it: undo records and how consecutive
 * edits merge, storing every line break as CRLF, never splitting a break, stripping trailing
 * blanks, keeping the top row and the widest-line width current, the order of the replace hooks,
 * recovery when a hook or handler throws, and how registered ranges move or free themselves. The
 * Records helper flattens the undo stack into comparable rows, newest first. Type feeds keys
 * through the selection one at a time, and Backspace deletes the character before the caret.
 */
#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One undo record: the span the new text occupies and the text it replaced. A group mark shows as
// -1, -1 with no text.
struct Record {
    int start;
    int end;
    std::string text;
    friend bool operator==(const Record&, const Record&) = default;
};

std::vector<Record> Records(const TUndoOperation* rec)
{
    std::vector<Record> out;
    // Follows Next from the top of the stack, so the newest record comes first.
    for (; rec; rec = rec->Next)
        out.push_back({rec->StartPos, rec->EndPos, rec->Text});
    return out;
}

void Type(TestMemo& memo, const std::string& keys)
{
    for (char c : keys)
        memo.Selection()->SetText(std::string(1, c));
}

void Backspace(TestMemo& memo)
{
    const int caret = memo.Selection()->CaretOffset();
    // CaretOffset names the offset just after the caret, so caret - 1 .. caret - 1 is the one
    // character before it.
    memo.Replace(caret - 1, caret - 1, "");
}

TEST(Replace, TypingRunIsOneRecord)
{
    TestMemo memo;
    memo.SetText("0123456789abcdefghijklmnop");
    memo.ClearUndo();
    // SetSelStart counts the characters before the caret, so 4 puts the caret after "0123" and the
    // typed text starts at offset 5.
    memo.SetSelStart(4);
    Type(memo, "xyz");
    EXPECT_EQ(memo.Text(), "0123xyz456789abcdefghijklmnop");
    // Three typed keys merge into one record covering 5..7 that replaced nothing.
    EXPECT_EQ(Records(memo.UndoStack()), (std::vector<Record>{{5, 7, ""}}));

    // A paste at the end of the run extends it; typing elsewhere starts a new record.
    memo.Selection()->SetText("PQR");
    EXPECT_EQ(Records(memo.UndoStack()), (std::vector<Record>{{5, 10, ""}}));
    memo.SetSelStart(19);
    Type(memo, "k");
    // "k" at 20 does not touch the run at 5..10, so it opens a new record on top.
    EXPECT_EQ(Records(memo.UndoStack()), (std::vector<Record>{{20, 20, ""}, {5, 10, ""}}));
}

TEST(Replace, ReplacingASelectionNeverMerges)
{
    TestMemo memo;
    memo.SetText("abcdef");
    memo.ClearUndo();
    memo.SetSelStart(1);
    Type(memo, "x");
    memo.SetSelStart(2);
    memo.SetSelLength(2);
    memo.Selection()->SetText("Y");
    EXPECT_EQ(memo.Text(), "axYdef");
    // Replacing "bc" gives its own record, {3, 3, "bc"}, even though it directly follows the typed
    // "x" at 2.
    EXPECT_EQ(Records(memo.UndoStack()), (std::vector<Record>{{3, 3, "bc"}, {2, 2, ""}}));
}

TEST(Replace, DeletionRunsMergeInTextOrder)
{
    TestMemo backspaced;
    backspaced.SetText("abcdefghij");
    backspaced.ClearUndo();
    backspaced.SetSelStart(7);
    for (int i = 0; i < 3; ++i)
        Backspace(backspaced);
    EXPECT_EQ(backspaced.Text(), "abcdhij");
    // Backspacing deletes g, f and e in that order, yet the merged record keeps the text in
    // reading order, "efg", as an empty span at 5.
    EXPECT_EQ(Records(backspaced.UndoStack()), (std::vector<Record>{{5, 4, "efg"}}));

    TestMemo deleted;
    deleted.SetText("abcdefghij");
    deleted.ClearUndo();
    for (int i = 0; i < 3; ++i)
        deleted.Replace(5, 5, "");
    EXPECT_EQ(deleted.Text(), "abcdhij");
    EXPECT_EQ(Records(deleted.UndoStack()), (std::vector<Record>{{5, 4, "efg"}}));
}

TEST(Replace, AGroupMarkStopsMerging)
{
    TestMemo memo;
    memo.SetText("abcdef");
    memo.ClearUndo();
    memo.Replace(3, 2, "x");
    memo.PushUndo(memo.NewUndoMark());
    memo.Replace(4, 3, "y");
    memo.PushUndo(memo.NewUndoMark());
    memo.Replace(5, 5, "");
    // Each mark splits the edits, so the inserts at 3 and 4 and the deletion of "c" at 5 stay
    // three records.
    EXPECT_EQ(Records(memo.UndoStack()),
              (std::vector<Record>{{5, 4, "c"}, {-1, -1, ""}, {4, 4, ""}, {-1, -1, ""}, {3, 3, ""}}));
}

TEST(Replace, LineBreaksAreStoredAsCrLf)
{
    const struct {
        std::string inserted;
        std::string stored;
        std::vector<int> starts;
    } rows[] = {
        {"a\rb", "a\r\nb", {1, 4}},
        {"\n", "\r\n", {1, 3}},
        {"\n\r", "\r\n\r\n", {1, 3, 5}},
        {"a\r\n\r\nb", "a\r\n\r\nb", {1, 4, 6}},
        // Texts that pair every LF with a CR, or every CR with an LF, but not both.
        {"\r\r\n", "\r\n\r\n", {1, 3, 5}},
        {"\n\r\n", "\r\n\r\n", {1, 3, 5}},
        {"a\r\nb\r", "a\r\nb\r\n", {1, 4, 7}},
        {"a\r\n\nb\r", "a\r\n\r\nb\r\n", {1, 4, 6, 9}},
        // A CR or LF after a lead byte is still a break; the lead byte stays as it is.
        {"\xB0\r\n\xB0\n", "\xB0\r\n\xB0\r\n", {1, 4, 7}},
        {"\xD6\xD0\r", "\xD6\xD0\r\n", {1, 5}},
    };
    for (const auto& row : rows) {
        TestMemo memo;
        memo.Selection()->SetText(row.inserted);
        EXPECT_EQ(memo.Text(), row.stored) << row.inserted;
        EXPECT_EQ(memo.LineStarts().Items(), row.starts) << row.inserted;
        // TextLength counts the stored bytes, each CRLF counting two.
        EXPECT_EQ(memo.TextLength(), static_cast<int>(row.stored.size()));
    }
}

TEST(Replace, NoEditSplitsALineBreak)
{
    // "ab" CR LF "cd": offset 3 is the CR, 4 the LF.
    const struct {
        int start;
        int end;
        std::string s;
        std::string text;
    } rows[] = {
        {4, 3, "X", "abX\r\ncd"},   // an insertion between CR and LF goes in before the CR
        {4, 4, "", "abcd"},        // deleting the LF takes the whole break
        {3, 3, "", "abcd"},        // deleting the CR takes the whole break
        {2, 3, "Y", "aYcd"},       // a span ending on the CR takes the LF too
        {4, 5, "Z", "abZd"},       // a span starting on the LF takes the CR too
        {3, 4, "", "abcd"},
    };
    for (const auto& row : rows) {
        TestMemo memo;
        memo.SetText("ab\r\ncd");
        memo.Replace(row.start, row.end, row.s);
        EXPECT_EQ(memo.Text(), row.text) << row.start << ".." << row.end;
        const int breaks = static_cast<int>(std::count(row.text.begin(), row.text.end(), '\n'));
        // Every LF left in the text ends one line, so an intact break count shows that no CR or LF
        // was left alone.
        EXPECT_EQ(memo.LineCount(), breaks + 1);
    }
}

TEST(Replace, TheReplacedRangeCoversTheNewText)
{
    TestMemo memo;
    memo.SetText("ab\r\ncd");
    TMCRange range;
    range.SetMemo(&memo);
    // 4..3 is the empty gap between CR and LF. The insertion goes in before the CR, and the range
    // moves to 3..5 to cover "XYZ".
    range.SetRStart(4);
    range.SetREnd(3);
    range.SetText("XYZ");
    EXPECT_EQ(memo.Text(), "abXYZ\r\ncd");
    EXPECT_EQ(range.RStart(), 3);
    EXPECT_EQ(range.REnd(), 5);

    memo.SetSelStart(1);
    memo.SetSelLength(2);
    // The selection "bX" is replaced by "12345". Unlike the range, the selection then collapses to
    // a caret after the new text: 1 + 5 = 6.
    memo.Selection()->SetText("12345");
    EXPECT_EQ(memo.SelStart(), 6);
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST(Replace, TrailingBlanksOfInsertedLinesAreStripped)
{
    TestMemo memo;
    memo.SetRemoveTrailingSpaces(true);
    memo.Selection()->SetText("a\t \r\nb  ");
    // Only blanks before a line break are stripped; those on the last line, with no break after
    // them, stay.
    EXPECT_EQ(memo.Text(), "a\r\nb  ");
}

TEST(Replace, StripTrailingSpaces)
{
    const struct {
        std::string in;
        std::string out;
    } rows[] = {
        {"a \r\nb\t\r\nc  ", "a\r\nb\r\nc  "},
        {"  \r\n", "\r\n"},
        {"no break  ", "no break  "},
        {"x\x01 \r\n", "x\x01\r\n"},
        {"a \n", "a \n"},
    };
    for (const auto& row : rows) {
        std::string s = row.in;
        TMemoComponent::StripTrailingSpaces(s);
        EXPECT_EQ(s, row.out);
    }
}

TEST(Replace, RecordingFollowsAllowUndo)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.Undo();
    ASSERT_TRUE(memo.CanRedo());
    memo.SetAllowUndo(false);
    // Turning undo off drops the redo record at once, and the following edit is not recorded.
    EXPECT_FALSE(memo.CanRedo());
    memo.Replace(1, 1, "x");
    EXPECT_FALSE(memo.CanUndo());
}

TEST(Replace, EmptyByEmptyStillRecordsAndTells)
{
    TestMemo memo;
    memo.SetText("abc");
    memo.Replace(1, 1, "x");
    memo.Undo();
    ASSERT_TRUE(memo.CanRedo());
    memo.ResetCounts();
    // An empty span replaced by nothing still pushes a record, drops the redo record, and raises
    // one change and one selection change.
    memo.Replace(2, 1, "");
    EXPECT_EQ(Records(memo.UndoStack()).front(), (Record{2, 1, ""}));
    EXPECT_FALSE(memo.CanRedo());
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.selectionChanges, 1);
}

// count copies of line joined by CRLF, with no break after the last one.
std::string Lines(int count, const std::string& line = "x")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "\r\n" : "") + line;
    return text;
}

TEST(Replace, TopRowStaysOnTheSameLines)
{
    const struct {
        int top;
        int line;           // where two lines are inserted
        int expectedTop;
    } rows[] = {
        {40, 30, 42},
        {40, 40, 40},   // a change on the top line itself does not move it
        {40, 41, 40},
    };
    for (const auto& row : rows) {
        TestMemo memo;
        memo.SetText(Lines(100));
        memo.VisibleRange()->SetTopRow(row.top);
        ASSERT_EQ(memo.VisibleRange()->TopRow(), row.top);
        // The span runs from a line's first column to column 0 of the same line, so it is empty
        // and the text is inserted at the line start.
        memo.Replace(memo.PointToOffset(MakePoint(row.line, 1)), memo.PointToOffset(MakePoint(row.line, 0)), "a\r\nb\r\n");
        EXPECT_EQ(memo.VisibleRange()->TopRow(), row.expectedTop) << row.line;
    }
}

TEST(Replace, DeletingTheTopLinesPutsTheTopAtTheReplacement)
{
    TestMemo memo;
    memo.SetText(Lines(100));
    memo.VisibleRange()->SetTopRow(50);
    // Lines 31..60 go: the view starts where they were.
    memo.Replace(memo.PointToOffset(MakePoint(30, 2)), memo.PointToOffset(MakePoint(61, 0)), "");
    EXPECT_EQ(memo.VisibleRange()->TopRow(), 30);

    memo.SetText(Lines(10));
    EXPECT_EQ(memo.VisibleRange()->TopRow(), 1);
}

TEST(Replace, MaxLineWidthFollowsTheEdits)
{
    TestMemo memo;
    EXPECT_EQ(memo.MaxLineWidth(), 0);
    memo.SetText("\r\n\r\n");
    EXPECT_EQ(memo.MaxLineWidth(), 0);
    memo.SetText("aaaaaaaaaa\r\nbbb\r\ncc");
    EXPECT_EQ(memo.MaxLineWidth(), 10);

    // From the middle of the widest line through the end of the next: the width stays.
    memo.Replace(6, memo.PointToOffset(MakePoint(3, -2)), "");
    EXPECT_EQ(memo.Text(), "aaaaa\r\ncc");
    EXPECT_EQ(memo.MaxLineWidth(), 10);

    // A replacement that ends on the widest line measures again.
    memo.SetText("aaaaaaaaaa\r\nbbb");
    // This deletion ends on the widest line, so the width is measured again: 10 - 3 = 7.
    memo.Replace(3, 5, "");
    EXPECT_EQ(memo.MaxLineWidth(), 7);

    // A span of TextLength + 1 .. TextLength is the empty spot after the last character, so this
    // appends.
    memo.Replace(memo.TextLength() + 1, memo.TextLength(), "\r\n" + std::string(20, 'z'));
    EXPECT_EQ(memo.MaxLineWidth(), 20);
}

TEST(Replace, MaxLineWidthCountsTabs)
{
    TestMemo memo;
    memo.SetTabSize(4);
    memo.SetText("a\tb\r\nc");
    // A tab runs to the next multiple of the tab size: 'a' fills column 1, the tab ends at 4, and
    // 'b' makes 5. A size of 8 gives 1 + 7 + 1 = 9.
    EXPECT_EQ(memo.MaxLineWidth(), 5);
    memo.SetTabSize(8);
    EXPECT_EQ(memo.MaxLineWidth(), 9);
}

TEST(Replace, HooksSeeTheFinalText)
{
    TestMemo memo;
    memo.SetText("hello world");
    std::vector<std::string> calls;
    memo.onTextReplaced = [&](int pos, int oldLen, int newLen) {
        calls.push_back("replaced " + std::to_string(pos) + " " + std::to_string(oldLen) + " " + std::to_string(newLen) +
                        " " + memo.Text());
    };
    memo.onAfterTextReplaced = [&] { calls.push_back("after"); };
    memo.OnChange = [&](TObject*) { calls.push_back("change"); };
    memo.Replace(7, 11, "a\nb");
    // "world" is 5 characters at 7, and "a\nb" is stored as "a\r\nb", 4 bytes. onTextReplaced
    // already sees the final text; then come the after hook and OnChange.
    EXPECT_EQ(calls, (std::vector<std::string>{"replaced 7 5 4 hello a\r\nb", "after", "change"}));
}

TEST(Replace, AThrowingHookLeavesTheControlWorking)
{
    TestMemo memo;
    memo.SetText("abc");
    bool fail = true;
    memo.onTextReplaced = [&](int, int, int) {
        if (fail)
            throw std::runtime_error("hook");
    };
    // The text is already replaced when the hook throws, and the selection's update and event
    // suppression are both closed.
    EXPECT_THROW(memo.Replace(1, 1, "x"), std::runtime_error);
    EXPECT_EQ(memo.Text(), "xbc");
    EXPECT_EQ(memo.Selection()->UpdateCounter(), 0);
    EXPECT_FALSE(memo.EventsSuppressed());

    fail = false;
    memo.ResetCounts();
    memo.Replace(2, 2, "y");
    EXPECT_EQ(memo.Text(), "xyc");
    // The next replace raises exactly one change and one selection change, so nothing was left
    // half open.
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.selectionChanges, 1);
}

TEST(Replace, TextReplacedSeesEverythingMoved)
{
    TestMemo memo;
    std::string text;
    for (int i = 1; i <= 50; ++i)
        text += "line\r\n";
    memo.SetText(text);
    memo.VisibleRange()->SetTopRow(40);
    memo.SetSelStart(memo.PointToOffset(MakePoint(45, 1)) - 1);
    auto* later = new TMCRange(memo.Ranges());
    later->SetRStart(memo.PointToOffset(MakePoint(30, 1)));
    later->SetREnd(later->RStart() + 3);
    TMCRange replaced;
    replaced.SetMemo(&memo);
    replaced.SetRStart(memo.PointToOffset(MakePoint(10, 1)));
    replaced.SetREnd(replaced.RStart() - 1);

    struct Seen {
        int top, caret, later, replacedStart, replacedEnd;
    } seen{};
    memo.onTextReplaced = [&](int, int, int) {
        seen = {memo.VisibleRange()->TopRow(), memo.SelStart(), later->RStart(), replaced.RStart(), replaced.REnd()};
    };
    const int caret = memo.SelStart();
    const int laterStart = later->RStart();
    const int at = replaced.RStart();
    replaced.SetText("a\r\nb\r\n");
    EXPECT_EQ(seen.top, 42);
    EXPECT_EQ(seen.caret, caret + 6);
    EXPECT_EQ(seen.later, laterStart + 6);
    EXPECT_EQ(seen.replacedStart, at);
    // Everything has moved by the time onTextReplaced runs: the top is 40 + 2, the caret and the
    // later range are 6 further on, and the replaced range covers at..at + 5.
    EXPECT_EQ(seen.replacedEnd, at + 5);
}

TEST(Replace, ScrollBarsAreUpdatedWhenLinesOrTheWidestLineChange)
{
    TestMemo memo;
    memo.SetText("abcdef\r\nxy");
    const struct {
        int start;
        int end;
        const char* s;
        int updates;
    } rows[] = {
        {11, 10, "z", 0},        // inside a short line: nothing the bars show changes
        {1, 0, "\r\n", 1},      // one line more
        {3, 2, "qq", 1},         // the widest line grows
    };
    for (const auto& row : rows) {
        memo.scrollBarUpdates = 0;
        memo.Replace(row.start, row.end, row.s);
        EXPECT_EQ(memo.scrollBarUpdates, row.updates) << row.s << " at " << row.start;
    }
}

TEST(Replace, AThrowingRangeHandlerStillMovesEveryRange)
{
    TestMemo memo;
    memo.SetText("0123456789");
    memo.SetSelStart(10);
    // Registered after the selection, so the walk from the last range meets it first.
    auto* thrower = new TMCRange(memo.Ranges());
    thrower->SetRStart(9);
    thrower->SetREnd(10);
    thrower->OnChange = [](TObject*) { throw std::runtime_error("range"); };
    // The thrower's exception surfaces only after all ranges have moved: the caret goes 10 -> 5
    // and the thrower 9 -> 4.
    EXPECT_THROW(memo.Replace(1, 5, ""), std::runtime_error);
    EXPECT_EQ(memo.Text(), "56789");
    EXPECT_EQ(memo.SelStart(), 5);
    EXPECT_EQ(thrower->RStart(), 4);
    EXPECT_EQ(memo.Selection()->UpdateCounter(), 0);
}

TEST(Replace, ARangeMayFreeItselfWhenTold)
{
    TestMemo memo;
    memo.SetText("0123456789");
    auto* range = new TMCRange(memo.Ranges());
    range->SetRStart(3);
    range->SetREnd(5);
    // 3..5 lies inside the deleted 2..6, so the range changes and its OnChange handler frees it
    // during the walk.
    range->OnChange = [](TObject* sender) { delete static_cast<TMCRange*>(sender); };
    const int count = memo.Ranges()->Count();
    memo.Replace(2, 6, "");
    EXPECT_EQ(memo.Ranges()->Count(), count - 1);
    EXPECT_EQ(memo.Text(), "06789");
}

TEST(Replace, HugeNumbersAreHeldInRange)
{
    TestMemo memo;
    memo.SetText("ab\r\ncd");
    memo.SetSelStart(1);
    memo.SetSelLength(INT_MAX);
    EXPECT_EQ(memo.SelLength(), 5);
    EXPECT_EQ(memo.PointToOffset(MakePoint(memo.LineCount() + 1, INT_MAX - 1)), INT_MAX);
    EXPECT_EQ(memo.PointToOffset(MakePoint(1, INT_MIN)), INT_MIN);
    EXPECT_EQ(memo.CharToDisplayCol(MakePoint(1, INT_MAX)), INT_MAX);
    EXPECT_EQ(memo.LineLength(INT_MAX), -2);
    memo.Lines()->Delete(INT_MAX);
    memo.Lines()->Delete(INT_MIN);
    EXPECT_EQ(memo.Text(), "ab\r\ncd");
    memo.Lines()->SetStrings(INT_MAX, "x");
    memo.Lines()->Insert(INT_MIN, "y");
    EXPECT_EQ(memo.Text(), "y\r\nab\r\ncdx");
}

TEST(Replace, AThrowingChangeHandlerLeavesTheSelectionClosed)
{
    TestMemo memo;
    memo.OnSelectionChange = [](TObject*) { throw std::runtime_error("handler"); };
    EXPECT_THROW(memo.Selection()->SetText("abc"), std::runtime_error);
    EXPECT_EQ(memo.Selection()->UpdateCounter(), 0);
    EXPECT_EQ(memo.Text(), "abc");
    memo.OnSelectionChange = nullptr;
    memo.Selection()->SetText("d");
    EXPECT_EQ(memo.Text(), "abcd");
}

TEST(Replace, RangesFollowTheReplacement)
{
    TestMemo memo;
    memo.SetText("0123456789");
    auto* before = new TMCRange(memo.Ranges());
    before->SetRStart(2);
    before->SetREnd(3);
    auto* across = new TMCRange(memo.Ranges());
    across->SetRStart(2);
    across->SetREnd(8);
    auto* after = new TMCRange(memo.Ranges());
    after->SetRStart(8);
    after->SetREnd(9);
    memo.Replace(5, 6, "abcd");
    EXPECT_EQ(memo.Text(), "0123abcd6789");
    EXPECT_EQ((std::pair{before->RStart(), before->REnd()}), (std::pair{2, 3}));
    EXPECT_EQ((std::pair{across->RStart(), across->REnd()}), (std::pair{2, 10}));
    EXPECT_EQ((std::pair{after->RStart(), after->REnd()}), (std::pair{10, 11}));
}

TEST(Replace, AnOverwrittenRangeMayFreeItself)
{
    TestMemo memo;
    memo.SetText("0123456789");
    std::vector<TMCRange*> inside;
    for (int i = 0; i < 5; ++i) {
        auto* range = new TMCRange(memo.Ranges());
        range->SetRStart(4 + i);
        range->SetREnd(4 + i);
        range->OnOverwrite = [](TObject* sender) { delete static_cast<TMCRange*>(sender); };
        inside.push_back(range);
    }
    auto* kept = new TMCRange(memo.Ranges());
    kept->SetRStart(10);
    kept->SetREnd(10);
    const int count = memo.Ranges()->Count();
    // Deleting 3..9 covers all five one-character ranges at 4..8; each is overwritten and frees
    // itself. kept, at 10, moves back by 7 to 3.
    memo.Replace(3, 9, "");
    EXPECT_EQ(memo.Ranges()->Count(), count - 5);
    EXPECT_EQ(kept->RStart(), 3);
    EXPECT_EQ(memo.Text(), "019");
}

TEST(Replace, RemoveLineTrailingSpaces)
{
    const struct {
        std::string text;
        int line;
        std::string result;
    } rows[] = {
        {"   \r\nx", 1, "\r\nx"},
        {"ab\t\r\nx", 1, "ab\r\nx"},
        {"x\r\nab \t ", 2, "x\r\nab"},
        {"x\r\nab", 5, "x\r\nab"},
        {"a b\r\n", 1, "a b\r\n"},
    };
    for (const auto& row : rows) {
        TestMemo memo;
        memo.SetText(row.text);
        memo.RemoveLineTrailingSpaces(row.line);
        EXPECT_EQ(memo.Text(), row.result);
    }
}

TEST(Replace, RemoveAllTrailingSpacesIsOneChangeAndARecordPerLine)
{
    TestMemo memo;
    memo.SetText("a \r\nb\r\nc\t\t\r\nd ");
    memo.ClearUndo();
    memo.ResetCounts();
    memo.SetRemoveTrailingSpaces(true);
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.selectionChanges, 0);
    // Turning the option on strips every line in one change, with one record for each line that
    // had blanks: a, c and d.
    EXPECT_EQ(memo.UndoDepth(), 3);
    memo.ResetCounts();
    memo.SetRemoveTrailingSpaces(true);
    // A second call finds nothing to strip and raises no change.
    EXPECT_EQ(memo.changes, 0);
}

} // namespace
