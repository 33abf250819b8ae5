// The colouring settings: which writers rescan the edit and how often, the parenthesis
// colours and the fonts rebuilt from the edit's font.
#include "tests/editor/TestSourceEdit.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// One row of the writer table: a name for the test, a call that writes one setting or a group of
// them, and the number of rescans the edit must count afterwards.
struct WriterCase {
    const char* Name;
    // Lets gtest print a row by its name rather than by its bytes, so a failure names the case.
    friend void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.Name; }
    std::function<void(TSyntaxColoring&)> Write;
    // 0 means the write was taken as no change, or was held back by the update counter.
    int Rescans;
};

class ColoringWriter : public testing::TestWithParam<WriterCase> {};

// Each row gets a new edit and writes to that edit's own coloring, so the edit's rescan counter
// shows whether the coloring asked for a rebuild. Rows expecting 0 pass only if rescans stands at
// 0 after StartEdit.
TEST_P(ColoringWriter, RescansAsOftenAsTheValueChanges)
{
    TestSourceEdit edit;
    StartEdit(edit, "x := (1);", CaretAt(1));
    GetParam().Write(*edit.SyntaxColoring());
    EXPECT_EQ(edit.rescans, GetParam().Rescans);
}

// Used by the Style rows. The StyleSame rows expect no rescan for the empty set, so the default
// styles are empty and a set holding bold is a change.
const TFontStyles Bold(TFontStyle::fsBold);

