// The tokenizer over a whole text: how texts, numbers, keywords, symbols, parentheses and
// delimited regions become syntax ranges, with and without SplitOnFly, and GBK pairs kept
// whole.
#include "tests/editor/TokenizerFixture.h"

#include "editor/MemoComponentUnit/MCRange.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Settings = std::function<void(TSyntaxColoring&)>;

// No styles or lists, so only built-in token kinds appear: plain runs, numbers, symbols and
// parentheses.
void NoSettings(TSyntaxColoring&) {}

void Keywords(TSyntaxColoring& c)
{
    // Keywords match only as whole words: in LongerWordsAreNoKeywords "begins" and "end_" stay
    // plain, and only the "end" after a symbol is a word.
    AddList(c, "keys", {"begin", "end", "foo", "bar", "abc"});
}

void CString(TSyntaxColoring& c)
{
    // The fourth argument is the escape: a backslash keeps the quote after it inside the string,
    // and two backslashes escape each other so the next quote ends it.
    AddStyle(c, "string", "\"", "\"", "\\");
}

void SwitchableCString(TSyntaxColoring& c)
{
    // The same string with the switch flag set; the escape, trigraph and GBK cases expect the same
    // ranges as for CString.
    AddStyle(c, "string", "\"", "\"", "\\", true);
}

void StringWithoutEscape(TSyntaxColoring& c)
{
    // Without an escape argument a backslash is an ordinary character, so the quote right after it
    // ends the string at offset 4.
    AddStyle(c, "string", "\"", "\"");
}

void LineComment(TSyntaxColoring& c)
{
    // EndText #13 ends the comment at the line break, and the range takes the whole CR LF: 3-8 in
    // "a // c\r\nb".
    AddStyle(c, "comment", "//", "#13");
}

void SwitchableLineComment(TSyntaxColoring& c)
{
    AddStyle(c, "comment", "//", "#13", "", true);
}

void BlockComment(TSyntaxColoring& c)
{
    AddStyle(c, "comment", "/*", "*/");
}

void HashToTheEnd(TSyntaxColoring& c)
{
    // An empty EndText never matches, so the region runs past line breaks to the text end.
    AddStyle(c, "hash", "#", "");
}

void SwitchableHashToTheEnd(TSyntaxColoring& c)
{
    AddStyle(c, "hash", "#", "", "", true);
}

void HashAtLineStart(TSyntaxColoring& c)
{
    // The last argument lets # begin a region only at the start of a line; elsewhere it is a
    // symbol, as 7-7 in LineStartOnly shows.
    AddStyle(c, "hash", "#", "#13", "", false, true);
}

// A switchable tag, in which a string (another EndText) cannot begin.
void Tags(TSyntaxColoring& c)
{
    AddStyle(c, "tag", "<", ">", "", true);
    // Outside a tag the string still begins first, so the < inside "<" opens no tag.
    AddStyle(c, "string", "\"", "\"");
}

// A note, found first, that shares its EndText with the switchable block it may open in.
void Brackets(TSyntaxColoring& c)
{
    AddStyle(c, "note", "[!", "]");
    // Inside a block, [! still begins a note whose ] ends the note only, leaving the last ] a
    // symbol; a plain [ inside the switchable block opens nothing, so its first ] ends the block.
    AddStyle(c, "block", "[", "]", "", true);
}

void EmptyBeginText(TSyntaxColoring& c)
{
    // With an empty BeginText a region opens wherever none is open: "ab;cd" is 1-3 then 4-5, and a
    // backslash keeps a ; inside.
    AddStyle(c, "any", "", ";", "\\");
}

void EmptyBeginTextToTheLineEnd(TSyntaxColoring& c)
{
    // A break at the very start ends the first region after its 2 characters, and a new one covers
    // ab.
    AddStyle(c, "any", "", "#13");
}

