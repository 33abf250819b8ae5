// The runs a memo gives for a stretch, and the run classes, without a window.
#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A memo whose width-changing styles a test can set (they are measured only with a window).
class StyledMemo : public TestMemo {
public:
    // Width-changing styles are measured only with a window, so the test seam sets them directly.
    void SetWidthChangingStyles(TFontStyles styles) { MemoTestSeam::SetWidthChangingStyles(*this, styles); }
};

// One expected run: its 1-based bounds and whether it is painted as selected.
struct Expected {
    int Start;
    int End;
    bool Highlighted;
};

// Owns the runs of one call, as the painter would free them.
struct Runs {
    // Only runs that report FreeAfterPaint are deleted. ExpectRuns checks that every run
    // GetFormattedRanges gives has that flag set.
    ~Runs()
    {
        for (TCustomFormattedRange* run : items)
            if (run->FreeAfterPaint())
                delete run;
    }
    TFormattedRangeArray items;
};

class FormattedRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Thirty bytes, so every selection in the cases fits in the text. The bold-italic Courier
        // font lets the highlight check compare name, size and styles.
        memo.SetText(std::string(30, 'x'));
        memo.Font().SetName("Courier New");
        memo.Font().SetSize(10);
        memo.Font().SetStyle(TFontStyles(TFontStyle::fsBold) + TFontStyle::fsItalic);
        memo.Font().SetColor(clWindowText);
    }

    void Select(int start, int end)
    {
        memo.Selection()->SetRStart(start);
        memo.Selection()->SetREnd(end);
    }

    // The stretch is a range with a memo but no container. Its runs are appended to runs.items,
    // not put in place of them.
    void RunsOf(int start, int end, Runs& runs)
    {
        TMCRange stretch;
        stretch.SetMemo(&memo);
        stretch.SetRStart(start);
        stretch.SetREnd(end);
        memo.GetFormattedRanges(&stretch, runs.items);
    }

    void ExpectRuns(const Runs& runs, const std::vector<Expected>& expected)
    {
        // ASSERT stops the test before the loop indexes past the shorter vector.
        ASSERT_EQ(runs.items.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const TCustomFormattedRange* run = runs.items[i];
            EXPECT_EQ(run->RStart(), expected[i].Start);
            EXPECT_EQ(run->REnd(), expected[i].End);
            EXPECT_TRUE(run->FreeAfterPaint());
            EXPECT_EQ(run->Memo(), &memo);
            EXPECT_EQ(run->Container(), nullptr);
            // A selected run is a TFormattedRange holding its own copy of the memo font in the
            // highlight text colour. Any other run is a TNormalFormattedRange pointing at the
            // memo's own font and colour.
            if (expected[i].Highlighted) {
                EXPECT_NE(dynamic_cast<const TFormattedRange*>(run), nullptr);
                EXPECT_EQ(run->GetColor(), clHighlight);
                // The memo's name, size and styles in the highlight text colour.
                TFont font = memo.Font();
                font.SetColor(clHighlightText);
                EXPECT_TRUE(run->GetFont()->SameSettings(font));
                EXPECT_NE(run->GetFont(), &memo.Font());
            } else {
                EXPECT_NE(dynamic_cast<const TNormalFormattedRange*>(run), nullptr);
                EXPECT_EQ(run->GetColor(), memo.Color());
                EXPECT_EQ(run->GetFont(), &memo.Font());
            }
        }
    }

    StyledMemo memo;
};

// The selection splits the stretch 10 to 20 and is clipped to it. For example, 13 to 15 gives 10
// to 12, 13 to 15 and 16 to 20. 20 to 25 clips to 20 to 20, and 9 to 10 clips to 10 to 10.
TEST_F(FormattedRuns, StretchTenToTwentyWithEachSelection)
{
    struct Case {
        int SelStart;
        int SelEnd;
        bool Hidden;
        std::vector<Expected> Runs;
    };
    const Case cases[] = {
        {13, 15, false, {{10, 12, false}, {13, 15, true}, {16, 20, false}}},
        {5, 30, false, {{10, 20, true}}},
        {10, 12, false, {{10, 12, true}, {13, 20, false}}},
        {15, 20, false, {{10, 14, false}, {15, 20, true}}},
        {20, 25, false, {{10, 19, false}, {20, 20, true}}},
        {9, 10, false, {{10, 10, true}, {11, 20, false}}},
        {14, 13, false, {{10, 20, false}}},   // empty selection
        {13, 15, true, {{10, 20, false}}},    // hidden selection
        {3, 5, false, {{10, 20, false}}},     // wholly before the stretch
        {21, 25, false, {{10, 20, false}}},   // wholly after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selection " << c.SelStart << ".." << c.SelEnd
                                        << (c.Hidden ? " hidden" : ""));
        Select(c.SelStart, c.SelEnd);
        // Each case sets Hidden, so a hidden selection does not carry into the next case.
        memo.Selection()->SetHidden(c.Hidden);
        Runs runs;
        RunsOf(10, 20, runs);
        ExpectRuns(runs, c.Runs);
    }
}