// Each Same row writes the value already held. NumberColorSame passes clGreen and expects no
// rescan, so clGreen equals the 0x008000 default checked in ColoringLife. The last lambda turns
// each row's Name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Coloring, ColoringWriter,
    testing::Values(
        WriterCase{"EnabledSame", [](TSyntaxColoring& c) { c.SetEnabled(true); }, 0},
        WriterCase{"EnabledNew", [](TSyntaxColoring& c) { c.SetEnabled(false); }, 1},
        WriterCase{"SymbolColorSame", [](TSyntaxColoring& c) { c.SetSymbolColor(0x008080); }, 0},
        WriterCase{"SymbolColorNew", [](TSyntaxColoring& c) { c.SetSymbolColor(clRed); }, 1},
        WriterCase{"SymbolStyleSame", [](TSyntaxColoring& c) { c.SetSymbolStyle({}); }, 0},
        WriterCase{"SymbolStyleNew", [](TSyntaxColoring& c) { c.SetSymbolStyle(Bold); }, 1},
        WriterCase{"SymbolCustomStyleSame", [](TSyntaxColoring& c) { c.SetSymbolCustomStyle(false); }, 0},
        WriterCase{"SymbolCustomStyleNew", [](TSyntaxColoring& c) { c.SetSymbolCustomStyle(true); }, 1},
        WriterCase{"NumberColorSame", [](TSyntaxColoring& c) { c.SetNumberColor(clGreen); }, 0},
        WriterCase{"NumberColorNew", [](TSyntaxColoring& c) { c.SetNumberColor(clRed); }, 1},
        WriterCase{"NumberStyleSame", [](TSyntaxColoring& c) { c.SetNumberStyle({}); }, 0},
        WriterCase{"NumberStyleNew", [](TSyntaxColoring& c) { c.SetNumberStyle(Bold); }, 1},
        WriterCase{"NumberCustomStyleSame", [](TSyntaxColoring& c) { c.SetNumberCustomStyle(false); }, 0},
        WriterCase{"NumberCustomStyleNew", [](TSyntaxColoring& c) { c.SetNumberCustomStyle(true); }, 1},
        WriterCase{"ParenthesisStyleSame", [](TSyntaxColoring& c) { c.SetParenthesisStyle({}); }, 0},
        WriterCase{"ParenthesisStyleNew", [](TSyntaxColoring& c) { c.SetParenthesisStyle(Bold); }, 1},
        WriterCase{"ParenthesisCustomStyleSame",
                   [](TSyntaxColoring& c) { c.SetParenthesisCustomStyle(false); }, 0},
        WriterCase{"ParenthesisCustomStyleNew",
                   [](TSyntaxColoring& c) { c.SetParenthesisCustomStyle(true); }, 1},
        // Whole objects copy and rescan whatever they hold.
        WriterCase{"WordListsEqual", [](TSyntaxColoring& c) {
                       TWordLists empty(nullptr);
                       // An empty collection written over the coloring's empty one still counts
                       // one rescan, so this writer does not compare before rebuilding.
                       c.SetWordLists(&empty);
                   }, 1},
        WriterCase{"WordListsOwnObject", [](TSyntaxColoring& c) { c.SetWordLists(c.WordLists()); }, 1},
        WriterCase{"CustomStylesEqual", [](TSyntaxColoring& c) {
                       TCustomStyles empty(nullptr);
                       c.SetCustomStyles(&empty);
                   }, 1},
        // The string list tells of its whole assignment once.
        WriterCase{"ParenthesisColorsNew", [](TSyntaxColoring& c) {
                       // The three lines reach the coloring in one call, and the edit counts one
                       // rescan for the whole list.
                       TStringList colors;
                       colors.Add("$0000FF");
                       colors.Add("$00FF00");
                       colors.Add("$FF0000");
                       c.SetParenthesisColors(&colors);
                   }, 1},
        WriterCase{"ParenthesisColorsAddLine", [](TSyntaxColoring& c) { c.ParenthesisColors()->Add("1"); }, 1},
        // A coloring copied from another: one rescan at the end of the copy.
        WriterCase{"AssignOther", [](TSyntaxColoring& c) {
                       // Built with no owner, so its own four writes reach no edit. Only the
                       // Assign into c shows in the rescan count.
                       TSyntaxColoring other(nullptr);
                       other.SetSymbolColor(clRed);
                       other.WordLists()->Add()->Words()->Add("begin");
                       other.CustomStyles()->Add()->SetBeginText("//");
                       other.ParenthesisColors()->Add("$FF");
                       c.Assign(&other);
                   }, 1},
        WriterCase{"AssignItself", [](TSyntaxColoring& c) { c.Assign(&c); }, 0},
        // Only the EndUpdate that closes the outermost bracket rescans.
        WriterCase{"NestedBrackets", [](TSyntaxColoring& c) {
                       // The counter goes 0, 1, 2. The inner EndUpdate brings it back to 1, so the
                       // writes after it stay held. The outer one brings it to 0 and gives the
                       // single rescan.
                       c.BeginUpdate();
                       c.BeginUpdate();
                       c.SetSymbolColor(clRed);
                       c.WordLists()->Add()->Words()->Add("x");
                       c.EndUpdate();
                       c.SetNumberColor(clRed);
                       c.EndUpdate();
                   }, 1},
        WriterCase{"EmptyBracket", [](TSyntaxColoring& c) {
                       // Nothing is written inside, yet closing at 0 still rescans once, so
                       // EndUpdate does not check whether anything changed.
                       c.BeginUpdate();
                       c.EndUpdate();
                   }, 1},
        // An unmatched EndUpdate leaves the counter negative: blocked until it is back at 0,
        // and the BeginUpdate that returns it there does not rebuild.
        WriterCase{"UnmatchedEndUpdate", [](TSyntaxColoring& c) {
                       // The counter goes to -1, the colour write is held, and BeginUpdate returns
                       // the counter to 0 with no rebuild, so the count stays 0.
                       c.EndUpdate();
                       c.SetSymbolColor(clRed);
                       c.BeginUpdate();
                   }, 0},
        // The whole-object writers are blocked by a negative counter as much as by a raised one.
        WriterCase{"WordListsWithTheCounterNegative", [](TSyntaxColoring& c) {
                       // The source holds one keyword list and c holds none, so the 0 expected
                       // comes from the negative counter, not from equal contents.
                       TSyntaxColoring source(nullptr);
                       source.WordLists()->Add()->Words()->Add("x");
                       c.EndUpdate();
                       c.SetWordLists(source.WordLists());
                   }, 0},
        WriterCase{"CustomStylesWithTheCounterNegative", [](TSyntaxColoring& c) {
                       TSyntaxColoring source(nullptr);
                       source.CustomStyles()->Add()->SetBeginText("//");
                       c.EndUpdate();
                       c.SetCustomStyles(source.CustomStyles());
                   }, 0},
        WriterCase{"WordListsWithTheCounterRaised", [](TSyntaxColoring& c) {
                       TSyntaxColoring source(nullptr);
                       source.WordLists()->Add()->Words()->Add("x");
                       c.BeginUpdate();
                       // The bracket is never closed within the row, so the counter stays at 1 and
                       // nothing is counted.
                       c.SetWordLists(source.WordLists());
                   }, 0}),
    [](const testing::TestParamInfo<WriterCase>& row) { return std::string(row.param.Name); });

