// The keys of an editable control: deleting, moving the caret, typing, undo and the keys
// the control claims from its form.
#include "platform/widgets/Clipboard.h"
#include "tests/editor/KeySelection.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr TShiftState None;
constexpr TShiftState Shift(TShiftFlag::ssShift);
constexpr TShiftState Ctrl(TShiftFlag::ssCtrl);
constexpr TShiftState Alt(TShiftFlag::ssAlt);
constexpr TShiftState ShiftCtrl = TShiftFlag::ssShift + TShiftFlag::ssCtrl;
constexpr TShiftState ShiftAlt = TShiftFlag::ssShift + TShiftFlag::ssAlt;

// GBK bytes of two Chinese characters.
const std::string Zhong = "\xD6\xD0";
const std::string Wen = "\xCE\xC4";


// Each row of a table is named by its Name.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& row)
{
    return row.param.Name;
}

struct Record {
    int StartPos;
    int EndPos;
    std::string Text;
};

// ---------------------------------------------------------------------------------------
// Backspace and Delete.

struct DeleteCase {
    const char* Name;
    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.Name; }
    std::string Text;
    Sel Before;
    unsigned short Vk;
    TShiftState Shift;
    std::string After;
    int Caret;
    // The undo record the key leaves; none when Recorded is false.
    bool Recorded;
    Record Undo;
};

