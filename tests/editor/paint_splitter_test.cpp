// The runs a colouring edit hands the painter for a stretch: syntax ranges handed over or
// clipped, the selection cut out in the highlight colours, text under no range drawn plain,
// text tokens split on the fly, and the paint cursor left for the next line.
#include "tests/editor/PaintRuns.h"
#include "tests/editor/TestSourceEdit.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <typeinfo>
#include <string>
#include <vector>

namespace {

// What a laid range stands for; the fonts it paints with follow from it.
enum class Kind { Plain, Custom, Keyword, Region, Number, Symbol, KeywordOfNoList, RegionOfNoStyle };

struct Laid {
    Kind kind;
    int Start;
    int End;
};

// The font a run must show: the edit's, a keyword list's, a style's, or the colouring's.
enum class Face { Edit, Keyword, Region, Number, Symbol };

// Self: the laid range itself. Copy: a run made for the paint in that font and the edit's
// colour. Selected: a made run in that font with the highlight colours.
enum class Look { Self, Copy, Selected };

struct Want {
    int Start;
    int End;
    Face face;
    Look look = Look::Copy;
};

// The text and layout, the stretch, the selection (none for nullopt), and the runs wanted.
struct Case {
    const char* name;
    std::string text;
    std::vector<Laid> layout;
    int stretchStart;
    int stretchEnd;
    std::optional<Sel> selection;
    bool hidden;
    std::vector<Want> runs;
};

std::string Describe(const TFormattedRangeArray& runs)
{
    std::ostringstream out;
    for (const TCustomFormattedRange* run : runs)
        out << "[" << run->RStart() << ".." << run->REnd() << (run->FreeAfterPaint() ? "" : " itself") << "] ";
    return out.str();
}

class PaintSplitterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every face differs from every other one, so a run in the wrong font shows.
        edit.Font().SetName("Courier New");
        edit.Font().SetSize(10);
        edit.Font().SetColor(clWindowText);
        StartEdit(edit, "x", CaretAt(1));
        TSyntaxColoring& c = *edit.SyntaxColoring();
        keywords = c.WordLists()->Add();
        keywords->SetColor(clBlue);
        keywords->SetCustomStyle(true);
        keywords->SetStyle(TFontStyle::fsBold);
        keywords->Words()->Add("if");
        keywords->Words()->Add("begin");
        comments = c.CustomStyles()->Add();
        comments->SetColor(clGray);
        comments->SetCustomStyle(true);
        comments->SetStyle(TFontStyle::fsItalic);
        c.SetNumberColor(clGreen);
        c.SetSymbolColor(clMaroon);
    }

    // Text and Layout in place, the parse held, and the selection (none for nullopt).
    void Start(const std::string& text, const std::vector<Laid>& layout, std::optional<Sel> selection = {},
               bool hidden = false)
    {
        StartEdit(edit, text, selection.value_or(CaretAt(1)));
        HoldParse(edit);
        edit.Selection()->SetHidden(hidden);
        for (const Laid& l : layout)
            Lay(l);
    }

    TSyntaxRange* Lay(const Laid& l)
    {
        switch (l.kind) {
        case Kind::Plain:
            return LayRange<TNormalTextRange>(edit, l.Start, l.End);
        case Kind::Custom:
            return LayRange<TCustomTextRange>(edit, l.Start, l.End);
        case Kind::Keyword: {
            auto* range = LayRange<TWordListRange>(edit, l.Start, l.End);
            range->SetWordList(keywords);
            return range;
        }
        case Kind::KeywordOfNoList:
            return LayRange<TWordListRange>(edit, l.Start, l.End);
        case Kind::Region: {
            auto* range = LayRange<TCustomStyleRange>(edit, l.Start, l.End);
            range->SetStyle(comments);
            return range;
        }
        case Kind::RegionOfNoStyle:
            return LayRange<TCustomStyleRange>(edit, l.Start, l.End);
        case Kind::Number:
            return LayRange<TNumberRange>(edit, l.Start, l.End);
        case Kind::Symbol:
            return LayRange<TSymbolRange>(edit, l.Start, l.End);
        }
        return nullptr;
    }

    const TFont* FontOf(Face face) const
    {
        const TSyntaxColoring& c = *edit.SyntaxColoring();
        switch (face) {
        case Face::Edit:
            return &edit.Font();
        case Face::Keyword:
            return keywords->Font();
        case Face::Region:
            return comments->Font();
        case Face::Number:
            return c.NumberFont();
        case Face::Symbol:
            return c.SymbolFont();
        }
        return nullptr;
    }

    TSyntaxRange* LaidAt(int start, int end) const
    {
        for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
            if (range->RStart() == start && range->REnd() == end)
                return range;
        return nullptr;
    }

    void ExpectRuns(const PaintRuns& runs, const std::vector<Want>& want)
    {
        ASSERT_EQ(runs.items.size(), want.size()) << Describe(runs.items);
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "run " << i << " of " << Describe(runs.items));
            TCustomFormattedRange* run = runs.items[i];
            const Want& w = want[i];
            EXPECT_EQ(run->RStart(), w.Start);
            EXPECT_EQ(run->REnd(), w.End);
            if (w.look == Look::Self) {
                EXPECT_EQ(run, LaidAt(w.Start, w.End));
                EXPECT_FALSE(run->FreeAfterPaint());
                EXPECT_EQ(run->GetFont(), FontOf(w.face));
                continue;
            }
            ASSERT_NE(dynamic_cast<TFormattedRange*>(run), nullptr);
            EXPECT_TRUE(run->FreeAfterPaint());
            EXPECT_EQ(run->Memo(), &edit);
            EXPECT_EQ(run->Container(), nullptr);
            TFont font = *FontOf(w.face);
            if (w.look == Look::Selected)
                font.SetColor(clHighlightText);
            EXPECT_TRUE(run->GetFont()->SameSettings(font)) << "face " << static_cast<int>(w.face);
            EXPECT_NE(run->GetFont(), FontOf(w.face));
            EXPECT_EQ(run->GetColor(), w.look == Look::Selected ? clHighlight : edit.Color());
        }
    }

    void RunCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Start(c.text, c.layout, c.selection, c.hidden);
            PaintRuns runs;
            runs.Of(edit, c.stretchStart, c.stretchEnd);
            ExpectRuns(runs, c.runs);
        }
    }

    TestSourceEdit edit;
    TWordList* keywords = nullptr;
    TCustomStyle* comments = nullptr;
};

