// Dragging the selected text with the mouse on a shown memo of 8 by 16 pixel cells: moves
// and copies, the Control key, Escape, the drop's one undo step, and the ends of a drag.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Cursors.h"
#include "tests/editor_view/HookThrowingMemo.h"
#include "tests/editor_view/MouseInput.h"
#include "tests/editor_view/ShownMemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Up to 30 random bits in at most 6 lines of at most 8 bits each.
std::string RandomLines(std::mt19937& rng, const std::vector<std::string>& bits)
{
    const auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::string text;
    int lines = 1;
    int onLine = 0;
    for (int n = 1 + below(30); n > 0; --n) {
        std::string bit = bits[below(static_cast<int>(bits.size()))];
        if (bit == "\r\n" ? lines == 6 : onLine == 8)
            bit = bit == "\r\n" ? "a" : "\r\n";
        if (bit == "\r\n") {
            ++lines;
            onLine = 0;
        } else {
            ++onLine;
        }
        text += bit;
    }
    return text;
}

class DragDropWindow : public testing::Test {
protected:
    void SetUp() override
    {
        memo->SetDragDropEditing(true);
        events.Attach(*memo);
    }
    void TearDown() override { SetCursorPosSource({}); }

    // Text with [Start..End] selected, no undo records and no events counted yet.
    void Prepare(const std::string& text, int start, int end)
    {
        memo->SetText(text);
        memo->ClearUndo();
        memo->SetSelStart(start - 1);
        memo->SetSelLength(end - start + 1);
        events.Reset();
    }

    // Nothing of a drag is left running.
    void ExpectIdle(const char* what)
    {
        EXPECT_FALSE(memo->DragMoving()) << what;
        EXPECT_FALSE(memo->DragPending()) << what;
        EXPECT_FALSE(memo->MouseSelecting()) << what;
        EXPECT_FALSE(memo->EventsSuppressed()) << what;
        EXPECT_EQ(memo->DragOrigin(), nullptr) << what;
        EXPECT_FALSE(memo->TimerRunning(1)) << what;
        EXPECT_EQ(ScreenCursor(), TCursor::crDefault) << what;
    }

    ShownMemo memo;
    EventCounts events;
};

struct Step {
    int Col;
    bool Ctrl = false;
};

TEST_F(DragDropWindow, DropsMoveOrCopyTheTextAndUndoInOneStep)
{
    const std::string words = "one two three four";
    const struct {
        const char* what;
        std::string text;
        int start, end;  // the selection dragged
        int pressCol;
        std::vector<Step> path;  // boundaries of line 1 the pointer moves to
        bool ctrlAtDrop;
        std::string dropped;
        int newStart, newEnd;
    } cases[] = {
        {"a word moved right", words, 5, 8, 6, {{15}}, false, "one three two four", 11, 14},
        {"a word copied right", words, 5, 8, 6, {{15}}, true, "one two three two four", 15, 18},
        {"a word moved left", words, 14, 18, 15, {{4}}, false, "one four two three", 4, 8},
        {"a step right carries the blank across", words, 1, 3, 2, {{5}}, false, " onetwo three four", 2, 4},
        {"a step back left carries a stretch across", words, 5, 7, 6, {{14}, {9}}, false,
         "one  thrtwoee four", 9, 11},
        {"a copy moved in front of its origin, made a move and stepped left", "abXYZcd", 3, 5, 4,
         {{3, true}, {3}, {2}}, false, "aXYZbcd", 2, 4},
        {"Ctrl held and released on the way: a move", words, 5, 8, 6, {{15, true}, {15}}, false,
         "one three two four", 11, 14},
        {"Ctrl pressed on the way and held at the drop: a copy", words, 5, 8, 6, {{15}, {15, true}}, true,
         "one two three two four", 15, 18},
        {"Ctrl at the drop only: a copy", words, 5, 8, 6, {{15}}, true, "one two three two four", 15, 18},
        // The pointer stood in the text with the copy; without it the rest moves back.
        {"Ctrl on the way, released at the drop: a move", words, 5, 8, 6, {{15, true}}, false,
         "one thtwo ree four", 7, 10},
        {"a line with its break moved up", "ab\r\ncd\r\nef", 5, 8, 2, {}, false, "cd\r\nab\r\nef", 1, 4},
    };
    for (const auto& c : cases) {
        Prepare(c.text, c.start, c.end);
        const bool multiLine = c.path.empty();
        Press(*memo, multiLine ? Boundary(c.pressCol, 2) : Boundary(c.pressCol));
        ASSERT_TRUE(memo->DragPending()) << c.what;
        TPoint at;
        if (multiLine) {
            at = Boundary(1);
            MoveTo(*memo, at);
        }
        for (const Step& step : c.path) {
            at = Boundary(step.Col);
            MoveTo(*memo, at, step.Ctrl ? LeftHeldCtrl : LeftHeld);
            EXPECT_TRUE(memo->DragMoving()) << c.what;
            EXPECT_TRUE(memo->TimerRunning(1)) << c.what;
            EXPECT_EQ(ScreenCursor(), TCursor::crDrag) << c.what;
        }
        EXPECT_EQ(events.Changes, 0) << c.what;
        EXPECT_EQ(events.SelectionChanges, 0) << c.what;
        Release(*memo, at, c.ctrlAtDrop ? Ctrl : TShiftState());
        EXPECT_EQ(memo->Text(), c.dropped) << c.what;
        EXPECT_EQ(memo->Selection()->RStart(), c.newStart) << c.what;
        EXPECT_EQ(memo->Selection()->REnd(), c.newEnd) << c.what;
        EXPECT_EQ(events.Changes, 1) << c.what;
        EXPECT_EQ(events.SelectionChanges, 1) << c.what;
        ExpectIdle(c.what);
        memo->Undo();
        EXPECT_EQ(memo->Text(), c.text) << c.what;
        EXPECT_FALSE(memo->CanUndo()) << c.what;
        memo->Redo();
        EXPECT_EQ(memo->Text(), c.dropped) << c.what;
    }
}

