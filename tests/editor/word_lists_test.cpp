// Keyword lists and delimited styles: the lookups, the sorted words, the writers that rescan,
// and what a deleted list or style leaves behind.
#include "tests/editor/TestSourceEdit.h"

#include "platform/core/StringList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Two GBK characters whose trail bytes are the codes of "a" and "A": the same bytes folded
// would be one word, but a trail byte is no letter.
const std::string TrailSmallA = "\x81\x61";
const std::string TrailCapitalA = "\x81\x41";
// The GBK word 中文.
const std::string Chinese = "\xD6\xD0\xCE\xC4";

struct ContainsCase {
    const char* Name;
    friend void PrintTo(const ContainsCase& c, std::ostream* os) { *os << c.Name; }
    bool CaseSensitive;
    std::vector<std::string> Added;
    std::string Word;
    bool Contained;
};

class WordListContains : public testing::TestWithParam<ContainsCase> {};

// Sets the list's case rule first, adds the row's words one at a time through Words(), then asks
// Contains about a single word.
TEST_P(WordListContains, FindsTheWordUnderTheListsCaseRule)
{
    const ContainsCase& c = GetParam();
    TWordList list;
    list.SetCaseSensitive(c.CaseSensitive);
    for (const std::string& word : c.Added)
        list.Words()->Add(word);
    EXPECT_EQ(list.Contains(c.Word), c.Contained);
}

// The name generator makes each row's Name its test name, so names must be unique and use only
// letters, digits and underscores. The rows cover exact and other-case lookups, case variants
// added in either order, the empty word, GBK words and trail bytes that must not fold.
INSTANTIATE_TEST_SUITE_P(
    WordLists, WordListContains,
    testing::Values(
        ContainsCase{"SensitiveExact", true, {"Begin", "end"}, "Begin", true},
        ContainsCase{"SensitiveOtherCase", true, {"Begin", "end"}, "begin", false},
        ContainsCase{"SensitiveUpper", true, {"Begin", "end"}, "BEGIN", false},
        ContainsCase{"SensitiveLastAddedVariant", true, {"begin", "Begin"}, "Begin", true},
        // A case variant added after a keyword does not hide it.
        ContainsCase{"SensitiveEarlierVariant", true, {"true", "TRUE"}, "true", true},
        ContainsCase{"SensitiveAmongThreeVariants", true, {"true", "TRUE", "True"}, "TRUE", true},
        ContainsCase{"SensitiveMissingVariant", true, {"true", "TRUE"}, "tRUE", false},
        ContainsCase{"InsensitiveUpper", false, {"begin"}, "BEGIN", true},
        ContainsCase{"InsensitiveMixed", false, {"begin"}, "Begin", true},
        ContainsCase{"InsensitivePrefix", false, {"begin"}, "beg", false},
        ContainsCase{"InsensitiveLonger", false, {"begin"}, "beginx", false},
        ContainsCase{"EmptyWordNotHeld", true, {"a"}, "", false},
        ContainsCase{"EmptyWordHeld", true, {"", "a"}, "", true},
        ContainsCase{"EmptyList", false, {}, "a", false},
        ContainsCase{"GbkWord", true, {"if", Chinese}, Chinese, true},
        ContainsCase{"GbkWordInsensitive", false, {Chinese, "zz"}, Chinese, true},
        ContainsCase{"TrailByteIsNoLetter", false, {TrailSmallA}, TrailCapitalA, false},
        ContainsCase{"TrailByteExact", false, {TrailSmallA, TrailCapitalA}, TrailCapitalA, true},
        ContainsCase{"MixedGbkAndLetters", false, {"x" + Chinese + "y"}, "X" + Chinese + "Y", true}),
    [](const testing::TestParamInfo<ContainsCase>& row) { return std::string(row.param.Name); });

// Held is the list's expected Text(): every word, in sorted order, each followed by CR LF,
// including the last.
struct SortCase {
    const char* Name;
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.Name; }
    std::vector<std::string> Added;
    std::string Held;
};

class WordListOrder : public testing::TestWithParam<SortCase> {};