class DeleteKeys : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteKeys, RemoveOneWholeCharacter)
{
    const DeleteCase& c = GetParam();
    TestMemo memo;
    Start(memo, c.Text, c.Before);
    Key(memo, c.Vk, c.Shift);
    EXPECT_EQ(memo.Text(), c.After);
    EXPECT_EQ(SelectionOf(memo), CaretAt(c.Caret));
    if (!c.Recorded) {
        EXPECT_EQ(memo.UndoDepth(), 0);
        EXPECT_EQ(memo.changes, 0);
        return;
    }
    ASSERT_EQ(memo.UndoDepth(), 1);
    EXPECT_EQ(memo.UndoStack()->StartPos, c.Undo.StartPos);
    EXPECT_EQ(memo.UndoStack()->EndPos, c.Undo.EndPos);
    EXPECT_EQ(memo.UndoStack()->Text, c.Undo.Text);
    EXPECT_EQ(memo.changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, DeleteKeys,
    testing::Values(
        DeleteCase{"BackspaceLetter", "abc", CaretAt(3), VK_BACK, None, "ac", 2, true, {2, 1, "b"}},
        DeleteCase{"ShiftBackspace", "abc", CaretAt(3), VK_BACK, Shift, "ac", 2, true, {2, 1, "b"}},
        DeleteCase{"BackspaceAfterBreak", "ab\r\ncd", CaretAt(5), VK_BACK, None, "abcd", 3, true,
                   {3, 2, "\r\n"}},
        DeleteCase{"DeleteBeforeBreak", "ab\r\ncd", CaretAt(3), VK_DELETE, None, "abcd", 3, true,
                   {3, 2, "\r\n"}},
        DeleteCase{"BackspaceAtStart", "abc", CaretAt(1), VK_BACK, None, "abc", 1, false, {}},
        DeleteCase{"DeleteAtEnd", "abc", CaretAt(4), VK_DELETE, None, "abc", 4, false, {}},
        DeleteCase{"BackspaceSelection", "abcde", Sel{2, 4}, VK_BACK, None, "ae", 2, true, {2, 1, "bcd"}},
        DeleteCase{"DeleteBackwardsSelection", "abcde", Sel{2, 4, true}, VK_DELETE, None, "ae", 2, true,
                   {2, 1, "bcd"}},
        DeleteCase{"ClearSelection", "abcde", Sel{2, 3}, VK_CLEAR, Ctrl, "ade", 2, true, {2, 1, "bc"}},
        DeleteCase{"ClearWithoutSelection", "abc", CaretAt(2), VK_CLEAR, None, "abc", 2, false, {}},
        DeleteCase{"BackspaceDoubleByte", "a" + Zhong + "b", CaretAt(4), VK_BACK, None, "ab", 2, true,
                   {2, 1, Zhong}},
        DeleteCase{"DeleteDoubleByte", "a" + Zhong + "b", CaretAt(2), VK_DELETE, None, "ab", 2, true,
                   {2, 1, Zhong}},
        // A trail byte may be an ASCII letter; it still goes with its lead byte.
        DeleteCase{"BackspaceAsciiTrail", "x\x81" "Ay", CaretAt(4), VK_BACK, None, "xy", 2, true,
                   {2, 1, "\x81" "A"}},
        DeleteCase{"DeleteAsciiTrail", "x\x81" "Ay", CaretAt(2), VK_DELETE, None, "xy", 2, true,
                   {2, 1, "\x81" "A"}},
        // A lone lead byte before a line break is one character, the break another.
        DeleteCase{"BackspaceLoneLead", "a\xD6\r\nb", CaretAt(3), VK_BACK, None, "a\r\nb", 2, true,
                   {2, 1, "\xD6"}},
        DeleteCase{"CtrlBackspaceDoesNothing", "abc", CaretAt(3), VK_BACK, Ctrl, "abc", 3, false, {}},
        DeleteCase{"CtrlDeleteDoesNothing", "abc", CaretAt(1), VK_DELETE, Ctrl, "abc", 1, false, {}}),
    CaseName<DeleteCase>);

TEST(DeleteKeysRun, BackspacesAndDeletesMergeIntoOneRecord)
{
    TestMemo memo;
    Start(memo, "one\r\ntwo", CaretAt(7));
    Key(memo, VK_BACK);
    Key(memo, VK_BACK);
    Key(memo, VK_BACK);
    EXPECT_EQ(memo.Text(), "onwo");
    Key(memo, VK_DELETE);
    EXPECT_EQ(memo.Text(), "ono");
    ASSERT_EQ(memo.UndoDepth(), 1);
    memo.Undo();
    EXPECT_EQ(memo.Text(), "one\r\ntwo");
}

// ---------------------------------------------------------------------------------------
// Arrows over a selection: without a caret to show, the first press drops the selection.

struct CollapseCase {
    const char* Name;
    friend void PrintTo(const CollapseCase& c, std::ostream* os) { *os << c.Name; }
    bool AlwaysShowCaret;
    unsigned short Vk;
    TShiftState Shift;
    Sel After;
};

// Lines of 8 characters: "line one" is 1..8, "line two" 11..18, "line six" 21..28.
const std::string ThreeLines = "line one\r\nline two\r\nline six";
// "ne t" of the second line: [13..16], the caret after it at 17 (column 7).
const Sel Middle{13, 16};

class Collapse : public testing::TestWithParam<CollapseCase> {};

TEST_P(Collapse, ArrowsOverASelection)
{
    const CollapseCase& c = GetParam();
    TestMemo memo;
    Start(memo, ThreeLines, Middle);
    memo.SetAlwaysShowCaret(c.AlwaysShowCaret);
    Key(memo, c.Vk, c.Shift);
    EXPECT_EQ(SelectionOf(memo), c.After);
    EXPECT_EQ(memo.Text(), ThreeLines);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, Collapse,
    testing::Values(
        CollapseCase{"LeftToStart", false, VK_LEFT, None, CaretAt(13)},
        CollapseCase{"RightToEnd", false, VK_RIGHT, None, CaretAt(17)},
        CollapseCase{"UpToStart", false, VK_UP, None, CaretAt(13)},
        CollapseCase{"DownToEnd", false, VK_DOWN, None, CaretAt(17)},
        CollapseCase{"CtrlLeftToStart", false, VK_LEFT, Ctrl, CaretAt(13)},
        CollapseCase{"ShiftLeftShrinks", false, VK_LEFT, Shift, Sel{13, 15}},
        CollapseCase{"ShiftRightGrows", false, VK_RIGHT, Shift, Sel{13, 17}},
        CollapseCase{"ShiftUpCrossesTheAnchor", false, VK_UP, Shift, Sel{7, 12, true}},
        CollapseCase{"PageDownDoesNotCollapse", false, VK_NEXT, None, CaretAt(29)},
        CollapseCase{"ShownLeftMovesFromTheCaret", true, VK_LEFT, None, CaretAt(16)},
        CollapseCase{"ShownRightMovesFromTheCaret", true, VK_RIGHT, None, CaretAt(18)},
        CollapseCase{"ShownUpMovesALine", true, VK_UP, None, CaretAt(7)},
        CollapseCase{"ShownDownMovesALine", true, VK_DOWN, None, CaretAt(27)}),
    CaseName<CollapseCase>);

TEST(CollapseRun, TheFirstUpDropsTheSelectionTheSecondMoves)
{
    TestMemo memo;
    Start(memo, ThreeLines, Middle);
    Key(memo, VK_UP);
    EXPECT_EQ(SelectionOf(memo), CaretAt(13));
    Key(memo, VK_UP);
    EXPECT_EQ(SelectionOf(memo), CaretAt(3));
}

TEST(CollapseRun, DroppingASelectionDoesNotScroll)
{
    TestMemo memo;
    std::string text;
    for (int line = 1; line <= 30; ++line)
        text += "line\r\n";
    Start(memo, text, Sel{13, 14});
    memo.SetView(5, 40);
    memo.VisibleRange()->SetTopRow(20);
    Key(memo, VK_LEFT);
    EXPECT_EQ(SelectionOf(memo), CaretAt(13));
    EXPECT_EQ(memo.VisibleRange()->TopRow(), 20);
    // Over the line break to the end of line 2, which the view now shows at its top.
    Key(memo, VK_LEFT);
    EXPECT_EQ(SelectionOf(memo), CaretAt(11));
    EXPECT_EQ(memo.VisibleRange()->TopRow(), 2);
}

// ---------------------------------------------------------------------------------------
// Vertical moves keep aiming at one display column.

struct ColumnCase {
    const char* Name;
    friend void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.Name; }
    int TabSize;
    std::string Text;
    int From;
    std::vector<unsigned short> Keys;
    // The caret after each key.
    std::vector<int> Carets;
};