// Every setting is moved off its default first, so each check below can pass only if that setting
// is carried over to the edit's coloring.
TEST(ColoringAssign, CopiesEverySettingAndEveryList)
{
    TSyntaxColoring other(nullptr);
    other.SetEnabled(false);
    other.SetSymbolColor(clRed);
    other.SetSymbolStyle(TFontStyle::fsItalic);
    other.SetSymbolCustomStyle(true);
    other.SetNumberColor(clBlue);
    other.SetNumberStyle(TFontStyle::fsBold);
    other.SetNumberCustomStyle(true);
    other.SetParenthesisStyle(TFontStyle::fsUnderline);
    other.SetParenthesisCustomStyle(true);
    other.WordLists()->Add()->Words()->Add("begin");
    other.CustomStyles()->Add()->SetBeginText("//");
    other.ParenthesisColors()->Add("255");

    TestSourceEdit edit;
    edit.SetSyntaxColoring(&other);
    const TSyntaxColoring& c = *edit.SyntaxColoring();
    EXPECT_FALSE(c.Enabled());
    EXPECT_EQ(c.SymbolColor(), clRed);
    EXPECT_EQ(c.SymbolStyle(), TFontStyles(TFontStyle::fsItalic));
    EXPECT_TRUE(c.SymbolCustomStyle());
    EXPECT_EQ(c.NumberColor(), clBlue);
    EXPECT_EQ(c.NumberStyle(), TFontStyles(TFontStyle::fsBold));
    EXPECT_TRUE(c.NumberCustomStyle());
    EXPECT_EQ(c.ParenthesisStyle(), TFontStyles(TFontStyle::fsUnderline));
    EXPECT_TRUE(c.ParenthesisCustomStyle());
    ASSERT_EQ(c.WordLists()->Count(), 1);
    EXPECT_TRUE(c.WordLists()->GetItem(0)->Contains("begin"));
    ASSERT_EQ(c.CustomStyles()->Count(), 1);
    EXPECT_EQ(c.CustomStyles()->GetItem(0)->BeginText(), "//");
    // The source began with the default "$000000" line and had "255" added, so the result repeats
    // that list line for line, each line ended by CR LF.
    EXPECT_EQ(c.ParenthesisColors()->Text(), "$000000\r\n255\r\n");
    // The copy leaves the update counter balanced.
    EXPECT_EQ(c.UpdateCounter(), 0);
}

