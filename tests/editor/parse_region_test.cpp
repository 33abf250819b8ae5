// The parse of a region and the list operations around it: where a parse restarts and
// stops, what a commit frees, a parse held by the colouring's counter, a parse that an error
// interrupts, and the checks of the list's tiling.
#include "tests/editor/TokenizerFixture.h"

#include "editor/MemoComponentUnit/MCRange.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A range of the list made by hand, with its bounds.
template <typename Range = TNormalTextRange>
Range* Link(TSourceEdit& edit, int start, int end, TSyntaxRange* before = nullptr)
{
    auto* range = CreateSyntaxRange<Range>(before, &edit);
    range->SetRStart(start);
    range->SetREnd(end);
    return range;
}

// A region of the edit's text outside its range container, as an edit's region is.
struct Region {
    Region(TSourceEdit& edit, int start, int length)
    {
        range.SetMemo(&edit);
        range.SetRStart(start);
        range.SetRLength(length);
    }
    TMCRange range;
};

TEST(ParseRegion, RestartsAtTheRangeBeforeTheRegionAndStopsWhereTheOldRangesMatch)
{
    TestSourceEdit edit;
    StartEdit(edit, "ab+cd+ef+gh", CaretAt(1));
    const auto before = RangesOf(edit);
    ASSERT_EQ(before.size(), 7u);
    Region region(edit, 5, 1);
    edit.ParseRegion(&region.range);
    // Widened to the start of "cd"; the symbol after it matched its old one, and the parse
    // stopped before the "ef" that followed.
    EXPECT_EQ(region.range.RStart(), 4);
    EXPECT_EQ(region.range.REnd(), 7);
    const auto after = RangesOf(edit);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i : {0u, 1u, 4u, 5u, 6u})
        EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_NE(after[2], before[2]);
    EXPECT_NE(after[3], before[3]);
    EXPECT_EQ(edit.LevelCursor(), after[2]);
    EXPECT_EQ(Describe(edit), (Lines{"plain 1-2", "symbol 3-3 +", "plain 4-5", "symbol 6-6 +", "plain 7-8",
                                     "symbol 9-9 +", "plain 10-11"}));
}

struct RestartCase {
    const char* Name;
    friend void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.Name; }
    bool Switchable;
    int Start;
};

class RestartAfterARegion : public testing::TestWithParam<RestartCase> {};

// Text after a switchable region may change where that region ends, so the parse restarts
// at the region itself.
TEST_P(RestartAfterARegion, GoesBackOverASwitchableOne)
{
    TestSourceEdit edit;
    StartEdit(edit, "\"ab\"xy", CaretAt(1));
    AddStyle(*edit.SyntaxColoring(), "string", "\"", "\"", "\\", GetParam().Switchable);
    ASSERT_EQ(Describe(edit), (Lines{"style 1-4 string", "plain 5-6"}));
    Region region(edit, 6, 1);
    edit.ParseRegion(&region.range);
    EXPECT_EQ(region.range.RStart(), GetParam().Start);
    EXPECT_EQ(Describe(edit), (Lines{"style 1-4 string", "plain 5-6"}));
}

INSTANTIATE_TEST_SUITE_P(ParseRegion, RestartAfterARegion,
                         testing::Values(RestartCase{"Switchable", true, 1}, RestartCase{"NotSwitchable", false, 5}),
                         [](const testing::TestParamInfo<RestartCase>& row) { return std::string(row.param.Name); });

TEST(ParseRegion, WithEveryRangeBeforeTheRegionLinksTheNewRangesInFrontOfThem)
{
    // A stale range that ends before the region: the parse restarts at offset 1, and its new
    // ranges go in front of the old one, not after it, so that the commits free it.
    TestSourceEdit edit;
    StartEdit(edit, "ab+cd", CaretAt(1));
    edit.ClearSyntaxRanges();
    Link(edit, 3, 3);
    Region region(edit, 5, 1);
    edit.ParseRegion(&region.range);
    EXPECT_EQ(region.range.RStart(), 1);
    EXPECT_EQ(Describe(edit), (Lines{"plain 1-2", "symbol 3-3 +", "plain 4-5"}));
    EXPECT_EQ(edit.FindGap(), nullptr);
    EXPECT_EQ(edit.FindOverlap(), nullptr);
}

TEST(ParseRegion, AGbkPairRightAfterAnEditDoesNotEndTheParse)
{
    // Cutting the quote leaves the string's old range starting at the pair: the symbol
    // before matches its old range, but the parse goes on past the pair and remakes it.
    TestSourceEdit edit;
    StartEdit(edit, ";\"x\xB0[ab", CaretAt(1));
    AddStyle(*edit.SyntaxColoring(), "string", "\"", "\"", "\\", true);
    ASSERT_EQ(Describe(edit), (Lines{"symbol 1-1 ;", "style 2-7 string"}));
    Select(edit, Sel{2, 3});
    edit.Selection()->SetText("");
    EXPECT_EQ(Describe(edit), (Lines{"symbol 1-1 ;", "plain 2-5"}));
}

