/*
 * Exercises the ranges that mark spans of a memo's text: how AdjustForReplace moves stored bounds
 * when text is replaced, how the writers clamp bounds to the text, how points and text are read
 * and written, how a TMCRanges container frees its members, and the
 * BeginUpdate/EndUpdate/CancelUpdate protocol. TLoggedRange appends each protocol hook to a Log
 * vector that the test owns, so the expected hook order can be compared as one list. TPlainRange
 * stores bounds unclamped so that the base class's own rule runs, and TWatchedRange logs, as it is
 * freed, whether its container was being destroyed. The MemoRanges and UpdateProtocol fixtures
 * supply a memo holding "0123456789" or a fresh logged range.
 */
#include "tests/editor/TestMemo.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A range that logs the hooks of the update protocol.
class TLoggedRange : public TMCRange {
public:
    // The log is held by reference, so it must outlive the range. With the default null container
    // no memo edit moves the range; only direct AdjustForReplace calls do.
    explicit TLoggedRange(Log& log, TFastObjectContainer* container = nullptr)
        : TMCRange(container), m_log(log)
    {
    }

    // When set, BeforeChange throws before it logs, so a refused open leaves no entry in the log.
    bool throwInBeforeChange = false;
    // When set, ChangeCancelled logs first and then throws, so the log still shows that the hook
    // ran.
    bool throwInChangeCancelled = false;

protected:
    void BeforeChange() override
    {
        if (throwInBeforeChange)
            throw std::runtime_error("before");
        m_log.push_back("BeforeChange");
    }
    void Changed() override
    {
        m_log.push_back("Changed");
        // Keeps the base behaviour, which the handler tests rely on to raise OnChange from this
        // class.
        TMCRange::Changed();
    }
    void ChangeCancelled() override
    {
        m_log.push_back("ChangeCancelled");
        if (throwInChangeCancelled)
            throw std::runtime_error("cancelled");
    }
    void Overwritten() override
    {
        // Logs before the base call, because the base raises OnOverwrite and that handler may
        // delete this range; after that, m_log must not be touched.
        m_log.push_back("Overwritten");
        TMCRange::Overwritten();
    }

private:
    Log& m_log;
};

// Stores its bounds as written, so the rule runs through the readers and writers of
// TCustomRange's own AdjustForReplace.
class TPlainRange : public TCustomRange {
public:
    TPlainRange() : TCustomRange(nullptr) {}
    void SetRStart(int value) override { m_start = value; }
    void SetREnd(int value) override { m_end = value; }
    int GetRStart() const override { return m_start; }
    int GetREnd() const override { return m_end; }

private:
    // Starts as 1..0, the same empty range at offset 1 that a new TMCRange reports.
    int m_start = 1;
    int m_end = 0;
};

// A range of no container, bounds set unclamped by the lack of a memo.
template <typename Range>
void SetBounds(Range& range, int start, int end)
{
    // Start goes first: writing the start re-clamps the end, so writing the end last keeps it
    // exactly as given.
    range.SetRStart(start);
    range.SetREnd(end);
}

// a..b is the replaced span (b = a - 1 for a pure insertion), and d is the new length minus the
// old. For example, replacing [5..7] by 5 characters gives d = 5 - 3 = 2, and deleting it gives d
// = -3.
struct AdjustCase {
    const char* what;
    int start, end;   // before
    int a, b, d;      // the replacement
    int newStart, newEnd;
    bool overwritten;
};

