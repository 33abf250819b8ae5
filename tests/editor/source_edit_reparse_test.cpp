// What a source edit does around the re-parse of an edit: the level walk after it, the
// lookups with no hint, and its state when a step of it fails.
#include "tests/editor/TestSourceEdit.h"

#include "editor/MemoComponentUnit/MCRange.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Counts what the level walk does to one range.
struct WalkCounts {
    int refreshes = 0;
    int paints = 0;
};

class CountedText : public TNormalTextRange {
public:
    using TNormalTextRange::TNormalTextRange;
    void RefreshLevel() override
    {
        ++counts.refreshes;
        TNormalTextRange::RefreshLevel();
    }
    void UpdateLevel() override
    {
        if (throwOnUpdate)
            throw std::runtime_error("level");
        TNormalTextRange::UpdateLevel();
    }
    WalkCounts counts;
    bool throwOnUpdate = false;
};

class CountedParenthesis : public TParenthesisRange {
public:
    using TParenthesisRange::TParenthesisRange;
    void RefreshLevel() override
    {
        ++counts.refreshes;
        TParenthesisRange::RefreshLevel();
    }
    void PaintRange() override
    {
        ++counts.paints;
        TParenthesisRange::PaintRange();
    }
    WalkCounts counts;
};

WalkCounts& CountsOf(TSyntaxRange* range)
{
    if (auto* p = dynamic_cast<CountedParenthesis*>(range))
        return p->counts;
    return dynamic_cast<CountedText*>(range)->counts;
}

// A parse that gives every character of the region a range of its own, a parenthesis range
// for "(" and ")", and starts the level walk at the region.
class OneCharParseEdit : public TestSourceEdit {
public:
    void ParseRegion(TCustomRange* region) override
    {
        if (throwInParse)
            throw std::runtime_error("parse");
        TSyntaxRange* before = RangeAt(region->REnd() + 1);
        for (int pos = region->RStart(); pos <= region->REnd(); ++pos) {
            const char c = CharAt(pos);
            TSyntaxRange* range = nullptr;
            if (c == '(' || c == ')') {
                auto* parenthesis = CreateSyntaxRange<CountedParenthesis>(before, this);
                parenthesis->SetStyle(c == '(' ? TParenthesisStyle::psOpening : TParenthesisStyle::psClosing);
                range = parenthesis;
            } else {
                range = CreateSyntaxRange<CountedText>(before, this);
            }
            range->SetRStart(pos);
            range->SetRLength(1);
        }
        SetLevelCursor(RangeAt(region->RStart()));
    }
    using TSourceEdit::SetLevelCursor;
    using TSourceEdit::SetPaintCursor;

    bool throwInParse = false;
};

// The levels by the rule, from the front: what a walk over the whole list would give.
std::vector<int> LevelsFromScratch(const TSourceEdit& edit)
{
    std::vector<int> levels;
    int after = 0;
    for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next()) {
        const auto* parenthesis = dynamic_cast<const TParenthesisRange*>(range);
        if (parenthesis && parenthesis->Style() == TParenthesisStyle::psOpening)
            after += 1;
        levels.push_back(after);
        if (parenthesis && parenthesis->Style() == TParenthesisStyle::psClosing)
            after -= 1;
    }
    return levels;
}

std::vector<int> Levels(const TSourceEdit& edit)
{
    std::vector<int> levels;
    for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
        levels.push_back(range->ParenthesisLevel());
    return levels;
}

struct LevelEdit {
    const char* Name;
    friend void PrintTo(const LevelEdit& e, std::ostream* os) { *os << e.Name; }
    int Pos;
    int Deleted;
    std::string Inserted;
    // How many ranges after the re-parsed text the walk refreshes.
    int Refreshed;
};

class LevelWalk : public testing::TestWithParam<LevelEdit> {};