void SwitchableEmptyBeginText(TSyntaxColoring& c)
{
    AddStyle(c, "any", "", ";", "\\", true);
}

// Below offset 3 the trigraph is read from the first three characters of the text.
void QuestionToSlash(TSyntaxColoring& c)
{
    AddStyle(c, "question", "?", "/", "\\");
}

void AngleToBracket(TSyntaxColoring& c)
{
    // A ] that is the trail byte of a GBK pair does not end the region; in "<\xB0]x]" only the
    // last ] at 5 does.
    AddStyle(c, "angle", "<", "]");
}

void SwitchableAngleToBracket(TSyntaxColoring& c)
{
    AddStyle(c, "angle", "<", "]", "", true);
}

// An EndText whose last byte is a GBK lead byte.
void EndTextEndingInALead(TSyntaxColoring& c)
{
    // When a letter follows the lead byte the EndText would end inside a pair, so the region runs
    // on; before > the lead is a lone byte and the EndText ends at 4.
    AddStyle(c, "angle", "<", "x\xB0");
}

void SwitchableEndTextEndingInALead(TSyntaxColoring& c)
{
    AddStyle(c, "angle", "<", "x\xB0", "", true);
}

// One row of the parameterised parse: Setup runs between BeginUpdate and EndUpdate, Ranges is the
// expected output of Describe, and SplitOnFly is set after the styles.
struct ParseCase {
    const char* Name;
    // gtest calls PrintTo to show a parameter; printing only Name keeps the std::function and the
    // raw text bytes out of failure messages.
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.Name; }
    std::string Text;
    Settings Setup;
    std::vector<std::string> Ranges;
    bool SplitOnFly = false;
};

class FullParse : public testing::TestWithParam<ParseCase> {};

// Besides the exact ranges, each parse must tile the text with no gap or overlap, leave no level
// cursor set, and close every BeginUpdate.
TEST_P(FullParse, TilesTheTextWithTheseRanges)
{
    const ParseCase& c = GetParam();
    TestSourceEdit edit;
    StartEdit(edit, c.Text, CaretAt(1));
    TSyntaxColoring& coloring = *edit.SyntaxColoring();
    coloring.BeginUpdate();
    c.Setup(coloring);
    coloring.EndUpdate();
    edit.SetSplitOnFly(c.SplitOnFly);
    EXPECT_EQ(Describe(edit), c.Ranges);
    EXPECT_EQ(edit.FindGap(), nullptr);
    EXPECT_EQ(edit.FindOverlap(), nullptr);
    EXPECT_EQ(edit.LevelCursor(), nullptr);
    EXPECT_EQ(coloring.UpdateCounter(), 0);
}

// 128 letters plus a symbol still fit one text token of 129; with 129 letters the token is already
// over the limit, so the symbol starts a new one.
const std::string Letters128(128, 'a');
const std::string Letters129(129, 'a');