TEST(ParseRegion, TypedKeyByKeyMayColourOtherwiseThanAFullParse)
{
    // The restart at the number's own range makes the full stop part of the number that
    // begins the new token; a full parse sees the blank before it.
    TestSourceEdit edit;
    StartEdit(edit, "", CaretAt(1));
    for (char c : std::string(" 1."))
        Char(edit, c);
    EXPECT_EQ(Describe(edit), (Lines{"plain 1-1", "number 2-3 1."}));
    edit.RescanAll();
    EXPECT_EQ(Describe(edit), (Lines{"plain 1-1", "number 2-2 1", "symbol 3-3 ."}));
}

TEST(ParseRegion, ALetterTypedIntoAHundredThousandRangesRemakesOnlyThoseNearIt)
{
    std::string text;
    for (int i = 0; i < 50000; ++i)
        text += "a+";
    TestSourceEdit edit;
    StartEdit(edit, text, CaretAt(50001));
    const auto before = RangesOf(edit);
    ASSERT_EQ(before.size(), 100000u);
    Char(edit, 'x');
    const auto after = RangesOf(edit);
    std::size_t same = 0;
    while (same < after.size() && same < before.size() && after[same] == before[same])
        ++same;
    std::size_t sameTail = 0;
    while (sameTail < after.size() - same && sameTail < before.size() - same &&
           after[after.size() - 1 - sameTail] == before[before.size() - 1 - sameTail])
        ++sameTail;
    EXPECT_GE(same + sameTail + 3, before.size());
    for (std::size_t i = same; i < after.size() - sameTail; ++i) {
        EXPECT_GE(after[i]->RStart(), 50001 - 4);
        EXPECT_LE(after[i]->REnd(), 50001 + 4);
    }
    EXPECT_EQ(edit.FindGap(), nullptr);
    EXPECT_EQ(edit.FindOverlap(), nullptr);
    EXPECT_EQ(edit.TextSpan(49999, 5), "a+xa+");
    EXPECT_EQ(Kind(*edit.RangeAt(50001)), "plain");
    EXPECT_EQ(edit.RangeAt(50001)->RStart(), 50001);
    EXPECT_EQ(edit.RangeAt(50001)->REnd(), 50002);
}

TEST(ParseRegion, HeldByTheColouringLeavesTheListUntilTheClosingRescan)
{
    TestSourceEdit edit;
    StartEdit(edit, "ab+cd", CaretAt(3));
    const auto before = RangesOf(edit);
    TSyntaxColoring& coloring = *edit.SyntaxColoring();
    coloring.BeginUpdate();
    Char(edit, 'x');
    EXPECT_EQ(RangesOf(edit), before);
    EXPECT_EQ(edit.ChangedRegion(), nullptr);
    // A rescan while held changes nothing either: the closing EndUpdate rescans.
    edit.RescanAll();
    EXPECT_EQ(RangesOf(edit), before);
    EXPECT_EQ(edit.clears, 0);
    edit.rescans = 0;
    coloring.EndUpdate();
    EXPECT_EQ(edit.rescans, 1);
    EXPECT_EQ(Describe(edit), (Lines{"plain 1-3", "symbol 4-4 +", "plain 5-6"}));
}

// An edit whose commits fail while Failing is set.
class FailingCommitEdit : public TestSourceEdit {
public:
    bool CommitSyntaxRange(TSyntaxRange* range, TSyntaxRange*& cursor) override
    {
        if (failing)
            throw std::runtime_error("commit failed");
        return TestSourceEdit::CommitSyntaxRange(range, cursor);
    }
    bool failing = false;
};

TEST(ParseRegion, AnErrorThatPassesPutsTheCounterBack)
{
    FailingCommitEdit edit;
    StartEdit(edit, "ab+cd", CaretAt(1));
    edit.failing = true;
    EXPECT_THROW(edit.RescanAll(), std::runtime_error);
    EXPECT_EQ(edit.SyntaxColoring()->UpdateCounter(), 0);
    // The list the error left half made is rebuilt by the next rescan, which a counter
    // left raised would block.
    edit.failing = false;
    edit.RescanAll();
    EXPECT_EQ(Describe(edit), (Lines{"plain 1-2", "symbol 3-3 +", "plain 4-5"}));
}

struct CommitCase {
    const char* Name;
    friend void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.Name; }
    bool SymbolAtFive;
    int Start;
    int End;
    // The cursor given: 0 for nil, else the 1-based index of an old range.
    int Cursor;
    bool Same;
    Lines Ranges;
    // The start of the range the cursor ends on; 0 for nil.
    int CursorAfter;
};

class CommitSyntaxRange : public testing::TestWithParam<CommitCase> {};