// Worked rows: "grow: around" 2..8 lies past b = 7, so its end moves by d = 2 to 10. "grow: ends
// at B" 2..7 loses the replaced part and ends at a - 1 = 4. A range wholly inside the span, such
// as "grow: inside" 6..6, collapses to the empty 5..4 and is reported as overwritten. "shrink:
// starts inside" 7..10 has its start pulled to a = 5 and its end moved by -1 to 9.
const AdjustCase adjustCases[] = {
    // Inserting 2 characters at 5.
    {"insert: ends at the point", 3, 5, 5, 4, 2, 3, 7, false},
    {"insert: ends before", 3, 4, 5, 4, 2, 3, 4, false},
    {"insert: starts at the point", 5, 6, 5, 4, 2, 7, 8, false},
    {"insert: empty at the point", 5, 4, 5, 4, 2, 5, 4, false},
    {"insert: empty after", 6, 5, 5, 4, 2, 8, 7, false},
    // Replacing [5..7] by 5 characters.
    {"grow: around", 2, 8, 5, 7, 2, 2, 10, false},
    {"grow: ends at B", 2, 7, 5, 7, 2, 2, 4, false},
    {"grow: starts at A", 5, 10, 5, 7, 2, 5, 12, false},
    {"grow: inside", 6, 6, 5, 7, 2, 5, 4, true},
    {"grow: empty right after", 8, 7, 5, 7, 2, 5, 4, true},
    {"grow: empty further after", 9, 8, 5, 7, 2, 11, 10, false},
    {"grow: after", 8, 9, 5, 7, 2, 10, 11, false},
    {"grow: before", 1, 4, 5, 7, 2, 1, 4, false},
    {"grow: empty before", 3, 2, 5, 7, 2, 3, 2, false},
    {"grow: empty at A", 5, 4, 5, 7, 2, 5, 4, true},
    // Replacing [5..7] by 2 characters.
    {"shrink: empty right after", 8, 7, 5, 7, -1, 7, 6, false},
    {"shrink: starts inside", 7, 10, 5, 7, -1, 5, 9, false},
    // Deleting [5..7].
    {"delete: after", 8, 9, 5, 7, -3, 5, 6, false},
    {"delete: around", 2, 10, 5, 7, -3, 2, 7, false},
    {"delete: empty at A", 5, 4, 5, 7, -3, 5, 4, true},
    {"delete: the span itself", 5, 7, 5, 7, -3, 5, 4, true},
    {"delete: empty inside", 6, 5, 5, 7, -3, 5, 4, true},
    {"delete: empty further after", 10, 9, 5, 7, -3, 7, 6, false},
    {"delete: starts before, ends inside", 3, 6, 5, 7, -3, 3, 4, false},
    // Replacing [5..7] by 3 characters.
    {"same length: empty right after", 8, 7, 5, 7, 0, 8, 7, false},
    {"same length: starts at A, ends after", 5, 8, 5, 7, 0, 5, 8, false},
    // Replacing nothing by nothing.
    {"nothing: empty at the point", 5, 4, 5, 4, 0, 5, 4, false},
    {"nothing: around the point", 3, 7, 5, 4, 0, 3, 7, false},
};

TEST(AdjustForReplace, StoredRangeFollowsTheRule)
{
    for (const AdjustCase& c : adjustCases) {
        Log log;
        TLoggedRange range(log);
        SetBounds(range, c.start, c.end);
        ASSERT_EQ(range.RStart(), c.start) << c.what;
        ASSERT_EQ(range.REnd(), c.end) << c.what;
        // SetBounds itself runs two change cycles; clearing the log leaves only the cycle that
        // AdjustForReplace opens.
        log.clear();
        range.AdjustForReplace(c.a, c.b, c.d);
        EXPECT_EQ(range.RStart(), c.newStart) << c.what;
        EXPECT_EQ(range.REnd(), c.newEnd) << c.what;
        // One change cycle, and Overwritten only after it closed.
        Log expected = {"BeforeChange", "Changed"};
        if (c.overwritten)
            expected.push_back("Overwritten");
        EXPECT_EQ(log, expected) << c.what;
    }
}

// Runs the same table through the base class's rule, where bounds are read and written only
// through the virtual getters and setters, and counts OnOverwrite calls instead of logging hooks.
TEST(AdjustForReplace, ReadersAndWritersFormGivesTheSame)
{
    for (const AdjustCase& c : adjustCases) {
        TPlainRange range;
        SetBounds(range, c.start, c.end);
        int overwritten = 0;
        range.OnOverwrite = [&overwritten](TObject*) { ++overwritten; };
        range.AdjustForReplace(c.a, c.b, c.d);
        EXPECT_EQ(range.RStart(), c.newStart) << c.what;
        EXPECT_EQ(range.REnd(), c.newEnd) << c.what;
        // Each overwritten case raises OnOverwrite exactly once, and no other case raises it.
        EXPECT_EQ(overwritten, c.overwritten ? 1 : 0) << c.what;
    }
}