// Each expected range is its kind, 1-based start and end, then the token text, style or list name,
// and a level Ln when it is not 0; in "f(a(b)c)d)x" the extra ) at 10 leaves x at level -1. The
// last lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, FullParse,
    testing::Values(
        // Texts, numbers and symbols.
        ParseCase{"WorkedExample", "x := 12.5;", NoSettings,
                  {"plain 1-2", "symbol 3-4 :=", "plain 5-5", "number 6-9 12.5", "symbol 10-10 ;"}},
        ParseCase{"WorkedExampleSplitOnFly", "x := 12.5;", NoSettings, {"text 1-10"}, true},
        ParseCase{"FullStopBetweenLetters", "a.b", NoSettings, {"plain 1-1", "symbol 2-2 .", "plain 3-3"}},
        ParseCase{"FullStopInsideNumber", "12.5", NoSettings, {"number 1-4 12.5"}},
        ParseCase{"FullStopBeforeDigit", ".5", NoSettings, {"number 1-2 .5"}},
        ParseCase{"FullStopAfterNumberAfterBlank", " 1.", NoSettings,
                  {"plain 1-1", "number 2-2 1", "symbol 3-3 ."}},
        ParseCase{"FullStopAfterNumberThatBeganTheToken", "(1.", NoSettings, {"( 1-1 L1", "number 2-3 1. L1"}},
        ParseCase{"ExponentSigns", "1e+5 1E-5", NoSettings,
                  {"number 1-4 1e+5", "plain 5-5", "number 6-9 1E-5"}},
        ParseCase{"SignAtOffsetTwo", "e+5", NoSettings, {"plain 1-1", "symbol 2-2 +", "number 3-3 5"}},
        ParseCase{"SignAtOffsetOne", "-5", NoSettings, {"symbol 1-1 -", "number 2-2 5"}},
        ParseCase{"SignAfterALetter", "xa-b", NoSettings, {"plain 1-2", "symbol 3-3 -", "plain 4-4"}},
        ParseCase{"HexAndNumberWithLetters", "$FF 123abc", NoSettings,
                  {"number 1-3 $FF", "plain 4-4", "number 5-10 123abc"}},
        ParseCase{"DollarAloneAndBadHex", "$ $G1", NoSettings, {"plain 1-5"}},
        ParseCase{"SymbolRunThenTwoParentheses", "+-*((", NoSettings,
                  {"symbol 1-3 +-*", "( 4-4 L1", "( 5-5 L2"}},
        ParseCase{"NestedAndUnmatchedParentheses", "f(a(b)c)d)x", NoSettings,
                  {"plain 1-1", "( 2-2 L1", "plain 3-3 L1", "( 4-4 L2", "plain 5-5 L2", ") 6-6 L2",
                   "plain 7-7 L1", ") 8-8 L1", "plain 9-9", ") 10-10", "plain 11-11 L-1"}},
        ParseCase{"ClosingParenthesisFirst", ")a", NoSettings, {") 1-1", "plain 2-2 L-1"}},
        // Keywords are whole words of word parts.
        ParseCase{"KeywordsAtStartAndEnd", "begin x end", Keywords,
                  {"word 1-5 keys", "plain 6-8", "word 9-11 keys"}},
        ParseCase{"KeywordsAroundAFullStop", "foo.bar", Keywords,
                  {"word 1-3 keys", "symbol 4-4 .", "word 5-7 keys"}},
        ParseCase{"FullStopBeforeDigitJoinsTheWord", "end.5", Keywords, {"plain 1-5"}},
        ParseCase{"NumberBeforeKeyword", "1.5e", Keywords, {"number 1-4 1.5e"}},
        ParseCase{"LongerWordsAreNoKeywords", "begins end_ x-end", Keywords,
                  {"plain 1-13", "symbol 14-14 -", "word 15-17 keys"}},
        // Regions and their escapes.
        ParseCase{"EscapedQuoteStaysInTheString", "\"a\\\"b\"", CString, {"style 1-6 string"}},
        ParseCase{"TwoBackslashesEndTheString", "\"a\\\\\"b", CString, {"style 1-5 string", "plain 6-6"}},
        ParseCase{"TrigraphEscapes", "\"a?\?/\"b\"", CString, {"style 1-8 string"}},
        ParseCase{"TrigraphBelowOffsetThreeIsReadAtTheStart", "?\?/a/b", QuestionToSlash,
                  {"style 1-5 question", "plain 6-6"}},
        ParseCase{"NoIgnoreCharNoEscape", "\"a\\\"b", StringWithoutEscape, {"style 1-4 string", "plain 5-5"}},
        ParseCase{"SwitchableEscapedQuote", "\"a\\\"b\"", SwitchableCString, {"style 1-6 string"}},
        ParseCase{"SwitchableTwoBackslashes", "\"a\\\\\"b", SwitchableCString,
                  {"style 1-5 string", "plain 6-6"}},
        ParseCase{"SwitchableTrigraph", "\"a?\?/\"b\"", SwitchableCString, {"style 1-8 string"}},
        ParseCase{"UnterminatedString", "x \"ab", CString, {"plain 1-2", "style 3-5 string"}},
        ParseCase{"LineCommentTakesTheLineBreak", "a // c\r\nb", LineComment,
                  {"plain 1-2", "style 3-8 comment", "plain 9-9"}},
        ParseCase{"SwitchableLineCommentTakesTheLineBreak", "a // c\r\nb", SwitchableLineComment,
                  {"plain 1-2", "style 3-8 comment", "plain 9-9"}},
        ParseCase{"LineCommentOnTheLastLine", "a // c", LineComment, {"plain 1-2", "style 3-6 comment"}},
        ParseCase{"BlockComment", "a/*b*/c", BlockComment, {"plain 1-1", "style 2-6 comment", "plain 7-7"}},
        ParseCase{"BlockCommentNeverClosed", "a /* b", BlockComment, {"plain 1-2", "style 3-6 comment"}},
        ParseCase{"EmptyEndTextRunsToTheEnd", "a #b\r\nc", HashToTheEnd, {"plain 1-2", "style 3-7 hash"}},
        ParseCase{"SwitchableEmptyEndTextRunsToTheEnd", "a #b\r\nc", SwitchableHashToTheEnd,
                  {"plain 1-2", "style 3-7 hash"}},
        ParseCase{"LineStartOnly", "#a\r\nb #c\r\n#d", HashAtLineStart,
                  {"style 1-4 hash", "plain 5-6", "symbol 7-7 #", "plain 8-10", "style 11-12 hash"}},
        ParseCase{"SwitchableRegionIgnoresOtherEndTexts", "<a \"x> y", Tags, {"style 1-6 tag", "plain 7-8"}},
        ParseCase{"StringBeforeTag", "\"<\" <a>", Tags, {"style 1-3 string", "plain 4-4", "style 5-7 tag"}},
        ParseCase{"StyleWithTheSameEndTextBeginsInside", "[a[!b]c]", Brackets,
                  {"style 1-2 block", "style 3-6 note", "plain 7-7", "symbol 8-8 ]"}},
        ParseCase{"SwitchableStyleDoesNotRestartItself", "[a[b]c", Brackets, {"style 1-5 block", "plain 6-6"}},
        // A style with an empty BeginText begins a region everywhere, and still ends.
        ParseCase{"EmptyBeginText", "ab;cd", EmptyBeginText, {"style 1-3 any", "style 4-5 any"}},
        ParseCase{"EmptyBeginTextEscapedEnd", "a\\;b", EmptyBeginText, {"style 1-4 any"}},
        ParseCase{"EmptyBeginTextEndAtTheTextStart", ";ab", EmptyBeginText, {"style 1-3 any"}},
        // A line break at the text's start ends its region: its LF counts before the start test.
        ParseCase{"EmptyBeginTextLineBreakAtTheTextStart", "\r\nab", EmptyBeginTextToTheLineEnd,
                  {"style 1-2 any", "style 3-4 any"}},
        ParseCase{"SwitchableEmptyBeginText", "ab;cd", SwitchableEmptyBeginText,
                  {"style 1-3 any", "style 4-5 any"}},
        ParseCase{"SwitchableEmptyBeginTextEscapedEnd", "a\\;b", SwitchableEmptyBeginText, {"style 1-4 any"}},
        // SplitOnFly: a text token takes symbols until it holds more than 128 characters.
        ParseCase{"SplitOnFly128", Letters128 + "+", NoSettings, {"text 1-129"}, true},
        ParseCase{"SplitOnFly129", Letters129 + "+b", NoSettings, {"text 1-129", "text 130-131"}, true},
        ParseCase{"SplitOnFlyKeepsRegionsAndParentheses", "a+(b)\"s\"", CString,
                  {"text 1-2", "( 3-3 L1", "text 4-4 L1", ") 5-5 L1", "style 6-8 string"}, true},
        // GBK: a lead byte and its trail byte are one character, split by nothing.
        ParseCase{"KeywordAfterABlank", "x abc", Keywords, {"plain 1-2", "word 3-5 keys"}},
        ParseCase{"PairWithALetterTrailStartsNoWord", "x\xB0" "abc", Keywords, {"plain 1-5"}},
        ParseCase{"PairWithABracketTrailIsNoSymbol", "\xB0[a", NoSettings, {"plain 1-3"}},
        ParseCase{"PairWithAnAtTrailAfterASymbol", "+\xB0@", NoSettings, {"symbol 1-1 +", "plain 2-3"}},
        ParseCase{"LeadRangeBytesPairOffFromTheStart", "\xB0\xB0\xB0[", NoSettings, {"plain 1-4"}},
        ParseCase{"EvenRunOfLeadRangeBytes", "\xB0\xB0[", NoSettings, {"plain 1-2", "symbol 3-3 ["}},
        ParseCase{"LeadBeforeAParenthesisIsALoneByte", "\xB0(a)", NoSettings,
                  {"plain 1-1", "( 2-2 L1", "plain 3-3 L1", ") 4-4 L1"}},
        ParseCase{"LeadBeforeAQuoteIsALoneByte", "\xB0\"x\"", CString, {"plain 1-1", "style 2-4 string"}},
        ParseCase{"PairWithABackslashTrailEscapesNothing", "\"\xB0\\\"x", CString,
                  {"style 1-4 string", "plain 5-5"}},
        ParseCase{"SwitchablePairWithABackslashTrail", "\"\xB0\\\"x", SwitchableCString,
                  {"style 1-4 string", "plain 5-5"}},
        ParseCase{"EndTextOnATrailByteEndsNothing", "<\xB0]x]", AngleToBracket, {"style 1-5 angle"}},
        ParseCase{"SwitchableEndTextOnATrailByte", "<\xB0]x]", SwitchableAngleToBracket, {"style 1-5 angle"}},
        ParseCase{"BeginTextOnATrailByteBeginsNothing", "\xB0[a]", Brackets, {"plain 1-3", "symbol 4-4 ]"}},
        ParseCase{"EndTextEndingInsideAPairEndsNothing", "<ax\xB0" "b>", EndTextEndingInALead,
                  {"style 1-6 angle"}},
        ParseCase{"SwitchableEndTextEndingInsideAPair", "<ax\xB0" "b>", SwitchableEndTextEndingInALead,
                  {"style 1-6 angle"}},
        ParseCase{"EndTextEndingInALoneLead", "<ax\xB0>", EndTextEndingInALead,
                  {"style 1-4 angle", "symbol 5-5 >"}}),
    [](const testing::TestParamInfo<ParseCase>& row) { return std::string(row.param.Name); });