// Each Assign below names its own target as its source. A copy that emptied the target before
// reading it would find nothing left to copy.
TEST(ColoringAssign, ItselfKeepsEveryList)
{
    TSyntaxColoring c(nullptr);
    c.WordLists()->Add()->Words()->Add("begin");
    c.CustomStyles()->Add()->SetBeginText("//");
    c.Assign(&c);
    EXPECT_EQ(c.WordLists()->Count(), 1);
    EXPECT_EQ(c.CustomStyles()->Count(), 1);
    // The single parenthesis colour is the default line, which self-assignment keeps.
    EXPECT_EQ(c.ParenthesisColors()->Count(), 1);
    // The collections and the lists refuse to empty themselves too.
    c.WordLists()->Assign(c.WordLists());
    c.CustomStyles()->Assign(c.CustomStyles());
    // The same self-copy one level down: a keyword list given its own words object.
    c.WordLists()->GetItem(0)->SetWords(c.WordLists()->GetItem(0)->Words());
    c.WordLists()->GetItem(0)->Assign(c.WordLists()->GetItem(0));
    c.ParenthesisColors()->Assign(c.ParenthesisColors());
    EXPECT_EQ(c.WordLists()->Count(), 1);
    EXPECT_TRUE(c.WordLists()->GetItem(0)->Contains("begin"));
    EXPECT_EQ(c.CustomStyles()->Count(), 1);
    EXPECT_EQ(c.ParenthesisColors()->Count(), 1);
}

TEST(ColoringAssign, FromAnotherClassFails)
{
    TSyntaxColoring c(nullptr);
    TStringList list;
    // Assign accepts only another syntax coloring. A string list raises EConvertError rather than
    // being copied.
    EXPECT_THROW(c.Assign(&list), EConvertError);
}

TEST(ColoringLife, ANewColoringHoldsItsDefaultsAndDoesNotRescan)
{
    // Building the edit builds its coloring, owned by the edit, without a rescan.
    TestSourceEdit edit;
    EXPECT_EQ(edit.rescans, 0);
    const TSyntaxColoring& c = *edit.SyntaxColoring();
    EXPECT_EQ(c.Owner(), &edit);
    EXPECT_TRUE(c.Enabled());
    EXPECT_EQ(c.NumberColor(), 0x008000);
    EXPECT_EQ(c.SymbolColor(), 0x008080);
    // One colour line by default, so every nesting level takes the same colour.
    EXPECT_EQ(c.ParenthesisColors()->Text(), "$000000\r\n");
    EXPECT_EQ(c.WordLists()->Count(), 0);
    EXPECT_EQ(c.CustomStyles()->Count(), 0);
    EXPECT_EQ(c.UpdateCounter(), 0);
    EXPECT_FALSE(c.SymbolCustomStyle() || c.NumberCustomStyle() || c.ParenthesisCustomStyle());
}

// One text line for the parenthesis colour list and the colour it must read as.
struct ColorCase {
    const char* Name;
    friend void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.Name; }
    std::string Line;
    TColor Color;
};

class ParenthesisColorText : public testing::TestWithParam<ColorCase> {};

TEST_P(ParenthesisColorText, IsReadAsA32BitNumber)
{
    TSyntaxColoring c(nullptr);
    // The default line is cleared first, so the row's line is the only one and level 0 reads it.
    c.ParenthesisColors()->Clear();
    c.ParenthesisColors()->Add(GetParam().Line);
    EXPECT_EQ(c.ParenthesisColor(0), GetParam().Color);
}

