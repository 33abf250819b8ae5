// The source edit as a whole: its defaults, the writers and messages that rescan, its
// destruction, the syntax range list and the re-parse hooks around every edit.
#include "tests/editor/TestSourceEdit.h"

#include "editor/MemoComponentUnit/MCRanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A fresh edit has auto-indent on, brace blocks off with '{' and '}' as the pair, and an empty
// search. It has no ranges, cursors or changed region, owns a coloring, and has done no rescan.
TEST(SourceEditLife, ANewEditHoldsItsDefaults)
{
    TestSourceEdit edit;
    EXPECT_TRUE(edit.AutoIndent());
    EXPECT_FALSE(edit.AutoIndentIncrease());
    EXPECT_EQ(edit.AutoIndentIncreaseStart(), '{');
    EXPECT_EQ(edit.AutoIndentIncreaseEnd(), '}');
    EXPECT_FALSE(edit.SplitOnFly());
    EXPECT_TRUE(edit.SearchOptions().Empty());
    EXPECT_EQ(edit.SearchStart(), 0);
    EXPECT_EQ(edit.SearchEnd(), 0);
    EXPECT_EQ(edit.SearchOffset(), 0);
    EXPECT_EQ(edit.FirstRange(), nullptr);
    EXPECT_EQ(edit.LastRange(), nullptr);
    EXPECT_EQ(edit.PaintCursor(), nullptr);
    EXPECT_EQ(edit.LevelCursor(), nullptr);
    EXPECT_EQ(edit.ChangedRegion(), nullptr);
    ASSERT_NE(edit.SyntaxColoring(), nullptr);
    EXPECT_EQ(edit.SyntaxColoring()->Owner(), &edit);
    EXPECT_EQ(edit.rescans, 0);
}

// SetSyntaxColoring copies values rather than adopting the pointer. The edit keeps its own object,
// takes the red number colour, and rescans once.
TEST(SourceEditLife, SetSyntaxColoringCopiesIntoTheEditsOwnObject)
{
    TestSourceEdit edit;
    TSyntaxColoring* own = edit.SyntaxColoring();
    TSyntaxColoring other(nullptr);
    other.SetNumberColor(clRed);
    StartEdit(edit, "x", CaretAt(1));
    edit.SetSyntaxColoring(&other);
    EXPECT_EQ(edit.SyntaxColoring(), own);
    EXPECT_EQ(own->NumberColor(), clRed);
    EXPECT_EQ(edit.rescans, 1);
}

TEST(SourceEditRescan, SplitOnFlyRescansOnlyWhenItChanges)
{
    TestSourceEdit edit;
    StartEdit(edit, "x", CaretAt(1));
    // Setting the current value is no change, so no rescan. The later repeat of true also leaves
    // the count at 1.
    edit.SetSplitOnFly(false);
    EXPECT_EQ(edit.rescans, 0);
    edit.SetSplitOnFly(true);
    EXPECT_EQ(edit.rescans, 1);
    edit.SetSplitOnFly(true);
    EXPECT_EQ(edit.rescans, 1);
}

TEST(SourceEditRescan, EveryFontChangeRescansOnce)
{
    TestSourceEdit edit;
    StartEdit(edit, "x", CaretAt(1));
    // The size change and the first bold each rescan. The repeated bold changes nothing, so the
    // total is 2.
    edit.Font().SetSize(14);
    edit.Font().SetStyle(TFontStyle::fsBold);
    edit.Font().SetStyle(TFontStyle::fsBold);
    EXPECT_EQ(edit.rescans, 2);
}

// A syntax range of no particular kind that notes how it went.
class NotingRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;
    // Counts a free only when the container is a TMCRanges that is not being destroyed, which
    // means the range went before the memo's own teardown.
    ~NotingRange() override
    {
        const auto* ranges = dynamic_cast<const TMCRanges*>(Container());
        if (freedOutsideTeardown && ranges && !ranges->Destroying())
            ++*freedOutsideTeardown;
    }
    TFont* GetFont() const override { return nullptr; }

    // When null, no frees are counted.
    int* freedOutsideTeardown = nullptr;
};

// Creates a range before the range given, or at the end of the list when before is null. It sets
// inclusive 1-based bounds.
NotingRange* Append(TSourceEdit& edit, int start, int end, TSyntaxRange* before = nullptr)
{
    auto* range = CreateSyntaxRange<NotingRange>(before, &edit);
    range->SetRStart(start);
    range->SetREnd(end);
    return range;
}