// 6..6 lies inside the grown span [5..7], as in "grow: inside", so Overwritten fires. The handler
// then deletes the range while AdjustForReplace is still on its stack.
TEST(AdjustForReplace, OverwriteHandlerMayFreeItsRange)
{
    Log log;
    auto* range = new TLoggedRange(log);
    SetBounds(*range, 6, 6);
    range->OnOverwrite = [](TObject* sender) { delete static_cast<TCustomRange*>(sender); };
    range->AdjustForReplace(5, 7, 2);
    // Reaching here without a sanitizer report is the point; the range is gone.
    EXPECT_EQ(log.back(), "Overwritten");
}

class MemoRanges : public ::testing::Test {
protected:
    void SetUp() override { memo.SetText("0123456789"); }

    // A range registered in the memo's container, so that edits move it.
    TMCRange* Registered(int start, int end)
    {
        // No delete follows: the memo frees the ranges registered in its container when it is
        // destroyed, as MemoFreesItsRegisteredRanges shows.
        auto* range = new TMCRange(memo.Ranges());
        range->SetRStart(start);
        range->SetREnd(end);
        return range;
    }

    TestMemo memo;
};

TEST_F(MemoRanges, NewRangeIsEmptyAtOne)
{
    TMCRange range;
    EXPECT_EQ(range.RStart(), 1);
    EXPECT_EQ(range.REnd(), 0);
    EXPECT_EQ(range.RLength(), 0);
    EXPECT_EQ(range.Memo(), nullptr);
    EXPECT_EQ(range.Container(), nullptr);

    // A range made in the memo's container takes the memo.
    TMCRange* registered = Registered(1, 0);
    EXPECT_EQ(registered->Memo(), &memo);
    EXPECT_EQ(registered->Container(), memo.Ranges());
}

// The writers keep 1 <= start <= TextLength + 1 and start - 1 <= end <= TextLength. With the
// 10-character text, a start of 15 is held at 11, and the end is then pulled to 10. A start of 8
// over 3..5 pushes the end to 7, so the range becomes empty. A length of -3 from start 5 gives the
// end 4.
TEST_F(MemoRanges, WritersClampToTheText)
{
    const struct {
        const char* what;
        int start, end;             // set first, start then end
        char field;                 // 's', 'e' or 'l': the write under test
        int value;
        int newStart, newEnd;
    } cases[] = {
        {"start below 1", 3, 5, 's', 0, 1, 5},
        {"start past the end", 3, 5, 's', 15, 11, 10},
        {"start past the range's end", 3, 5, 's', 8, 8, 7},
        {"start moved back lengthens", 5, 7, 's', 2, 2, 7},
        {"end past the text", 3, 5, 'e', 20, 3, 10},
        {"end before the start", 5, 7, 'e', 1, 5, 4},
        {"negative length", 5, 7, 'l', -3, 5, 4},
        {"length past the text", 5, 7, 'l', 30, 5, 10},
    };
    for (const auto& c : cases) {
        TMCRange range;
        range.SetMemo(&memo);
        SetBounds(range, c.start, c.end);
        if (c.field == 's')
            range.SetRStart(c.value);
        else if (c.field == 'e')
            range.SetREnd(c.value);
        else
            range.SetRLength(c.value);
        EXPECT_EQ(range.RStart(), c.newStart) << c.what;
        EXPECT_EQ(range.REnd(), c.newEnd) << c.what;
        EXPECT_GE(range.RLength(), 0) << c.what;
    }
}

// Without a memo there is no upper bound. The start is held at 1, and an end of -4 comes back as
// 0. Point and text writers leave the bounds as they were.
TEST_F(MemoRanges, WithoutMemoOnlyTheLowerBoundsHold)
{
    TMCRange range;
    SetBounds(range, 0, 100);
    EXPECT_EQ(range.RStart(), 1);
    EXPECT_EQ(range.REnd(), 100);
    range.SetREnd(-4);
    EXPECT_EQ(range.REnd(), 0);

    EXPECT_EQ(range.StartPoint(), MakePoint(1, 1));
    EXPECT_EQ(range.EndPoint(), MakePoint(1, 0));
    EXPECT_EQ(range.GetText(), "");
    range.SetStartPoint(MakePoint(3, 3));
    EXPECT_EQ(range.RStart(), 1);
    range.SetText("lost");
    range.DeleteText();
    EXPECT_EQ(range.RStart(), 1);
}