class PreferredColumn : public testing::TestWithParam<ColumnCase> {};

TEST_P(PreferredColumn, SurvivesShortLines)
{
    const ColumnCase& c = GetParam();
    TestMemo memo;
    memo.SetTabSize(c.TabSize);
    Start(memo, c.Text, CaretAt(c.From));
    ASSERT_EQ(c.Keys.size(), c.Carets.size());
    for (std::size_t i = 0; i < c.Keys.size(); ++i) {
        Key(memo, c.Keys[i]);
        EXPECT_EQ(SelectionOf(memo), CaretAt(c.Carets[i])) << "after key " << i;
    }
}

// Line 1 "0123456789abc" is 1..13, line 2 "xyz" 16..18, line 3 21..33.
const std::string LongShortLong = "0123456789abc\r\nxyz\r\n0123456789abc";

INSTANTIATE_TEST_SUITE_P(
    Keyboard, PreferredColumn,
    testing::Values(
        // Column 10: the end of the short line (column 4), then column 10 again.
        ColumnCase{"DownThroughAShortLine", 2, LongShortLong, 10, {VK_DOWN, VK_DOWN}, {19, 30}},
        ColumnCase{"UpThroughAShortLine", 2, LongShortLong, 30, {VK_UP, VK_UP}, {19, 10}},
        // A sideways move in between starts afresh from the caret.
        ColumnCase{"LeftForgetsTheColumn", 2, LongShortLong, 10, {VK_DOWN, VK_LEFT, VK_DOWN}, {19, 18, 23}},
        // Tabs of 4: "\tab\tc" puts c at display column 9 (char 5). The short line holds 4
        // characters; line 3 "0123456789..." has display column 9 at char 9.
        ColumnCase{"TabsKeepTheDisplayColumn", 4, "\tab\tc\r\nwxyz\r\n0123456789abcdefghij", 5,
                   {VK_DOWN, VK_DOWN, VK_UP, VK_UP}, {12, 22, 12, 5}},
        // Column 3 of the next line is the second byte of a double-byte character: the
        // caret goes before the character, and on to column 3 of the line after.
        ColumnCase{"NeverInsideADoubleByteCharacter", 2, "abcdef\r\na" + Zhong + "b\r\nabcdef", 3,
                   {VK_DOWN, VK_DOWN}, {10, 17}},
        // Up on the first line goes to the start, Down on the last to the end.
        ColumnCase{"UpOnTheFirstLine", 2, LongShortLong, 5, {VK_UP}, {1}},
        ColumnCase{"DownOnTheLastLine", 2, LongShortLong, 25, {VK_DOWN}, {34}}),
    CaseName<ColumnCase>);

TEST(PreferredColumnRun, AVerticalMoveStoresTheColumnItStartedFrom)
{
    TestMemo memo;
    Start(memo, LongShortLong, CaretAt(10));
    Key(memo, VK_DOWN);
    EXPECT_EQ(memo.Selection()->PreferredColumn(), 10);
    Key(memo, VK_END);
    EXPECT_EQ(memo.Selection()->PreferredColumn(), -1);
}

TEST(PreferredColumnRun, ShiftDownExtendsAndKeepsTheColumn)
{
    TestMemo memo;
    Start(memo, LongShortLong, CaretAt(10));
    Key(memo, VK_DOWN, Shift);
    Key(memo, VK_DOWN, Shift);
    EXPECT_EQ(SelectionOf(memo), (Sel{10, 29}));
}

// ---------------------------------------------------------------------------------------
// Page keys move by one line less than the view holds.

struct PageCase {
    const char* Name;
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.Name; }
    int VisibleLines;
    int From;
    unsigned short Vk;
    int Caret;
};

class PageKeys : public testing::TestWithParam<PageCase> {};