// An empty text drops every range; with clears reset to 0, RescanAll on the empty text must not
// clear the list again.
TEST(FullParse, AnEmptyTextClearsTheListAndRescanDoesNothing)
{
    TestSourceEdit edit;
    StartEdit(edit, "a+b", CaretAt(1));
    ASSERT_NE(edit.FirstRange(), nullptr);
    edit.SetText("");
    EXPECT_EQ(edit.FirstRange(), nullptr);
    edit.clears = 0;
    edit.RescanAll();
    EXPECT_EQ(edit.clears, 0);
}

// Disabling the colouring empties the list, and enabling it again parses the text into three
// ranges.
TEST(FullParse, ADisabledColouringLeavesTheListEmpty)
{
    TestSourceEdit edit;
    StartEdit(edit, "a+b", CaretAt(1));
    edit.SyntaxColoring()->SetEnabled(false);
    EXPECT_EQ(edit.FirstRange(), nullptr);
    edit.SyntaxColoring()->SetEnabled(true);
    EXPECT_EQ(Describe(edit), (std::vector<std::string>{"plain 1-1", "symbol 2-2 +", "plain 3-3"}));
}

TEST(FullParse, ALongTextAcrossTheStoresGapIsReadWhole)
{
    // An edit leaves the gap of the text store inside the text: regions, words and probes
    // that straddle it are read as if the text were one piece.
    TestSourceEdit edit;
    StartEdit(edit, "", CaretAt(1));
    TSyntaxColoring& coloring = *edit.SyntaxColoring();
    coloring.BeginUpdate();
    BlockComment(coloring);
    Keywords(coloring);
    coloring.EndUpdate();
    std::string text;
    // Each repeat is 17 characters, so the text is 3400 long and, as built, a repeat starts at
    // every 1 + 17k.
    for (int i = 0; i < 200; ++i)
        text += "begin /* x */ 12 ";
    edit.SetText(text);
    for (int at : {1 + 17 * 50, 1 + 17 * 100 + 3, 1 + 17 * 150 + 8}) {
        Select(edit, Sel{at, at - 1});
        edit.Selection()->SetText("");
        edit.RescanAll();
        TestSourceEdit fresh;
        StartEdit(fresh, edit.TextSpan(1, edit.TextLength()), CaretAt(1));
        // fresh gets the same styles and list through Assign and parses the current text in one
        // piece, which gives the reference colour of every byte.
        fresh.SyntaxColoring()->Assign(&coloring);
        EXPECT_EQ(ByteColours(edit), ByteColours(fresh)) << at;
        EXPECT_EQ(edit.FindGap(), nullptr);
    }
}

} // namespace