// A keyword list or a style of a descendant, which may tell its coloring of its going: as it
// is freed it notes the coloring's update counter, which must then block every rebuild, since
// a rebuild would read lists, styles and fonts already freed.
template <typename Item>
class NotingItem : public Item {
public:
    NotingItem(const TSyntaxColoring& coloring, std::vector<int>& counters)
        : m_coloring(coloring), m_counters(counters)
    {
    }
    // Records the coloring's update counter at the moment the item is destroyed.
    ~NotingItem() override { m_counters.push_back(m_coloring.UpdateCounter()); }

private:
    const TSyntaxColoring& m_coloring;
    std::vector<int>& m_counters;
};

TEST(SourceEditLife, FreeingAnEditWithManyListsAndStylesRescansNothing)
{
    int freed = 0;
    std::vector<int> counters;
    {
        auto edit = std::make_unique<TestSourceEdit>();
        StartEdit(*edit, "begin end", CaretAt(1));
        TSyntaxColoring& c = *edit->SyntaxColoring();
        c.BeginUpdate();
        // 20 word lists of 50 words each plus 20 styles give 40 noting items, one counter entry
        // each.
        for (int i = 0; i < 20; ++i) {
            auto* list = new NotingItem<TWordList>(c, counters);
            list->SetCollection(c.WordLists());
            for (int w = 0; w < 50; ++w)
                list->Words()->Add("w" + std::to_string(w));
            auto* style = new NotingItem<TCustomStyle>(c, counters);
            style->SetCollection(c.CustomStyles());
            style->SetBeginText(std::to_string(i));
        }
        c.EndUpdate();
        // The counter is back to 0 before teardown, so any nonzero value recorded later was raised
        // by the teardown itself.
        ASSERT_EQ(c.UpdateCounter(), 0);
        Append(*edit, 1, 5)->freedOutsideTeardown = &freed;
        Append(*edit, 6, 9)->freedOutsideTeardown = &freed;
        // A rescan would free both ranges before the memo's container goes.
    }
    EXPECT_EQ(freed, 0);
    ASSERT_EQ(counters.size(), 40u);
    // Every item must have seen a nonzero counter when it was freed.
    EXPECT_EQ(std::count(counters.begin(), counters.end(), 0), 0)
        << "lists and styles freed while their coloring could rebuild";
}

TEST(SyntaxRangeList, LinksNewRangesInTextOrder)
{
    TestSourceEdit edit;
    StartEdit(edit, "abcdef", CaretAt(1));
    HoldParse(edit);
    NotingRange* only = Append(edit, 3, 4);
    EXPECT_EQ(edit.FirstRange(), only);
    EXPECT_EQ(edit.LastRange(), only);
    EXPECT_EQ(only->Next(), nullptr);
    EXPECT_EQ(only->Prev(), nullptr);
    EXPECT_EQ(only->Memo(), &edit);
    // Inserted before only, so first becomes the list head.
    NotingRange* first = Append(edit, 1, 2, only);
    NotingRange* last = Append(edit, 5, 6);
    EXPECT_EQ(edit.FirstRange(), first);
    // Inserted before only, so middle lands between first and only.
    NotingRange* middle = Append(edit, 3, 3, only);
    EXPECT_EQ(first->Next(), middle);
    EXPECT_EQ(middle->Next(), only);
    EXPECT_EQ(only->Prev(), middle);
    EXPECT_EQ(edit.LastRange(), last);
    EXPECT_EQ(last->Prev(), only);
}

TEST(SyntaxRangeList, AFreedRangeLeavesTheListAndThePaintCursor)
{
    TestSourceEdit edit;
    StartEdit(edit, "abcdef", CaretAt(1));
    HoldParse(edit);
    NotingRange* a = Append(edit, 1, 2);
    NotingRange* b = Append(edit, 3, 4);
    NotingRange* c = Append(edit, 5, 6);
    // Deleting relinks the deleted range's neighbours to each other.
    delete b;
    EXPECT_EQ(a->Next(), c);
    EXPECT_EQ(c->Prev(), a);
    delete a;
    EXPECT_EQ(edit.FirstRange(), c);
    EXPECT_EQ(c->Prev(), nullptr);
    delete c;
    EXPECT_EQ(edit.FirstRange(), nullptr);
    EXPECT_EQ(edit.LastRange(), nullptr);
    // A range of no container was never linked.
    auto* loose = new NotingRange();
    loose->SetMemo(&edit);
    delete loose;
    EXPECT_EQ(edit.FirstRange(), nullptr);
}