TEST_F(FormattedRuns, AnEmptyStretchGetsNoRunWhateverTheSelection)
{
    const std::pair<int, int> selections[] = {{3, 5}, {5, 30}, {10, 9}, {9, 12}, {1, 0}};
    for (const auto& [start, end] : selections) {
        SCOPED_TRACE(testing::Message() << start << ".." << end);
        Select(start, end);
        Runs runs;
        // The stretch 10 to 9 is empty, so no run is made even when the selection covers it.
        RunsOf(10, 9, runs);
        EXPECT_TRUE(runs.items.empty());
    }
}

TEST_F(FormattedRuns, RunsAreAppendedToWhatTheArrayHolds)
{
    Select(13, 15);
    Runs runs;
    RunsOf(1, 2, runs);
    RunsOf(10, 20, runs);
    // The run from the first call, 1 to 2, stays in front of those of the second.
    ExpectRuns(runs, {{1, 2, false}, {10, 12, false}, {13, 15, true}, {16, 20, false}});
}

TEST_F(FormattedRuns, NormalRunsReadTheMemoAtEveryCall)
{
    Runs runs;
    RunsOf(1, 5, runs);
    ASSERT_EQ(runs.items.size(), 1u);
    // The colour changes after the run exists, and the run still reports the new one, so it keeps
    // no copy.
    memo.SetColor(clRed);
    EXPECT_EQ(runs.items[0]->GetColor(), clRed);
    EXPECT_EQ(runs.items[0]->GetFont(), &memo.Font());

    // Without a memo, a normal run falls back to clWindow and has no font.
    TNormalFormattedRange alone;
    EXPECT_EQ(alone.GetColor(), clWindow);
    EXPECT_EQ(alone.GetFont(), nullptr);
}

// PrepareFont removes from the run's font each style in the memo's width-changing set and keeps
// the rest. With bold as width-changing, bold+italic+underline becomes italic+underline.
TEST_F(FormattedRuns, PrepareFontDropsOnlyTheWidthChangingStyles)
{
    const TFontStyles boldItalic = TFontStyles(TFontStyle::fsBold) + TFontStyle::fsItalic;
    struct Case {
        TFontStyles WidthChanging;
        TFontStyles Left;
    };
    const Case cases[] = {
        {TFontStyles(), boldItalic},
        {TFontStyle::fsBold, TFontStyle::fsItalic},
        {TFontStyle::fsItalic, TFontStyle::fsBold},
        {boldItalic, TFontStyles()},
    };
    memo.Font().SetStyle(TFontStyles());
    // Selecting 1 to 5 makes the only run a highlighted one with a font of its own, so setting its
    // style leaves the memo font alone.
    Select(1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.WidthChanging.Bits()));
        memo.SetWidthChangingStyles(c.WidthChanging);
        Runs runs;
        RunsOf(1, 5, runs);
        ASSERT_EQ(runs.items.size(), 1u);
        TCustomFormattedRange* run = runs.items[0];
        run->GetFont()->SetStyle(boldItalic + TFontStyle::fsUnderline);
        run->PrepareFont();
        EXPECT_EQ(run->GetFont()->Style(), c.Left + TFontStyle::fsUnderline);
    }

    // A run without a memo is left alone.
    memo.SetWidthChangingStyles(boldItalic);
    TFormattedRange alone;
    alone.GetFont()->SetStyle(boldItalic);
    alone.PrepareFont();
    EXPECT_EQ(alone.GetFont()->Style(), boldItalic);
}