TEST_F(MemoRanges, PointsAndText)
{
    memo.SetText("ab\r\ncdef");
    TMCRange range;
    range.SetMemo(&memo);
    range.SetStartPoint(MakePoint(2, 2));
    range.SetEndPoint(MakePoint(2, 3));
    EXPECT_EQ(range.RStart(), 6);
    EXPECT_EQ(range.REnd(), 7);
    EXPECT_EQ(range.GetText(), "de");
    EXPECT_EQ(range.StartPoint(), MakePoint(2, 2));
    EXPECT_EQ(range.EndPoint(), MakePoint(2, 3));

    // An empty range's end point is the character before it: here the LF.
    range.SetRStart(5);
    range.SetREnd(4);
    EXPECT_EQ(range.EndPoint(), MakePoint(1, 4));

    // Line 1 without its line break: (1, 1) to (2, -2).
    range.SetStartPoint(MakePoint(1, 1));
    // A column counts from the line start even when it is zero or negative: (2, -2) is 5 - 2 - 1 =
    // 2, the 'b', so the range ends before the CR.
    range.SetEndPoint(MakePoint(2, -2));
    EXPECT_EQ(range.GetText(), "ab");
}

TEST_F(MemoRanges, TextOfARangeLeftBehindByAShorterText)
{
    TMCRange range;
    range.SetMemo(&memo);
    SetBounds(range, 4, 9);
    // The range is in no container, so the edit does not move it.
    memo.SetText("abcdef");
    // Bounds 4..9 stay as they were, and reading the text clips them to the shorter text: "abcdef"
    // yields offsets 4..6, while "ab" yields nothing.
    EXPECT_EQ(range.GetText(), "def");
    memo.SetText("ab");
    EXPECT_EQ(range.GetText(), "");
}

TEST_F(MemoRanges, WholeTextRange)
{
    TWholeTextRange noMemo;
    EXPECT_EQ(noMemo.RStart(), 1);
    EXPECT_EQ(noMemo.REnd(), 0);

    TWholeTextRange* whole = memo.WholeTextRange();
    EXPECT_EQ(whole->RStart(), 1);
    EXPECT_EQ(whole->REnd(), 10);
    // Each writer is ignored: the whole-text range always spans 1..TextLength, and becomes 1..0
    // once the text is empty.
    whole->SetRStart(4);
    whole->SetRLength(2);
    whole->SetEndPoint(MakePoint(1, 3));
    EXPECT_EQ(whole->RStart(), 1);
    EXPECT_EQ(whole->REnd(), 10);
    EXPECT_EQ(whole->GetText(), "0123456789");

    memo.SetText("");
    EXPECT_EQ(whole->RStart(), 1);
    EXPECT_EQ(whole->REnd(), 0);
    EXPECT_EQ(whole->RLength(), 0);
}

TEST_F(MemoRanges, Contains)
{
    TMCRange range;
    range.SetMemo(&memo);
    SetBounds(range, 5, 7);
    // Contains is inclusive at both ends. The empty 5..4 below contains no offset, not even 5.
    for (int p = 0; p <= 12; ++p)
        EXPECT_EQ(range.Contains(p), p >= 5 && p <= 7) << p;
    range.SetREnd(4);
    for (int p = 0; p <= 12; ++p)
        EXPECT_FALSE(range.Contains(p)) << p;
}