TEST_P(PageKeys, MoveByTheViewLessOneLine)
{
    const PageCase& c = GetParam();
    TestMemo memo;
    // Ten lines "lineNN" of 6 characters; line L starts at 8 (L - 1) + 1.
    std::string text;
    for (int line = 1; line <= 10; ++line)
        text += (line > 1 ? "\r\n" : "") + std::string("line") + (line < 10 ? "0" : "") + std::to_string(line);
    Start(memo, text, CaretAt(c.From));
    memo.SetView(c.VisibleLines, 40);
    Key(memo, c.Vk);
    EXPECT_EQ(SelectionOf(memo), CaretAt(c.Caret));
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, PageKeys,
    testing::Values(PageCase{"DownByTwo", 3, 3, VK_NEXT, 19},       // line 1 col 3 -> line 3
                    PageCase{"UpByTwo", 3, 35, VK_PRIOR, 19},       // line 5 col 3 -> line 3
                    PageCase{"OneLineViewStays", 1, 35, VK_NEXT, 35},
                    PageCase{"OneLineViewStaysUp", 1, 35, VK_PRIOR, 35},
                    PageCase{"DownNearTheEnd", 5, 59, VK_NEXT, 79},  // line 8 -> past the last: the end
                    PageCase{"UpNearTheStart", 5, 19, VK_PRIOR, 1}),
    CaseName<PageCase>);

// ---------------------------------------------------------------------------------------
// Home and End; the word moves.

struct MoveCase {
    const char* Name;
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.Name; }
    std::string Text;
    Sel Before;
    unsigned short Vk;
    TShiftState Shift;
    Sel After;
};

class MoveKeys : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveKeys, PutTheCaret)
{
    const MoveCase& c = GetParam();
    TestMemo memo;
    Start(memo, c.Text, c.Before);
    Key(memo, c.Vk, c.Shift);
    EXPECT_EQ(SelectionOf(memo), c.After);
    EXPECT_EQ(memo.Text(), c.Text);
    EXPECT_EQ(memo.UndoDepth(), 0);
}

// "abc" 1..3, "defg" 6..9, "hi" 12..13.
const std::string HomeEndText = "abc\r\ndefg\r\nhi";

INSTANTIATE_TEST_SUITE_P(
    Keyboard, MoveKeys,
    testing::Values(
        MoveCase{"Home", HomeEndText, CaretAt(8), VK_HOME, None, CaretAt(6)},
        MoveCase{"End", HomeEndText, CaretAt(8), VK_END, None, CaretAt(10)},
        MoveCase{"CtrlHome", HomeEndText, CaretAt(8), VK_HOME, Ctrl, CaretAt(1)},
        MoveCase{"CtrlEnd", HomeEndText, CaretAt(8), VK_END, Ctrl, CaretAt(14)},
        MoveCase{"ShiftEnd", HomeEndText, CaretAt(8), VK_END, Shift, Sel{8, 9}},
        MoveCase{"ShiftHome", HomeEndText, CaretAt(8), VK_HOME, Shift, Sel{6, 7, true}},
        MoveCase{"ShiftCtrlEnd", HomeEndText, CaretAt(8), VK_END, ShiftCtrl, Sel{8, 13}},
        MoveCase{"HomeDropsASelection", HomeEndText, Sel{2, 7}, VK_HOME, None, CaretAt(6)},
        MoveCase{"LeftOverABreak", HomeEndText, CaretAt(6), VK_LEFT, None, CaretAt(4)},
        MoveCase{"RightOverABreak", HomeEndText, CaretAt(4), VK_RIGHT, None, CaretAt(6)},
        MoveCase{"LeftAtTheStart", HomeEndText, CaretAt(1), VK_LEFT, None, CaretAt(1)},
        MoveCase{"RightAtTheEnd", HomeEndText, CaretAt(14), VK_RIGHT, None, CaretAt(14)},
        MoveCase{"LeftOverDoubleByte", "a" + Zhong + "b", CaretAt(4), VK_LEFT, None, CaretAt(2)},
        MoveCase{"RightOverDoubleByte", "a" + Zhong + "b", CaretAt(2), VK_RIGHT, None, CaretAt(4)},
        MoveCase{"ShiftRightOverDoubleByte", "a" + Zhong + "b", CaretAt(2), VK_RIGHT, Shift, Sel{2, 3}},
        MoveCase{"RightOverAsciiTrail", "\x81" "Ab", CaretAt(1), VK_RIGHT, None, CaretAt(3)},
        MoveCase{"LeftOverAsciiTrail", "\x81" "Ab", CaretAt(3), VK_LEFT, None, CaretAt(1)},
        // Word moves: a word, then a run of anything else, blanks and line breaks alike.
        MoveCase{"WordRightStopsBeforeBlanks", "abc  def", CaretAt(1), VK_RIGHT, Ctrl, CaretAt(4)},
        MoveCase{"WordRightThenBeforeTheWord", "abc  def", CaretAt(4), VK_RIGHT, Ctrl, CaretAt(6)},
        MoveCase{"WordLeftStopsBeforeTheWord", "x\r\n  y", CaretAt(7), VK_LEFT, Ctrl, CaretAt(6)},
        MoveCase{"WordLeftCrossesBlanksAndBreak", "x\r\n  y", CaretAt(6), VK_LEFT, Ctrl, CaretAt(2)},
        MoveCase{"WordRightAtTheEnd", "abc", CaretAt(4), VK_RIGHT, Ctrl, CaretAt(4)},
        MoveCase{"WordLeftAtTheStart", "abc", CaretAt(1), VK_LEFT, Ctrl, CaretAt(1)},
        MoveCase{"WordRightUnderscoreDigits", "a_1.b", CaretAt(1), VK_RIGHT, Ctrl, CaretAt(4)},
        MoveCase{"ShiftCtrlRightSelectsAWord", "abc  def", CaretAt(1), VK_RIGHT, ShiftCtrl, Sel{1, 3}},
        MoveCase{"ShiftCtrlLeftSelectsAWord", "abc  def", CaretAt(9), VK_LEFT, ShiftCtrl, Sel{6, 8, true}}),
    CaseName<MoveCase>);