// A line is accepted as leading spaces only, at most one sign, then decimal digits or hex digits
// after $, x, X, 0x or 0X, all within 32 bits. "-2147483648" is stored as 0x80000000, and
// "$FF000008" gives clWindowText, so that constant holds the same 32 bits. Tabs, trailing
// characters and values beyond 32 bits fall back to clWindowText.
INSTANTIATE_TEST_SUITE_P(
    Coloring, ParenthesisColorText,
    testing::Values(ColorCase{"Dollar", "$0000FF", 0x0000FF},
                    ColorCase{"Decimal", "255", 0x0000FF},
                    ColorCase{"LeadingSpaces", "  $FF", 0xFF},
                    ColorCase{"PlusSign", "+12", 12},
                    ColorCase{"MinusSign", "-1", -1},
                    ColorCase{"LowerX", "xff", 0xFF},
                    ColorCase{"UpperX", "X1F", 0x1F},
                    ColorCase{"ZeroX", "0x8000", 0x8000},
                    ColorCase{"ZeroUpperX", "0X8000", 0x8000},
                    ColorCase{"HexFillsAll32Bits", "$FF000008", clWindowText},
                    ColorCase{"HexWithLeadingZeros", "$000000000FF", 0xFF},
                    ColorCase{"NegativeHex", "-$1", -1},
                    ColorCase{"LargestDecimal", "2147483647", 2147483647},
                    ColorCase{"SmallestDecimal", "-2147483648", static_cast<TColor>(0x80000000u)},
                    // Whatever is not such a number is the window text colour.
                    ColorCase{"Word", "red", clWindowText},
                    ColorCase{"Empty", "", clWindowText},
                    ColorCase{"Blanks", "   ", clWindowText},
                    ColorCase{"DollarAlone", "$", clWindowText},
                    ColorCase{"SignAlone", "-", clWindowText},
                    ColorCase{"TwoSigns", "+-1", clWindowText},
                    ColorCase{"TrailingSpace", "12 ", clWindowText},
                    ColorCase{"TrailingLetter", "12a", clWindowText},
                    ColorCase{"DecimalTooLarge", "2147483648", clWindowText},
                    ColorCase{"HexTooLarge", "$100000000", clWindowText},
                    ColorCase{"SpaceAfterSign", "- 1", clWindowText},
                    ColorCase{"LeadingTab", "\t1", clWindowText}),
    [](const testing::TestParamInfo<ColorCase>& row) { return std::string(row.param.Name); });

TEST(ParenthesisColorLevels, AreTakenCyclically)
{
    TSyntaxColoring c(nullptr);
    c.ParenthesisColors()->Clear();
    c.ParenthesisColors()->Add("$0000FF");
    // 255 in decimal is the same number as $0000FF, so levels 0 and 1 both read clRed.
    c.ParenthesisColors()->Add("255");
    c.ParenthesisColors()->Add("red");
    EXPECT_EQ(c.ParenthesisColor(0), clRed);
    EXPECT_EQ(c.ParenthesisColor(1), clRed);
    EXPECT_EQ(c.ParenthesisColor(2), clWindowText);
    EXPECT_EQ(c.ParenthesisColor(3), clRed);
    EXPECT_EQ(c.ParenthesisColor(-1), clWindowText);
    c.ParenthesisColors()->Clear();
    EXPECT_EQ(c.ParenthesisColor(0), clWindowText);
}

// An edit with a bold 12-point font and one keyword list and one style.
class ColoringFonts : public testing::Test {
protected:
    // Every font property is set, so each test can tell which parts come from the edit's font and
    // which from the coloring.
    void SetUp() override
    {
        edit.Font().SetName("Mono");
        edit.Font().SetSize(12);
        edit.Font().SetStyle(TFontStyle::fsBold);
        edit.Font().SetColor(clGray);
        // Add returns the new item. The fixture keeps pointers to the list and the style for the
        // tests.
        list = edit.SyntaxColoring()->WordLists()->Add();
        style = edit.SyntaxColoring()->CustomStyles()->Add();
    }

    // Name and size always come from the edit's font.
    void ExpectEditFace(const TFont& font) const
    {
        EXPECT_EQ(font.Name(), "Mono");
        EXPECT_EQ(font.Size(), 12);
    }

    TestSourceEdit edit;
    TWordList* list = nullptr;
    TCustomStyle* style = nullptr;
};

TEST_F(ColoringFonts, SymbolsNumbersAndParenthesesAlwaysTakeTheirColour)
{
    TSyntaxColoring& c = *edit.SyntaxColoring();
    c.SetSymbolColor(clRed);
    c.ParenthesisColors()->SetStrings(0, "$00FF00");
    for (const TFont* font : {c.SymbolFont(), c.NumberFont(), c.ParenthesisFont()}) {
        ExpectEditFace(*font);
        // No custom style: the edit's style stays.
        EXPECT_EQ(font->Style(), TFontStyles(TFontStyle::fsBold));
    }
    EXPECT_EQ(c.SymbolFont()->Color(), clRed);
    // The number colour is left at its default, so the 0x008000 default is read back as clGreen.
    EXPECT_EQ(c.NumberFont()->Color(), clGreen);
    EXPECT_EQ(c.ParenthesisFont()->Color(), 0x00FF00);
}

