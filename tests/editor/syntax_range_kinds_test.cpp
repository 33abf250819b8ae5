// The seven kinds of syntax range: their levels, fonts and comparison.
#include "editor/SourceEditUnit.h"
#include "tests/editor/TestSourceEdit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Makes a syntax range of the given kind through CreateSyntaxRange with a null first argument,
// then gives it 1-based inclusive bounds, so Lay(edit, 1, 5) covers the five characters of
// "begin".
template <typename Range>
Range* Lay(TSourceEdit& edit, int start, int end)
{
    auto* range = CreateSyntaxRange<Range>(nullptr, &edit);
    range->SetRStart(start);
    range->SetREnd(end);
    return range;
}

// One range per character: a parenthesis range for "(" and ")", plain text for the rest; the
// levels recomputed from the front as a parse does.
std::vector<TSyntaxRange*> LayCharacters(TSourceEdit& edit, const std::string& text)
{
    std::vector<TSyntaxRange*> ranges;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        if (text[i] == '(' || text[i] == ')') {
            // Character i of the text sits at position i + 1, and a range whose start equals its
            // end covers just that one character.
            auto* paren = Lay<TParenthesisRange>(edit, i + 1, i + 1);
            paren->SetStyle(text[i] == '(' ? TParenthesisStyle::psOpening : TParenthesisStyle::psClosing);
            ranges.push_back(paren);
        } else {
            ranges.push_back(Lay<TNormalTextRange>(edit, i + 1, i + 1));
        }
    }
    // Levels are set only once every range is linked, walking in list order, because each range's
    // level comes from the level the range before it hands on; the first range starts from zero.
    for (TSyntaxRange* range : ranges)
        range->UpdateLevel();
    return ranges;
}

// Trace of "f(a(b)c)d)": an opening parenthesis stands one above what it receives (0 to 1, then 1
// to 2), a closing one stands at what it receives and hands on one less (2, then 1, then 0), other
// text keeps the level, and the last ")" stands at 0 and hands on -1.
TEST(SyntaxRangeKinds, ParenthesesRaiseAndLowerTheLevelWithoutClamping)
{
    TestSourceEdit edit;
    StartEdit(edit, "f(a(b)c)d)", CaretAt(1));
    HoldParse(edit);
    // The list is cleared and given exactly two colours, so levels 1 and 2 map to colour indexes 0
    // and 1 and can be told apart.
    edit.SyntaxColoring()->ParenthesisColors()->Clear();
    edit.SyntaxColoring()->ParenthesisColors()->Add("$0000FF");
    edit.SyntaxColoring()->ParenthesisColors()->Add("$00FF00");
    const std::vector<TSyntaxRange*> ranges = LayCharacters(edit, "f(a(b)c)d)");
    std::vector<int> levels;
    for (TSyntaxRange* range : ranges)
        levels.push_back(range->ParenthesisLevel());
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 1, 2, 2, 2, 1, 1, 0, 0}));
    // LevelAfter reports what the last range hands on, so the stray closing parenthesis shows the
    // level going below zero.
    EXPECT_EQ(ranges.back()->LevelAfter(), -1);
    // Level 1 takes the first colour, level 2 the second, level 0 the window text colour.
    const TSyntaxColoring& c = *edit.SyntaxColoring();
    EXPECT_EQ(ranges[1]->GetFont()->Color(), c.ParenthesisColor(0));
    EXPECT_EQ(ranges[3]->GetFont()->Color(), c.ParenthesisColor(1));
    EXPECT_NE(c.ParenthesisColor(0), c.ParenthesisColor(1));
    EXPECT_EQ(ranges[9]->GetFont()->Color(), clWindowText);
    // Every parenthesis range returns this one shared font, so GetFont itself sets the colour for
    // the caller's level; each colour check above reads it straight after the call that set it.
    EXPECT_EQ(ranges[1]->GetFont(), c.ParenthesisFont());
}

// A leading ")" stands at the incoming level 0, and the "x" after it receives and keeps -1.
TEST(SyntaxRangeKinds, AClosingParenthesisFirstStandsAtZeroAndHandsOnMinusOne)
{
    TestSourceEdit edit;
    StartEdit(edit, ")x", CaretAt(1));
    HoldParse(edit);
    const std::vector<TSyntaxRange*> ranges = LayCharacters(edit, ")x");
    EXPECT_EQ(ranges[0]->ParenthesisLevel(), 0);
    EXPECT_EQ(ranges[1]->ParenthesisLevel(), -1);
}

