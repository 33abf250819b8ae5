// The batch find's and replace's rules for one line: normalising, the search with
// double-byte characters judged from the line's start, the whole-word rule, and the
// replaced line with its hits.

#include "app/BatchSearch.h"

#include "platform/core/FromUtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BatchSearch::FindColumns;
using BatchSearch::ReplaceLine;

// Turns a UTF-8 literal into the code page's bytes, so the double-byte text can be written
// readably.
std::string Gbk(const char* utf8)
{
    return CodePage::FromUtf8(utf8);
}

// All flags off: case folded, nothing trimmed, no whole-word rule.
constexpr TBatchOptions Plain{};
constexpr TBatchOptions Whole{true, false, false};
constexpr TBatchOptions Blanks{false, true, false};
constexpr TBatchOptions Case{false, false, true};
constexpr TBatchOptions WholeBlanks{true, true, false};

// A character of the code page whose second byte is 'a' (0x61), and one whose second
// byte is 'A' (0x41): ASCII letters that are no letters.
const std::string TrailSmallA = "\xB0\x61";
const std::string TrailCapitalA = "\xB0\x41";

// Trim drops control bytes and blanks from both ends only, and the blank inside stays. Normalise
// with blanks trims and folds "  FoO \t" to "foo", reporting the two leading bytes it cut. With
// case kept nothing is trimmed, and the reported count is 0.
TEST(BatchRunNormalise, TrimsControlBytesAndFoldsOnlySingleByteLetters)
{
    EXPECT_EQ(BatchSearch::Trim(" \t\x01 foo bar\r\n \x1F"), "foo bar");
    EXPECT_EQ(BatchSearch::Trim("   "), "");
    // The second byte of a double-byte character stays as it is.
    EXPECT_EQ(BatchSearch::LowerCase("AB" + TrailCapitalA + "Z"), "ab" + TrailCapitalA + "z");

    std::size_t lead = 99;
    EXPECT_EQ(BatchSearch::Normalise("  FoO \t", Blanks, &lead), "foo");
    EXPECT_EQ(lead, 2u);
    EXPECT_EQ(BatchSearch::Normalise("  FoO ", Case, &lead), "  FoO ");
    EXPECT_EQ(lead, 0u);
}

// The shown cases give 1 when the word's last byte is below 0x80, and 2 when it is 0x80 or above.
// The search steps past a whole double-byte character after it.
TEST(BatchRunSearch, StepFollowsTheLastByteOfTheWord)
{
    EXPECT_EQ(BatchSearch::Step("ab"), 1u);
    EXPECT_EQ(BatchSearch::Step(Gbk("a啊")), 2u);
    EXPECT_EQ(BatchSearch::Step("a\x80"), 2u);
}

// The expected columns are 1-based byte positions in the line as read, so "ab ab" gives 1 and 4.
struct FindCase {
    const char* name;
    std::string word;  // as the run normalised it
    std::string line;
    TBatchOptions options;
    std::vector<int> columns;
};

class BatchRunFindInLine : public testing::TestWithParam<FindCase> {};

TEST_P(BatchRunFindInLine, GivesTheColumnsOfTheHits)
{
    const FindCase& c = GetParam();
    // The name is printed with any mismatch, since cases are shown only by index.
    EXPECT_EQ(FindColumns(c.word, c.line, c.options), c.columns) << c.name;
}

// Worked cases: "aa" in "aaa" gives 1 and 2, because hits may overlap. "a\xB0" in "a\xB0\xA1
// a\xB0" gives only 5, because at 1 the \xB0 leads a character with \xA1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchRunFindInLine,
    testing::Values(
        FindCase{"whole words: two alone", "ab", "ab ab", Whole, {1, 4}},
        FindCase{"whole words: after a blank at the end", "ab", "x ab", Whole, {3}},
        FindCase{"whole words: glued before", "ab", "xab", Whole, {}},
        FindCase{"whole words: glued after", "ab", "abc", Whole, {}},
        FindCase{"whole words: a tab is no blank", "ab", "\tab", Whole, {}},
        FindCase{"whole words: trimmed ends count as ends", "foo", "\tfoo\t", WholeBlanks, {2}},
        FindCase{"overlapping hits", "aa", "aaa", Plain, {1, 2}},
        FindCase{"double-byte word of two characters", Gbk("啊啊"), Gbk("啊啊啊"), Plain, {1, 3}},
        FindCase{"case folded", "abc", "xAbc ABC", Plain, {2, 6}},
        FindCase{"case kept", "abc", "xAbc abc", Case, {6}},
        FindCase{"blanks: column in the line as read", "foo", "   foo", Blanks, {4}},
        FindCase{"blanks: a word trimmed empty finds nothing", "", "   ", Blanks, {}},
        FindCase{"empty line", "a", "", Plain, {}},
        // The mends: byte kinds judged from the line's start, never from an earlier hit.
        FindCase{"a hit right after a double-byte hit", Gbk("a啊"), Gbk("a啊a啊"), Plain, {1, 4}},
        FindCase{"a second byte that looks like the word", Gbk("a啊"), Gbk("a啊") + TrailSmallA + Gbk("啊"), Plain, {1}},
        FindCase{"a letter that is a second byte is no hit", "a", TrailSmallA + "a", Plain, {3}},
        FindCase{"a second byte is not folded", "a", TrailCapitalA, Plain, {}},
        FindCase{"a folded word keeps its second bytes", TrailCapitalA, TrailSmallA + TrailCapitalA, Plain, {3}},
        FindCase{"a hit never takes half of a character", "a\xB0", "a\xB0\xA1 a\xB0", Plain, {5}},
        FindCase{"a lone lead byte at the end is a character", "\xB0", "x\xB0", Plain, {2}}),
    [](const testing::TestParamInfo<FindCase>& param) { return "Case" + std::to_string(param.index); });