// Old ranges [1-2] [3-4] [5-6] [7-10]; a new plain range linked in front of the first old one
// that ends at or after its start.
TEST_P(CommitSyntaxRange, FreesTheOldRangesThatStartInsideTheNewOne)
{
    const CommitCase& c = GetParam();
    TestSourceEdit edit;
    edit.SyntaxColoring()->BeginUpdate();
    StartEdit(edit, "abcdefghij", CaretAt(1));
    std::vector<TSyntaxRange*> old{Link(edit, 1, 2), Link(edit, 3, 4)};
    if (c.SymbolAtFive)
        old.push_back(Link<TSymbolRange>(edit, 5, 6));
    else
        old.push_back(Link(edit, 5, 6));
    old.push_back(Link(edit, 7, 10));
    TSyntaxRange* fresh = Link(edit, c.Start, c.End, edit.RangeAt(c.Start));
    TSyntaxRange* cursor = c.Cursor == 0 ? nullptr : old[static_cast<std::size_t>(c.Cursor - 1)];
    EXPECT_EQ(edit.CommitSyntaxRange(fresh, cursor), c.Same);
    EXPECT_EQ(cursor ? cursor->RStart() : 0, c.CursorAfter);
    Lines ranges = Describe(edit);
    EXPECT_EQ(ranges, c.Ranges);
}

INSTANTIATE_TEST_SUITE_P(
    ParseRegion, CommitSyntaxRange,
    testing::Values(
        CommitCase{"SameEndSameClass", false, 3, 6, 3, true, {"plain 1-2", "plain 3-6", "plain 7-10"}, 7},
        CommitCase{"SameEndOtherClass", true, 3, 6, 3, false, {"plain 1-2", "plain 3-6", "plain 7-10"}, 7},
        CommitCase{"OtherEnd", false, 3, 5, 2, false, {"plain 1-2", "plain 3-5", "plain 7-10"}, 7},
        CommitCase{"NilCursorWalksFromTheTail", false, 3, 6, 0, true, {"plain 1-2", "plain 3-6", "plain 7-10"}, 7},
        CommitCase{"CursorAfterWalksBack", false, 3, 6, 4, true, {"plain 1-2", "plain 3-6", "plain 7-10"}, 7},
        CommitCase{"CoversNothing", false, 11, 10, 0, false,
                   {"plain 1-2", "plain 3-4", "plain 5-6", "plain 7-10", "plain 11-10"}, 0}),
    [](const testing::TestParamInfo<CommitCase>& row) { return std::string(row.param.Name); });

struct TilingCase {
    const char* Name;
    friend void PrintTo(const TilingCase& c, std::ostream* os) { *os << c.Name; }
    std::vector<std::pair<int, int>> Ranges;
    // 1-based index of the range found; 0 for nil.
    int Gap;
    int Overlap;
};

class TilingChecks : public testing::TestWithParam<TilingCase> {};

// The text is ten characters long.
TEST_P(TilingChecks, FindTheFirstRangeThatBreaksTheTiling)
{
    const TilingCase& c = GetParam();
    TestSourceEdit edit;
    edit.SyntaxColoring()->BeginUpdate();
    StartEdit(edit, "abcdefghij", CaretAt(1));
    std::vector<TSyntaxRange*> ranges;
    for (auto [start, end] : c.Ranges)
        ranges.push_back(Link(edit, start, end));
    const auto at = [&ranges](int index) { return index == 0 ? nullptr : ranges[static_cast<std::size_t>(index - 1)]; };
    EXPECT_EQ(edit.FindGap(), at(c.Gap));
    EXPECT_EQ(edit.FindOverlap(), at(c.Overlap));
}

INSTANTIATE_TEST_SUITE_P(
    ParseRegion, TilingChecks,
    testing::Values(TilingCase{"EmptyList", {}, 0, 0}, TilingCase{"Tiled", {{1, 4}, {5, 10}}, 0, 0},
                    TilingCase{"FirstStartsLate", {{2, 4}, {5, 10}}, 1, 0},
                    TilingCase{"LastEndsEarly", {{1, 4}, {5, 9}}, 2, 0},
                    TilingCase{"GapInTheMiddle", {{1, 3}, {4, 4}, {6, 10}}, 2, 0},
                    TilingCase{"Overlap", {{1, 4}, {5, 6}, {6, 10}}, 2, 2},
                    TilingCase{"StartBeforeItsPredecessor", {{1, 6}, {3, 10}}, 1, 1}),
    [](const testing::TestParamInfo<TilingCase>& row) { return std::string(row.param.Name); });

TEST(ParseRegion, DebuggableRangesAreAppendedAfterWhatTheArrayHolds)
{
    TestSourceEdit edit;
    StartEdit(edit, "x (1)", CaretAt(1));
    TDebuggableRanges records{TDebuggableRange{7, 8, "kept", "Mine"}};
    edit.GetDebuggableRanges(records);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].Text, "kept");
    const std::vector<std::string> classes{"TNormalTextRange", "TParenthesisRange", "TNumberRange",
                                           "TParenthesisRange"};
    const std::vector<std::string> texts{"x ", "(", "1", ")"};
    for (std::size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(records[i + 1].RangeClass, classes[i]);
        EXPECT_EQ(records[i + 1].Text, texts[i]);
    }
    EXPECT_EQ(records[4].RStart, 5);
    EXPECT_EQ(records[4].REnd, 5);
}

} // namespace