// 40 bytes: plain [1..9], the keyword "begin" [10..14], plain [15..17], the number [18..22],
// a symbol [23], plain [24..40].
const std::string kForty = std::string(9, 'a') + "begin" + "   " + "12345" + ";" + std::string(17, 'b');
const std::vector<Laid> kFortyLayout = {{Kind::Plain, 1, 9},    {Kind::Keyword, 10, 14}, {Kind::Plain, 15, 17},
                                        {Kind::Number, 18, 22}, {Kind::Symbol, 23, 23},  {Kind::Plain, 24, 40}};
// All of kForty when nothing cuts it: each laid range handed over itself.
const std::vector<Want> kFortyAsLaid = {{1, 9, Face::Edit, Look::Self},     {10, 14, Face::Keyword, Look::Self},
                                        {15, 17, Face::Edit, Look::Self},   {18, 22, Face::Number, Look::Self},
                                        {23, 23, Face::Symbol, Look::Self}, {24, 40, Face::Edit, Look::Self}};

TEST_F(PaintSplitterTest, RangesAreHandedOverOrClippedAndTheSelectionIsCutOut)
{
    using enum Face;
    using enum Look;
    const std::vector<Case> cases = {
        {"a stretch that is one keyword range", kForty, kFortyLayout, 10, 14, {}, false, {{10, 14, Keyword, Self}}},
        {"the keyword [10..14] with the selection [12..20]",
         kForty,
         kFortyLayout,
         1,
         40,
         Sel{12, 20},
         false,
         {{1, 9, Edit, Self},
          {10, 11, Keyword, Copy},
          {12, 14, Keyword, Selected},
          {15, 17, Edit, Selected},
          {18, 20, Number, Selected},
          {21, 22, Number, Copy},
          {23, 23, Symbol, Self},
          {24, 40, Edit, Self}}},
        {"a hidden selection cuts nothing", kForty, kFortyLayout, 1, 40, Sel{12, 20}, true, kFortyAsLaid},
        {"an empty selection cuts nothing", kForty, kFortyLayout, 1, 40, CaretAt(12), false, kFortyAsLaid},
        {"a stretch cutting ranges at both ends",
         kForty,
         kFortyLayout,
         12,
         30,
         {},
         false,
         {{12, 14, Keyword, Copy}, {15, 17, Edit, Self}, {18, 22, Number, Self}, {23, 23, Symbol, Self}, {24, 30, Edit, Copy}}},
        {"a selection inside one range",
         kForty,
         kFortyLayout,
         10,
         14,
         Sel{11, 12},
         false,
         {{10, 10, Keyword, Copy}, {11, 12, Keyword, Selected}, {13, 14, Keyword, Copy}}},
        {"a selection over the whole stretch", kForty, kFortyLayout, 10, 14, Sel{1, 40}, false, {{10, 14, Keyword, Selected}}},
        {"a stretch inside a plain range", kForty, kFortyLayout, 16, 16, {}, false, {{16, 16, Edit, Copy}}},
        {"an empty stretch at the end of the text", kForty, kFortyLayout, 41, 40, Sel{30, 40}, false, {}},
        {"a stretch beginning at 12 inside the region [5..30]",
         kForty,
         {{Kind::Plain, 1, 4}, {Kind::Region, 5, 30}, {Kind::Plain, 31, 40}},
         12,
         40,
         {},
         false,
         {{12, 30, Region, Copy}, {31, 40, Edit, Self}}},
    };
    RunCases(cases);
}