// Checks the stored order, then switches the case rule after the words are in and expects every
// added word to be found under both rules.
TEST_P(WordListOrder, KeepsTheWordsSortedWithDuplicates)
{
    TWordList list;
    for (const std::string& word : GetParam().Added)
        list.Words()->Add(word);
    EXPECT_EQ(list.Words()->Text(), GetParam().Held);
    // Every word added is found again, sensitive to case or not.
    for (const bool sensitive : {true, false}) {
        list.SetCaseSensitive(sensitive);
        for (const std::string& word : GetParam().Added)
            EXPECT_TRUE(list.Contains(word)) << word << (sensitive ? " sensitive" : " insensitive");
    }
}

// The rows show words compared folded to upper case first, and equal folded words in byte order,
// upper case first. For example, {"_a", "z", "A"} folds to "_A", "Z", "A"; "A" (0x41) < "Z" (0x5A)
// < "_" (0x5F) gives A, z, _a. "Begin" and "begin" fold equal, and 'B' precedes 'b', so "Begin"
// goes first. Duplicates are kept as separate entries.
INSTANTIATE_TEST_SUITE_P(
    WordLists, WordListOrder,
    testing::Values(SortCase{"WithoutCase", {"c", "B", "a"}, "a\r\nB\r\nc\r\n"},
                    SortCase{"VariantGoesFirst", {"begin", "Begin"}, "Begin\r\nbegin\r\n"},
                    SortCase{"DuplicateHeldTwice", {"end", "begin", "end"}, "begin\r\nend\r\nend\r\n"},
                    SortCase{"VariantBeforeAllEqual", {"x", "x", "X"}, "X\r\nx\r\nx\r\n"},
                    // Byte order after folding: "_" (0x5F) after the folded letters, GBK after ASCII.
                    SortCase{"UnderscoreAfterLetters", {"_a", "z", "A"}, "A\r\nz\r\n_a\r\n"},
                    SortCase{"GbkAfterAscii", {Chinese, "zz", "A"}, "A\r\nzz\r\n" + Chinese + "\r\n"},
                    SortCase{"TrailBytesInByteOrder", {TrailSmallA, TrailCapitalA},
                             TrailCapitalA + "\r\n" + TrailSmallA + "\r\n"}),
    [](const testing::TestParamInfo<SortCase>& row) { return std::string(row.param.Name); });

// A coloring of no edit with three keyword lists.
class FindListTable : public testing::Test {
protected:
    // Lists go in collection order first, second, insensitive. "end" is in both first and second,
    // so the lookup order shows. Second holds both the ASCII word "Chinese" and the GBK word. Only
    // the third list ignores case; the other two keep the default, which is case-sensitive.
    void SetUp() override
    {
        first = coloring.WordLists()->Add();
        second = coloring.WordLists()->Add();
        insensitive = coloring.WordLists()->Add();
        insensitive->SetCaseSensitive(false);
        for (const char* word : {"begin", "end"})
            first->Words()->Add(word);
        for (const char* word : {"end", "Chinese"})
            second->Words()->Add(word);
        second->Words()->Add(Chinese);
        insensitive->Words()->Add("select");
        insensitive->Words()->Add(TrailSmallA);
    }

    // A coloring with no edit: changes here have no edit to rescan.
    TSyntaxColoring coloring{nullptr};
    TWordList* first = nullptr;
    TWordList* second = nullptr;
    TWordList* insensitive = nullptr;
};

TEST_F(FindListTable, GivesTheFirstListThatHoldsTheWord)
{
    const TWordLists& lists = *coloring.WordLists();
    EXPECT_EQ(lists.FindList("begin"), first);
    // Held by two: the first in collection order.
    EXPECT_EQ(lists.FindList("end"), first);
    EXPECT_EQ(lists.FindList("Chinese"), second);
    EXPECT_EQ(lists.FindList(Chinese), second);
    EXPECT_EQ(lists.FindList("SELECT"), insensitive);
    // "End" differs in case from the "end" held by the two case-sensitive lists, and the
    // insensitive list does not hold it.
    EXPECT_EQ(lists.FindList("End"), nullptr);
    // The insensitive list holds TrailSmallA, but trail bytes are not folded, so TrailCapitalA
    // matches nothing.
    EXPECT_EQ(lists.FindList(TrailCapitalA), nullptr);
    EXPECT_EQ(lists.FindList("none"), nullptr);
    // An empty collection with no owner finds nothing.
    EXPECT_EQ(TWordLists(nullptr).FindList("begin"), nullptr);
}