// In whole-word mode each hit is a node holding the line as it stands after that replacement, with
// the hit's column. Otherwise there is one node with column 0 holding the finished line.
struct ReplaceCase {
    const char* name;
    std::string findWord;  // as the run normalised it
    std::string replaceWord;
    std::string line;
    TBatchOptions options;
    std::string result;
    std::vector<std::pair<std::string, int>> hits;  // node text and column
};

class BatchRunReplaceInLine : public testing::TestWithParam<ReplaceCase> {};

TEST_P(BatchRunReplaceInLine, GivesTheNewLineAndItsHits)
{
    const ReplaceCase& c = GetParam();
    const BatchSearch::TReplacedLine replaced = ReplaceLine(c.findWord, c.replaceWord, c.line, c.options);
    EXPECT_EQ(replaced.Line, c.result) << c.name;
    // Changed must be true exactly when the new line differs from the one read.
    EXPECT_EQ(replaced.Changed, c.result != c.line) << c.name;
    std::vector<std::pair<std::string, int>> hits;
    for (const BatchSearch::TReplaceHit& hit : replaced.Hits)
        hits.emplace_back(hit.Text, hit.Col);
    EXPECT_EQ(hits, c.hits) << c.name;
}

// "a a" in "a a a" is replaced at column 1, giving "b a". The hit at column 3 overlaps the
// replaced one and is skipped. A line that holds only the replacement is listed unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchRunReplaceInLine,
    testing::Values(
        ReplaceCase{"every occurrence, case folded", "foo", "Bar", "Foo foo", Plain, "Bar Bar", {{"Bar Bar", 0}}},
        ReplaceCase{"a line with the replacement only", "foo", "Bar", "a Bar", Plain, "a Bar", {{"a Bar", 0}}},
        ReplaceCase{"the replacement's case matters", "foo", "Bar", "a bar", Plain, "a bar", {}},
        ReplaceCase{"no overlaps", "aa", "b", "aaaaa", Plain, "bba", {{"bba", 0}}},
        ReplaceCase{"case kept", "foo", "x", "Foo foo", Case, "Foo x", {{"Foo x", 0}}},
        ReplaceCase{"the line is not trimmed", "foo", "x", "  foo  ", Blanks, "  x  ", {{"  x  ", 0}}},
        ReplaceCase{"whole words", "ab", "X", "ab abc ab", Whole, "X abc X", {{"X abc ab", 1}, {"X abc X", 7}}},
        ReplaceCase{"whole words keep the line's capitals", "ab", "X", "AB Abc ab", Whole, "X Abc X",
                    {{"X Abc ab", 1}, {"X Abc X", 7}}},
        ReplaceCase{"whole words after trimmed blanks", "ab", "xyz", "  ab", WholeBlanks, "  xyz", {{"  xyz", 3}}},
        ReplaceCase{"whole words: a hit over a replaced one is skipped", "a a", "b", "a a a", Whole, "b a",
                    {{"b a", 1}}},
        ReplaceCase{"whole words: no hit leaves the line as read", "ab", "X", "  Abc  ", WholeBlanks, "  Abc  ", {}},
        ReplaceCase{"an empty word replaces nothing", "", "X", "abc", Plain, "abc", {}},
        // Never half of a double-byte character.
        ReplaceCase{"a letter that is a second byte stays", "a", "X", TrailSmallA + "a", Plain, TrailSmallA + "X",
                    {{TrailSmallA + "X", 0}}},
        ReplaceCase{"double-byte words", Gbk("啊"), Gbk("吧"), Gbk("x啊啊"), Plain, Gbk("x吧吧"), {{Gbk("x吧吧"), 0}}},
        ReplaceCase{"a replacement in a second byte is not listed", "x", "a", TrailSmallA, Plain, TrailSmallA, {}}),
    [](const testing::TestParamInfo<ReplaceCase>& param) { return "Case" + std::to_string(param.index); });

}  // namespace
