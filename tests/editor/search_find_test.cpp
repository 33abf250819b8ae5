// The search of the colouring control: the scope the options derive, FindNext in both
// directions over every kind of scope, and the searches it refuses.
#include "tests/editor/SearchFixture.h"

#include "editor/MemoComponentUnit/VisibleRange.h"
#include "editor/SourceEditUnit/TextsEqual.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// One row of the scope table. The text is loaded with the caret or selection given as start and
// length. The options are then added in order, and start and end are the scope bounds expected
// afterwards. The end is inclusive: "abcdef" as a whole gives 0..5, and an empty text gives 0..-1.
struct ScopeCase {
    const char* name;
    const char* text;
    Chars selection;
    std::vector<TSearchOption> options;
    int start;
    int end;
};

class SearchScope : public ::testing::TestWithParam<ScopeCase> {};

// Each option is added to the set one at a time, and SetSearchOptions runs after every addition,
// so the scope is derived again from each growing set. The final set must be stored, and the
// offset must be zero.
TEST_P(SearchScope, ComesFromTheSelectionTheTextAndTheCaret)
{
    const ScopeCase& c = GetParam();
    TestSourceEdit edit;
    Load(edit, c.text, c.selection.Start, c.selection.Length);
    TSearchOptions set;
    // Applying the empty set first puts every case in the state the EmptySet row checks: scope
    // 0..0 and offset 0. Only then are the options added.
    edit.SetSearchOptions(set);
    for (TSearchOption option : c.options) {
        set += option;
        edit.SetSearchOptions(set);
    }
    EXPECT_EQ(edit.SearchOptions(), set);
    EXPECT_EQ(edit.SearchStart(), c.start);
    EXPECT_EQ(edit.SearchEnd(), c.end);
    EXPECT_EQ(edit.SearchOffset(), 0);
}

// In "Selection", {2, 3} covers indices 2, 3 and 4, so the scope is 2..4. With no selection at 3,
// the scope is 3..2, an end one below the start, which is empty. Forward from the caret at 3 gives
// 3..5; backward from it gives 0..3.
INSTANTIATE_TEST_SUITE_P(
    Scopes, SearchScope,
    ::testing::Values(
        ScopeCase{"EmptySet", "abcdef", {2, 2}, {}, 0, 0},
        ScopeCase{"AllText", "abcdef", {2, 2}, {soForward, soAllText}, 0, 5},
        ScopeCase{"AllTextOfAnEmptyText", "", {0, 0}, {soForward, soAllText}, 0, -1},
        ScopeCase{"Selection", "abcdef", {2, 3}, {soForward, soSelectedText}, 2, 4},
        ScopeCase{"NoSelectionIsAnEmptyScope", "abcdef", {3, 0}, {soForward, soSelectedText}, 3, 2},
        ScopeCase{"ForwardFromTheCaret", "abcdef", {3, 0}, {soForward, soAllText, soFromCursor}, 3, 5},
        // Backwards the character right after the caret belongs to the scope.
        ScopeCase{"BackwardFromTheCaret", "abcdef", {3, 0}, {soBackward, soAllText, soFromCursor}, 0, 3},
        ScopeCase{"ForwardFromTheSelection", "abcdef", {1, 3}, {soForward, soSelectedText, soFromCursor}, 1, 3},
        // The selection's first character alone.
        ScopeCase{"BackwardInTheSelectionFromItsStart", "abcdef", {1, 3},
                  {soBackward, soSelectedText, soFromCursor}, 1, 1},
        ScopeCase{"EntireTextChangesNothing", "abcdef", {1, 3},
                  {soForward, soCaseSensitive, soSelectedText, soEntireText}, 1, 3}),
    [](const auto& row) { return std::string(row.param.name); });

