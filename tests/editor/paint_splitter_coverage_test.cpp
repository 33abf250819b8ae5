// Whatever the syntax range list holds (gaps, empty ranges, ranges that overlap as stale ones
// may), the runs of any stretch tile it exactly, in order, none empty, none ending inside a
// double-byte character but at a selection boundary; every run made for the paint is freed
// by the painter, and each byte is drawn in the font of the range that holds it and in the
// colours of its selection state.
#include "tests/editor/PaintRuns.h"
#include "tests/editor/Randomness.h"
#include "tests/editor/TestSourceEdit.h"

#include "editor/MemoComponentUnit/CharWalker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Words, keywords, numbers, symbols, blanks, line breaks, double-byte characters whose
// trail byte is a letter or a symbol, and lone lead bytes.
std::string RandomText(Randomness& rnd)
{
    static const char* const pieces[] = {"if",      "begin", "x",    "abc", "12",   "1.5",       ".5",
                                         "$FF",     ":=",    "+",    "(",   ")",    ";",         " ",
                                         "\t",      "\r\n",  "\xD6\xD0", "\xB0if", "\x81@", "\x81" "1", "#"};
    return rnd.Pieces(pieces, 1, 30);
}

class PaintSplitterCoverage : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit.Font().SetName("Courier New");
        edit.Font().SetColor(clWindowText);
        StartEdit(edit, "x", CaretAt(1));
        TSyntaxColoring& c = *edit.SyntaxColoring();
        keywords = c.WordLists()->Add();
        keywords->SetColor(clBlue);
        keywords->Words()->Add("if");
        keywords->Words()->Add("begin");
        comments = c.CustomStyles()->Add();
        comments->SetColor(clGray);
        c.SetNumberColor(clGreen);
        c.SetSymbolColor(clMaroon);
        c.ParenthesisColors()->Clear();
        c.ParenthesisColors()->Add("$0000FF");
        c.ParenthesisColors()->Add("$00FF00");
    }

    // Ranges of every kind from the start on, with gaps, the odd empty range and, when
    // Overlapping, ranges that start before the end of the one before.
    void LayRandomRanges(Randomness& rnd, bool overlapping)
    {
        const int length = edit.TextLength();
        int at = 1;
        while (at <= length) {
            if (rnd.Chance(20))
                at += rnd.Int(1, 5);
            if (overlapping && rnd.Chance(20))
                at = std::max(1, at - rnd.Int(1, 4));
            const int end = std::min(length, at + rnd.Int(rnd.Chance(5) ? -1 : 0, 8));
            LayOne(rnd.Int(0, 6), at, end);
            at = std::max(at, end + 1);
        }
        for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
            range->UpdateLevel();
    }

    void LayOne(int kind, int start, int end)
    {
        switch (kind) {
        case 0:
            LayRange<TNormalTextRange>(edit, start, end);
            break;
        case 1:
            LayRange<TCustomTextRange>(edit, start, end);
            break;
        case 2:
            LayRange<TWordListRange>(edit, start, end)->SetWordList(keywords);
            break;
        case 3:
            LayRange<TCustomStyleRange>(edit, start, end)->SetStyle(comments);
            break;
        case 4:
            LayRange<TNumberRange>(edit, start, end);
            break;
        case 5:
            LayRange<TSymbolRange>(edit, start, end);
            break;
        case 6:
            LayRange<TParenthesisRange>(edit, start, end)
                ->SetStyle(start % 2 ? TParenthesisStyle::psOpening : TParenthesisStyle::psClosing);
            break;
        }
    }

    TSyntaxRange* Holder(int p) const
    {
        for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
            if (range->RStart() <= p && p <= range->REnd())
                return range;
        return nullptr;
    }

    bool InList(const TCustomFormattedRange* run) const
    {
        for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
            if (range == run)
                return true;
        return false;
    }

    bool IsTrail(int p) const
    {
        return PairKindAt(TextView(edit.Text()), p) == CodePage::ByteKind::Trail;
    }

    bool IsLead(int p) const
    {
        return PairKindAt(TextView(edit.Text()), p) == CodePage::ByteKind::Lead;
    }

    bool SelectionBoundaryAfter(int p) const
    {
        const TSelectionRange& s = *edit.Selection();
        return !s.Hidden() && s.RLength() > 0 && (p == s.RStart() - 1 || p == s.REnd());
    }

    // The runs tile [Start .. End] in order, none empty, none ending on a lead byte before
    // the stretch's end but where the selection begins or ends; made runs are the painter's to free, handed-over ones are the list's.
    void CheckTiling(const PaintRuns& runs, int start, int end)
    {
        int next = start;
        for (const TCustomFormattedRange* run : runs.items) {
            EXPECT_EQ(run->RStart(), next);
            EXPECT_GT(run->RLength(), 0);
            EXPECT_EQ(run->Memo(), &edit);
            if (run->REnd() < end && !SelectionBoundaryAfter(run->REnd())) {
                EXPECT_FALSE(IsLead(run->REnd())) << "a run ends on the lead byte at " << run->REnd();
            }
            if (run->FreeAfterPaint())
                EXPECT_EQ(run->Container(), nullptr);
            else
                EXPECT_TRUE(InList(run));
            next = run->REnd() + 1;
        }
        EXPECT_EQ(next, end + 1);
    }

    // Each byte selected or not as the selection says, and in the font of its range (the
    // edit's under no range); a trail byte takes the font of its lead's range, also at the
    // start of a stretch, so that a stretch painted alone looks as in a paint of its line.
    // The bytes of text tokens, which are split while painted, are checked for their colours
    // only.
    void CheckLooks(const PaintRuns& runs)
    {
        const TSelectionRange& s = *edit.Selection();
        const bool cuts = !s.Hidden() && s.RLength() > 0;
        for (TCustomFormattedRange* run : runs.items) {
            for (int p = run->RStart(); p <= run->REnd(); ++p) {
                const bool selected = cuts && s.Contains(p);
                ASSERT_EQ(run->GetColor(), selected ? clHighlight : edit.Color()) << "byte " << p;
                TSyntaxRange* holder = Holder(IsTrail(p) ? p - 1 : p);
                if (dynamic_cast<TCustomTextRange*>(holder))
                    continue;
                TFont font = holder ? *holder->GetFont() : edit.Font();
                if (selected)
                    font.SetColor(clHighlightText);
                ASSERT_TRUE(run->GetFont()->SameSettings(font)) << "byte " << p;
            }
        }
    }

    TestSourceEdit edit;
    TWordList* keywords = nullptr;
    TCustomStyle* comments = nullptr;
};

