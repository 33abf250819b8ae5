// The clipboard from the keyboard and through the control's own messages.
#include "platform/widgets/Clipboard.h"
#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr TShiftState None;
constexpr TShiftState Shift(TShiftFlag::ssShift);
constexpr TShiftState Ctrl(TShiftFlag::ssCtrl);
constexpr TShiftState ShiftCtrl = TShiftFlag::ssShift + TShiftFlag::ssCtrl;

const std::string Hello = "hello world";

// "hello world" with "hello" selected and "XY" on the clipboard.
void Start(TestMemo& memo, bool readOnly)
{
    // The view is set without a window, and ClearUndo runs after SetText so that loading the text
    // leaves the undo depth at 0. The selection is offsets 1 to 5, which is "hello". ResetCounts
    // comes last, so the change events fired while loading are not counted.
    memo.SetView(10, 40);
    memo.SetText(Hello);
    memo.ClearUndo();
    memo.Selection()->SetCaret(1);
    memo.Selection()->SetREnd(5);
    memo.SetReadOnly(readOnly);
    Clipboard().SetAsText("XY");
    memo.ResetCounts();
}

// Name comes first because PrintTo and the name lambda of the instantiation both print it. Start
// and End are the expected RStart and REnd. After a paste of "XY" over "hello" they are 3 and 2:
// an empty range whose end is one before its start.
struct ClipboardKeyCase {
    const char* Name;
    friend void PrintTo(const ClipboardKeyCase& c, std::ostream* os) { *os << c.Name; }
    unsigned short Vk;
    TShiftState Shift;
    bool ReadOnly;
    std::string Text;
    std::string Clip;
    // The selection afterwards.
    int Start;
    int End;
};

class ClipboardKeys : public testing::TestWithParam<ClipboardKeyCase> {};

TEST_P(ClipboardKeys, CopyCutAndPaste)
{
    const ClipboardKeyCase& c = GetParam();
    TestMemo memo;
    Start(memo, c.ReadOnly);
    // The key goes in through WM_KEYDOWN with key data built from the case's shift state, so it
    // takes the keyboard path rather than a method call.
    memo.Perform(WM_KEYDOWN, c.Vk, MakeKeyData(c.Shift));
    EXPECT_EQ(memo.Text(), c.Text);
    EXPECT_EQ(Clipboard().AsText(), c.Clip);
    EXPECT_EQ(memo.Selection()->RStart(), c.Start);
    EXPECT_EQ(memo.Selection()->REnd(), c.End);
    // A case is an edit exactly when its expected text differs from Hello. An edit must leave one
    // undo record and one change event, and undoing it must give Hello back.
    const bool edited = c.Text != Hello;
    EXPECT_EQ(memo.UndoDepth(), edited ? 1 : 0);
    EXPECT_EQ(memo.changes, edited ? 1 : 0);
    if (edited) {
        memo.Undo();
        EXPECT_EQ(memo.Text(), Hello);
    }
}

// Read-only blocks cut and paste but not copy. The same letters with Ctrl+Shift, or with no
// modifier, leave the clipboard at "XY".
INSTANTIATE_TEST_SUITE_P(
    Keyboard, ClipboardKeys,
    testing::Values(
        ClipboardKeyCase{"CtrlC", 'C', Ctrl, false, Hello, "hello", 1, 5},
        ClipboardKeyCase{"CtrlInsert", VK_INSERT, Ctrl, false, Hello, "hello", 1, 5},
        ClipboardKeyCase{"CtrlX", 'X', Ctrl, false, " world", "hello", 1, 0},
        ClipboardKeyCase{"ShiftDelete", VK_DELETE, Shift, false, " world", "hello", 1, 0},
        ClipboardKeyCase{"CtrlV", 'V', Ctrl, false, "XY world", "XY", 3, 2},
        ClipboardKeyCase{"ShiftInsert", VK_INSERT, Shift, false, "XY world", "XY", 3, 2},
        ClipboardKeyCase{"CtrlShiftCIsNoCopy", 'C', ShiftCtrl, false, Hello, "XY", 1, 5},
        ClipboardKeyCase{"CtrlShiftVIsNoPaste", 'V', ShiftCtrl, false, Hello, "XY", 1, 5},
        ClipboardKeyCase{"CIsNoCopy", 'C', None, false, Hello, "XY", 1, 5},
        ClipboardKeyCase{"ReadOnlyCtrlC", 'C', Ctrl, true, Hello, "hello", 1, 5},
        ClipboardKeyCase{"ReadOnlyCtrlInsert", VK_INSERT, Ctrl, true, Hello, "hello", 1, 5},
        ClipboardKeyCase{"ReadOnlyCtrlX", 'X', Ctrl, true, Hello, "XY", 1, 5},
        ClipboardKeyCase{"ReadOnlyShiftDelete", VK_DELETE, Shift, true, Hello, "XY", 1, 5},
        ClipboardKeyCase{"ReadOnlyCtrlV", 'V', Ctrl, true, Hello, "XY", 1, 5},
        ClipboardKeyCase{"ReadOnlyShiftInsert", VK_INSERT, Shift, true, Hello, "XY", 1, 5}),
    [](const testing::TestParamInfo<ClipboardKeyCase>& row) { return std::string(row.param.Name); });