// One lookup of FindByBeginText against the four styles the test builds, and the index of the
// style expected back.
struct BeginCase {
    const char* Name;
    friend void PrintTo(const BeginCase& c, std::ostream* os) { *os << c.Name; }
    std::string Text;
    int Style;  // index, -1 for none
};

// Four styles: "/*", "//", a case-insensitive "REM", a case-sensitive GBK opener.
class FindByBeginTextTable : public testing::TestWithParam<BeginCase> {};

TEST_P(FindByBeginTextTable, GivesTheFirstStyleThatOpensTheText)
{
    TCustomStyles styles(nullptr);
    // Openers go in index order 0 to 3. Only the GBK opener is made case-sensitive; the others
    // rely on SetCaseSensitive(false) and match letters in any case.
    for (const std::string& begin : {std::string("/*"), std::string("//"), std::string("REM"), Chinese}) {
        TCustomStyle* style = styles.Add();
        style->SetBeginText(begin);
        style->SetCaseSensitive(begin == Chinese);
    }
    TCustomStyle* found = styles.FindByBeginText(GetParam().Text);
    // A negative index stands for no match, so the result must be nullptr; otherwise it must be
    // the very item at that index.
    EXPECT_EQ(found, GetParam().Style < 0 ? nullptr : styles.GetItem(GetParam().Style));
}

INSTANTIATE_TEST_SUITE_P(
    WordLists, FindByBeginTextTable,
    testing::Values(BeginCase{"SlashStar", "/* c */", 0},
                    BeginCase{"TwoSlashes", "// c", 1},
                    BeginCase{"OneSlash", "/ 2", -1},
                    BeginCase{"Empty", "", -1},
                    BeginCase{"ShorterThanTheOpener", "RE", -1},
                    BeginCase{"WithoutCase", "rem x", 2},
                    BeginCase{"GbkOpener", Chinese + "x", 3},
                    BeginCase{"GbkHalf", Chinese.substr(0, 2), -1},
                    BeginCase{"Nothing", "x", -1}),
    [](const testing::TestParamInfo<BeginCase>& row) { return std::string(row.param.Name); });

// One style opening "REM", made case-sensitive.
TEST(FindByBeginText, CaseSensitiveStyleComparesExactly)
{
    TCustomStyles styles(nullptr);
    TCustomStyle* rem = styles.Add();
    rem->SetBeginText("REM");
    rem->SetCaseSensitive(true);
    // The case-sensitive "REM" does not open "rem".
    EXPECT_EQ(styles.FindByBeginText("rem"), nullptr);
    EXPECT_EQ(styles.FindByBeginText("REM x"), rem);
    // An opener of no characters opens every text that has one.
    TCustomStyle* empty = styles.Add();
    // The "REM" style is tried first but does not open "x", so the style with the empty opener is
    // the one returned. The empty text has no first character, so nothing opens it.
    EXPECT_EQ(styles.FindByBeginText("x"), empty);
    EXPECT_EQ(styles.FindByBeginText(""), nullptr);
}

// The writers store "#13" only as a whole value, turning it into a CR; with a trailing blank it is
// kept as typed. The ignore character keeps only its first character, and an empty value stays
// empty.
TEST(CustomStyleWriters, DecodeTheLineBreakAndCutTheEscape)
{
    TCustomStyle style;
    style.SetBeginText("#13");
    EXPECT_EQ(style.BeginText(), "\r");
    style.SetEndText("#13");
    EXPECT_EQ(style.EndText(), "\r");
    style.SetEndText("#13 ");
    EXPECT_EQ(style.EndText(), "#13 ");
    style.SetIgnoreChar("\\n");
    EXPECT_EQ(style.IgnoreChar(), "\\");
    style.SetIgnoreChar("");
    EXPECT_EQ(style.IgnoreChar(), "");
}