TEST_F(PaintSplitterCoverage, RunsTileEveryStretchWhateverTheListHolds)
{
    Randomness rnd(7);
    for (int layout = 0; layout < 300; ++layout) {
        const std::string text = RandomText(rnd);
        const int length = static_cast<int>(text.size());
        StartEdit(edit, text, CaretAt(1));
        HoldParse(edit);
        const bool overlapping = layout % 4 == 3;
        LayRandomRanges(rnd, overlapping);
        for (int stretch = 0; stretch < 12; ++stretch) {
            const int a = rnd.Int(1, length + 1);
            const int b = rnd.Int(a - 1, length);
            const int selStart = rnd.Int(1, length + 1);
            edit.Selection()->SetRStart(selStart);
            edit.Selection()->SetREnd(rnd.Int(selStart - 1, length));
            edit.Selection()->SetHidden(rnd.Chance(15));
            std::ostringstream what;
            what << "layout " << layout << ", stretch " << a << ".." << b << ", selection "
                 << edit.Selection()->RStart() << ".." << edit.Selection()->REnd();
            SCOPED_TRACE(what.str());
            PaintRuns runs;
            runs.Of(edit, a, b);
            CheckTiling(runs, a, b);
            if (!overlapping)
                CheckLooks(runs);
            if (HasFailure())
                return;
        }
    }
}

}  // namespace