// Double-byte characters are other characters, each one step, even when a trail byte is a
// letter.
TEST(WordMoves, DoubleByteCharactersAreOneOtherCharacter)
{
    // a b 中 文 c d ' ' e f: offsets 1 2 | 3-4 | 5-6 | 7 8 9 10 11, the end 12.
    const std::string text = "ab" + Zhong + Wen + "cd ef";
    TestMemo memo;
    Start(memo, text, CaretAt(1));
    std::vector<int> right;
    for (int i = 0; i < 5; ++i) {
        Key(memo, VK_RIGHT, Ctrl);
        right.push_back(memo.Selection()->CaretOffset());
    }
    EXPECT_EQ(right, (std::vector<int>{3, 7, 9, 10, 12}));
    std::vector<int> left;
    for (int i = 0; i < 5; ++i) {
        Key(memo, VK_LEFT, Ctrl);
        left.push_back(memo.Selection()->CaretOffset());
    }
    EXPECT_EQ(left, (std::vector<int>{10, 9, 7, 3, 1}));
}

TEST(WordMoves, AnAsciiTrailByteIsNoWordCharacter)
{
    // The pair 0x81 'A' and then the word "Bc".
    const std::string text = "\x81" "ABc";
    TestMemo memo;
    Start(memo, text, CaretAt(1));
    Key(memo, VK_RIGHT, Ctrl);
    EXPECT_EQ(memo.Selection()->CaretOffset(), 3);
    Key(memo, VK_RIGHT, Ctrl);
    EXPECT_EQ(memo.Selection()->CaretOffset(), 5);
    Key(memo, VK_LEFT, Ctrl);
    EXPECT_EQ(memo.Selection()->CaretOffset(), 3);
    Key(memo, VK_LEFT, Ctrl);
    EXPECT_EQ(memo.Selection()->CaretOffset(), 1);
}

// ---------------------------------------------------------------------------------------
// How far each kind of key scrolls: moves with no margin, edits with 4, a paste with 1.

struct ScrollCase {
    const char* Name;
    friend void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.Name; }
    unsigned short Vk;
    char Typed;
    int TopRow;
};

class ScrollMargins : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollMargins, BringTheCaretIntoView)
{
    const ScrollCase& c = GetParam();
    TestMemo memo;
    std::string text;
    for (int line = 1; line <= 20; ++line)
        text += "line\r\n";
    // The caret at the start of line 5, the last line of a view of 5.
    Start(memo, text, CaretAt(4 * 6 + 1));
    memo.SetView(5, 40);
    Clipboard().SetAsText("p\r\n");
    if (c.Vk != 0)
        Key(memo, c.Vk, c.Vk == 'V' ? Ctrl : None);
    else
        Char(memo, c.Typed);
    ASSERT_EQ(memo.OffsetToPoint(memo.Selection()->CaretOffset()).Line, 6);
    // A margin of 4 fits a view of 5 lines as 2.
    EXPECT_EQ(memo.VisibleRange()->TopRow(), c.TopRow);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ScrollMargins,
                         testing::Values(ScrollCase{"Down", VK_DOWN, 0, 2},
                                         ScrollCase{"Enter", 0, '\r', 4},
                                         ScrollCase{"Paste", 'V', 0, 3}),
                         CaseName<ScrollCase>);

// ---------------------------------------------------------------------------------------
// Tab, typing, undo.

