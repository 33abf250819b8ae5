// Replace of the colouring control: every match of a scope at once, the selected match or the
// next one, the continuation after a replacement through the dialog's option rebuilds, undo
// of a Replace all, and the colouring after it.
#include "tests/editor/SearchFixture.h"

#include "editor/MemoComponentUnit/MCRange.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Counts the change events: one per replacement.
struct ChangeCount {
    // Installs the counter as the edit's OnChange and replaces any handler set before it. It is
    // built after the text is loaded and the options are rebuilt, so it counts only the changes
    // made by the Replace call that follows.
    explicit ChangeCount(TSourceEdit& edit)
    {
        edit.OnChange = [this](TObject*) { ++changes; };
    }
    int changes = 0;
};

// One Replace all row: the name becomes the test's suffix; the text and selection are loaded; the
// options are added in order; the pattern and replacement are passed to Replace; the expected text
// and change count are checked.
struct ReplaceAllCase {
    const char* name;
    std::string text;
    Chars selection;
    // Applied one by one onto an empty set, with SetSearchOptions called after each addition, as
    // Dialog::Build does below.
    std::vector<TSearchOption> options;
    std::string pattern;
    std::string replacement;
    std::string result;
    // The expected number of OnChange events, which is one per replacement.
    int replacements;
};

class ReplaceAll : public ::testing::TestWithParam<ReplaceAllCase> {};

// The name's "none of its own insertions" is covered by rows such as "aa" with "a" to "aa". If
// inserted text were searched again, that run would not stop at "aaaa" with 2 changes.
TEST_P(ReplaceAll, ReplacesEveryMatchOfTheScopeOnceAndNoneOfItsOwnInsertions)
{
    const ReplaceAllCase& c = GetParam();
    TestSourceEdit edit;
    Load(edit, c.text, c.selection.Start, c.selection.Length);
    TSearchOptions set;
    // The empty set is applied first, so each row starts from no options whatever the edit held
    // before.
    edit.SetSearchOptions(set);
    for (TSearchOption option : c.options) {
        set += option;
        edit.SetSearchOptions(set);
    }
    ChangeCount count(edit);
    // The third argument true replaces every match of the scope; the tests below pass false to
    // replace one match.
    edit.Replace(c.pattern, c.replacement, true);
    EXPECT_EQ(edit.Text(), c.result);
    EXPECT_EQ(count.changes, c.replacements);
    // After a Replace all, both the search offset and the selection length are back at zero.
    EXPECT_EQ(edit.SearchOffset(), 0);
    EXPECT_EQ(edit.SelLength(), 0);
}