// With only a caret at 3 there is no selection, so neither copy nor cut touches the clipboard or
// the text.
TEST(ClipboardKeysRun, CopyOfNothingKeepsTheClipboard)
{
    TestMemo memo;
    Start(memo, false);
    memo.Selection()->SetCaret(3);
    memo.Perform(WM_KEYDOWN, 'C', MakeKeyData(Ctrl));
    memo.Perform(WM_KEYDOWN, 'X', MakeKeyData(Ctrl));
    EXPECT_EQ(Clipboard().AsText(), "XY");
    EXPECT_EQ(memo.Text(), Hello);
}

// "\n" and a lone "\r" each become CR LF, so the 5 bytes of "hello" become the 7 bytes
// "a\r\nb\r\nc". The caret stops at 8, just after them.
TEST(ClipboardKeysRun, PastedLineBreaksBecomeCrLf)
{
    TestMemo memo;
    Start(memo, false);
    Clipboard().SetAsText("a\nb\rc");
    memo.PasteFromClipboard();
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc world");
    EXPECT_EQ(memo.Selection()->CaretOffset(), 8);
}

// An empty clipboard still replaces the selection with nothing, and that counts as one undoable
// edit.
TEST(ClipboardKeysRun, PastingAnEmptyClipboardRemovesTheSelection)
{
    TestMemo memo;
    Start(memo, false);
    Clipboard().SetAsText("");
    memo.Perform(WM_KEYDOWN, 'V', MakeKeyData(Ctrl));
    EXPECT_EQ(memo.Text(), " world");
    EXPECT_EQ(memo.UndoDepth(), 1);
    EXPECT_EQ(memo.changes, 1);
}

TEST(ClipboardKeysRun, PastingNothingOverNothingIsNoEdit)
{
    TestMemo memo;
    Start(memo, false);
    memo.Selection()->SetCaret(3);
    Clipboard().SetAsText("");
    // This resets again after SetCaret, so only what the key itself does is counted.
    memo.ResetCounts();
    memo.Perform(WM_KEYDOWN, VK_INSERT, MakeKeyData(Shift));
    EXPECT_EQ(memo.Text(), Hello);
    EXPECT_EQ(memo.UndoDepth(), 0);
    EXPECT_EQ(memo.changes, 0);
    EXPECT_FALSE(memo.CanUndo());
}

// The methods and messages do not ask ReadOnly: a program may edit a read-only control.
TEST(ClipboardMessages, EditAReadOnlyControl)
{
    TestMemo memo;
    Start(memo, true);
    memo.CutToClipboard();
    EXPECT_EQ(memo.Text(), " world");
    EXPECT_EQ(Clipboard().AsText(), "hello");
    memo.Selection()->SetCaret(7);
    memo.PasteFromClipboard();
    EXPECT_EQ(memo.Text(), " worldhello");
    memo.Selection()->SetCaret(1);
    memo.Selection()->SetREnd(6);
    memo.CopyToClipboard();
    EXPECT_EQ(Clipboard().AsText(), " world");
    // WM_CLEAR deletes the selected " world", leaving "hello".
    memo.Perform(WM_CLEAR, 0, 0);
    EXPECT_EQ(memo.Text(), "hello");
    // Cut, paste and clear are the three edits here; the copy is not one.
    EXPECT_EQ(memo.changes, 3);
}

// WM_CLEAR with only a caret fires no change event.
TEST(ClipboardMessages, ClearOfNothingChangesNothing)
{
    TestMemo memo;
    Start(memo, false);
    memo.Selection()->SetCaret(2);
    memo.ResetCounts();
    memo.Perform(WM_CLEAR, 0, 0);
    EXPECT_EQ(memo.Text(), Hello);
    EXPECT_EQ(memo.changes, 0);
}

} // namespace