TEST(Typing, TabReplacesTheSelectionOnlyWithoutModifiers)
{
    TestMemo memo;
    Start(memo, "abcd", Sel{2, 3});
    Key(memo, VK_TAB, Ctrl);
    Key(memo, VK_TAB, Shift);
    EXPECT_EQ(memo.Text(), "abcd");
    EXPECT_EQ(memo.changes, 0);
    Key(memo, VK_TAB);
    EXPECT_EQ(memo.Text(), "a\td");
    EXPECT_EQ(SelectionOf(memo), CaretAt(3));
    // The character that the Tab key also types is no text.
    Char(memo, '\t');
    EXPECT_EQ(memo.Text(), "a\td");
}

struct TypingCase {
    const char* Name;
    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.Name; }
    std::string Text;
    Sel Before;
    std::string Typed;
    std::string After;
    int Caret;
};

class TypedCharacters : public testing::TestWithParam<TypingCase> {};

TEST_P(TypedCharacters, ReplaceTheSelection)
{
    const TypingCase& c = GetParam();
    TestMemo memo;
    Start(memo, c.Text, c.Before);
    for (char ch : c.Typed)
        Char(memo, ch);
    EXPECT_EQ(memo.Text(), c.After);
    EXPECT_EQ(SelectionOf(memo), CaretAt(c.Caret));
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, TypedCharacters,
    testing::Values(TypingCase{"Letter", "ac", CaretAt(2), "b", "abc", 3},
                    TypingCase{"OverASelection", "hello world", Sel{1, 5}, "bye", "bye world", 4},
                    TypingCase{"EnterInsertsCrLf", "ab", CaretAt(2), "\r", "a\r\nb", 4},
                    TypingCase{"DoubleByteInTwoCalls", "ab", CaretAt(2), Zhong, "a" + Zhong + "b", 4},
                    TypingCase{"SpaceAndHighBytes", "", CaretAt(1), " ~\x80\xff", " ~\x80\xff", 5},
                    // Backspace, Escape, Ctrl+A, the LF of Ctrl+Enter and the DEL of
                    // Ctrl+Backspace type nothing.
                    TypingCase{"ControlCodes", "ab", CaretAt(2), "\b\x1b\x01\n\x7f", "ab", 2}),
    CaseName<TypingCase>);

TEST(Typing, ALetterOverASelectionIsUndoneInOneStep)
{
    TestMemo memo;
    Start(memo, "hello world", Sel{1, 5});
    Char(memo, 'x');
    memo.Undo();
    EXPECT_EQ(memo.Text(), "hello world");
    EXPECT_EQ(memo.UndoDepth(), 0);
}

struct UndoKeyCase {
    const char* Name;
    friend void PrintTo(const UndoKeyCase& c, std::ostream* os) { *os << c.Name; }
    unsigned short Vk;
    TShiftState Shift;
    // From "ba", typed as two records and undone once to "a": "" undoes, "ba" redoes.
    std::string After;
};

class UndoKeys : public testing::TestWithParam<UndoKeyCase> {};

TEST_P(UndoKeys, UndoOrRedo)
{
    const UndoKeyCase& c = GetParam();
    TestMemo memo;
    Start(memo, "", CaretAt(1));
    Char(memo, 'a');
    Key(memo, VK_LEFT);
    Char(memo, 'b');
    ASSERT_EQ(memo.Text(), "ba");
    memo.Undo();
    ASSERT_EQ(memo.Text(), "a");
    Key(memo, c.Vk, c.Shift);
    EXPECT_EQ(memo.Text(), c.After);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, UndoKeys,
    testing::Values(UndoKeyCase{"CtrlZUndoes", 'Z', Ctrl, ""},
                    UndoKeyCase{"CtrlAltZUndoes", 'Z', Ctrl + Alt, ""},
                    UndoKeyCase{"AltBackspaceUndoes", VK_BACK, Alt, ""},
                    UndoKeyCase{"CtrlShiftZRedoes", 'Z', ShiftCtrl, "ba"},
                    UndoKeyCase{"ShiftAltBackspaceRedoes", VK_BACK, ShiftAlt, "ba"},
                    UndoKeyCase{"ZAloneDoesNothing", 'Z', None, "a"},
                    UndoKeyCase{"AltZDoesNothing", 'Z', Alt, "a"},
                    UndoKeyCase{"CtrlAltBackspaceDoesNothing", VK_BACK, Ctrl + Alt, "a"}),
    CaseName<UndoKeyCase>);

// ---------------------------------------------------------------------------------------
// A read-only control takes no edit from the keyboard.