TEST_F(DragDropWindow, ADragThatChangesNothingRecordsAndTellsNothing)
{
    const struct {
        const char* what;
        std::vector<int> path;
    } cases[] = {
        {"moved away and back onto the origin", {15, 5}},
        {"moved only over the dragged text", {7, 9}},
        {"moved to the left and back", {2, 9}},
    };
    for (const auto& c : cases) {
        Prepare("one two three four", 5, 8);
        Press(*memo, Boundary(6));
        for (int col : c.path)
            MoveTo(*memo, Boundary(col));
        Release(*memo, Boundary(c.path.back()));
        EXPECT_EQ(memo->Text(), "one two three four") << c.what;
        EXPECT_EQ(memo->Selection()->RStart(), 5) << c.what;
        EXPECT_EQ(memo->Selection()->REnd(), 8) << c.what;
        EXPECT_FALSE(memo->CanUndo()) << c.what;
        EXPECT_EQ(events.Changes, 0) << c.what;
        EXPECT_EQ(events.SelectionChanges, 0) << c.what;
        ExpectIdle(c.what);
    }
}

TEST_F(DragDropWindow, TheControlKeyTurnsTheDragIntoACopyAndBackAtOnce)
{
    Prepare("one two three four", 5, 8);
    Press(*memo, Boundary(6));
    MoveTo(*memo, Boundary(15));
    ASSERT_EQ(memo->Text(), "one three two four");
    PointerAt(*memo, Boundary(15));
    int moves = 0;
    memo->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++moves; };
    KeyDown(*memo, VK_CONTROL, Ctrl);
    EXPECT_EQ(memo->Text(), "one two three two four");
    EXPECT_EQ(memo->Selection()->GetText(), "two ");
    KeyUp(*memo, VK_CONTROL, {});
    EXPECT_EQ(memo->Text(), "one three two four");
    EXPECT_EQ(moves, 2);
    // Another key's release changes nothing.
    KeyUp(*memo, VK_SHIFT, Ctrl);
    EXPECT_EQ(memo->Text(), "one three two four");
    EXPECT_EQ(events.Changes, 0);
    Release(*memo, Boundary(15));
    EXPECT_EQ(memo->Text(), "one three two four");
    EXPECT_EQ(events.Changes, 1);
    memo->Undo();
    EXPECT_EQ(memo->Text(), "one two three four");
}

TEST_F(DragDropWindow, EscapePutsTheTextBackSelectedAndTellsNothing)
{
    const struct {
        const char* what;
        std::vector<Step> path;
    } cases[] = {
        {"a move", {{15}}},
        {"a copy", {{15, true}}},
        {"a move stepped back left", {{14}, {10}}},
        {"a move back on the origin", {{15}, {5}}},
    };
    for (const auto& c : cases) {
        Prepare("one two three four", 5, 8);
        Press(*memo, Boundary(6));
        for (const Step& step : c.path)
            MoveTo(*memo, Boundary(step.Col), step.Ctrl ? LeftHeldCtrl : LeftHeld);
        KeyDown(*memo, VK_ESCAPE, {});
        EXPECT_EQ(memo->Text(), "one two three four") << c.what;
        EXPECT_EQ(memo->Selection()->RStart(), 5) << c.what;
        EXPECT_EQ(memo->Selection()->REnd(), 8) << c.what;
        EXPECT_FALSE(memo->DragMoving()) << c.what;
        EXPECT_FALSE(memo->EventsSuppressed()) << c.what;
        EXPECT_FALSE(memo->TimerRunning(1)) << c.what;
        EXPECT_EQ(ScreenCursor(), TCursor::crDefault) << c.what;
        // The moves and the release that follow find no drag.
        MoveTo(*memo, Boundary(2));
        Release(*memo, Boundary(2));
        EXPECT_EQ(memo->Text(), "one two three four") << c.what;
        EXPECT_EQ(memo->SelLength(), 4) << c.what;
        EXPECT_FALSE(memo->CanUndo()) << c.what;
        EXPECT_EQ(events.Changes, 0) << c.what;
        EXPECT_EQ(events.SelectionChanges, 0) << c.what;
        ExpectIdle(c.what);
    }
}

TEST_F(DragDropWindow, WithoutUndoADropStillTellsOnce)
{
    memo->SetAllowUndo(false);
    Prepare("one two three four", 5, 8);
    Press(*memo, Boundary(6));
    MoveTo(*memo, Boundary(15));
    Release(*memo, Boundary(15));
    EXPECT_EQ(memo->Text(), "one three two four");
    EXPECT_FALSE(memo->CanUndo());
    EXPECT_FALSE(memo->CanRedo());
    EXPECT_EQ(events.Changes, 1);
    EXPECT_EQ(events.SelectionChanges, 1);
}

TEST_F(DragDropWindow, ADropEmptiesTheRedoList)
{
    Prepare("one two three four", 5, 8);
    memo->Selection()->SetText("2 ");
    memo->Undo();
    ASSERT_TRUE(memo->CanRedo());
    memo->SetSelStart(4);
    memo->SetSelLength(4);
    Press(*memo, Boundary(6));
    MoveTo(*memo, Boundary(15));
    Release(*memo, Boundary(15));
    EXPECT_FALSE(memo->CanRedo());
}

TEST_F(DragDropWindow, APressInsideTheSelectionWithoutAMovePlacesTheCaret)
{
    Prepare("one two three four", 5, 8);
    Press(*memo, Boundary(6));
    EXPECT_TRUE(memo->DragPending());
    EXPECT_EQ(memo->SelLength(), 4);
    EXPECT_FALSE(memo->MouseSelecting());
    Release(*memo, Boundary(7));
    EXPECT_EQ(memo->Selection()->CaretOffset(), 7);
    EXPECT_EQ(memo->SelLength(), 0);
    EXPECT_EQ(events.SelectionChanges, 1);
    EXPECT_EQ(events.Changes, 0);
    ExpectIdle("released");
}