// Every setting is given a value unlike its default. The copy must then match on each one, and its
// DisplayName must follow the copied caption.
TEST(CustomStyleAssign, CarriesEveryPublishedSetting)
{
    TCustomStyle source;
    source.SetCaption("comment");
    source.SetCustomColor(false);
    source.SetColor(clRed);
    source.SetCustomStyle(true);
    source.SetStyle(TFontStyle::fsItalic);
    source.SetBeginText("(*");
    source.SetEndText("*)");
    source.SetIgnoreChar("\\");
    source.SetSwitchable(true);
    source.SetLineStartOnly(true);
    source.SetCaseSensitive(true);
    TCustomStyle copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.Caption(), "comment");
    EXPECT_EQ(copy.DisplayName(), "comment");
    EXPECT_FALSE(copy.CustomColor());
    EXPECT_EQ(copy.Color(), clRed);
    EXPECT_TRUE(copy.CustomStyle());
    EXPECT_EQ(copy.Style(), TFontStyles(TFontStyle::fsItalic));
    EXPECT_EQ(copy.BeginText(), "(*");
    EXPECT_EQ(copy.EndText(), "*)");
    EXPECT_EQ(copy.IgnoreChar(), "\\");
    EXPECT_TRUE(copy.Switchable());
    EXPECT_TRUE(copy.LineStartOnly());
    EXPECT_TRUE(copy.CaseSensitive());
}

// A word list starts blue, case-sensitive, with its own colour and no own font style. A style
// starts maroon and case-insensitive. With no caption, DisplayName is the class name.
TEST(ItemDefaults, ListsAndStylesStartAsTheFormsExpect)
{
    TWordList list;
    EXPECT_FALSE(list.CustomStyle());
    EXPECT_TRUE(list.CustomColor());
    EXPECT_EQ(list.Color(), clBlue);
    EXPECT_TRUE(list.CaseSensitive());
    EXPECT_EQ(list.DisplayName(), "TWordList");
    TCustomStyle style;
    EXPECT_FALSE(style.CaseSensitive());
    EXPECT_TRUE(style.CustomColor());
    EXPECT_EQ(style.Color(), clMaroon);
    EXPECT_EQ(style.DisplayName(), "TCustomStyle");
}

// Writers of the items, each made on an edit that holds text, with the rescans it causes.
struct ItemWriterCase {
    const char* Name;
    friend void PrintTo(const ItemWriterCase& c, std::ostream* os) { *os << c.Name; }
    // Write changes the list, the style or both. Rescans is the number of rescans the edit is
    // expected to count for that call.
    std::function<void(TWordList&, TCustomStyle&)> Write;
    int Rescans;
};

class ItemWriter : public testing::TestWithParam<ItemWriterCase> {};

// The list and the style exist before StartEdit, so the edit's text is already coloured with them
// when Write runs.
TEST_P(ItemWriter, RescansWhenTheValueChanges)
{
    TestSourceEdit edit;
    TSyntaxColoring& c = *edit.SyntaxColoring();
    TWordList& list = *c.WordLists()->Add();
    // The caption "keywords" lets ListCaptionSame write an equal value and expect no rescan.
    list.SetCaption("keywords");
    TCustomStyle& style = *c.CustomStyles()->Add();
    // The "//" opener lets StyleBeginSame write an equal value and expect no rescan.
    style.SetBeginText("//");
    StartEdit(edit, "begin // x", CaretAt(1));
    GetParam().Write(list, style);
    EXPECT_EQ(edit.rescans, GetParam().Rescans);
}