TEST(FullParse, EveryPlaceOfTheStoresGapGivesTheSameRanges)
{
    // Text runs, words, numbers, signs, full stops and GBK pairs read straight from the
    // store: with its gap after any byte they give the ranges of the text in one piece.
    const std::string text = "begin 1.5e+3 x.5 a.b -2 e-1 \xB0" "a\xB0\xB0\xB0[ end.5 ->.+ \"s\\\"t\" "
                             "/* c */ $FF abc\xB0\r\n";
    TestSourceEdit whole;
    StartEdit(whole, text, CaretAt(1));
    TSyntaxColoring& coloring = *whole.SyntaxColoring();
    coloring.BeginUpdate();
    Keywords(coloring);
    CString(coloring);
    BlockComment(coloring);
    coloring.EndUpdate();
    const std::vector<std::string> expected = Describe(whole);
    // More than 20 ranges make sure the text reaches many token kinds.
    ASSERT_GT(expected.size(), 20u);
    // at runs over every byte, so the gap cuts each token at each of its inner positions.
    for (int at = 1; at <= static_cast<int>(text.size()); ++at) {
        // Nothing is inserted between a CR and its LF.
        if (text[static_cast<std::size_t>(at - 1)] == '\r')
            continue;
        TestSourceEdit edit;
        StartEdit(edit, text, CaretAt(1));
        // A blank inserted after At and deleted again: the gap of the store follows At.
        TMCRange place;
        place.SetMemo(&edit);
        place.SetRStart(at + 1);
        place.SetRLength(0);
        edit.ReplaceRangeText(&place, " ");
        place.SetRStart(at + 1);
        place.SetRLength(1);
        edit.ReplaceRangeText(&place, "");
        // A first piece of exactly at bytes shows that the gap sits after byte at.
        ASSERT_EQ(edit.TextPiece(1).size(), static_cast<std::size_t>(at));
        ASSERT_EQ(edit.TextSpan(1, edit.TextLength()), text);
        // Copying the settings only after the edit means the ranges compared come from a parse
        // made with the gap after byte at.
        edit.SyntaxColoring()->Assign(&coloring);
        EXPECT_EQ(Describe(edit), expected) << "gap after " << at;
    }
}