TEST_F(DragDropWindow, WhereNoDragMayStartThePressSelects)
{
    const struct {
        const char* what;
        bool dragDropEditing;
        bool readOnly;
        TShiftState keys;
        int pressCol;
        int start, end;  // the selection after the press and a move to column 12
    } cases[] = {
        {"drag and drop off", false, false, {}, 6, 6, 11},
        {"read-only", true, true, {}, 6, 6, 11},
        {"with Shift", true, false, TShiftFlag::ssShift, 6, 5, 11},
        {"outside the selection", true, false, {}, 3, 3, 11},
        {"right after the selection", true, false, {}, 10, 10, 11},
    };
    for (const auto& c : cases) {
        memo->SetDragDropEditing(c.dragDropEditing);
        memo->SetReadOnly(c.readOnly);
        Prepare("one two three four", 5, 8);
        Press(*memo, Boundary(c.pressCol), c.keys);
        EXPECT_FALSE(memo->DragPending()) << c.what;
        EXPECT_TRUE(memo->MouseSelecting()) << c.what;
        MoveTo(*memo, Boundary(12), LeftHeld + c.keys);
        EXPECT_FALSE(memo->DragMoving()) << c.what;
        Release(*memo, Boundary(12), c.keys);
        EXPECT_EQ(memo->Text(), "one two three four") << c.what;
        EXPECT_EQ(memo->Selection()->RStart(), c.start) << c.what;
        EXPECT_EQ(memo->Selection()->REnd(), c.end) << c.what;
        ExpectIdle(c.what);
    }
    // The end of the selection itself still arms a drag.
    memo->SetDragDropEditing(true);
    memo->SetReadOnly(false);
    Prepare("one two three four", 5, 8);
    Press(*memo, Boundary(9));
    EXPECT_TRUE(memo->DragPending());
    Release(*memo, Boundary(9));
}

TEST_F(DragDropWindow, AnotherButtonDuringADragChangesNothing)
{
    Prepare("one two three four", 5, 8);
    Press(*memo, Boundary(6));
    MoveTo(*memo, Boundary(15));
    for (TMouseButton button : {TMouseButton::mbRight, TMouseButton::mbMiddle}) {
        Press(*memo, Boundary(2), {}, button);
        Release(*memo, Boundary(2), {}, button);
        EXPECT_TRUE(memo->DragMoving());
        EXPECT_EQ(memo->Text(), "one three two four");
        EXPECT_EQ(memo->Selection()->RStart(), 11);
        EXPECT_EQ(memo->SelLength(), 4);
        EXPECT_EQ(events.Changes, 0);
        EXPECT_EQ(ScreenCursor(), TCursor::crDrag);
    }
    // The drag goes on and ends with the left button.
    MoveTo(*memo, Boundary(1));
    EXPECT_EQ(memo->Text(), "two one three four");
    Release(*memo, Boundary(1));
    EXPECT_EQ(events.Changes, 1);
    ExpectIdle("dropped");
    memo->Undo();
    EXPECT_EQ(memo->Text(), "one two three four");
}

// A window's menu may send the clipboard and undo messages while the mouse drags (its
// shortcuts keep Ctrl+V and the like): they wait, so the drop's undo group stays true.
TEST_F(DragDropWindow, EditMessagesDuringADragChangeNothing)
{
    Prepare("one two three four", 5, 8);
    Clipboard().SetAsText("PASTED");
    Press(*memo, Boundary(6));
    MoveTo(*memo, Boundary(15));
    ASSERT_EQ(memo->Text(), "one three two four");
    for (unsigned msg : {WM_PASTE, WM_CUT, WM_CLEAR, EM_UNDO}) {
        memo->Perform(msg, 0, 0);
        EXPECT_EQ(memo->Text(), "one three two four") << msg;
        EXPECT_TRUE(memo->DragMoving()) << msg;
    }
    memo->Perform(EM_UNDO, 1, 0);
    EXPECT_EQ(memo->Text(), "one three two four");
    Release(*memo, Boundary(15));
    ExpectIdle("dropped");
    EXPECT_EQ(events.Changes, 1);
    memo->Undo();
    EXPECT_EQ(memo->Text(), "one two three four");
    EXPECT_FALSE(memo->CanUndo());
}

// Copied next to itself and turned back into a move, the text stands where it came from,
// with the origin's empty mark just after it instead of before it.
TEST_F(DragDropWindow, BackWhereItCameFromAfterACopyRecordsAndTellsNothing)
{
    Prepare("one two three four", 5, 8);
    Press(*memo, Boundary(6));
    MoveTo(*memo, Boundary(6), LeftHeldCtrl);
    MoveTo(*memo, Boundary(5), LeftHeldCtrl);
    MoveTo(*memo, Boundary(5));
    ASSERT_EQ(memo->Text(), "one two three four");
    Release(*memo, Boundary(5));
    EXPECT_EQ(memo->Text(), "one two three four");
    EXPECT_FALSE(memo->CanUndo());
    EXPECT_EQ(events.Changes, 0);
    ExpectIdle("dropped");
}