// In "abab" the forward match at 0 has length 2, so the offset becomes 2. A set without soAllText
// or soSelectedText keeps the old scope 0..3. Switching to soSelectedText over the selection {1,
// 2} moves only the start, and the offset stays 2 in both steps.
TEST(SearchScope, ASetWithoutAScopeOptionKeepsTheScopeAndNoNonEmptySetMovesTheOffset)
{
    TestSourceEdit edit;
    Load(edit, "abab");
    BuildOptions(edit, {soForward, soAllText});
    ASSERT_TRUE(edit.FindNext("ab"));
    ASSERT_EQ(edit.SearchOffset(), 2);
    SelectChars(edit, 1, 2);
    edit.SetSearchOptions(OptionSet({soForward, soCaseSensitive}));
    EXPECT_EQ(edit.SearchStart(), 0);
    EXPECT_EQ(edit.SearchEnd(), 3);
    EXPECT_EQ(edit.SearchOffset(), 2);
    edit.SetSearchOptions(OptionSet({soForward, soSelectedText}));
    EXPECT_EQ(edit.SearchStart(), 1);
    EXPECT_EQ(edit.SearchOffset(), 2);
}

// One row of the FindNext table. The scope comes from the text, the selection and the options, as
// in ScopeCase, and the pattern is searched once for each entry of found.
struct FindCase {
    const char* name;
    std::string text;
    Chars selection;
    std::vector<TSearchOption> options;
    std::string pattern;
    // The start of each call's match in turn; -1 for a call that finds nothing.
    std::vector<int> found;
};

class FindNextCalls : public ::testing::TestWithParam<FindCase> {};

// Each call is checked in turn. A success must select exactly the pattern's length at the expected
// start. A failure must reset the offset to 0 and keep the previous selection. No call may change
// the text.
TEST_P(FindNextCalls, SelectEachMatchInTurnAndStartAgainAfterAFailure)
{
    const FindCase& c = GetParam();
    TestSourceEdit edit;
    Load(edit, c.text, c.selection.Start, c.selection.Length);
    TSearchOptions set;
    edit.SetSearchOptions(set);
    for (TSearchOption option : c.options) {
        set += option;
        edit.SetSearchOptions(set);
    }
    // This tracks the selection expected after each call. It starts as whatever loading and
    // building the options left selected.
    Chars selected = SelectedChars(edit);
    for (std::size_t call = 0; call < c.found.size(); ++call) {
        const bool found = edit.FindNext(c.pattern);
        EXPECT_EQ(found, c.found[call] >= 0) << "call " << call;
        if (found)
            selected = Chars{c.found[call], static_cast<int>(c.pattern.size())};
        else
            EXPECT_EQ(edit.SearchOffset(), 0) << "call " << call;
        // A search that finds nothing leaves the selection as it was.
        EXPECT_EQ(SelectedChars(edit), selected) << "call " << call;
    }
    EXPECT_EQ(edit.Text(), c.text);
}