TEST_F(PaintSplitterTest, ColouringOffGivesTheMemosOwnRuns)
{
    edit.SyntaxColoring()->SetEnabled(false);
    Start(kForty, kFortyLayout, Sel{13, 15});
    PaintRuns runs;
    runs.Of(edit, 10, 20);
    PaintRuns memoRuns;
    TMCRange stretch;
    stretch.SetMemo(&edit);
    stretch.SetRStart(10);
    stretch.SetREnd(20);
    edit.TMemoComponent::GetFormattedRanges(&stretch, memoRuns.items);
    ASSERT_EQ(runs.items.size(), 3u) << Describe(runs.items);
    ASSERT_EQ(memoRuns.items.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(runs.items[i]->RStart(), memoRuns.items[i]->RStart());
        EXPECT_EQ(runs.items[i]->REnd(), memoRuns.items[i]->REnd());
        EXPECT_EQ(typeid(*runs.items[i]), typeid(*memoRuns.items[i]));
        EXPECT_TRUE(runs.items[i]->GetFont()->SameSettings(*memoRuns.items[i]->GetFont()));
    }
    EXPECT_EQ(edit.PaintCursor(), nullptr);
}

// Text that no syntax range covers (an edit made while the parse was held, or no parse at
// all) is drawn in the edit's font, so the runs after it keep their places.
TEST_F(PaintSplitterTest, TextUnderNoRangeIsDrawnPlain)
{
    using enum Face;
    using enum Look;
    const std::string ten = "abcdefghij";
    const std::string fifteen = "abcdefghijklmno";
    const std::vector<Case> cases = {
        {"an empty list", ten, {}, 1, 10, {}, false, {{1, 10, Edit, Copy}}},
        {"an empty list with a selection",
         ten,
         {},
         1,
         10,
         Sel{3, 5},
         false,
         {{1, 2, Edit, Copy}, {3, 5, Edit, Selected}, {6, 10, Edit, Copy}}},
        {"gaps between the ranges and after them",
         fifteen,
         {{Kind::Plain, 1, 3}, {Kind::Keyword, 8, 12}},
         1,
         15,
         {},
         false,
         {{1, 3, Edit, Self}, {4, 7, Edit, Copy}, {8, 12, Keyword, Self}, {13, 15, Edit, Copy}}},
        {"a gap before the first range, the selection across both",
         fifteen,
         {{Kind::Keyword, 5, 9}},
         1,
         12,
         Sel{3, 6},
         false,
         {{1, 2, Edit, Copy}, {3, 4, Edit, Selected}, {5, 6, Keyword, Selected}, {7, 9, Keyword, Copy}, {10, 12, Edit, Copy}}},
        {"ranges only after the stretch", fifteen, {{Kind::Keyword, 11, 15}}, 1, 10, {}, false, {{1, 10, Edit, Copy}}},
        {"an empty range gives no run",
         ten,
         {{Kind::Plain, 1, 4}, {Kind::Keyword, 5, 4}, {Kind::Plain, 5, 10}},
         1,
         10,
         {},
         false,
         {{1, 4, Edit, Self}, {5, 10, Edit, Self}}},
    };
    RunCases(cases);
}