TEST(ReadOnlyKeys, NeitherEditNorMoveNorUndo)
{
    TestMemo memo;
    Start(memo, "ab\r\ncd", CaretAt(3));
    Char(memo, 'x');
    ASSERT_EQ(memo.Text(), "abx\r\ncd");
    memo.SetReadOnly(true);
    memo.ResetCounts();
    const Sel before = SelectionOf(memo);
    for (unsigned short vk : {VK_BACK, VK_DELETE, VK_TAB, VK_CLEAR, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,
                              VK_HOME, VK_END, VK_PRIOR, VK_NEXT})
        Key(memo, vk);
    Key(memo, 'Z', Ctrl);
    Key(memo, VK_BACK, Alt);
    Char(memo, 'y');
    Char(memo, '\r');
    EXPECT_EQ(memo.Text(), "abx\r\ncd");
    EXPECT_EQ(SelectionOf(memo), before);
    EXPECT_EQ(memo.UndoDepth(), 1);
    EXPECT_EQ(memo.changes, 0);
    EXPECT_EQ(memo.selectionChanges, 0);
}

// ---------------------------------------------------------------------------------------
// The published key events come first and may take the key away or change it.

TEST(KeyEvents, OnKeyDownMayTakeOrChangeTheKey)
{
    TestMemo memo;
    Start(memo, "abc", CaretAt(2));
    unsigned short seen = 0;
    memo.OnKeyDown = [&](TObject*, unsigned short& key, TShiftState) {
        seen = key;
        key = key == VK_DELETE ? 0 : VK_RIGHT;
    };
    Key(memo, VK_DELETE);
    EXPECT_EQ(seen, VK_DELETE);
    EXPECT_EQ(memo.Text(), "abc");
    EXPECT_EQ(SelectionOf(memo), CaretAt(2));
    // Left becomes Right.
    Key(memo, VK_LEFT);
    EXPECT_EQ(SelectionOf(memo), CaretAt(3));
}

TEST(KeyEvents, OnKeyPressMayTakeOrChangeTheCharacter)
{
    TestMemo memo;
    Start(memo, "", CaretAt(1));
    memo.OnKeyPress = [](TObject*, char& key) { key = key == 'a' ? '\0' : static_cast<char>(key + 1); };
    Char(memo, 'a');
    EXPECT_EQ(memo.Text(), "");
    Char(memo, 'b');
    EXPECT_EQ(memo.Text(), "c");
    EXPECT_EQ(memo.UndoDepth(), 1);
}

TEST(KeyEvents, ReadOnlyKeysStillFireOnKeyDown)
{
    TestMemo memo;
    Start(memo, "abc", CaretAt(2));
    memo.SetReadOnly(true);
    int fired = 0;
    memo.OnKeyDown = [&](TObject*, unsigned short&, TShiftState) { ++fired; };
    Key(memo, VK_DELETE);
    Key(memo, 'C', Ctrl);
    EXPECT_EQ(fired, 2);
}

// ---------------------------------------------------------------------------------------
// The keys claimed from the form's navigation.

TEST(SpecialKeys, TheControlWantsItsEditingAndMovingKeys)
{
    TestMemo memo;
    for (unsigned short vk : {VK_TAB, VK_CLEAR, VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP,
                              VK_RIGHT, VK_DOWN, VK_INSERT, VK_DELETE})
        EXPECT_EQ(memo.Perform(CM_WANTSPECIALKEY, vk, 0), 1) << vk;
    for (unsigned short vk : {VK_RETURN, VK_ESCAPE, VK_BACK, VK_F1, static_cast<unsigned short>('A')})
        EXPECT_EQ(memo.Perform(CM_WANTSPECIALKEY, vk, 0), 0) << vk;
}

// ---------------------------------------------------------------------------------------
// While the selected text is being dragged, keys leave the text alone.

class DraggingMemo : public TestMemo {
public:
    void SetDragMoving(bool value) { MemoTestSeam::SetDragMoving(*this, value); }
};

TEST(DragKeys, KeysAndTypingDoNothingWhileADragRuns)
{
    DraggingMemo memo;
    Start(memo, "ab\r\ncd", Sel{1, 2});
    Clipboard().SetAsText("clip");
    int keyDowns = 0;
    int keyPresses = 0;
    memo.OnKeyDown = [&](TObject*, unsigned short&, TShiftState) { ++keyDowns; };
    memo.OnKeyPress = [&](TObject*, char&) { ++keyPresses; };
    memo.SetDragMoving(true);
    struct Press {
        unsigned short Vk;
        TShiftState Shift;
    };
    const Press presses[] = {{VK_BACK, None}, {VK_DELETE, None},  {VK_TAB, None},    {VK_CLEAR, None},
                             {VK_LEFT, None}, {VK_RIGHT, Shift},  {VK_DOWN, None},   {VK_END, Ctrl},
                             {VK_HOME, None}, {VK_NEXT, None},    {'V', Ctrl},       {'X', Ctrl},
                             {'C', Ctrl},     {VK_INSERT, Shift}, {VK_DELETE, Shift}, {VK_INSERT, Ctrl},
                             {'Z', Ctrl},     {VK_BACK, Alt},     {VK_ESCAPE, None}};
    for (const Press& p : presses)
        Key(memo, p.Vk, p.Shift);
    Char(memo, 'x');
    Char(memo, '\r');
    memo.SetDragMoving(false);
    EXPECT_EQ(memo.Text(), "ab\r\ncd");
    EXPECT_EQ(SelectionOf(memo), (Sel{1, 2}));
    EXPECT_EQ(Clipboard().AsText(), "clip");
    EXPECT_EQ(memo.changes, 0);
    EXPECT_EQ(memo.selectionChanges, 0);
    EXPECT_EQ(keyDowns, static_cast<int>(std::size(presses)));
    EXPECT_EQ(keyPresses, 2);
}