// SameAs ignores where a range starts, since both pairs with different starts match. It compares
// the kind both ways, the end, the text case-sensitively, and the word list, custom style or
// parenthesis style by identity.
TEST(SyntaxRangeKinds, SameAsComparesKindEndAndAttribute)
{
    TestSourceEdit edit;
    StartEdit(edit, "0123456789", CaretAt(1));
    HoldParse(edit);
    TSyntaxColoring& c = *edit.SyntaxColoring();
    TWordList* list = c.WordLists()->Add();
    TWordList* otherList = c.WordLists()->Add();
    TCustomStyle* style = c.CustomStyles()->Add();
    TCustomStyle* otherStyle = c.CustomStyles()->Add();
    // The range list is emptied first, so it holds only the ranges these cases lay.
    edit.ClearSyntaxRanges();

    auto number = [&](int start, int end, const char* text) {
        auto* range = Lay<TNumberRange>(edit, start, end);
        range->SetNumber(text);
        return range;
    };
    auto symbol = [&](int start, int end, const char* text) {
        auto* range = Lay<TSymbolRange>(edit, start, end);
        range->SetSymbol(text);
        return range;
    };
    auto keyword = [&](TWordList* of) {
        auto* range = Lay<TWordListRange>(edit, 1, 3);
        range->SetWordList(of);
        return range;
    };
    auto region = [&](TCustomStyle* of) {
        auto* range = Lay<TCustomStyleRange>(edit, 1, 3);
        range->SetStyle(of);
        return range;
    };
    auto paren = [&](TParenthesisStyle kind) {
        auto* range = Lay<TParenthesisRange>(edit, 1, 3);
        range->SetStyle(kind);
        return range;
    };
    struct Case {
        const char* name;
        TSyntaxRange* old;
        TSyntaxRange* fresh;
        bool same;
    };
    const Case cases[] = {
        {"NumberSameText", number(1, 2, "12"), number(1, 2, "12"), true},
        {"NumberOtherText", number(1, 2, "12"), number(1, 2, "13"), false},
        {"NumberStartsDiffer", number(3, 4, "12"), number(1, 4, "12"), true},
        {"SymbolOtherEnd", symbol(1, 2, ":="), symbol(1, 3, ":="), false},
        {"SymbolCaseMatters", symbol(1, 1, "a"), symbol(1, 1, "A"), false},
        {"PlainAgainstCustomText", Lay<TNormalTextRange>(edit, 1, 3), Lay<TCustomTextRange>(edit, 1, 3), false},
        {"CustomTextAgainstPlain", Lay<TCustomTextRange>(edit, 1, 3), Lay<TNormalTextRange>(edit, 1, 3), false},
        {"PlainSameEnd", Lay<TNormalTextRange>(edit, 2, 3), Lay<TNormalTextRange>(edit, 1, 3), true},
        {"KeywordSameList", keyword(list), keyword(list), true},
        {"KeywordOtherList", keyword(list), keyword(otherList), false},
        {"RegionSameStyle", region(style), region(style), true},
        {"RegionOtherStyle", region(style), region(otherStyle), false},
        {"ParenthesisSameStyle", paren(TParenthesisStyle::psClosing), paren(TParenthesisStyle::psClosing), true},
        {"ParenthesisOtherStyle", paren(TParenthesisStyle::psOpening), paren(TParenthesisStyle::psClosing), false},
        {"NumberAgainstSymbol", number(1, 2, "12"), symbol(1, 2, "12"), false},
    };
    // The call is one-way, old->SameAs(fresh); the plain/custom-text pair appears in both orders
    // to show that each side rejects the other kind.
    for (const Case& k : cases)
        EXPECT_EQ(k.old->SameAs(k.fresh), k.same) << k.name;
}

