// The source edit's keys: auto-indent on Enter, brace blocks on Enter and on the opening
// character, block indent on Tab and Shift+Tab. Each edit is one undo step.
#include "tests/editor/TestSourceEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

const TShiftState Shift(TShiftFlag::ssShift);
const TShiftState CtrlShift = TShiftFlag::ssCtrl + TShiftFlag::ssShift;

struct KeyCase {
    const char* Name;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }
    std::string Text;
    Sel Before;
    std::function<void(TSourceEdit&)> Press;
    std::string After;
    Sel Selection;
    // Settings of the edit before the key.
    bool BraceBlocks = false;
    bool AutoIndent = true;
    bool StripBlanks = false;
};

void Enter(TSourceEdit& edit) { Char(edit, '\r'); }
void Brace(TSourceEdit& edit) { Char(edit, '{'); }
void Tab(TSourceEdit& edit) { Key(edit, VK_TAB); }
void ShiftTab(TSourceEdit& edit) { Key(edit, VK_TAB, Shift); }
void CtrlShiftTab(TSourceEdit& edit) { Key(edit, VK_TAB, CtrlShift); }

class SourceEditKey : public testing::TestWithParam<KeyCase> {};

TEST_P(SourceEditKey, EditsTheTextInOneUndoStep)
{
    const KeyCase& c = GetParam();
    TestSourceEdit edit;
    edit.SetAutoIndentIncrease(c.BraceBlocks);
    edit.SetAutoIndent(c.AutoIndent);
    edit.SetRemoveTrailingSpaces(c.StripBlanks);
    StartEdit(edit, c.Text, c.Before);
    c.Press(edit);
    EXPECT_EQ(edit.TextSpan(1, edit.TextLength()), c.After);
    EXPECT_EQ(SelectionOf(edit), c.Selection);
    ASSERT_NE(c.After, c.Text);
    // One undo takes the whole key back, never a part of it.
    edit.Undo();
    EXPECT_EQ(edit.TextSpan(1, edit.TextLength()), c.Text);
    EXPECT_FALSE(edit.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(
    AutoIndent, SourceEditKey,
    testing::Values(
        KeyCase{"TabAndWord", "\tif", CaretAt(4), Enter, "\tif\r\n\t", CaretAt(7)},
        // Only the blanks before the caret are repeated.
        KeyCase{"BetweenTwoTabs", "\t\tx", CaretAt(2), Enter, "\t\r\n\t\tx", CaretAt(5)},
        KeyCase{"NoIndent", "ab", CaretAt(2), Enter, "a\r\nb", CaretAt(4)},
        KeyCase{"SpacesStaySpaces", "  x", CaretAt(4), Enter, "  x\r\n  ", CaretAt(8)},
        KeyCase{"MixedBlanksKept", " \t x", CaretAt(5), Enter, " \t x\r\n \t ", CaretAt(10)},
        KeyCase{"BlankLine", "\t\t", CaretAt(3), Enter, "\t\t\r\n\t\t", CaretAt(7)},
        KeyCase{"SecondLine", "a\r\n\tb", CaretAt(6), Enter, "a\r\n\tb\r\n\t", CaretAt(9)},
        // A selection is replaced; the indent is that of its first character's line.
        KeyCase{"ReplacesTheSelection", "\tabc", Sel{2, 3}, Enter, "\t\r\n\tc", CaretAt(5)},
        KeyCase{"BackwardSelection", "\tabc\r\nd", Sel{3, 6, true}, Enter, "\ta\r\n\td", CaretAt(6)},
        KeyCase{"GbkText", "\t\xD6\xD0", CaretAt(4), Enter, "\t\xD6\xD0\r\n\t", CaretAt(7)},
        KeyCase{"AutoIndentOff", "\tx", CaretAt(3), Enter, "\tx\r\n", CaretAt(5), false, false},
        KeyCase{"AutoIndentOffAfterABrace", "a {", CaretAt(4), Enter, "a {\r\n", CaretAt(6), true, false}),
    [](const testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    BraceBlocks, SourceEditKey,
    testing::Values(
        KeyCase{"EnterAfterBlankAndBrace", "if {", CaretAt(5), Enter, "if {\r\n\t\r\n}", CaretAt(8), true},
        KeyCase{"EnterAfterLetterAndBrace", "x{", CaretAt(3), Enter, "x{\r\n\t\r\n}", CaretAt(6), true},
        KeyCase{"EnterIndented", "\tif {", CaretAt(6), Enter, "\tif {\r\n\t\t\r\n\t}", CaretAt(10), true},
        KeyCase{"EnterWithTextAfter", "a {b", CaretAt(4), Enter, "a {\r\n\t\r\n}b", CaretAt(7), true},
        // The brace first on its line, or after a TAB: only the plain indent.
        KeyCase{"EnterAfterBraceAtLineStart", "{", CaretAt(2), Enter, "{\r\n", CaretAt(4), true},
        KeyCase{"EnterAfterBraceOnSecondLine", "a\r\n{", CaretAt(5), Enter, "a\r\n{\r\n", CaretAt(7), true},
        KeyCase{"EnterAfterTabAndBrace", "\t{", CaretAt(3), Enter, "\t{\r\n\t", CaretAt(6), true},
        // A byte of the brace's code that is the second half of a GBK character is no brace.
        KeyCase{"EnterAfterGbkTrailByte", "x\x81{", CaretAt(4), Enter, "x\x81{\r\n", CaretAt(6), true},
        KeyCase{"EnterAfterGbkAndBrace", "\x81\x81{", CaretAt(4), Enter, "\x81\x81{\r\n\t\r\n}", CaretAt(7),
                true},
        KeyCase{"BraceOnEmptyText", "", CaretAt(1), Brace, "{\r\n\t\r\n}", CaretAt(5), true},
        KeyCase{"BraceOnBlankLine", "\t", CaretAt(2), Brace, "\t{\r\n\t\t\r\n\t}", CaretAt(7), true},
        KeyCase{"BraceBeforeALineBreak", "\t\r\nz", CaretAt(2), Brace, "\t{\r\n\t\t\r\n\t}\r\nz", CaretAt(7),
                true},
        KeyCase{"BraceAfterText", "if ", CaretAt(4), Brace, "if {", CaretAt(5), true},
        KeyCase{"BraceBeforeText", "\tx", CaretAt(2), Brace, "\t{x", CaretAt(3), true},
        KeyCase{"BraceWithBlocksOff", "", CaretAt(1), Brace, "{", CaretAt(2)},
        // Typing the opener does not need the auto-indent.
        KeyCase{"BraceWithAutoIndentOff", "", CaretAt(1), Brace, "{\r\n\t\r\n}", CaretAt(5), true, false},
        // With trailing blanks removed, the middle line comes out empty: the caret stands at
        // its end, not between the CR and the LF of its break.
        KeyCase{"EnterStripped", "a {", CaretAt(4), Enter, "a {\r\n\r\n}", CaretAt(6), true, true, true},
        KeyCase{"BraceStripped", "", CaretAt(1), Brace, "{\r\n\r\n}", CaretAt(4), true, true, true},
        KeyCase{"IndentedEnterStripped", "\ta {", CaretAt(5), Enter, "\ta {\r\n\r\n\t}", CaretAt(7), true, true,
                true}),
    [](const testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    BlockIndent, SourceEditKey,
    testing::Values(
        KeyCase{"ShiftTabAtTheCaret", "a\r\n\t\tb", CaretAt(7), ShiftTab, "a\r\n\tb", CaretAt(6)},
        KeyCase{"CtrlShiftTabUnindents", "\tb", CaretAt(3), CtrlShiftTab, "b", CaretAt(2)},
        KeyCase{"ShiftTabOverTwoLines", "\ta\r\n\tb", Sel{1, 6}, ShiftTab, "a\r\nb", Sel{1, 4}},
        KeyCase{"TabInsideOneLine", "abc", Sel{1, 2}, Tab, "\tc", CaretAt(2)},
        // A selection that ends with the first line's break spans one line by its characters.
        KeyCase{"TabUpToALineBreak", "ab\r\ncd", Sel{1, 4}, Tab, "\tcd", CaretAt(2)},
        KeyCase{"TabOverTwoLines", "ab\r\ncd", Sel{2, 5}, Tab, "\tab\r\n\tcd", Sel{3, 7}},
        KeyCase{"TabWithoutSelection", "ab", CaretAt(2), Tab, "a\tb", CaretAt(3)}),
    [](const testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.Name); });

struct ReadOnlyCase {
    const char* Name;
    friend void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.Name; }
    std::function<void(TSourceEdit&)> Press;
};

class ReadOnlyKey : public testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyKey, ChangesNothing)
{
    TestSourceEdit edit;
    edit.SetAutoIndentIncrease(true);
    edit.SetReadOnly(true);
    const std::string text = "\tif {\r\n\tx\r\n";
    StartEdit(edit, text, Sel{6, 9});
    GetParam().Press(edit);
    EXPECT_EQ(edit.TextSpan(1, edit.TextLength()), text);
    EXPECT_FALSE(edit.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(SourceEdit, ReadOnlyKey,
                         testing::Values(ReadOnlyCase{"Enter", Enter}, ReadOnlyCase{"Brace", Brace},
                                         ReadOnlyCase{"Tab", Tab}, ReadOnlyCase{"ShiftTab", ShiftTab}),
                         [](const testing::TestParamInfo<ReadOnlyCase>& row) {
                             return std::string(row.param.Name);
                         });

TEST(SourceEditKeys, TakenTabsDoNotReachOnKeyDownButOtherKeysDo)
{
    TestSourceEdit edit;
    int keyDowns = 0;
    edit.OnKeyDown = [&](TObject*, unsigned short&, TShiftState) { ++keyDowns; };
    StartEdit(edit, "\ta\r\nb", Sel{1, 5});
    Tab(edit);
    ShiftTab(edit);
    EXPECT_EQ(keyDowns, 0);
    Key(edit, VK_LEFT);
    EXPECT_EQ(keyDowns, 1);
}

TEST(SourceEditKeys, AutoIndentComesBeforeOnKeyPressWhichSeesNothing)
{
    TestSourceEdit edit;
    edit.SetAutoIndentIncrease(true);
    std::string seen;
    edit.OnKeyPress = [&](TObject*, char& key) { seen += key == 0 ? '0' : key; };
    StartEdit(edit, "\tx", CaretAt(3));
    Enter(edit);
    Brace(edit);
    // Both were taken (the brace on a blank line opens a block): the event saw #0 twice.
    EXPECT_EQ(seen, "00");
    EXPECT_EQ(edit.TextSpan(1, edit.TextLength()), "\tx\r\n\t{\r\n\t\t\r\n\t}");
}

TEST(SourceEditKeys, ABlockTypedRightAfterTextIsUndoneWithoutTheText)
{
    TestSourceEdit edit;
    edit.SetAutoIndentIncrease(true);
    StartEdit(edit, "", CaretAt(1));
    Char(edit, 'a');
    Char(edit, ' ');
    Brace(edit);
    Enter(edit);
    EXPECT_EQ(edit.TextSpan(1, edit.TextLength()), "a {\r\n\t\r\n}");
    // Typing may join one record; the block never splits across two.
    while (edit.CanUndo()) {
        edit.Undo();
        const std::string text = edit.TextSpan(1, edit.TextLength());
        EXPECT_TRUE(text == "a {" || text == "a " || text == "a" || text.empty()) << text;
    }
}

} // namespace