TEST_F(MemoRanges, DeleteTextOfAnEmptyRangeReplacesNothing)
{
    const int undoDepth = memo.UndoDepth();
    memo.ResetCounts();
    TMCRange range;
    range.SetMemo(&memo);
    // 5..4 is empty, so DeleteText raises no change and pushes no undo record.
    SetBounds(range, 5, 4);
    range.DeleteText();
    EXPECT_EQ(memo.changes, 0);
    EXPECT_EQ(memo.UndoDepth(), undoDepth);
    EXPECT_EQ(memo.Text(), "0123456789");

    // 5..6 holds "45" (offset 1 is '0'). Deleting it raises exactly one change and leaves the
    // range empty.
    range.SetREnd(6);
    range.DeleteText();
    EXPECT_EQ(memo.Text(), "01236789");
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(range.RLength(), 0);
}

TEST_F(MemoRanges, SetTextCoversTheNewText)
{
    TMCRange range;
    range.SetMemo(&memo);
    SetBounds(range, 3, 4);
    // "23" at 3..4 becomes "abc", and the range widens to 3..5 so that it covers the new text.
    range.SetText("abc");
    EXPECT_EQ(memo.Text(), "01abc456789");
    EXPECT_EQ(range.RStart(), 3);
    EXPECT_EQ(range.REnd(), 5);
    EXPECT_EQ(range.GetText(), "abc");
}

TEST_F(MemoRanges, EditsMoveTheRegisteredRanges)
{
    TMCRange* around = Registered(3, 5);
    TMCRange* before = Registered(3, 4);
    TMCRange* at = Registered(5, 6);
    TMCRange* emptyAt = Registered(5, 4);
    TMCRange* emptyAfter = Registered(6, 5);
    // An insertion of 2 at 5 (a=5, b=4) moves each registered range as the "insert" rows of the
    // table do: a range ending at the point grows, one starting there shifts, and an empty one at
    // the point stays.
    memo.Replace(5, 4, "ab");
    EXPECT_EQ(memo.Text(), "0123ab456789");
    EXPECT_EQ(std::make_pair(around->RStart(), around->REnd()), std::make_pair(3, 7));
    EXPECT_EQ(std::make_pair(before->RStart(), before->REnd()), std::make_pair(3, 4));
    EXPECT_EQ(std::make_pair(at->RStart(), at->REnd()), std::make_pair(7, 8));
    EXPECT_EQ(std::make_pair(emptyAt->RStart(), emptyAt->REnd()), std::make_pair(5, 4));
    EXPECT_EQ(std::make_pair(emptyAfter->RStart(), emptyAfter->REnd()), std::make_pair(8, 7));
}

TEST_F(MemoRanges, RangesFreeingThemselvesDuringAReplacement)
{
    // Ranges inside the replaced span free themselves, as the syntax ranges do; one of
    // them also frees a range that the walk has not reached yet.
    TMCRange* first = Registered(1, 2);
    // doomed (8..8) lies outside the deleted span and is registered before swallowedToo. Its only
    // way out is being deleted from swallowedToo's handler.
    TMCRange* doomed = Registered(8, 8);
    TMCRange* swallowed = Registered(5, 6);
    TMCRange* after = Registered(9, 10);
    TMCRange* swallowedToo = Registered(6, 7);
    int freed = 0;
    auto freeSelf = [&freed](TObject* sender) {
        ++freed;
        delete static_cast<TCustomRange*>(sender);
    };
    swallowed->OnOverwrite = freeSelf;
    swallowedToo->OnOverwrite = [&, doomed](TObject* sender) {
        delete doomed;
        freeSelf(sender);
    };
    const int before = memo.Ranges()->Count();

    // Deleting "456" at 5..7 overwrites both 5..6 and 6..7, whose handlers free them. One handler
    // also frees doomed, so three ranges go in all.
    memo.Replace(5, 7, "");

    EXPECT_EQ(freed, 2);
    EXPECT_EQ(memo.Text(), "01237" "89");
    EXPECT_EQ(memo.Ranges()->Count(), before - 3);
    // Count and ItemList agree, and the loop below finds no null slot, so the freed ranges are no
    // longer in the container.
    EXPECT_EQ(memo.Ranges()->ItemList().Count(), before - 3);
    EXPECT_EQ(std::make_pair(first->RStart(), first->REnd()), std::make_pair(1, 2));
    // after sat at 9..10, past the span, so it moved back by 3.
    EXPECT_EQ(std::make_pair(after->RStart(), after->REnd()), std::make_pair(6, 7));
    for (int i = 0; i < memo.Ranges()->Count(); ++i)
        EXPECT_NE(memo.Ranges()->GetItem(i), nullptr);
}