// "abcabc" forward finds 0, then 3, then fails; the failure resets the offset, so the next call
// finds 0 again. In "aaaa" the matches of "aa" are 0 and 2, never 1. Backward from the caret at 3,
// the scope is "abca", so "ca" at 2 is inside it but "bc" at 4 is not. Forward from the caret at
// 1, the call after the failure finds 3 again, not 0. "\nb" at 2 would begin inside the CR LF
// pair, so it is refused.
INSTANTIATE_TEST_SUITE_P(
    Calls, FindNextCalls,
    ::testing::Values(
        FindCase{"TheScopesLastCharacterIsACandidate", "ab", {0, 0}, {soForward, soAllText}, "b", {1}},
        FindCase{"TheScopesFirstCharacterIsACandidateBackwards", "ab", {0, 0}, {soBackward, soAllText}, "a", {0}},
        FindCase{"ForwardThroughTheTextAndRoundAgain", "abcabc", {0, 0}, {soForward, soAllText}, "abc",
                 {0, 3, -1, 0}},
        FindCase{"BackwardThroughTheTextAndRoundAgain", "abcabc", {0, 0}, {soBackward, soAllText}, "abc",
                 {3, 0, -1, 3}},
        FindCase{"MatchesDoNotOverlapForward", "aaaa", {0, 0}, {soForward, soAllText}, "aa", {0, 2, -1}},
        FindCase{"MatchesDoNotOverlapBackward", "aaaa", {0, 0}, {soBackward, soAllText}, "aa", {2, 0, -1}},
        FindCase{"BackwardFromTheCaretTakesTheCharacterAfterIt", "abcabc", {3, 0},
                 {soBackward, soAllText, soFromCursor}, "ca", {2, -1}},
        FindCase{"BackwardFromTheCaretEndsThere", "abcabc", {3, 0}, {soBackward, soAllText, soFromCursor},
                 "bc", {1, -1}},
        FindCase{"ForwardFromTheCaret", "abcabc", {1, 0}, {soForward, soAllText, soFromCursor}, "abc",
                 {3, -1, 3}},
        FindCase{"ForwardFromTheSelectionFindsTheSelectedMatchAgain", "abcabc", {3, 3},
                 {soForward, soAllText, soFromCursor}, "abc", {3, -1}},
        FindCase{"IgnoringCaseFindsEitherCase", "xaBcABC", {0, 0}, {soForward, soAllText}, "abc", {1, 4, -1}},
        FindCase{"IgnoringCaseWithAnUpperCasePattern", "xaBcabc", {0, 0}, {soBackward, soAllText}, "ABC",
                 {4, 1, -1}},
        FindCase{"CaseSensitive", "ABCabcAbc", {0, 0}, {soCaseSensitive, soForward, soAllText}, "abc",
                 {3, -1, 3}},
        FindCase{"CaseSensitiveFindsNothingOfTheOtherCase", "ABC", {0, 0},
                 {soCaseSensitive, soBackward, soAllText}, "abc", {-1}},
        FindCase{"OnlyNonLettersFoldNothing", "[{@`", {0, 0}, {soForward, soAllText}, "{", {1, -1}},
        FindCase{"InsideTheSelection", "abXab ab", {0, 5}, {soForward, soSelectedText}, "ab", {0, 3, -1, 0}},
        FindCase{"AMatchCrossingTheScopesEndIsNotOne", "abXab", {0, 4}, {soForward, soSelectedText}, "ab",
                 {0, -1}},
        FindCase{"AMatchCrossingTheScopesStartIsNotOneBackward", "abXab", {1, 4},
                 {soBackward, soSelectedText}, "ab", {3, -1}},
        FindCase{"NoSelectionNoScope", "abab", {2, 0}, {soForward, soSelectedText}, "ab", {-1}},
        FindCase{"ALongerPatternThanTheText", "ab", {0, 0}, {soForward, soAllText}, "abc", {-1}},
        FindCase{"AnEmptyText", "", {0, 0}, {soBackward, soAllText}, "a", {-1}},
        FindCase{"ALineBreakIsOneCharacter", "a\r\nb\r\n", {0, 0}, {soForward, soAllText}, "\r\nb", {1, -1}},
        FindCase{"NoMatchBeginsBetweenCrAndLf", "a\r\nb", {0, 0}, {soForward, soAllText}, "\nb", {-1}},
        FindCase{"NoMatchEndsBetweenCrAndLf", "a\r\nb", {0, 0}, {soBackward, soAllText}, "a\r", {-1}}),
    [](const auto& row) { return std::string(row.param.name); });

// The forward match of "ab" at 2 has length 2, so the offset becomes 2 + 2 = 4.
TEST(FindNext, TheOffsetLeadsOnFromEachMatch)
{
    TestSourceEdit edit;
    Load(edit, "xxabxxab");
    BuildOptions(edit, {soForward, soAllText});
    ASSERT_TRUE(edit.FindNext("ab"));
    EXPECT_EQ(edit.SearchOffset(), 4);
    BuildOptions(edit, {soBackward, soAllText});
    ASSERT_TRUE(edit.FindNext("ab"));
    // The next backward search ends just before the match.
    EXPECT_EQ(edit.SearchOffset(), 2);
}

// What a search refuses leaves the selection and the offset as they were.
struct RefusedCase {
    // One refused search: the options it runs under, its pattern, and an optional shorter text.
    const char* name;
    std::vector<TSearchOption> options;
    std::string pattern;
    // The text the scope outgrew, or empty.
    std::string shrunkTo;
};

class RefusedSearch : public ::testing::TestWithParam<RefusedCase> {};