// Handlers of the release that throw, or edit the selection, still let it end everything.
TEST_F(DragDropWindow, TheReleaseEndsEverythingWhateverItsHandlersDo)
{
    for (const char* how : {"OnMouseUp throws", "OnClick throws", "OnMouseUp types"}) {
        SCOPED_TRACE(how);
        Prepare("one two three four", 5, 8);
        const std::string handler = how;
        int ups = 0;
        memo->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) {
            ++ups;
            if (handler == "OnMouseUp throws")
                throw std::runtime_error("up");
            if (handler == "OnMouseUp types")
                memo->Selection()->SetText("X");
        };
        memo->OnClick = [&](TObject*) {
            if (handler == "OnClick throws")
                throw std::runtime_error("click");
        };
        Press(*memo, Boundary(6));
        MoveTo(*memo, Boundary(15));
        if (handler == "OnMouseUp types")
            Release(*memo, Boundary(15));
        else
            EXPECT_THROW(Release(*memo, Boundary(15)), std::runtime_error);
        ExpectIdle(how);
        EXPECT_EQ(ups, 1);
        if (handler != "OnMouseUp types") {
            // The drop was made and recorded all the same.
            EXPECT_EQ(memo->Text(), "one three two four");
            memo->Undo();
            EXPECT_EQ(memo->Text(), "one two three four");
        }
        memo->OnMouseUp = nullptr;
        memo->OnClick = nullptr;

        // The same for a plain mouse selection.
        Prepare("one two three four", 5, 8);
        ups = 0;
        memo->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) {
            ++ups;
            if (handler != "OnClick throws")
                memo->Selection()->SetText("Y");
            if (handler == "OnMouseUp throws")
                throw std::runtime_error("up");
        };
        memo->OnClick = [&](TObject*) {
            if (handler == "OnClick throws")
                throw std::runtime_error("click");
        };
        Press(*memo, Boundary(2));
        MoveTo(*memo, Boundary(3));
        if (handler == "OnMouseUp types")
            Release(*memo, Boundary(3));
        else
            EXPECT_THROW(Release(*memo, Boundary(3)), std::runtime_error);
        ExpectIdle(how);
        EXPECT_EQ(ups, 1);
        memo->OnMouseUp = nullptr;
        memo->OnClick = nullptr;
    }
}

TEST_F(DragDropWindow, EndingTheTrackingByCodeEndsTheDragsSilence)
{
    Prepare("one two three four", 5, 8);
    Press(*memo, Boundary(6));
    MoveTo(*memo, Boundary(15));
    ASSERT_TRUE(memo->EventsSuppressed());
    memo->EndMouseTracking();
    Release(*memo, Boundary(15));
    ExpectIdle("ended by code");
    memo->Selection()->SetText("Z");
    EXPECT_EQ(events.Changes, 1);
}

// Typing over the selection while a drag is armed leaves nothing to drag: the next move
// starts none, and the drop records no empty group.
TEST_F(DragDropWindow, AnArmedDragWhoseTextWasTypedOverStartsNone)
{
    Prepare("one two three four", 5, 8);
    Press(*memo, Boundary(6));
    memo->Perform(WM_CHAR, 'x', MakeKeyData(TShiftState()));
    ASSERT_EQ(memo->Text(), "one xthree four");
    MoveTo(*memo, Boundary(12));
    EXPECT_FALSE(memo->DragMoving());
    Release(*memo, Boundary(12));
    ExpectIdle("released");
    EXPECT_EQ(memo->Text(), "one xthree four");
    memo->Undo();
    EXPECT_EQ(memo->Text(), "one two three four");
}

// A selection that code made inside a line break takes the whole break when dragged, so
// its CR and LF never part.
TEST_F(DragDropWindow, ADraggedSelectionSplittingALineBreakTakesTheWholeBreak)
{
    const std::string original = "abc\r\ndef\r\nghi";
    Prepare(original, 5, 7);  // "\nde"
    Press(*memo, Boundary(2, 2));
    MoveTo(*memo, Boundary(2, 3));
    Release(*memo, Boundary(2, 3));
    EXPECT_EQ(memo->Text().find("\r\r"), std::string::npos);
    EXPECT_EQ(memo->Text().size(), original.size());
    for (std::size_t i = 0; i < memo->Text().size(); ++i) {
        const char c = memo->Text()[i];
        if (c == '\r') {
            EXPECT_EQ(memo->Text()[i + 1], '\n') << memo->Text();
        }
        if (c == '\n') {
            EXPECT_EQ(memo->Text()[i - 1], '\r') << memo->Text();
        }
    }
    memo->Undo();
    EXPECT_EQ(memo->Text(), original);
}

TEST_F(DragDropWindow, TrailingBlanksStayWhileADragRuns)
{
    // Built while the strip is on: blanks at the very end of an inserted text stay.
    const struct {
        const char* what;
        std::string first, rest;
        int start, end;
        TPoint press, drop;
        std::string dropped;
    } cases[] = {
        {"in the dragged text", "a  ", "\r\nb\r\nzzzzzzz", 1, 6, Boundary(2), Boundary(8, 3),
         "\r\nzzzzzzza  \r\nb"},
        {"on the line the text leaves", "abT  ", "\r\nzzzz", 3, 3, Boundary(3), Boundary(5, 2),
         "ab  \r\nzzzzT"},
    };
    for (const auto& c : cases) {
        memo->SetRemoveTrailingSpaces(true);
        memo->SetText(c.first);
        TMCRange end;
        end.SetMemo(memo.Get());
        end.SetRStart(memo->TextLength() + 1);
        end.SetText(c.rest);
        const std::string original = c.first + c.rest;
        ASSERT_EQ(memo->Text(), original) << c.what;
        memo->ClearUndo();
        memo->SetSelStart(c.start - 1);
        memo->SetSelLength(c.end - c.start + 1);
        Press(*memo, c.press);
        ASSERT_TRUE(memo->DragPending()) << c.what;
        MoveTo(*memo, c.drop);
        Release(*memo, c.drop);
        EXPECT_EQ(memo->Text(), c.dropped) << c.what;
        memo->Undo();
        EXPECT_EQ(memo->Text(), original) << c.what;
        memo->SetRemoveTrailingSpaces(false);
    }
}