TEST_P(LevelWalk, StopsAtTheFirstLevelThatHoldsAndRepaintsOnlyChangedParentheses)
{
    OneCharParseEdit edit;
    StartEdit(edit, "a(b)c(d(e)f)g(h)i", CaretAt(1));
    ASSERT_EQ(Levels(edit), LevelsFromScratch(edit));
    std::map<TSyntaxRange*, int> before;
    for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next()) {
        before[range] = range->ParenthesisLevel();
        CountsOf(range) = WalkCounts();
    }
    const LevelEdit& e = GetParam();
    TMCRange span;
    span.SetMemo(&edit);
    span.SetRStart(e.Pos);
    span.SetRLength(e.Deleted);
    span.SetText(e.Inserted);

    EXPECT_EQ(Levels(edit), LevelsFromScratch(edit));
    int refreshed = 0;
    for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next()) {
        const WalkCounts& counts = CountsOf(range);
        refreshed += counts.refreshes;
        const bool reparsed = range->RStart() >= e.Pos && range->RStart() < e.Pos + static_cast<int>(e.Inserted.size());
        if (reparsed || !dynamic_cast<TParenthesisRange*>(range)) {
            EXPECT_EQ(counts.paints, 0) << range->RStart();
            continue;
        }
        const bool changed = before.at(range) != range->ParenthesisLevel();
        EXPECT_EQ(counts.paints, changed ? 1 : 0) << range->RStart();
    }
    EXPECT_EQ(refreshed, e.Refreshed);
    EXPECT_EQ(edit.LevelCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    SourceEditReparse, LevelWalk,
    testing::Values(
        // Every level after an unmatched opening parenthesis rises: the walk goes to the end.
        LevelEdit{"OpeningRaisesTheRest", 2, 0, "(", 16},
        LevelEdit{"PlainTextChangesNoLevel", 3, 0, "xy", 1},
        // The closing parenthesis of the first pair goes: "c" falls to 1, so do the ranges up
        // to the end; nothing stops the walk before then.
        LevelEdit{"DeletingAClosingOne", 4, 1, "", 13},
        // ")(" for "d(": "e" and every range after it fall by one.
        LevelEdit{"ReplacingWithTheReversePair", 7, 2, ")(", 9},
        // "(e)" swallowed and replaced by plain text: "f" keeps its level.
        LevelEdit{"SwallowingAPair", 8, 3, "xyz", 1},
        LevelEdit{"AtTheEnd", 18, 0, ")", 0},
        LevelEdit{"BalancedPairInTheMiddle", 13, 0, "()", 1}),
    [](const testing::TestParamInfo<LevelEdit>& row) { return std::string(row.param.Name); });

// Counts the reads of its end, which is what a lookup walks by.
class CountedReads : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;
    TFont* GetFont() const override { return nullptr; }
    int GetREnd() const override
    {
        ++*reads;
        return TSyntaxRange::GetREnd();
    }
    int* reads = nullptr;
};

class QuietEdit : public TestSourceEdit {
public:
    void ParseRegion(TCustomRange*) override {}
};

// 4000 bytes under ranges of four characters each, every one counting its reads in Reads.
std::vector<CountedReads*> FourCharacterRanges(QuietEdit& edit, int& reads)
{
    StartEdit(edit, std::string(4000, 'x'), CaretAt(1));
    std::vector<CountedReads*> ranges;
    for (int start = 1; start <= 4000; start += 4) {
        auto* range = CreateSyntaxRange<CountedReads>(nullptr, &edit);
        range->reads = &reads;
        range->SetRStart(start);
        range->SetREnd(start + 3);
        ranges.push_back(range);
    }
    return ranges;
}

TEST(SyntaxRangeLookup, StartsWithNoHintNearTheLastLookupAndFindsWhatAWalkFromTheFirstFinds)
{
    QuietEdit edit;
    int reads = 0;
    const std::vector<CountedReads*> ranges = FourCharacterRanges(edit, reads);
    struct Lookup {
        int Pos;
        bool WithNilHint;
        int Index; // -1: none
        int MostReads;
    };
    const Lookup lookups[] = {
        {2001, false, 500, 2000}, {2010, false, 502, 8}, {1990, true, 497, 12}, {2001, true, 500, 8},
        {0, false, 0, 1100},      {4001, true, -1, 2000}, {3999, false, 999, 8},
    };
    for (const Lookup& l : lookups) {
        reads = 0;
        TSyntaxRange* found = l.WithNilHint ? edit.RangeAtFrom(l.Pos, nullptr) : edit.RangeAt(l.Pos);
        EXPECT_EQ(found, l.Index < 0 ? nullptr : ranges[l.Index]) << l.Pos;
        EXPECT_LE(reads, l.MostReads) << l.Pos;
    }
    // The range the hint stands on goes: the hint moves to a neighbour.
    edit.RangeAt(2001);
    delete ranges[500];
    reads = 0;
    EXPECT_EQ(edit.RangeAt(2002), ranges[501]);
    EXPECT_LE(reads, 8);
    // With no range after it, to the one before.
    edit.RangeAt(3999);
    delete ranges[999];
    reads = 0;
    EXPECT_EQ(edit.RangeAt(3995), ranges[998]);
    EXPECT_LE(reads, 8);
}