INSTANTIATE_TEST_SUITE_P(
    WordLists, ItemWriter,
    testing::Values(
        ItemWriterCase{"ListColorSame", [](TWordList& l, TCustomStyle&) { l.SetColor(clBlue); }, 0},
        ItemWriterCase{"ListColorNew", [](TWordList& l, TCustomStyle&) { l.SetColor(clRed); }, 1},
        ItemWriterCase{"ListCustomColorNew", [](TWordList& l, TCustomStyle&) { l.SetCustomColor(false); }, 1},
        ItemWriterCase{"ListCustomStyleSame", [](TWordList& l, TCustomStyle&) { l.SetCustomStyle(false); }, 0},
        ItemWriterCase{"ListStyleNew", [](TWordList& l, TCustomStyle&) { l.SetStyle(TFontStyle::fsBold); }, 1},
        ItemWriterCase{"ListCaseSensitiveNew", [](TWordList& l, TCustomStyle&) { l.SetCaseSensitive(false); }, 1},
        ItemWriterCase{"ListCaptionSame", [](TWordList& l, TCustomStyle&) { l.SetCaption("keywords"); }, 0},
        ItemWriterCase{"ListCaptionNew", [](TWordList& l, TCustomStyle&) { l.SetCaption("other"); }, 1},
        // Every keyword added is a change of its own.
        ItemWriterCase{"ThreeWordsAdded", [](TWordList& l, TCustomStyle&) {
                           // Each Add outside an update bracket on Words() counts as its own
                           // rescan: three words, three rescans.
                           for (const char* word : {"begin", "end", "if"})
                               l.Words()->Add(word);
                       }, 3},
        ItemWriterCase{"WordsInTheListsBracket", [](TWordList& l, TCustomStyle&) {
                           // The BeginUpdate/EndUpdate bracket on the words list folds both
                           // additions into one rescan.
                           l.Words()->BeginUpdate();
                           l.Words()->Add("begin");
                           l.Words()->Add("end");
                           l.Words()->EndUpdate();
                       }, 1},
        ItemWriterCase{"SetWords", [](TWordList& l, TCustomStyle&) {
                           // Replacing the words from another list counts once, not once per word.
                           TStringList words;
                           words.Add("begin");
                           l.SetWords(&words);
                       }, 1},
        ItemWriterCase{"SetWordsItself", [](TWordList& l, TCustomStyle&) { l.SetWords(l.Words()); }, 1},
        ItemWriterCase{"SetWordsWithTheCounterNegative", [](TWordList& l, TCustomStyle&) {
                           TStringList words;
                           words.Add("begin");
                           // This EndUpdate has no matching BeginUpdate, so it leaves the
                           // coloring's update counter below zero. The row expects SetWords to set
                           // off no rescan in that state.
                           dynamic_cast<TWordLists&>(*l.Collection()).Coloring()->EndUpdate();
                           l.SetWords(&words);
                       }, 0},
        ItemWriterCase{"ListAssign", [](TWordList& l, TCustomStyle&) {
                           // Assigning from a list holding one word is expected to count three
                           // rescans.
                           TWordList other;
                           other.Words()->Add("x");
                           l.Assign(&other);
                       }, 3},
        ItemWriterCase{"StyleBeginSame", [](TWordList&, TCustomStyle& s) { s.SetBeginText("//"); }, 0},
        ItemWriterCase{"StyleBeginNew", [](TWordList&, TCustomStyle& s) { s.SetBeginText("/*"); }, 1},
        ItemWriterCase{"StyleEndNew", [](TWordList&, TCustomStyle& s) { s.SetEndText("#13"); }, 1},
        ItemWriterCase{"StyleIgnoreCharCutToSame", [](TWordList&, TCustomStyle& s) {
                           // The first write changes the empty ignore character to a backslash,
                           // which counts one rescan. The second value is cut to the same
                           // backslash, so it changes nothing and counts none.
                           s.SetIgnoreChar("\\");
                           s.SetIgnoreChar("\\x");
                       }, 1},
        ItemWriterCase{"StyleSwitchableNew", [](TWordList&, TCustomStyle& s) { s.SetSwitchable(true); }, 1},
        ItemWriterCase{"StyleLineStartOnlyNew", [](TWordList&, TCustomStyle& s) { s.SetLineStartOnly(true); }, 1},
        ItemWriterCase{"StyleColorNew", [](TWordList&, TCustomStyle& s) { s.SetColor(clRed); }, 1},
        // A style's caption and its case rule paint nothing.
        ItemWriterCase{"StyleCaptionNew", [](TWordList&, TCustomStyle& s) { s.SetCaption("comment"); }, 0},
        ItemWriterCase{"StyleCaseSensitiveNew", [](TWordList&, TCustomStyle& s) { s.SetCaseSensitive(true); }, 0},
        ItemWriterCase{"StyleAssign", [](TWordList&, TCustomStyle& s) {
                           // Assigning a default style changes several settings at once, among
                           // them the "//" opener, yet it counts as one rescan.
                           TCustomStyle other;
                           s.Assign(&other);
                       }, 1}),
    [](const testing::TestParamInfo<ItemWriterCase>& row) { return std::string(row.param.Name); });

// Adding or deleting a list or a style, and clearing a collection, each count exactly one rescan.
TEST(CollectionMembership, AddingAndDeletingEachRescanOnce)
{
    TestSourceEdit edit;
    StartEdit(edit, "begin", CaretAt(1));
    TSyntaxColoring& c = *edit.SyntaxColoring();
    // Gray is neither the default list colour nor blue, so the later check sees a colour the list
    // set itself.
    edit.Font().SetColor(clGray);
    // The counter is zeroed after StartEdit so only the membership changes are counted.
    edit.rescans = 0;
    TWordList* list = c.WordLists()->Add();
    EXPECT_EQ(edit.rescans, 1);
    // The rebuild that the addition set off already found the new list's font.
    EXPECT_EQ(list->Font()->Color(), clBlue);
    c.CustomStyles()->Add();
    EXPECT_EQ(edit.rescans, 2);
    c.WordLists()->Delete(0);
    EXPECT_EQ(edit.rescans, 3);
    // Clear here empties a collection holding a single style, and counts once.
    c.CustomStyles()->Clear();
    EXPECT_EQ(edit.rescans, 4);
}