// A selection that code made through the middle of a double-byte character takes the whole
// character when dragged, so no pair is parted.
TEST_F(DragDropWindow, ADraggedSelectionSplittingAPairTakesTheWholeCharacter)
{
    const std::string original = "ab\xD6\xD0\xCE\xC4" "cd";  // columns: a b, two of each pair, c d
    const struct {
        const char* what;
        int start, end;
        int pressCol;
        std::string dropped;  // after a drop at the end of the line
        int newStart, newEnd;
    } cases[] = {
        {"from the trail byte of the first pair", 4, 6, 5, "abcd\xD6\xD0\xCE\xC4", 5, 8},
        {"up to the lead byte of the first pair", 1, 3, 2, "\xCE\xC4" "cdab\xD6\xD0", 5, 8},
        {"from one pair's trail to the next one's lead", 4, 5, 5, "abcd\xD6\xD0\xCE\xC4", 5, 8},
    };
    for (const auto& c : cases) {
        Prepare(original, c.start, c.end);
        Press(*memo, Boundary(c.pressCol));
        ASSERT_TRUE(memo->DragPending()) << c.what;
        MoveTo(*memo, Boundary(9));
        Release(*memo, Boundary(9));
        EXPECT_EQ(memo->Text(), c.dropped) << c.what;
        EXPECT_EQ(memo->Selection()->RStart(), c.newStart) << c.what;
        EXPECT_EQ(memo->Selection()->REnd(), c.newEnd) << c.what;
        memo->Undo();
        EXPECT_EQ(memo->Text(), original) << c.what;
        EXPECT_FALSE(memo->CanUndo()) << c.what;
    }
}

// Code that moves the selection during a drag over the origin's mark: the drop's group
// still holds two records between its two marks, and one undo step takes all of it.
TEST_F(DragDropWindow, ASelectionMovedByCodeDuringADragLeavesAWholeGroup)
{
    Prepare("abcdefgh", 3, 4);
    Press(*memo, Boundary(4));
    MoveTo(*memo, Boundary(1));
    ASSERT_EQ(memo->Text(), "cdabefgh");
    ASSERT_EQ(memo->DragOrigin()->RStart(), 5);
    memo->SetSelStart(1);
    memo->SetSelLength(6);  // "dabefg", over the origin
    Release(*memo, Boundary(1));
    ExpectIdle("dropped");
    const std::string dropped = memo->Text();
    ASSERT_EQ(UndoDepth(*memo), 4);
    const TUndoOperation* rec = memo->UndoStack();
    EXPECT_EQ(rec->StartPos, -1);
    for (int i = 0; i < 2; ++i) {
        rec = rec->Next;
        EXPECT_GE(rec->StartPos, 1) << "record " << i;
    }
    EXPECT_EQ(rec->Next->StartPos, -1);
    // Undone, the selected text leaves and comes back where the mark stood in the text
    // without it: at the start of the selection, which had swallowed the mark.
    memo->Undo();
    EXPECT_EQ(memo->Text(), "cdabefgh");
    EXPECT_FALSE(memo->CanUndo());
    memo->Redo();
    EXPECT_EQ(memo->Text(), dropped);
    EXPECT_FALSE(memo->CanRedo());
}

// A memo whose replacement hook throws once armed.
class ThrowingMemo : public TMemoComponent {
public:
    bool Armed = false;

protected:
    void TextReplaced(int pos, int oldLen, int newLen) override
    {
        TMemoComponent::TextReplaced(pos, oldLen, newLen);
        if (Armed)
            throw std::runtime_error("hook");
    }
};

TEST(DragDropEnds, AnExceptionStillEndsTheDragAndTheCancel)
{
    for (const bool cancel : {false, true}) {
        ShownMemoOf<ThrowingMemo> memo;
        memo->SetDragDropEditing(true);
        memo->SetText("one two three four");
        memo->SetSelStart(4);
        memo->SetSelLength(4);
        Press(*memo, Boundary(6));
        MoveTo(*memo, Boundary(15));
        ASSERT_TRUE(memo->DragMoving());
        if (cancel) {
            memo->Armed = true;
            EXPECT_THROW(KeyDown(*memo, VK_ESCAPE, {}), std::runtime_error);
            memo->Armed = false;
            Release(*memo, Boundary(15));
        } else {
            memo->OnChange = [](TObject*) { throw std::runtime_error("handler"); };
            EXPECT_THROW(Release(*memo, Boundary(15)), std::runtime_error);
        }
        EXPECT_FALSE(memo->DragMoving()) << cancel;
        EXPECT_FALSE(memo->EventsSuppressed()) << cancel;
        EXPECT_EQ(memo->DragOrigin(), nullptr) << cancel;
        EXPECT_FALSE(memo->TimerRunning(1)) << cancel;
        EXPECT_EQ(ScreenCursor(), TCursor::crDefault) << cancel;
    }
}