TEST_F(FormattedRuns, PrepareFontNeverChangesTheMemosOwnFont)
{
    // The styles of the memo's font are never width-changing, so its runs keep them.
    memo.Font().SetStyle(TFontStyle::fsBold);
    memo.SetWidthChangingStyles(TFontStyle::fsItalic);
    int changes = 0;
    memo.Font().OnChange = [&](TObject*) { ++changes; };
    Select(3, 4);
    Runs runs;
    // Selecting 3 to 4 splits 1 to 10 into three runs. The two normal ones share the memo's font,
    // so a change to it would show in the counter.
    RunsOf(1, 10, runs);
    ASSERT_EQ(runs.items.size(), 3u);
    for (TCustomFormattedRange* run : runs.items) {
        run->PrepareFont();
        EXPECT_TRUE(run->GetFont()->Style().Contains(TFontStyle::fsBold));
    }
    EXPECT_EQ(changes, 0);
    // The handler captures the local counter, so it is removed before the counter goes out of
    // scope.
    memo.Font().OnChange = nullptr;
}

// A new run is empty, with RStart 1 and REnd 0, and is not freed by the painter.
TEST(FormattedRange, ANewRunIsBlackWithADefaultFont)
{
    TFormattedRange run;
    EXPECT_EQ(run.GetColor(), clBlack);
    EXPECT_TRUE(run.GetFont()->SameSettings(TFont()));
    EXPECT_FALSE(run.FreeAfterPaint());
    EXPECT_EQ(run.RStart(), 1);
    EXPECT_EQ(run.REnd(), 0);

    TFont font;
    font.SetName("Arial");
    font.SetColor(clRed);
    // SetFont copies the settings, not the pointer. SetFont with null keeps the settings already
    // held.
    run.SetFont(&font);
    EXPECT_TRUE(run.GetFont()->SameSettings(font));
    EXPECT_NE(run.GetFont(), &font);
    run.SetFont(nullptr);
    EXPECT_TRUE(run.GetFont()->SameSettings(font));
}

TEST(FormattedRange, AssignToCopiesWhatTheDestinationKeeps)
{
    TestMemo memo;
    memo.SetText("0123456789");
    memo.SetColor(clSilver);
    memo.Font().SetName("Courier New");

    TFormattedRange source;
    source.SetMemo(&memo);
    source.SetRStart(4);
    source.SetREnd(6);
    source.SetColor(clRed);
    TFont font;
    font.SetName("Arial");
    font.SetSize(14);
    font.SetStyle(TFontStyle::fsItalic);
    font.SetColor(clBlue);
    source.SetFont(&font);

    // Into a run of its own look: bounds, colour and font settings.
    TFormattedRange stored;
    stored.SetMemo(&memo);
    int changes = 0;
    // Assign fires exactly one change event, not one per field copied.
    stored.OnChange = [&](TObject*) { ++changes; };
    stored.Assign(&source);
    EXPECT_EQ(stored.RStart(), 4);
    EXPECT_EQ(stored.REnd(), 6);
    EXPECT_EQ(stored.GetColor(), clRed);
    EXPECT_TRUE(stored.GetFont()->SameSettings(font));
    EXPECT_EQ(changes, 1);

    // Into a run in the memo's look: only the bounds.
    TNormalFormattedRange normal;
    normal.SetMemo(&memo);
    normal.Assign(&source);
    EXPECT_EQ(normal.RStart(), 4);
    EXPECT_EQ(normal.REnd(), 6);
    EXPECT_EQ(normal.GetColor(), clSilver);
    EXPECT_EQ(normal.GetFont(), &memo.Font());
    // Assigning into a normal run does not write the source's font into the memo's font.
    EXPECT_EQ(memo.Font().Name(), "Courier New");

    // From a run in the memo's look: the memo's colour and font settings.
    TFormattedRange fromNormal;
    fromNormal.SetMemo(&memo);
    fromNormal.Assign(&normal);
    EXPECT_EQ(fromNormal.RStart(), 4);
    EXPECT_EQ(fromNormal.GetColor(), clSilver);
    EXPECT_TRUE(fromNormal.GetFont()->SameSettings(memo.Font()));

    // A run in the memo's look without a memo has no font: the destination keeps its own.
    TNormalFormattedRange alone;
    TFormattedRange target;
    target.SetFont(&font);
    // The colour still comes across as clWindow, but a missing source font leaves the target's
    // font as it was.
    target.Assign(&alone);
    EXPECT_EQ(target.GetColor(), clWindow);
    EXPECT_TRUE(target.GetFont()->SameSettings(font));

    // Into a plain range: the bounds.
    TMCRange plain;
    plain.SetMemo(&memo);
    plain.Assign(&source);
    EXPECT_EQ(plain.RStart(), 4);
    EXPECT_EQ(plain.REnd(), 6);
}

}  // namespace