TEST(SyntaxRangeList, CreatingWithoutAnEditRaises)
{
    try {
        // With no edit, creation throws ESourceEdit instead of returning a range.
        CreateSyntaxRange<NotingRange>(nullptr, nullptr);
        FAIL() << "no error";
    } catch (const ESourceEdit& error) {
        EXPECT_EQ(error.Message(), "TSourceEdit internal error");
    }
}

TEST(SyntaxRangeList, LookupsFindTheRangeHoldingAnOffsetFromAnyHint)
{
    TestSourceEdit edit;
    StartEdit(edit, "abcdefghij", CaretAt(1));
    HoldParse(edit);
    // The three ranges tile offsets 1..10 with no gap or overlap.
    std::vector<NotingRange*> ranges{Append(edit, 1, 2), Append(edit, 3, 6), Append(edit, 7, 10)};
    // Offset 0, which lies before the first range, still maps to the first range. Offset 11, past
    // the end, maps to null.
    EXPECT_EQ(edit.RangeAt(0), ranges[0]);
    EXPECT_EQ(edit.RangeAt(2), ranges[0]);
    EXPECT_EQ(edit.RangeAt(3), ranges[1]);
    EXPECT_EQ(edit.RangeAt(10), ranges[2]);
    EXPECT_EQ(edit.RangeAt(11), nullptr);
    // For every offset, a null hint or any of the three ranges as hint gives the same result as
    // the plain lookup.
    for (int pos = 0; pos <= 11; ++pos) {
        EXPECT_EQ(edit.RangeAtFrom(pos, nullptr), edit.RangeAt(pos)) << pos;
        for (NotingRange* hint : ranges)
            EXPECT_EQ(edit.RangeAtFrom(pos, hint), edit.RangeAt(pos)) << pos;
    }
    EXPECT_EQ(edit.FindGap(), nullptr);
    EXPECT_EQ(edit.FindOverlap(), nullptr);
    TDebuggableRanges records;
    // One record per range, holding its bounds, the text it covers and its class name.
    edit.GetDebuggableRanges(records);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].RStart, 3);
    EXPECT_EQ(records[1].REnd, 6);
    EXPECT_EQ(records[1].Text, "cdef");
    EXPECT_EQ(records[1].RangeClass, "NotingRange");
    // The checks of the tiling.
    ranges[1]->SetREnd(7);
    // An end of 7 runs into the next range's start, so that range is reported as overlapping.
    EXPECT_EQ(edit.FindOverlap(), ranges[1]);
    ranges[1]->SetREnd(5);
    // An end of 5 leaves offset 6 uncovered.
    EXPECT_EQ(edit.FindGap(), ranges[1]);
    ranges[2]->SetREnd(9);
    EXPECT_EQ(edit.FindGap(), ranges[2]);
}

TEST(SyntaxRangeList, ACommitFreesTheOldRangesTheNewOneCovers)
{
    TestSourceEdit edit;
    StartEdit(edit, "abcdefghij", CaretAt(1));
    HoldParse(edit);
    NotingRange* a = Append(edit, 1, 2);
    Append(edit, 3, 4);
    Append(edit, 5, 6);
    NotingRange* d = Append(edit, 7, 10);
    NotingRange* fresh = Append(edit, 3, 6, edit.RangeAt(3));
    TSyntaxRange* cursor = fresh->Next();
    // The last one freed ends where the new one ends: the same token by the base rule.
    EXPECT_TRUE(fresh->Commit(cursor));
    // Commit frees 3..4 and 5..6 and moves the cursor past them onto d.
    EXPECT_EQ(cursor, d);
    EXPECT_EQ(a->Next(), fresh);
    EXPECT_EQ(fresh->Next(), d);
    // A range that covers no old range frees nothing.
    NotingRange* tail = Append(edit, 11, 10);
    cursor = nullptr;
    EXPECT_FALSE(tail->Commit(cursor));
    EXPECT_EQ(edit.RangeAt(7), d);
}