// Every step of a drag is whole or not at all when a replacement hook throws: a move leaves
// the text as it was before it and the drag running; an Escape still puts the text back whole
// and ends the drag, recording nothing; a drop is recorded as the text stood before it. One
// undo then gives back the text the drag started from.
TEST(DragDropHooks, AStepWhoseHookThrowsIsWholeOrNotAtAll)
{
    using Hook = HookThrowingMemo::Hook;
    enum class Moment { Move, Escape, CopyingDrop };
    for (const Hook hook : {Hook::TextReplaced, Hook::AfterTextReplaced}) {
        for (const Moment moment : {Moment::Move, Moment::Escape, Moment::CopyingDrop}) {
            SCOPED_TRACE(testing::Message() << "hook " << static_cast<int>(hook) << ", moment "
                                            << static_cast<int>(moment));
            EventCounts events;
            ShownMemoOf<HookThrowingMemo> memo;
            memo->SetDragDropEditing(true);
            memo->SetText("abc def");
            memo->ClearUndo();
            memo->SetSelStart(4);
            memo->SetSelLength(3);
            Press(*memo, Boundary(6));
            if (moment == Moment::Move) {
                memo->Throws = hook;
                EXPECT_THROW(MoveTo(*memo, Boundary(1)), HookError);
                memo->Throws = Hook::None;
                EXPECT_EQ(memo->Text(), "abc def");
                EXPECT_EQ(memo->Selection()->RStart(), 5);
                EXPECT_EQ(memo->Selection()->REnd(), 7);
                EXPECT_TRUE(memo->DragMoving());
            }
            MoveTo(*memo, Boundary(1));
            ASSERT_EQ(memo->Text(), "defabc ");
            memo->Throws = hook;
            if (moment == Moment::Escape) {
                events.Attach(*memo);
                EXPECT_THROW(KeyDown(*memo, VK_ESCAPE, {}), HookError);
                EXPECT_EQ(memo->Text(), "abc def");
                EXPECT_EQ(memo->Selection()->RStart(), 5);
                EXPECT_EQ(memo->Selection()->REnd(), 7);
                EXPECT_FALSE(memo->DragMoving());
                EXPECT_FALSE(memo->EventsSuppressed());
                EXPECT_FALSE(memo->TimerRunning(1));
                memo->Throws = Hook::None;
                Release(*memo, Boundary(1));
                EXPECT_EQ(memo->Text(), "abc def");
                EXPECT_EQ(memo->Selection()->GetText(), "def");
                EXPECT_EQ(memo->DragOrigin(), nullptr);
                EXPECT_EQ(events.Changes, 0);
                EXPECT_FALSE(memo->CanUndo());
                continue;
            }
            if (moment == Moment::CopyingDrop)
                EXPECT_THROW(Release(*memo, Boundary(1), Ctrl), HookError);
            else
                Release(*memo, Boundary(1));
            memo->Throws = Hook::None;
            EXPECT_EQ(memo->Text(), "defabc ");
            EXPECT_EQ(memo->Selection()->GetText(), "def");
            EXPECT_FALSE(memo->DragMoving());
            EXPECT_EQ(memo->DragOrigin(), nullptr);
            memo->Undo();
            EXPECT_EQ(memo->Text(), "abc def");
            EXPECT_FALSE(memo->CanUndo());
            memo->Redo();
            EXPECT_EQ(memo->Text(), "defabc ");
        }
    }
}

TEST(DragDropEnds, AControlFreedInMidDragGivesTheCursorBack)
{
    {
        ShownMemo memo;
        memo->SetDragDropEditing(true);
        memo->SetText("one two three four");
        memo->SetSelStart(4);
        memo->SetSelLength(4);
        Press(*memo, Boundary(6));
        MoveTo(*memo, Boundary(15), LeftHeldCtrl);
        ASSERT_EQ(ScreenCursor(), TCursor::crDrag);
        ASSERT_NE(memo->DragOrigin(), nullptr);
    }
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
}

// Random texts, random selections and random drag paths: whatever the path, the drop leaves
// the starting text with the dragged text moved or copied, and one undo gives it back.
TEST(DragDropRandom, ADropIsTheTextWithTheDraggedTextMovedOrCopiedAndUndoesInOneStep)
{
    ShownMemo memo;
    memo->SetDragDropEditing(true);
    EventCounts events;
    events.Attach(*memo);
    const std::vector<std::string> bits = {"a", "b", "_", " ", "\t", "\xB0\xA1", "\x81" "A", "\r\n"};
    std::mt19937 rng(1234);
    const auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 400; ++round) {
        const std::string text = RandomLines(rng, bits);
        memo->SetText(text);
        memo->ClearUndo();
        memo->VisibleRange()->SetTopRow(1);
        memo->VisibleRange()->SetLeftCol(1);
        std::vector<int> boundaries;
        for (int p = 1; p <= memo->TextLength() + 1; p = CharStepRight(text, p))
            boundaries.push_back(p);
        const int i = below(static_cast<int>(boundaries.size()) - 1);
        const int j = i + 1 + below(static_cast<int>(boundaries.size()) - 1 - i);
        const int s = boundaries[i];
        const int e = boundaries[j] - 1;
        const std::string dragged = text.substr(s - 1, e - s + 1);
        memo->SetSelStart(s - 1);
        memo->SetSelLength(e - s + 1);
        events.Reset();

        SCOPED_TRACE("round " + std::to_string(round));
        TMCRange at;
        at.SetMemo(memo.Get());
        at.SetRStart(s);
        at.SetRLength(0);
        TPoint pointer = at.GetStartPixel();
        pointer.Y += 8;
        Press(*memo, pointer);
        ASSERT_TRUE(memo->DragPending());
        bool ctrl = false;
        for (int n = 1 + below(12); n > 0; --n) {
            const int kind = below(10);
            if (kind < 2 && memo->DragMoving()) {
                // The Control key without a move of the mouse.
                ctrl = !ctrl;
                PointerAt(*memo, pointer);
                if (ctrl)
                    KeyDown(*memo, VK_CONTROL, Ctrl);
                else
                    KeyUp(*memo, VK_CONTROL, {});
            } else if (kind == 2 && memo->DragMoving()) {
                // Held outside: the view scrolls and the text follows.
                PointerAt(*memo, TPoint{below(400) - 100, below(300) - 60});
                memo->Perform(WM_TIMER, 1, 0);
            } else {
                if (kind == 3)
                    ctrl = !ctrl;
                if (kind < 7) {
                    // A few characters before or after the dragged text, where the shorter
                    // stretch is carried across it.
                    const TSelectionRange& selection = *memo->Selection();
                    const int near = below(2) == 0 ? selection.RStart() - 1 - below(4)
                                                   : selection.REnd() + 2 + below(4);
                    at.SetRStart(near);
                    at.SetRLength(0);
                    pointer = at.GetStartPixel();
                    pointer.X += below(8);
                    pointer.Y += 8;
                } else {
                    pointer = TPoint{below(180) - 10, below(180) - 10};
                }
                MoveTo(*memo, pointer, ctrl ? LeftHeldCtrl : LeftHeld);
            }
        }
        if (below(4) == 0)
            ctrl = !ctrl;
        Release(*memo, pointer, ctrl ? Ctrl : TShiftState());
        EXPECT_FALSE(memo->DragMoving());
        EXPECT_FALSE(memo->EventsSuppressed());
        EXPECT_EQ(memo->DragOrigin(), nullptr);

        const std::string dropped = memo->Text();
        const int newStart = memo->Selection()->RStart();
        ASSERT_EQ(memo->Selection()->GetText(), dragged);
        std::string without = dropped;
        without.erase(newStart - 1, dragged.size());
        if (events.Changes == 0) {
            // Back where it came from.
            EXPECT_EQ(dropped, text);
            EXPECT_EQ(newStart, s);
            EXPECT_FALSE(memo->CanUndo());
            EXPECT_EQ(events.SelectionChanges, 0);
            continue;
        }
        EXPECT_EQ(events.Changes, 1);
        EXPECT_EQ(events.SelectionChanges, 1);
        if (ctrl) {
            EXPECT_EQ(without, text);
        } else {
            std::string rest = text;
            rest.erase(s - 1, dragged.size());
            EXPECT_EQ(without, rest);
        }
        memo->Undo();
        EXPECT_EQ(memo->Text(), text);
        EXPECT_FALSE(memo->CanUndo());
        memo->Redo();
        EXPECT_EQ(memo->Text(), dropped);
    }
    SetCursorPosSource({});
}