// A successful search first leaves a selection and a nonzero offset. A refusal that reset either
// of them would then fail the checks below. The options are applied as one set, without the empty
// set first.
TEST_P(RefusedSearch, FindsNothingAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    TestSourceEdit edit;
    Load(edit, "ab ab ab");
    BuildOptions(edit, {soForward, soAllText});
    ASSERT_TRUE(edit.FindNext("ab"));
    TSearchOptions set;
    for (TSearchOption option : c.options)
        set += option;
    edit.SetSearchOptions(set);
    // Replacing the text after the scope was derived over "ab ab ab" (0..7) leaves the scope
    // longer than the new text. The new selection gives the check a value of its own.
    if (!c.shrunkTo.empty()) {
        edit.SetText(c.shrunkTo);
        SelectChars(edit, 0, 2);
    }
    const Chars selected = SelectedChars(edit);
    const int offset = edit.SearchOffset();
    EXPECT_FALSE(edit.FindNext(c.pattern));
    EXPECT_EQ(SelectedChars(edit), selected);
    EXPECT_EQ(edit.SearchOffset(), offset);
}

// AScopeBeyondTheText has no scope option, so the earlier scope 0..7 is kept while the text
// shrinks to "ab". The other rows fail on the pattern or the direction alone.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedSearch,
    ::testing::Values(RefusedCase{"AnEmptyPattern", {soForward, soAllText}, "", ""},
                      RefusedCase{"NoDirection", {soAllText}, "ab", ""},
                      RefusedCase{"BothDirections", {soForward, soBackward, soAllText}, "ab", ""},
                      RefusedCase{"AScopeBeyondTheText", {soForward}, "ab", "ab"}),
    [](const auto& row) { return std::string(row.param.name); });

// Unlike the refusals, this failing search ends with the offset at zero even though the search
// before it had moved the offset.
TEST(FindNext, TheEmptySetFindsNothingWithTheOffsetAtZero)
{
    TestSourceEdit edit;
    Load(edit, "abab");
    BuildOptions(edit, {soForward, soAllText});
    ASSERT_TRUE(edit.FindNext("ab"));
    edit.SetSearchOptions(TSearchOptions());
    EXPECT_FALSE(edit.FindNext("ab"));
    EXPECT_EQ(edit.SearchOffset(), 0);
}

TEST(FindNext, ScrollsTheMatchIntoView)
{
    TestSourceEdit edit;
    std::string text;
    for (int line = 1; line <= 100; ++line)
        text += line == 80 ? "needle\r\n" : "hay\r\n";
    Load(edit, text);
    BuildOptions(edit, {soForward, soAllText});
    ASSERT_TRUE(edit.FindNext("needle"));
    // The match's line must fall at or after the top row and before the top row plus the number of
    // visible lines.
    const int top = edit.VisibleRange()->TopRow();
    EXPECT_LE(top, 80);
    EXPECT_GT(top + edit.VisibleLines(), 80);
}

// One comparison: two texts, whether case matters, and the result TextsEqual must give.
struct EqualCase {
    const char* a;
    const char* b;
    bool caseSensitive;
    bool equal;
};

// With case sensitivity, bytes are compared as they are. Without it, only letters are folded, and
// a byte taken as part of a two-byte character is compared as it is.
TEST(TextsEqual, ComparesBytesOrFoldsOnlyTheLettersOfSingleByteCharacters)
{
    const EqualCase cases[] = {
        {"abc", "abc", true, true},
        {"abc", "aBc", true, false},
        {"abc", "aBc", false, true},
        {"ab", "abc", false, false},
        {"", "", false, true},
        {"[", "{", false, false},
        // A trail byte that looks like a letter is part of another character.
        {"\x81" "A", "\x81" "a", false, false},
        {"\x81" "A", "\x81" "A", false, true},
        {"x\xB0" "Ay", "X\xB0" "AY", false, true},
        // A lone high byte before a blank pairs with nothing: the letter after it folds.
        {"\x81 a", "\x81 A", false, true},
    };
    // The failure message names both texts, so a failing row can be told apart from the others.
    for (const EqualCase& c : cases)
        EXPECT_EQ(TextsEqual(c.a, c.b, c.caseSensitive), c.equal) << c.a << " / " << c.b;
}

}  // namespace