TEST_F(PaintSplitterTest, ARangeWhoseListOrStyleIsGonePaintsInTheEditsFont)
{
    using enum Face;
    using enum Look;
    const std::string ten = "abcdefghij";
    const std::vector<Laid> layout = {{Kind::KeywordOfNoList, 1, 5}, {Kind::RegionOfNoStyle, 6, 10}};
    const std::vector<Case> cases = {
        {"handed over", ten, layout, 1, 10, {}, false, {{1, 5, Edit, Self}, {6, 10, Edit, Self}}},
        {"cut by the selection",
         ten,
         layout,
         1,
         10,
         Sel{3, 7},
         false,
         {{1, 2, Edit, Copy}, {3, 5, Edit, Selected}, {6, 7, Edit, Selected}, {8, 10, Edit, Copy}}},
    };
    RunCases(cases);
}

// The two bytes of a double-byte character are drawn in one font, that of the lead byte's
// range, also in a stretch that starts on the trail byte; a selection boundary between them
// cuts them as it cuts any text, each byte showing its own selection state.
TEST_F(PaintSplitterTest, ADoubleByteCharacterIsDrawnInTheFontOfItsLead)
{
    using enum Face;
    using enum Look;
    const std::string zhong = "ab\xD6\xD0" "cd";  // the pair is [3..4]
    const std::vector<Case> cases = {
        {"a selection starting on the trail byte",
         zhong,
         {{Kind::Plain, 1, 6}},
         1,
         6,
         Sel{4, 6},
         false,
         {{1, 3, Edit, Copy}, {4, 6, Edit, Selected}}},
        {"a stretch starting on the trail byte, in the font of the range of its lead",
         zhong,
         {{Kind::Plain, 1, 3}, {Kind::Keyword, 4, 6}},
         4,
         6,
         Sel{4, 6},
         false,
         {{4, 4, Edit, Selected}, {5, 6, Keyword, Selected}}},
        {"a range ending on the lead byte",
         zhong,
         {{Kind::Plain, 1, 3}, {Kind::Keyword, 4, 6}},
         1,
         6,
         {},
         false,
         {{1, 4, Edit, Copy}, {5, 6, Keyword, Copy}}},
        {"a range ending on the lead byte, selected from the trail byte on",
         zhong,
         {{Kind::Plain, 1, 3}, {Kind::Keyword, 4, 6}},
         1,
         6,
         Sel{4, 6},
         false,
         {{1, 3, Edit, Self}, {4, 4, Edit, Selected}, {5, 6, Keyword, Selected}}},
        {"a gap ending on the lead byte",
         zhong,
         {{Kind::Keyword, 4, 6}},
         1,
         6,
         {},
         false,
         {{1, 4, Edit, Copy}, {5, 6, Keyword, Copy}}},
        {"the stretch itself ending on the lead byte", zhong, {{Kind::Plain, 1, 6}}, 1, 3, {}, false, {{1, 3, Edit, Copy}}},
        {"a lone lead byte before a digit is a character of its own",
         "ab\x81" "1cd",
         {{Kind::Plain, 1, 3}, {Kind::Number, 4, 4}, {Kind::Plain, 5, 6}},
         1,
         6,
         {},
         false,
         {{1, 3, Edit, Self}, {4, 4, Number, Self}, {5, 6, Edit, Self}}},
    };
    RunCases(cases);
}

// A text token left whole is cut while painted into what the tokenizer would have made of it.
TEST_F(PaintSplitterTest, ATextTokenIsSplitIntoWordsNumbersKeywordsAndSymbols)
{
    using enum Face;
    struct Split {
        std::string text;
        std::vector<Want> runs;
    };
    const Split splits[] = {
        {"x := 12.5;", {{1, 2, Edit}, {3, 4, Symbol}, {5, 5, Edit}, {6, 9, Number}, {10, 10, Symbol}}},
        {".5", {{1, 1, Symbol}, {2, 2, Number}}},
        {"1.5", {{1, 3, Number}}},
        {"1.2.3", {{1, 5, Number}}},
        {"a.b", {{1, 1, Edit}, {2, 2, Symbol}, {3, 3, Edit}}},
        {"if x", {{1, 2, Keyword}, {3, 4, Edit}}},
        {"x if", {{1, 2, Edit}, {3, 4, Keyword}}},
        {"ifx", {{1, 3, Edit}}},
        {"if\r\n", {{1, 2, Keyword}, {3, 4, Edit}}},
        // "+" and "-" are always symbols here: 1e+5 is a number, a symbol and a number.
        {"1e+5", {{1, 2, Number}, {3, 3, Symbol}, {4, 4, Number}}},
        {"a+-b", {{1, 1, Edit}, {2, 3, Symbol}, {4, 4, Edit}}},
        {"#10", {{1, 1, Symbol}, {2, 3, Number}}},
        {"$FF $G1", {{1, 3, Number}, {4, 7, Edit}}},
        // A double-byte character is one character of no class, whatever its trail byte.
        {"\xB0if", {{1, 3, Edit}}},
        {"\x81@x", {{1, 3, Edit}}},
        {"\xD6\xD0if", {{1, 2, Edit}, {3, 4, Keyword}}},
        {"\x81" "1", {{1, 1, Edit}, {2, 2, Number}}},
    };
    for (const Split& s : splits) {
        SCOPED_TRACE(s.text);
        const int length = static_cast<int>(s.text.size());
        Start(s.text, {{Kind::Custom, 1, length}});
        PaintRuns runs;
        runs.Of(edit, 1, length);
        ExpectRuns(runs, s.runs);
    }
}