// Random drags on a memo whose replacement hooks throw at random: a selection that code made
// (through the middle of a pair or a line break too), moves, the Control key, the timer,
// Escape, and code that moves the selection. After every gesture, whether it threw or not,
// the drag is whole: the text without the dragged text is the starting text without it (a
// move) or the starting text (a copy), with the origin where the text came from. Every drop
// undoes in one step to the starting text, and a selection moved by code still leaves one
// whole group.
class DragDropThrowingHooks : public testing::TestWithParam<unsigned> {
protected:
    void TearDown() override { SetCursorPosSource({}); }

    int Below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    std::string RandomText()
    {
        static const std::vector<std::string> bits = {"a", "b", " ", "\t", "\xB0\xA1", "\x81" "A", "\xD6", "\r\n"};
        return RandomLines(rng, bits);
    }

    // The client pixel of the boundary before offset P, halfway down its line.
    TPoint PixelOf(int p)
    {
        TMCRange at;
        at.SetMemo(memo.Get());
        at.SetRStart(p);
        at.SetRLength(0);
        TPoint pixel = at.GetStartPixel();
        pixel.Y += 8;
        return pixel;
    }

    // The running drag holds Dragged and has Original around it, as a move or as a copy.
    void ExpectWholeDrag(const std::string& original, int start, const std::string& dragged)
    {
        const TSelectionRange& selection = *memo->Selection();
        ASSERT_EQ(selection.GetText(), dragged);
        std::string without = memo->Text();
        without.erase(selection.RStart() - 1, dragged.size());
        const TMCRange* origin = memo->DragOrigin();
        ASSERT_NE(origin, nullptr);
        const auto inWithout = [&](int p) {
            return p <= selection.RStart() ? p : p - static_cast<int>(dragged.size());
        };
        EXPECT_EQ(inWithout(origin->RStart()), start);
        if (origin->RLength() == 0) {
            std::string rest = original;
            rest.erase(start - 1, dragged.size());
            EXPECT_EQ(without, rest);
        } else {
            EXPECT_EQ(origin->GetText(), dragged);
            EXPECT_EQ(without, original);
        }
    }

    // One gesture; a hook's error is what the user would see, and the drag goes on.
    template <class Gesture>
    void Try(Gesture gesture)
    {
        try {
            gesture();
        } catch (const HookError&) {
            ++thrown;
        }
    }

    std::mt19937 rng{GetParam()};
    ShownMemoOf<HookThrowingMemo> memo;
    EventCounts events;
    int thrown = 0;
};