TEST(SyntaxRangeList, ARangeAnEditSwallowsFreesItself)
{
    TestSourceEdit edit;
    StartEdit(edit, "abcdef", CaretAt(1));
    HoldParse(edit);
    NotingRange* before = Append(edit, 1, 2);
    Append(edit, 3, 4);
    NotingRange* after = Append(edit, 5, 6);
    Select(edit, Sel{2, 5});
    // The replaced text covers all of 3..4, so that range frees itself, and its partly covered
    // neighbours link to each other.
    edit.Selection()->SetText("X");
    EXPECT_EQ(before->Next(), after);
    EXPECT_EQ(after->Prev(), before);
}

TEST(SyntaxRangeLevels, TheBaseHandsItsLevelOn)
{
    TestSourceEdit edit;
    StartEdit(edit, "abcd", CaretAt(1));
    HoldParse(edit);
    NotingRange* a = Append(edit, 1, 2);
    NotingRange* b = Append(edit, 3, 4);
    a->SetParenthesisLevel(2);
    // The base UpdateLevel copies the previous range's level. The first range has no predecessor
    // and gets 0.
    b->UpdateLevel();
    EXPECT_EQ(b->ParenthesisLevel(), 2);
    a->UpdateLevel();
    EXPECT_EQ(a->ParenthesisLevel(), 0);
    // The base colour is the edit's colour, and SameAs is true only for the same range.
    EXPECT_EQ(a->GetColor(), edit.Color());
    EXPECT_TRUE(a->SameAs(a));
    EXPECT_FALSE(a->SameAs(b));
}

TEST(SourceEditRescan, ClearsTheListButDoesNothingForAnEmptyText)
{
    TestSourceEdit edit;
    StartEdit(edit, "ab", CaretAt(1));
    Append(edit, 1, 2);
    edit.SetText("");
    // Reset after SetText so that only RescanAll's own clears are counted.
    edit.clears = 0;
    // On an empty text RescanAll does not clear.
    edit.RescanAll();
    EXPECT_EQ(edit.clears, 0);
    edit.SetText("ab");
    Append(edit, 1, 2);
    edit.RescanAll();
    // The appended range is gone; the list is the new parse of the text.
    ASSERT_NE(edit.FirstRange(), nullptr);
    EXPECT_EQ(edit.FirstRange(), edit.LastRange());
    EXPECT_EQ(edit.FirstRange()->ClassName(), "TNormalTextRange");
}

TEST(SourceEditReparse, EveryEditLeavesNoRegionBehind)
{
    TestSourceEdit edit;
    StartEdit(edit, "abc", CaretAt(2));
    Char(edit, 'x');
    // Both the region and the level cursor are released once the edit is done.
    EXPECT_EQ(edit.ChangedRegion(), nullptr);
    EXPECT_EQ(edit.LevelCursor(), nullptr);
    // With the colouring off an edit clears the list.
    Append(edit, 1, 4);
    // Coloring is disabled between the two appends, so the next typed character removes both
    // ranges.
    edit.SyntaxColoring()->SetEnabled(false);
    Append(edit, 1, 4);
    Char(edit, 'y');
    EXPECT_EQ(edit.FirstRange(), nullptr);
    EXPECT_EQ(edit.ChangedRegion(), nullptr);
}

// A text and the 1-based position of its first non-blank character. An all-blank text gives its
// length plus one, so "" gives 1 and "\t\t " gives 4.
struct BlankCase {
    const char* Name;
    friend void PrintTo(const BlankCase& c, std::ostream* os) { *os << c.Name; }
    std::string Text;
    int Pos;
};

class FirstNonBlank : public testing::TestWithParam<BlankCase> {};

TEST_P(FirstNonBlank, SkipsTabsAndSpaces)
{
    EXPECT_EQ(FirstNonBlankPos(GetParam().Text), GetParam().Pos);
}

// Only tabs and spaces are skipped. Another control code, or a byte above 127 after a tab, counts
// as non-blank.
INSTANTIATE_TEST_SUITE_P(SourceEdit, FirstNonBlank,
                         testing::Values(BlankCase{"Empty", "", 1}, BlankCase{"TwoTabsAndASpace", "\t\t ", 4},
                                         BlankCase{"SpaceAndLetter", " a", 2}, BlankCase{"Letter", "a", 1},
                                         BlankCase{"OtherControlCodeIsNoBlank", "\x15x", 1},
                                         BlankCase{"GbkAfterTab", "\t\xD6\xD0", 2}),
                         [](const testing::TestParamInfo<BlankCase>& row) { return std::string(row.param.Name); });

} // namespace