// Each kind of range is laid over part of "if (x) 1 + 2" and its font compared by pointer with its
// source. Those sources are the word list, the custom style, the colouring's parenthesis, number
// and symbol fonts, or the control's own font for plain and custom text.
TEST(SyntaxRangeKinds, FontsFollowTheColouringListsAndStyles)
{
    TestSourceEdit edit;
    StartEdit(edit, "if (x) 1 + 2", CaretAt(1));
    HoldParse(edit);
    TSyntaxColoring& c = *edit.SyntaxColoring();
    TWordList* list = c.WordLists()->Add();
    TCustomStyle* style = c.CustomStyles()->Add();
    edit.ClearSyntaxRanges();
    auto* keyword = Lay<TWordListRange>(edit, 1, 2);
    keyword->SetWordList(list);
    auto* region = Lay<TCustomStyleRange>(edit, 3, 3);
    region->SetStyle(style);
    TSyntaxRange* paren = Lay<TParenthesisRange>(edit, 4, 4);
    TSyntaxRange* number = Lay<TNumberRange>(edit, 8, 8);
    TSyntaxRange* symbol = Lay<TSymbolRange>(edit, 10, 10);
    TSyntaxRange* plain = Lay<TNormalTextRange>(edit, 11, 11);
    TSyntaxRange* custom = Lay<TCustomTextRange>(edit, 12, 12);

    EXPECT_EQ(keyword->GetFont(), list->Font());
    EXPECT_EQ(region->GetFont(), style->Font());
    EXPECT_EQ(paren->GetFont(), c.ParenthesisFont());
    EXPECT_EQ(number->GetFont(), c.NumberFont());
    EXPECT_EQ(symbol->GetFont(), c.SymbolFont());
    EXPECT_EQ(plain->GetFont(), &edit.Font());
    EXPECT_EQ(custom->GetFont(), &edit.Font());
    // The colour these kinds report is the control's colour, not one of their own.
    for (TSyntaxRange* range : {static_cast<TSyntaxRange*>(keyword), paren, number, plain})
        EXPECT_EQ(range->GetColor(), edit.Color());

    // With the colouring off, only keywords and regions keep their own fonts.
    c.SetEnabled(false);
    HoldParse(edit);
    keyword = Lay<TWordListRange>(edit, 1, 2);
    keyword->SetWordList(list);
    region = Lay<TCustomStyleRange>(edit, 3, 3);
    region->SetStyle(style);
    paren = Lay<TParenthesisRange>(edit, 4, 4);
    number = Lay<TNumberRange>(edit, 8, 8);
    symbol = Lay<TSymbolRange>(edit, 10, 10);
    EXPECT_EQ(keyword->GetFont(), list->Font());
    EXPECT_EQ(region->GetFont(), style->Font());
    EXPECT_EQ(paren->GetFont(), &edit.Font());
    EXPECT_EQ(number->GetFont(), &edit.Font());
    EXPECT_EQ(symbol->GetFont(), &edit.Font());

    // A range whose list or style is gone paints in the control's font.
    keyword->SetWordList(nullptr);
    region->SetStyle(nullptr);
    EXPECT_EQ(keyword->GetFont(), &edit.Font());
    EXPECT_EQ(region->GetFont(), &edit.Font());
}

TEST(SyntaxRangeKinds, ARangeWithoutMemoHasNoFontAndTheWindowColour)
{
    // These ranges are built with no edit behind them, so they have no font to return and fall
    // back to the window colour; each failure names the class through ClassName.
    const std::vector<std::unique_ptr<TSyntaxRange>> loose = [] {
        std::vector<std::unique_ptr<TSyntaxRange>> ranges;
        ranges.push_back(std::make_unique<TNormalTextRange>());
        ranges.push_back(std::make_unique<TCustomTextRange>());
        ranges.push_back(std::make_unique<TSymbolRange>());
        ranges.push_back(std::make_unique<TNumberRange>());
        ranges.push_back(std::make_unique<TParenthesisRange>());
        ranges.push_back(std::make_unique<TCustomStyleRange>());
        return ranges;
    }();
    for (const auto& range : loose) {
        EXPECT_EQ(range->GetFont(), nullptr) << range->ClassName();
        EXPECT_EQ(range->GetColor(), clWindow) << range->ClassName();
    }
}

TEST(SyntaxRangeKinds, DeletingAListOrStyleFreesTheRangesThatPaintWithIt)
{
    TestSourceEdit edit;
    StartEdit(edit, "begin end", CaretAt(1));
    HoldParse(edit);
    TSyntaxColoring& c = *edit.SyntaxColoring();
    TWordList* list = c.WordLists()->Add();
    TCustomStyle* style = c.CustomStyles()->Add();
    edit.ClearSyntaxRanges();
    Lay<TWordListRange>(edit, 1, 5)->SetWordList(list);
    TSyntaxRange* plain = Lay<TNormalTextRange>(edit, 6, 6);
    Lay<TCustomStyleRange>(edit, 7, 9)->SetStyle(style);
    // Deleting the word list frees the keyword range before the plain range, and deleting the
    // style frees the one after it. The plain range then ends as both first and last linked range
    // and is the only one reported.
    delete list;
    delete style;
    EXPECT_EQ(edit.FirstRange(), plain);
    EXPECT_EQ(edit.LastRange(), plain);
    TDebuggableRanges records;
    edit.GetDebuggableRanges(records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].RangeClass, "TNormalTextRange");
}

} // namespace