TEST_P(DragDropThrowingHooks, EveryGestureLeavesAWholeDragAndTheDropUndoesInOneStep)
{
    memo->SetDragDropEditing(true);
    events.Attach(*memo);
    int cancelled = 0;
    int recorded = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        memo->Random = nullptr;
        // With trailing-blank removal on, the blanks before a break never get in, and those
        // of the last line go once the caret leaves it, before the drag's text is picked.
        memo->SetRemoveTrailingSpaces(Below(3) == 0);
        memo->SetText(RandomText());
        memo->SetSelStart(0);
        const std::string text = memo->Text();
        memo->ClearUndo();
        memo->VisibleRange()->SetTopRow(1);
        memo->VisibleRange()->SetLeftCol(1);
        std::vector<int> boundaries;
        for (int p = 1; p <= memo->TextLength() + 1; p = CharStepRight(text, p))
            boundaries.push_back(p);
        // The selection: mostly whole characters, sometimes any bytes, as code may make it;
        // a drag takes the whole characters it touches.
        int s = 0;
        int e = 0;
        if (Below(3) == 0) {
            s = 1 + Below(memo->TextLength());
            e = s + Below(memo->TextLength() - s + 1);
        } else {
            const int i = Below(static_cast<int>(boundaries.size()) - 1);
            const int j = i + 1 + Below(static_cast<int>(boundaries.size()) - 1 - i);
            s = boundaries[i];
            e = boundaries[j] - 1;
        }
        int start = s;
        while (!std::binary_search(boundaries.begin(), boundaries.end(), start))
            --start;
        int after = e + 1;
        while (!std::binary_search(boundaries.begin(), boundaries.end(), after))
            ++after;
        const std::string dragged = text.substr(start - 1, after - start);
        memo->SetSelStart(s - 1);
        memo->SetSelLength(e - s + 1);
        const bool widened = start != s || after != e + 1;
        events.Reset();

        TPoint pointer = PixelOf(*std::lower_bound(boundaries.begin(), boundaries.end(), s));
        Press(*memo, pointer);
        ASSERT_TRUE(memo->DragPending());
        memo->Random = &rng;
        bool ctrl = false;
        bool movedByCode = false;
        for (int n = 1 + Below(12); n > 0 && (memo->DragMoving() || memo->DragPending()); --n) {
            const int kind = Below(40);
            if (kind < 6 && memo->DragMoving()) {
                ctrl = !ctrl;
                PointerAt(*memo, pointer);
                Try([&] {
                    if (ctrl)
                        KeyDown(*memo, VK_CONTROL, Ctrl);
                    else
                        KeyUp(*memo, VK_CONTROL, {});
                });
            } else if (kind < 8 && memo->DragMoving()) {
                PointerAt(*memo, TPoint{Below(400) - 100, Below(300) - 60});
                Try([&] { memo->Perform(WM_TIMER, 1, 0); });
            } else if (kind < 10 && memo->DragMoving()) {
                Try([&] { KeyDown(*memo, VK_ESCAPE, {}); });
            } else if (kind < 12 && memo->DragMoving()) {
                // Code selects other whole characters while the drag runs, often over the
                // origin's mark.
                std::vector<int> now;
                for (int p = 1; p <= memo->TextLength() + 1; p = CharStepRight(memo->Text(), p))
                    now.push_back(p);
                const int origin = memo->DragOrigin()->RStart();
                const auto over = std::upper_bound(now.begin(), now.end(), origin);
                const bool around = Below(2) == 0 && over != now.end();
                const int before = static_cast<int>(over - now.begin());
                const int from = now[Below(around ? before : static_cast<int>(now.size()))];
                const int to = around ? over[Below(static_cast<int>(now.end() - over))]
                                      : now[Below(static_cast<int>(now.size()))];
                memo->SetSelStart(std::min(from, to) - 1);
                memo->SetSelLength(std::abs(to - from));
                movedByCode = true;
            } else {
                if (kind < 28) {
                    // A few characters before or after the dragged text, where the shorter
                    // stretch is carried across it.
                    const TSelectionRange& selection = *memo->Selection();
                    const int near = Below(2) == 0 ? selection.RStart() - 1 - Below(4)
                                                   : selection.REnd() + 2 + Below(4);
                    pointer = PixelOf(near);
                    pointer.X += Below(8);
                } else {
                    pointer = TPoint{Below(180) - 10, Below(180) - 10};
                }
                if (kind == 12)
                    ctrl = !ctrl;
                Try([&] { MoveTo(*memo, pointer, ctrl ? LeftHeldCtrl : LeftHeld); });
            }
            if (memo->DragMoving() && !movedByCode)
                ExpectWholeDrag(text, start, dragged);
        }
        const bool cancel = !memo->DragMoving() && !memo->DragPending();
        const bool copyBefore = memo->DragOrigin() && memo->DragOrigin()->RLength() > 0;
        if (Below(4) == 0)
            ctrl = !ctrl;
        const int thrownBefore = thrown;
        Try([&] { Release(*memo, pointer, ctrl ? Ctrl : TShiftState()); });
        const bool releaseThrew = thrown != thrownBefore;
        memo->Random = nullptr;
        EXPECT_FALSE(memo->DragMoving());
        EXPECT_FALSE(memo->EventsSuppressed());
        EXPECT_EQ(memo->DragOrigin(), nullptr);
        EXPECT_FALSE(memo->TimerRunning(1));

        const std::string dropped = memo->Text();
        if (cancel && movedByCode)
            continue;
        if (cancel) {
            ++cancelled;
            EXPECT_EQ(dropped, text);
            EXPECT_EQ(memo->Selection()->GetText(), dragged);
            EXPECT_EQ(memo->Selection()->RStart(), start);
            EXPECT_FALSE(memo->CanUndo());
            EXPECT_EQ(events.Changes, 0);
            continue;
        }
        if (movedByCode) {
            // Whatever was dragged, the drop is one whole group or nothing.
            if (!memo->CanUndo())
                continue;
            ++recorded;
            for (const TUndoOperation* rec = memo->UndoStack()->Next; rec->Next; rec = rec->Next)
                EXPECT_GE(rec->StartPos, 1) << "a record of the group before the text";
            memo->Undo();
            EXPECT_FALSE(memo->CanUndo());
            const std::string undone = memo->Text();
            memo->Redo();
            EXPECT_EQ(memo->Text(), dropped);
            memo->Undo();
            EXPECT_EQ(memo->Text(), undone);
            continue;
        }
        ASSERT_EQ(memo->Selection()->GetText(), dragged);
        std::string without = dropped;
        without.erase(memo->Selection()->RStart() - 1, dragged.size());
        if (events.Changes == 0) {
            EXPECT_EQ(dropped, text);
            EXPECT_FALSE(memo->CanUndo());
            continue;
        }
        ++recorded;
        EXPECT_EQ(events.Changes, 1);
        EXPECT_EQ(events.SelectionChanges, widened ? 2 : 1);
        const bool copy = releaseThrew ? copyBefore : ctrl;
        if (copy) {
            EXPECT_EQ(without, text);
        } else {
            std::string rest = text;
            rest.erase(start - 1, dragged.size());
            EXPECT_EQ(without, rest);
        }
        memo->Undo();
        EXPECT_EQ(memo->Text(), text);
        EXPECT_FALSE(memo->CanUndo());
        memo->Redo();
        EXPECT_EQ(memo->Text(), dropped);
    }
    // The runs reached what they are for.
    EXPECT_GT(thrown, 100);
    EXPECT_GT(cancelled, 5);
    EXPECT_GT(recorded, 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DragDropThrowingHooks, testing::Values(5u, 77u, 2024u));

}  // namespace