// A syntax range that paints with one keyword list or style, linked into an edit's list.
class ItemRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;
    // This class gives no font, and RefersTo matches only the item stored in Item. That is the
    // only link between one of these ranges and a list or style.
    TFont* GetFont() const override { return nullptr; }
    bool RefersTo(const TCollectionItem* item) const override { return item == Item; }
    const TCollectionItem* Item = nullptr;
};

// Start and end are 1-based and inclusive, as in LinkRange(edit, gone, 1, 5), which covers
// "begin". The range is created with the edit as owner and linked into its range list.
ItemRange* LinkRange(TSourceEdit& edit, const TCollectionItem* item, int start, int end)
{
    auto* range = CreateSyntaxRange<ItemRange>(nullptr, &edit);
    range->Item = item;
    range->SetRStart(start);
    range->SetREnd(end);
    return range;
}

std::vector<const TCollectionItem*> ItemsOfRanges(const TSourceEdit& edit)
{
    std::vector<const TCollectionItem*> items;
    for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
        items.push_back(static_cast<ItemRange*>(range)->Item);
    return items;
}

TEST(DeletedItems, LeaveNoSyntaxRangePointingAtThemWhileUpdatesAreHeld)
{
    TestSourceEdit edit;
    StartEdit(edit, "begin // x end", CaretAt(1));
    TSyntaxColoring& c = *edit.SyntaxColoring();
    TWordList* keep = c.WordLists()->Add();
    TWordList* gone = c.WordLists()->Add();
    TCustomStyle* style = c.CustomStyles()->Add();
    // Drops the ranges the parse laid, so the list holds just the four linked below.
    edit.ClearSyntaxRanges();
    LinkRange(edit, gone, 1, 5);
    LinkRange(edit, style, 6, 10);
    LinkRange(edit, keep, 11, 14);
    // A start past the end makes a range of no characters after the 14-character text. It still
    // points at gone and must go with it.
    LinkRange(edit, gone, 15, 14);
    edit.rescans = 0;

    // Rescans are held from here, yet deleting an item still unlinks its ranges at once.
    c.BeginUpdate();
    // Index 1 is gone; both its ranges, the first and the last, must leave the list.
    c.WordLists()->Delete(1);
    EXPECT_EQ(ItemsOfRanges(edit), (std::vector<const TCollectionItem*>{style, keep}));
    c.CustomStyles()->Clear();
    EXPECT_EQ(ItemsOfRanges(edit), (std::vector<const TCollectionItem*>{keep}));
    EXPECT_EQ(edit.rescans, 0);
    // An assignment frees every old item: no range keeps any of them.
    TWordLists replacement(nullptr);
    replacement.Add();
    // Assign replaces the one remaining old list, keep, so its range goes too and the list ends
    // empty.
    c.WordLists()->Assign(&replacement);
    EXPECT_EQ(edit.FirstRange(), nullptr);
    EXPECT_EQ(edit.LastRange(), nullptr);
    // All the held changes come out as a single rescan when the bracket closes.
    c.EndUpdate();
    EXPECT_EQ(edit.rescans, 1);
}

TEST(DeletedItems, AListFreedDirectlyLeavesNoRangeEither)
{
    // The second case deletes the list object itself instead of going through its collection.
    TestSourceEdit edit;
    StartEdit(edit, "begin", CaretAt(1));
    TWordList* list = edit.SyntaxColoring()->WordLists()->Add();
    // Held: the rescan that the deletion sets off would colour the text again.
    HoldParse(edit);
    LinkRange(edit, list, 1, 5);
    // Deleting the item directly must both take it out of its collection and unlink the range that
    // names it.
    delete list;
    EXPECT_EQ(edit.FirstRange(), nullptr);
    EXPECT_EQ(edit.SyntaxColoring()->WordLists()->Count(), 0);
}

} // namespace