// Tells whether its container was a whole TMCRanges, going away, when it was freed.
class TWatchedRange : public TMCRange {
public:
    TWatchedRange(TFastObjectContainer* container, Log& log, std::string name)
        : TMCRange(container), m_log(log), m_name(std::move(name))
    {
    }
    ~TWatchedRange() override
    {
        // A dynamic_cast is used because Container() returns a plain TFastObjectContainer, and
        // only a TMCRanges reports Destroying.
        auto* ranges = dynamic_cast<TMCRanges*>(Container());
        m_log.push_back(m_name + (ranges && ranges->Destroying() ? " destroying" : " live"));
        // Runs after logging, so a range freed from here logs after this one.
        if (onDestroy)
            onDestroy();
    }
    std::function<void()> onDestroy;

private:
    Log& m_log;
    std::string m_name;
};

TEST(MCRanges, DestructionFreesTheLastFirstWithDestroyingSet)
{
    Log log;
    {
        TMCRanges ranges(nullptr);
        auto* a = new TWatchedRange(&ranges, log, "a");
        auto* b = new TWatchedRange(&ranges, log, "b");
        new TWatchedRange(&ranges, log, "c");
        // Items keep their creation order, so b sits at index 1.
        EXPECT_EQ(ranges.GetItem(1), b);
        delete b;
        EXPECT_EQ(log, Log{"b live"});
        auto* d = new TWatchedRange(&ranges, log, "d");
        // d takes a with it while the container is being freed.
        d->onDestroy = [a] { delete a; };
        EXPECT_FALSE(ranges.Destroying());
    }
    // Only b, freed before the container, logs " live"; all the rest log " destroying".
    EXPECT_EQ(log, (Log{"b live", "d destroying", "a destroying", "c destroying"}));
}

TEST(MCRanges, MemoFreesItsRegisteredRanges)
{
    Log log;
    {
        TestMemo memo;
        new TWatchedRange(memo.Ranges(), log, "cursor");
        auto* syntax = new TWatchedRange(memo.Ranges(), log, "syntax");
        EXPECT_EQ(syntax->Memo(), &memo);
    }
    // The memo frees its registered ranges from the last to the first: syntax, then cursor.
    EXPECT_EQ(log, (Log{"syntax destroying", "cursor destroying"}));
}

class UpdateProtocol : public ::testing::Test {
protected:
    Log log;
    // The range has no container, so only the test's own calls run the protocol.
    TLoggedRange range{log};
};

TEST_F(UpdateProtocol, NestedUpdatesNotifyOnce)
{
    range.BeginUpdate();
    range.BeginUpdate();
    range.SetRStart(3);
    range.SetREnd(8);
    EXPECT_EQ(range.UpdateCounter(), 2);
    range.EndUpdate();
    // Only the first BeginUpdate calls BeforeChange; the inner EndUpdate notifies nothing.
    EXPECT_EQ(log, Log{"BeforeChange"});
    range.EndUpdate();
    EXPECT_EQ(log, (Log{"BeforeChange", "Changed"}));
    EXPECT_EQ(range.UpdateCounter(), 0);
}

TEST_F(UpdateProtocol, CancelNotifiesCancelledOnly)
{
    range.BeginUpdate();
    // Cancelling closes the cycle with ChangeCancelled instead of Changed.
    range.CancelUpdate();
    EXPECT_EQ(log, (Log{"BeforeChange", "ChangeCancelled"}));
}

TEST_F(UpdateProtocol, EachWriteIsOneCycleEvenWithoutChange)
{
    // SetRStart re-clamps the end through SetREnd, inside its own cycle.
    range.SetRStart(1);
    // The inner SetREnd nests inside SetRStart's cycle, so one write gives one
    // BeforeChange/Changed pair even when the value does not change.
    EXPECT_EQ(log, (Log{"BeforeChange", "Changed"}));
}