TEST_F(ColoringFonts, ACustomStyleReplacesTheEditsStyle)
{
    TSyntaxColoring& c = *edit.SyntaxColoring();
    // All six writes are bracketed. The fonts read after EndUpdate already hold every one of them.
    c.BeginUpdate();
    c.SetSymbolStyle(TFontStyle::fsItalic);
    c.SetSymbolCustomStyle(true);
    // An empty custom style still replaces the edit's style, so the number font loses the edit's
    // bold.
    c.SetNumberStyle({});
    c.SetNumberCustomStyle(true);
    c.SetParenthesisStyle(TFontStyle::fsUnderline);
    c.SetParenthesisCustomStyle(true);
    c.EndUpdate();
    EXPECT_EQ(c.SymbolFont()->Style(), TFontStyles(TFontStyle::fsItalic));
    EXPECT_EQ(c.NumberFont()->Style(), TFontStyles());
    EXPECT_EQ(c.ParenthesisFont()->Style(), TFontStyles(TFontStyle::fsUnderline));
}

TEST_F(ColoringFonts, ListsAndStylesTakeColourAndStyleOnlyWhenTheirFlagsSaySo)
{
    // The defaults: custom colour on, custom style off.
    list->SetColor(clRed);
    style->SetColor(clNavy);
    ExpectEditFace(*list->Font());
    EXPECT_EQ(list->Font()->Color(), clRed);
    EXPECT_EQ(list->Font()->Style(), TFontStyles(TFontStyle::fsBold));
    ExpectEditFace(*style->Font());
    EXPECT_EQ(style->Font()->Color(), clNavy);

    // With custom colour off, the edit's gray comes back. With custom style on, italic replaces
    // the edit's bold.
    list->SetCustomColor(false);
    list->SetStyle(TFontStyle::fsItalic);
    list->SetCustomStyle(true);
    style->SetCustomColor(false);
    style->SetStyle(TFontStyle::fsItalic);
    style->SetCustomStyle(true);
    for (const TFont* font : {list->Font(), style->Font()}) {
        EXPECT_EQ(font->Color(), clGray);
        EXPECT_EQ(font->Style(), TFontStyles(TFontStyle::fsItalic));
    }
}

// One size change of the edit's font reaches the coloring's fonts and every list's and style's
// font, and the edit counts a single rescan.
TEST_F(ColoringFonts, AFontChangeOfTheEditRebuildsAndRescans)
{
    StartEdit(edit, "x", CaretAt(1));
    edit.Font().SetSize(20);
    EXPECT_EQ(edit.rescans, 1);
    EXPECT_EQ(edit.SyntaxColoring()->SymbolFont()->Size(), 20);
    EXPECT_EQ(list->Font()->Size(), 20);
    EXPECT_EQ(style->Font()->Size(), 20);
}

// With no owner, or an owner that is a memo rather than a source edit, the writes are stored but
// no font is rebuilt from them.
TEST(ColoringOwner, NoneOrAnotherClassKeepsTheFontsUntouched)
{
    TestMemo memo;
    TSyntaxColoring none(nullptr);
    TSyntaxColoring foreign(&memo);
    for (TSyntaxColoring* c : {&none, &foreign}) {
        // Copied before the writes, so SameSettings can compare the result with the font as it
        // was.
        const TFont before = *c->SymbolFont();
        c->SetSymbolColor(clRed);
        c->SetSymbolCustomStyle(true);
        c->SetSymbolStyle(TFontStyle::fsBold);
        c->WordLists()->Add()->SetColor(clRed);
        EXPECT_TRUE(c->SymbolFont()->SameSettings(before));
        // Under such an owner, a list's font keeps the settings of a newly built TFont even after
        // its colour is set.
        EXPECT_TRUE(c->WordLists()->GetItem(0)->Font()->SameSettings(TFont()));
    }
}

} // namespace