TEST_F(PaintSplitterTest, ASplitStartsAtTheTokensStartAndStopsAtTheStretchsEnd)
{
    using enum Face;
    using enum Look;
    const std::vector<Case> cases = {
        {"a keyword begun before the stretch",
         "begin x",
         {{Kind::Custom, 1, 7}},
         3,
         7,
         {},
         false,
         {{3, 5, Keyword, Copy}, {6, 7, Edit, Copy}}},
        {"a stretch starting inside a symbol run",
         "a:=b",
         {{Kind::Custom, 1, 4}},
         3,
         4,
         {},
         false,
         {{3, 3, Symbol, Copy}, {4, 4, Edit, Copy}}},
        {"a stretch ending early", "1+2+3", {{Kind::Custom, 1, 5}}, 1, 2, {}, false, {{1, 1, Number, Copy}, {2, 2, Symbol, Copy}}},
        {"a selection inside a number",
         "x := 12.5;",
         {{Kind::Custom, 1, 10}},
         1,
         10,
         Sel{7, 8},
         false,
         {{1, 2, Edit, Copy},
          {3, 4, Symbol, Copy},
          {5, 5, Edit, Copy},
          {6, 6, Number, Copy},
          {7, 8, Number, Selected},
          {9, 9, Number, Copy},
          {10, 10, Symbol, Copy}}},
        {"a token between other ranges",
         "if (x1)",
         {{Kind::Keyword, 1, 2}, {Kind::Plain, 3, 3}, {Kind::Custom, 4, 7}},
         1,
         7,
         {},
         false,
         {{1, 2, Keyword, Self}, {3, 3, Edit, Self}, {4, 4, Symbol, Copy}, {5, 6, Edit, Copy}, {7, 7, Symbol, Copy}}},
    };
    RunCases(cases);
}

// Lines painted from the top down: each lookup starts where the one before stopped.
TEST_F(PaintSplitterTest, ThePaintCursorIsLeftOnTheRangeAfterEachStretch)
{
    std::string text;
    std::vector<Laid> layout;
    for (int line = 0; line < 4; ++line) {
        const int at = static_cast<int>(text.size());
        text += "ab if\r\n";
        layout.push_back({Kind::Plain, at + 1, at + 3});
        layout.push_back({Kind::Keyword, at + 4, at + 5});
        layout.push_back({Kind::Plain, at + 6, at + 7});
    }
    Start(text, layout);
    auto paintLine = [&](int line) {
        PaintRuns runs;
        runs.Of(edit, 7 * (line - 1) + 1, 7 * line);
        ExpectRuns(runs, {{7 * line - 6, 7 * line - 4, Face::Edit, Look::Self},
                          {7 * line - 3, 7 * line - 2, Face::Keyword, Look::Self},
                          {7 * line - 1, 7 * line, Face::Edit, Look::Self}});
    };
    for (int line = 1; line <= 4; ++line) {
        SCOPED_TRACE(line);
        paintLine(line);
        EXPECT_EQ(edit.PaintCursor(), line < 4 ? LaidAt(7 * line + 1, 7 * line + 3) : nullptr);
    }
    // A cursor left further down serves a line above it just as well.
    paintLine(3);
    paintLine(1);
    EXPECT_EQ(edit.PaintCursor(), LaidAt(8, 10));
    // Part of a line: the cursor stops on the first range after the stretch.
    PaintRuns runs;
    runs.Of(edit, 16, 18);
    EXPECT_EQ(edit.PaintCursor(), LaidAt(20, 21));
}

}  // namespace