// Worked row, GrowingInsideASelection: selection {0, 8} covers "ab ab ab". Each "abc" adds one
// character and moves the scope's end one further. The three matches inside are replaced, and the
// "ab" at 9 stays outside. BackwardFromTheCaret: the scope is the "ab " before the caret at 3, so
// only the first "ab" goes.
INSTANTIATE_TEST_SUITE_P(
    Runs, ReplaceAll,
    ::testing::Values(
        ReplaceAllCase{"BySelf", "aXa", {0, 0}, {soForward, soAllText}, "a", "a", "aXa", 2},
        ReplaceAllCase{"ByATextEndingInThePattern", "aXa", {0, 0}, {soForward, soAllText}, "a", "ba", "baXba", 2},
        ReplaceAllCase{"ByATextStartingWithThePattern", "aa", {0, 0}, {soForward, soAllText}, "a", "aa", "aaaa", 2},
        ReplaceAllCase{"ByNothing", "aXa", {0, 0}, {soForward, soAllText}, "a", "", "X", 2},
        ReplaceAllCase{"Growing", "ab ab ab", {0, 0}, {soForward, soAllText}, "ab", "abab", "abab abab abab", 3},
        ReplaceAllCase{"Shrinking", "abcabc", {0, 0}, {soForward, soAllText}, "abc", "x", "xx", 2},
        ReplaceAllCase{"BackwardByATextEndingInThePattern", "aXa", {0, 0}, {soBackward, soAllText}, "a", "ba",
                       "baXba", 2},
        ReplaceAllCase{"BackwardByATextStartingWithThePattern", "aXa", {0, 0}, {soBackward, soAllText}, "a",
                       "ab", "abXab", 2},
        ReplaceAllCase{"BackwardShrinking", "abcabcabc", {0, 0}, {soBackward, soAllText}, "abc", "", "", 3},
        ReplaceAllCase{"IgnoringCase", "Ab aB ab", {0, 0}, {soForward, soAllText}, "ab", "z", "z z z", 3},
        ReplaceAllCase{"CaseSensitive", "Ab aB ab", {0, 0}, {soCaseSensitive, soForward, soAllText}, "ab", "z",
                       "Ab aB z", 1},
        // The store makes the bare break CR LF: the search goes on after what was stored.
        ReplaceAllCase{"ByABareLineBreakBeforeThePattern", "axbx", {0, 0}, {soForward, soAllText}, "x", "\nx",
                       "a\r\nxb\r\nx", 2},
        ReplaceAllCase{"ByABareCarriageReturn", "a;b;", {0, 0}, {soBackward, soAllText}, ";", "\r;",
                       "a\r\n;b\r\n;", 2},
        ReplaceAllCase{"FromTheCaret", "ab ab ab", {3, 0}, {soForward, soAllText, soFromCursor}, "ab", "xyz",
                       "ab xyz xyz", 2},
        ReplaceAllCase{"BackwardFromTheCaret", "ab ab ab", {3, 0}, {soBackward, soAllText, soFromCursor}, "ab",
                       "", " ab ab", 1},
        // The scope's end follows the replacements: the match at its last character is
        // replaced, the one beyond it is not.
        ReplaceAllCase{"GrowingInsideASelection", "ab ab ab ab", {0, 8}, {soForward, soSelectedText}, "ab", "abc",
                       "abc abc abc ab", 3},
        ReplaceAllCase{"ShrinkingInsideASelection", "ab ab ab ab", {3, 5}, {soForward, soSelectedText}, "ab", "x",
                       "ab x x ab", 2},
        ReplaceAllCase{"BackwardInsideASelection", "ab ab ab ab", {3, 5}, {soBackward, soSelectedText}, "ab",
                       "abab", "ab abab abab ab", 2},
        ReplaceAllCase{"NoMatch", "ab ab", {0, 0}, {soForward, soAllText}, "x", "y", "ab ab", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Forward, the last replacement is the third one: "xyz xyz xyz" has 11 characters, and the caret
// ends at 11. Backward, the last replacement is the first match, so the caret ends at 3, right
// after its "xyz".
TEST(ReplaceAll, LeavesTheCaretRightAfterTheLastReplacement)
{
    TestSourceEdit edit;
    Load(edit, "ab ab ab");
    BuildOptions(edit, {soForward, soAllText});
    edit.Replace("ab", "xyz", true);
    EXPECT_EQ(SelectedChars(edit), (Chars{11, 0}));
    Load(edit, "ab ab ab");
    BuildOptions(edit, {soBackward, soAllText});
    edit.Replace("ab", "xyz", true);
    EXPECT_EQ(SelectedChars(edit), (Chars{3, 0}));
}

TEST(ReplaceAll, IsOneUndoStepThatLeavesTheEditBeforeItAlone)
{
    TestSourceEdit edit;
    Load(edit, "ab ab ab");
    // Typing "Z" at the initial caret makes its own undo step before the Replace all. This is why
    // two Undo calls are needed to reach the loaded text, and after them CanUndo is false.
    edit.Selection()->SetText("Z");
    BuildOptions(edit, {soForward, soAllText});
    edit.Replace("ab", "xyz", true);
    ASSERT_EQ(edit.Text(), "Zxyz xyz xyz");
    // One Undo reverts all three replacements together and keeps the typed "Z".
    edit.Undo();
    EXPECT_EQ(edit.Text(), "Zab ab ab");
    edit.Redo();
    EXPECT_EQ(edit.Text(), "Zxyz xyz xyz");
    edit.Undo();
    edit.Undo();
    EXPECT_EQ(edit.Text(), "ab ab ab");
    EXPECT_FALSE(edit.CanUndo());
}

// A Replace all that finds no match pushes nothing onto the undo stack.
TEST(ReplaceAll, ThatFindsNothingLeavesNoUndoStep)
{
    TestSourceEdit edit;
    Load(edit, "ab ab");
    BuildOptions(edit, {soForward, soAllText});
    edit.Replace("x", "y", true);
    EXPECT_FALSE(edit.CanUndo());
}

// Every syntax range as "<class> <start>-<end> L<level>".
std::vector<std::string> Describe(const TSourceEdit& edit)
{
    // The ranges are listed in their chain order, so two lists compare equal only when the ranges
    // match in order, class, bounds and parenthesis level.
    std::vector<std::string> lines;
    for (const TSyntaxRange* range = edit.FirstRange(); range; range = range->Next()) {
        std::ostringstream line;
        line << range->ClassName() << ' ' << range->RStart() << '-' << range->REnd() << " L"
             << range->ParenthesisLevel();
        lines.push_back(line.str());
    }
    return lines;
}

void Colour(TSourceEdit& edit)
{
    TWordList& list = *edit.SyntaxColoring()->WordLists()->Add();
    for (const char* word : {"int", "return", "while"})
        list.Words()->Add(word);
    TCustomStyle& comment = *edit.SyntaxColoring()->CustomStyles()->Add();
    comment.SetBeginText("/*");
    comment.SetEndText("*/");
}

// The runs add parentheses and a keyword, delete characters, open comments, split comment
// delimiters into line breaks, and turn names into a keyword. Each run checks that the edited
// ranges equal the ranges of a fresh edit given the final text.
TEST(ReplaceAll, LeavesTheColouringARescanWouldMakeAndItsUndoTheOldOne)
{
    const std::string text = "int f(x) { return (x + 1) * 2; }\r\nwhile (f(x)) /* x */ x = 10;\r\n";
    struct Run {
        const char* pattern;
        const char* replacement;
    };
    for (const Run& run : {Run{"x", "(int y)"}, Run{"x", ""}, Run{"(", "/*"}, Run{"*", "\n"}, Run{"f", "return"}}) {
        TestSourceEdit edit;
        Colour(edit);
        Load(edit, text);
        BuildOptions(edit, {soForward, soAllText});
        edit.Replace(run.pattern, run.replacement, true);
        // The reference is coloured only by SetText of the whole result, so it gives the colouring
        // a full scan would produce.
        TSourceEdit reference;
        Colour(reference);
        reference.SetText(edit.Text());
        EXPECT_EQ(Describe(edit), Describe(reference)) << run.pattern << " -> " << run.replacement;
        // Apart from matching the reference, the edited ranges are expected to show no gap and no
        // overlap.
        EXPECT_EQ(edit.FindGap(), nullptr);
        EXPECT_EQ(edit.FindOverlap(), nullptr);
        // And the undo puts the colouring of the text back with it.
        const std::vector<std::string> before = [&text] {
            TSourceEdit original;
            Colour(original);
            original.SetText(text);
            return Describe(original);
        }();
        edit.Undo();
        // ASSERT ends the test here, so no colouring comparison runs on a text the undo failed to
        // restore.
        ASSERT_EQ(edit.Text(), text);
        EXPECT_EQ(Describe(edit), before) << "undo of " << run.pattern << " -> " << run.replacement;
    }
}

// Selection {3, 2} is "AB". Without soCaseSensitive it matches "ab", so it is replaced in place,
// and the caret lands after the insertion at 3 + 3 = 6.
TEST(Replace, ReplacesTheSelectionWhenItIsAMatch)
{
    TestSourceEdit edit;
    Load(edit, "ab AB ab", 3, 2);
    BuildOptions(edit, {soForward, soAllText});
    edit.Replace("ab", "xyz", false);
    EXPECT_EQ(edit.Text(), "ab xyz ab");
    EXPECT_EQ(SelectedChars(edit), (Chars{6, 0}));
}

// Text "xy ab AB ab". A selection that is not a full match is left alone, and the next match in
// the scope is replaced. Without soFromCursor that is the "ab" at 3, even for the case-sensitive
// row whose selection sits at 6. With soFromCursor and the caret at 4, the "ab" at 3 starts before
// the caret, so the "AB" at 6 goes instead.
TEST(Replace, ReplacesTheNextMatchWhenTheSelectionIsNone)
{
    struct Case {
        const char* name;
        Chars selection;
        std::vector<TSearchOption> options;
        const char* result;
    };
    const Case cases[] = {
        {"AnotherText", {0, 2}, {soForward, soAllText}, "xy Z AB ab"},
        {"TheOtherCase", {6, 2}, {soCaseSensitive, soForward, soAllText}, "xy Z AB ab"},
        {"APartOfAMatch", {3, 1}, {soForward, soAllText}, "xy Z AB ab"},
        {"NothingSelected", {4, 0}, {soForward, soAllText, soFromCursor}, "xy ab Z ab"},
    };
    for (const Case& c : cases) {
        TestSourceEdit edit;
        Load(edit, "xy ab AB ab", c.selection.Start, c.selection.Length);
        TSearchOptions set;
        edit.SetSearchOptions(set);
        for (TSearchOption option : c.options) {
            set += option;
            edit.SetSearchOptions(set);
        }
        edit.Replace("ab", "Z", false);
        EXPECT_EQ(edit.Text(), c.result) << c.name;
    }
}

// A failed single replace keeps the selection {0, 2} and leaves no undo step.
TEST(Replace, WithNoMatchChangesNothing)
{
    TestSourceEdit edit;
    Load(edit, "xy ab", 0, 2);
    BuildOptions(edit, {soForward, soAllText});
    edit.Replace("zz", "Q", false);
    EXPECT_EQ(edit.Text(), "xy ab");
    EXPECT_EQ(SelectedChars(edit), (Chars{0, 2}));
    EXPECT_FALSE(edit.CanUndo());
}

// Rows: an empty pattern with a clear direction, no direction, and both directions. Each row is
// tried for a single replace and for Replace all. The text is expected unchanged in every case.
TEST(Replace, RefusesAnEmptyPatternAndAnUnclearDirection)
{
    for (const std::vector<TSearchOption>& options :
         {std::vector<TSearchOption>{soForward, soAllText}, {soAllText}, {soForward, soBackward, soAllText}}) {
        for (bool all : {false, true}) {
            TestSourceEdit edit;
            Load(edit, "ab ab", 0, 2);
            TSearchOptions set;
            for (TSearchOption option : options)
                set += option;
            edit.SetSearchOptions(set);
            edit.Replace(options.size() == 2 ? "" : "ab", "Z", all);
            EXPECT_EQ(edit.Text(), "ab ab");
        }
    }
}

// SetReadOnly(true) does not block either form: one match becomes "x", then the two left become
// "y".
TEST(Replace, IsNotStoppedByReadOnly)
{
    TestSourceEdit edit;
    Load(edit, "ab ab ab");
    edit.SetReadOnly(true);
    BuildOptions(edit, {soForward, soAllText});
    edit.Replace("ab", "x", false);
    EXPECT_EQ(edit.Text(), "x ab ab");
    edit.Replace("ab", "y", true);
    EXPECT_EQ(edit.Text(), "x y y");
}

// The dialog's commands: Find builds the options and searches; Find next searches; Replace
// builds the options and replaces; Replace next replaces.
struct Dialog {
    TSourceEdit& edit;
    std::vector<TSearchOption> options;
    std::string pattern;
    std::string replacement;

    // Rebuilds the options from nothing each time, one SetSearchOptions call per added option. The
    // ReplaceContinuation tests check how the edit continues through these rebuilds.
    void Build()
    {
        TSearchOptions set;
        edit.SetSearchOptions(set);
        for (TSearchOption option : options) {
            set += option;
            edit.SetSearchOptions(set);
        }
    }
    bool Find()
    {
        Build();
        return edit.FindNext(pattern);
    }
    bool FindNext() { return edit.FindNext(pattern); }
    void Replace()
    {
        Build();
        edit.Replace(pattern, replacement, false);
    }
    void ReplaceNext() { edit.Replace(pattern, replacement, false); }
};

// Find selects the "ab" at 0 and FindNext the one at 3. Replace rebuilds the options but still
// replaces that shown match. The second Replace also rebuilds, yet it continues after the last
// replacement instead of restarting at the first "ab". FindNext then selects the last "ab", at 9.
TEST(ReplaceContinuation, ReplacesTheShownMatchThenTheNextOnesNeverOneSkipped)
{
    TestSourceEdit edit;
    Load(edit, "ab ab ab ab ab");
    Dialog dialog{edit, {soForward, soAllText, soEntireText}, "ab", "Z"};
    ASSERT_TRUE(dialog.Find());
    ASSERT_TRUE(dialog.FindNext());
    ASSERT_EQ(SelectedChars(edit), (Chars{3, 2}));
    dialog.Replace();
    EXPECT_EQ(edit.Text(), "ab Z ab ab ab");
    dialog.ReplaceNext();
    EXPECT_EQ(edit.Text(), "ab Z Z ab ab");
    // Replace again rebuilds the options, and still goes on after the last replacement.
    dialog.Replace();
    EXPECT_EQ(edit.Text(), "ab Z Z Z ab");
    ASSERT_TRUE(dialog.FindNext());
    EXPECT_EQ(SelectedChars(edit), (Chars{9, 2}));
}

// The replacement "abab" contains the pattern. Going backward, each step continues before the
// previous replacement, never inside it. After three replacements the only original "ab" left is
// at 0, which a fresh Find selects.
TEST(ReplaceContinuation, BackwardGoesOnBeforeTheReplacement)
{
    TestSourceEdit edit;
    Load(edit, "ab ab ab ab");
    Dialog dialog{edit, {soBackward, soAllText, soEntireText}, "ab", "abab"};
    ASSERT_TRUE(dialog.Find());
    ASSERT_EQ(SelectedChars(edit), (Chars{9, 2}));
    dialog.Replace();
    EXPECT_EQ(edit.Text(), "ab ab ab abab");
    dialog.ReplaceNext();
    EXPECT_EQ(edit.Text(), "ab ab abab abab");
    dialog.Replace();
    EXPECT_EQ(edit.Text(), "ab abab abab abab");
    ASSERT_TRUE(dialog.Find());
    EXPECT_EQ(SelectedChars(edit), (Chars{0, 2}));
}

// Nothing is selected, so the first Replace takes the first "a" and stores "ba\r\n". The rebuilt
// second Replace continues after that insertion, so it skips the "a" inside "ba" and takes the
// second original "a".
TEST(ReplaceContinuation, ByATextHoldingThePatternSkipsTheInsertion)
{
    TestSourceEdit edit;
    Load(edit, "a a a");
    Dialog dialog{edit, {soForward, soAllText, soEntireText}, "a", "ba\n"};
    dialog.Replace();
    dialog.Replace();
    dialog.ReplaceNext();
    EXPECT_EQ(edit.Text(), "ba\r\n ba\r\n ba\r\n");
}

TEST(ReplaceContinuation, EndsOnceTheCaretMovesOrTheTextChanges)
{
    for (bool typed : {false, true}) {
        TestSourceEdit edit;
        Load(edit, "ab ab ab");
        Dialog dialog{edit, {soForward, soAllText, soEntireText}, "ab", "Z"};
        ASSERT_TRUE(dialog.Find());
        ASSERT_TRUE(dialog.FindNext());
        dialog.Replace();
        ASSERT_EQ(edit.Text(), "ab Z ab");
        if (typed) {
            // An edit after the caret, which stays where the replacement left it.
            TMCRange end;
            end.SetMemo(&edit);
            end.SetRStart(edit.TextLength() + 1);
            end.SetText("!");
        } else {
            SelectChars(edit, 1, 0);
        }
        // The rebuilt scope starts at the text's start again.
        dialog.Replace();
        // With the continuation ended, the rebuilt scope starts over, so the first "ab" at 0 is
        // replaced rather than the remaining one.
        EXPECT_EQ(edit.Text(), typed ? "Z Z ab!" : "Z Z ab") << typed;
    }
}

TEST(ReplaceContinuation, AScopeFromTheCaretNeverReachesBackBeforeItsStart)
{
    TestSourceEdit edit;
    // Selection {2, 2} is the second "bc". It matches and is deleted, leaving the first "bc"
    // before the scope's start, where neither Replace next nor FindNext reaches.
    Load(edit, "bcbc", 2, 2);
    Dialog dialog{edit, {soForward, soAllText, soFromCursor}, "bc", ""};
    dialog.Replace();
    EXPECT_EQ(edit.Text(), "bc");
    dialog.ReplaceNext();
    EXPECT_EQ(edit.Text(), "bc");
    EXPECT_FALSE(dialog.FindNext());
}

// Backwards from the caret the scope ends at the selection's first character, and a matching
// selection is replaced at once. Moved on by the growth of the replacement, the scope's end
// would lie inside the insertion, and once a search had failed and started over there, Replace
// next would replace inside the insertion, again and again; moved back by the shrinking of
// one, it would leave out the text before the replacement. It stays at the selection's first
// character, or just before it when nothing took the selection's place.
TEST(ReplaceContinuation, AMatchingSelectionBackwardFromTheCaretNeverReplacesInsideItsInsertion)
{
    // Selection {2, 2} is "ab" in "aBabx". It is replaced by "abab" at once, and the scope is
    // expected to end at 2, where the selection began. The text before that is "aB", which has no
    // case-sensitive match, so each Replace next changes nothing.
    TestSourceEdit edit;
    Load(edit, "aBabx", 2, 2);
    Dialog dialog{edit, {soCaseSensitive, soBackward, soAllText, soFromCursor}, "ab", "abab"};
    dialog.Replace();
    EXPECT_EQ(edit.Text(), "aBababx");
    EXPECT_EQ(edit.SearchStart(), 0);
    EXPECT_EQ(edit.SearchEnd(), 2);
    for (int i = 0; i < 3; ++i) {
        dialog.ReplaceNext();
        EXPECT_EQ(edit.Text(), "aBababx") << "Replace next " << i + 1;
    }
    EXPECT_FALSE(dialog.FindNext());
}

TEST(ReplaceContinuation, AMatchingSelectionBackwardFromTheCaretLeavesTheTextBeforeItInTheScope)
{
    TestSourceEdit edit;
    // The selected second "ab" is deleted. The scope's end is expected at 1, just before where the
    // selection began, so the first "ab" is still in scope and Replace next removes it.
    Load(edit, "abab", 2, 2);
    Dialog dialog{edit, {soCaseSensitive, soBackward, soAllText, soFromCursor}, "ab", ""};
    dialog.Replace();
    EXPECT_EQ(edit.Text(), "ab");
    EXPECT_EQ(edit.SearchEnd(), 1);
    dialog.ReplaceNext();
    EXPECT_EQ(edit.Text(), "");
}

}  // namespace