TEST_F(UpdateProtocol, UnpairedCloseChangesNothing)
{
    // At a counter of zero, EndUpdate and CancelUpdate do nothing: the counter does not go
    // negative and no hook runs.
    range.EndUpdate();
    range.CancelUpdate();
    EXPECT_EQ(range.UpdateCounter(), 0);
    EXPECT_TRUE(log.empty());
    range.BeginUpdate();
    EXPECT_EQ(log, Log{"BeforeChange"});
    range.EndUpdate();
}

TEST_F(UpdateProtocol, AssignCopiesBoundsInOneCycle)
{
    TMCRange source;
    SetBounds(source, 4, 9);
    range.Assign(&source);
    EXPECT_EQ(range.RStart(), 4);
    EXPECT_EQ(range.REnd(), 9);
    // Both bounds are copied inside a single cycle.
    EXPECT_EQ(log, (Log{"BeforeChange", "Changed"}));

    // Assigning a range to itself keeps its bounds.
    range.Assign(&range);
    EXPECT_EQ(range.RStart(), 4);
    EXPECT_EQ(range.REnd(), 9);

    TPersistent other;
    // A plain TPersistent cannot take a range; Assign throws EConvertError.
    EXPECT_THROW(other.Assign(&range), EConvertError);
}

TEST_F(UpdateProtocol, ThrowingChangeHandlerLeavesNoUpdateOpen)
{
    range.OnChange = [](TObject*) { throw std::runtime_error("handler"); };
    // The value is already written when the handler throws, and the counter is back to zero, so
    // the next write opens a fresh cycle.
    EXPECT_THROW(range.SetRStart(4), std::runtime_error);
    EXPECT_EQ(range.UpdateCounter(), 0);
    EXPECT_EQ(range.RStart(), 4);
    EXPECT_THROW(range.AdjustForReplace(1, 0, 2), std::runtime_error);
    EXPECT_EQ(range.UpdateCounter(), 0);

    range.OnChange = nullptr;
    log.clear();
    range.SetREnd(9);
    EXPECT_EQ(log, (Log{"BeforeChange", "Changed"}));
}

TEST_F(UpdateProtocol, ThrowingBeforeChangeOpensNothing)
{
    range.throwInBeforeChange = true;
    EXPECT_THROW(range.BeginUpdate(), std::runtime_error);
    EXPECT_EQ(range.UpdateCounter(), 0);
    // A throwing BeforeChange leaves no update open, and the write never happens: the start stays
    // 1.
    EXPECT_THROW(range.SetRStart(3), std::runtime_error);
    EXPECT_EQ(range.UpdateCounter(), 0);
    EXPECT_EQ(range.RStart(), 1);
}

TEST_F(UpdateProtocol, GuardAbandonedByAnExceptionClosesQuietly)
{
    auto failInside = [this] {
        // RangeUpdate opens an update in its constructor. Leaving the scope by an exception
        // cancels it, so the nested guards give one BeforeChange and one ChangeCancelled.
        RangeUpdate outer(range);
        RangeUpdate inner(range);
        range.SetRStart(5);
        throw std::runtime_error("inside");
    };
    EXPECT_THROW(failInside(), std::runtime_error);
    EXPECT_EQ(range.UpdateCounter(), 0);
    EXPECT_EQ(log, (Log{"BeforeChange", "ChangeCancelled"}));

    // A hook that throws while the guard closes does not replace the exception in flight.
    range.throwInChangeCancelled = true;
    try {
        // ChangeCancelled throws while the guard unwinds. The guard must keep that exception from
        // leaving its destructor, since a second exception in flight would end the program; the
        // counter still returns to zero.
        RangeUpdate update(range);
        throw std::logic_error("first");
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "first");
    }
    EXPECT_EQ(range.UpdateCounter(), 0);
}

TEST_F(UpdateProtocol, GuardCommitAndCancel)
{
    {
        RangeUpdate update(range);
        range.SetREnd(3);
        // Commit closes with Changed; the guard's destructor then adds nothing to the log.
        update.Commit();
    }
    {
        RangeUpdate update(range);
        update.Cancel();
    }
    EXPECT_EQ(log, (Log{"BeforeChange", "Changed", "BeforeChange", "ChangeCancelled"}));
}

} // namespace