TEST(SyntaxRangeLookup, AnEditLeavesTheHintWhereItHappened)
{
    QuietEdit edit;
    int reads = 0;
    const std::vector<CountedReads*> ranges = FourCharacterRanges(edit, reads);
    Select(edit, CaretAt(3001));
    Char(edit, 'y');
    // A parse asks for the range before the change.
    reads = 0;
    EXPECT_EQ(edit.RangeAt(3000), ranges[749]);
    EXPECT_LE(reads, 8);
}

// The edit's state of a re-parse when a step of it fails.
TEST(SourceEditReparse, AFailingParseLeavesNoRegionAndNoLevelCursor)
{
    OneCharParseEdit edit;
    StartEdit(edit, "a(b)c", CaretAt(3));
    edit.throwInParse = true;
    EXPECT_THROW(Char(edit, 'x'), std::runtime_error);
    EXPECT_EQ(edit.ChangedRegion(), nullptr);
    EXPECT_EQ(edit.LevelCursor(), nullptr);
    edit.throwInParse = false;
    Char(edit, '(');
    EXPECT_EQ(edit.ChangedRegion(), nullptr);
    EXPECT_EQ(Levels(edit), LevelsFromScratch(edit));
}

TEST(SourceEditReparse, AFailingLevelWalkLeavesNoRegionAndNoLevelCursor)
{
    OneCharParseEdit edit;
    StartEdit(edit, "a(b)c", CaretAt(3));
    auto* last = dynamic_cast<CountedText*>(edit.LastRange());
    ASSERT_NE(last, nullptr);
    // The walk reaches "c" past the new text, as the levels change up to there.
    last->throwOnUpdate = true;
    EXPECT_THROW(edit.Selection()->SetText("(((("), std::runtime_error);
    EXPECT_EQ(edit.ChangedRegion(), nullptr);
    EXPECT_EQ(edit.LevelCursor(), nullptr);
    last->throwOnUpdate = false;
    Select(edit, CaretAt(1));
    Char(edit, 'z');
    EXPECT_EQ(edit.ChangedRegion(), nullptr);
}

struct CursorCase {
    const char* Name;
    friend void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.Name; }
    int Freed;
    // The level cursor after the range it stands on is freed; -1: nil.
    int LevelCursorAfter;
};

class FreedCursorRange : public testing::TestWithParam<CursorCase> {};

TEST_P(FreedCursorRange, ClearsThePaintCursorAndMovesTheLevelCursorOn)
{
    OneCharParseEdit edit;
    StartEdit(edit, "abc", CaretAt(1));
    std::vector<TSyntaxRange*> ranges;
    for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
        ranges.push_back(range);
    ASSERT_EQ(ranges.size(), 3u);
    const CursorCase& c = GetParam();
    edit.SetPaintCursor(ranges[c.Freed]);
    edit.SetLevelCursor(ranges[c.Freed]);
    delete ranges[c.Freed];
    EXPECT_EQ(edit.PaintCursor(), nullptr);
    EXPECT_EQ(edit.LevelCursor(), c.LevelCursorAfter < 0 ? nullptr : ranges[c.LevelCursorAfter]);
    // Freeing another range leaves both as they are.
    edit.SetPaintCursor(edit.FirstRange());
    delete edit.LastRange();
    EXPECT_EQ(edit.PaintCursor(), edit.FirstRange());
    edit.SetLevelCursor(nullptr);
}

INSTANTIATE_TEST_SUITE_P(SyntaxRangeList, FreedCursorRange,
                         testing::Values(CursorCase{"First", 0, 1}, CursorCase{"Middle", 1, 2},
                                         CursorCase{"Last", 2, -1}),
                         [](const testing::TestParamInfo<CursorCase>& row) { return std::string(row.param.Name); });

} // namespace