// Tab and Shift+Tab of a colouring editor indent the block: during a drag that waits too.
TEST(DragKeys, NoIndentWhileADragRuns)
{
    DraggingMemo memo;
    Start(memo, "ab\r\ncd", Sel{1, 5});
    memo.SetDragMoving(true);
    memo.IndentLines(1);
    memo.IndentLines(-1);
    memo.SetDragMoving(false);
    EXPECT_EQ(memo.Text(), "ab\r\ncd");
    EXPECT_EQ(memo.UndoDepth(), 0);
}

// A Chinese character typed over a selection arrives as two bytes; one Undo takes both and
// gives the selected text back, never a lead byte that pairs with what follows it.
TEST(Typing, ADoubleByteCharacterOverASelectionIsOneUndoStep)
{
    TestMemo memo;
    Start(memo, "hello", Sel{2, 4});
    Char(memo, Zhong[0]);
    Char(memo, Zhong[1]);
    ASSERT_EQ(memo.Text(), "h" + Zhong + "o");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "hello");
    memo.Redo();
    EXPECT_EQ(memo.Text(), "h" + Zhong + "o");
    // Typed on, the next characters are their own step as before.
    Char(memo, Wen[0]);
    Char(memo, Wen[1]);
    memo.Undo();
    EXPECT_EQ(memo.Text(), "h" + Zhong + "o");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "hello");
}

// A lone lead byte pairs with the letter a deletion brings next to it: the caret goes
// before the new character, not between its bytes.
TEST(DeleteKeysRun, ACaretNeverEndsInsideAPairADeletionMade)
{
    struct Case {
        unsigned short Vk;
        int Caret;
    };
    for (const Case c : {Case{VK_BACK, 3}, Case{VK_DELETE, 2}}) {
        TestMemo memo;
        Start(memo, "\xD6" "1A", CaretAt(c.Caret));
        Key(memo, c.Vk);
        EXPECT_EQ(memo.Text(), "\xD6" "A");
        EXPECT_EQ(SelectionOf(memo), CaretAt(1)) << c.Vk;
    }
    // So do Clear, Shift+Delete and the clear and cut messages on a selection.
    struct Removal {
        const char* What;
        void (*Run)(TestMemo&);
    };
    const Removal removals[] = {
        {"Clear", [](TestMemo& m) { Key(m, VK_CLEAR); }},
        {"Shift+Delete", [](TestMemo& m) { Key(m, VK_DELETE, Shift); }},
        {"WM_CLEAR", [](TestMemo& m) { m.Perform(WM_CLEAR, 0, 0); }},
        {"WM_CUT", [](TestMemo& m) { m.Perform(WM_CUT, 0, 0); }},
    };
    for (const Removal& r : removals) {
        TestMemo memo;
        Start(memo, "\xD6" "1A", Sel{2, 2});
        r.Run(memo);
        EXPECT_EQ(memo.Text(), "\xD6" "A") << r.What;
        EXPECT_EQ(SelectionOf(memo), CaretAt(1)) << r.What;
    }
}

// A byte of the lead range that is the second half of a character already is no lead byte
// waiting for its trail: the character typed after it is a record of its own.
TEST(Typing, OnlyALeadByteWaitsForItsTrail)
{
    TestMemo memo;
    Start(memo, "\xC4xy", Sel{2, 3});
    memo.Selection()->SetText("\xB0");  // the trail of \xC4 now
    Char(memo, Zhong[0]);
    Char(memo, Zhong[1]);
    ASSERT_EQ(memo.Text(), "\xC4\xB0" + Zhong);
    memo.Undo();
    EXPECT_EQ(memo.Text(), "\xC4\xB0");
    memo.Undo();
    EXPECT_EQ(memo.Text(), "\xC4xy");
}

} // namespace
