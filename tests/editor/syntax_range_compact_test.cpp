// Syntax ranges are made by the million, so they keep little of their own: the memo comes
// from the container, the text of a symbol or a number is read from the edit while it is the
// text under the range, keyword lists and styles are four-byte numbers, and the container
// lists the edit's ranges through the edit instead of a slot each. What they read stays what
// they were given.
#include "editor/SourceEditUnit/PointerNumbers.h"
#include "tests/editor/TestSourceEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(CompactSyntaxRanges, EveryKindTheTokenizerMakesFitsInSixtyFourBytes)
{
    EXPECT_LE(sizeof(TNormalTextRange), 64u);
    EXPECT_LE(sizeof(TCustomTextRange), 64u);
    EXPECT_LE(sizeof(TCustomStyleRange), 64u);
    EXPECT_LE(sizeof(TWordListRange), 64u);
    EXPECT_LE(sizeof(TSymbolRange), 64u);
    EXPECT_LE(sizeof(TNumberRange), 64u);
    EXPECT_LE(sizeof(TParenthesisRange), 64u);
}

// An edit holding "ab += 123 cd" with the parse held, and by hand a symbol range over "+="
// and a number range over "123", each given the text under it.
struct HeldTokens {
    HeldTokens()
    {
        StartEdit(edit, "ab += 123 cd", CaretAt(1));
        HoldParse(edit);
        symbol = CreateSyntaxRange<TSymbolRange>(nullptr, &edit);
        symbol->SetRStart(4);
        symbol->SetREnd(5);
        symbol->SetSymbol("+=");
        number = CreateSyntaxRange<TNumberRange>(nullptr, &edit);
        number->SetRStart(7);
        number->SetREnd(9);
        number->SetNumber("123");
    }
    TestSourceEdit edit;
    TSymbolRange* symbol = nullptr;
    TNumberRange* number = nullptr;
};

TEST(CompactSyntaxRanges, SymbolsAndNumbersKeepTheTextTheyWereGivenWhateverChangesUnderThem)
{
    struct Case {
        const char* name;
        std::function<void(HeldTokens&)> change;
    };
    const Case cases[] = {
        {"typing inside both", [](HeldTokens& t) {
             Select(t.edit, Sel{5, 5});
             t.edit.Selection()->SetText("x");
             Select(t.edit, Sel{9, 9});
             t.edit.Selection()->SetText("9");
         }},
        {"deleting across both", [](HeldTokens& t) {
             Select(t.edit, Sel{5, 8});
             t.edit.Selection()->SetText("");
         }},
        {"replacing the ranges' own text", [](HeldTokens& t) {
             t.symbol->SetText("-");
             t.number->SetText("4567");
         }},
        {"moving the bounds", [](HeldTokens& t) {
             t.symbol->SetRStart(1);
             t.number->SetREnd(12);
         }},
        {"the rule applied by hand", [](HeldTokens& t) {
             t.symbol->AdjustForReplace(2, 1, 3);
             t.number->AdjustForReplace(8, 8, 0);
         }},
        {"the whole text replaced, the ranges kept by a handler of their own", [](HeldTokens& t) {
             t.symbol->OnOverwrite = [](TObject*) {};
             t.number->OnOverwrite = [](TObject*) {};
             t.edit.SetText("something else entirely");
         }},
    };
    for (const Case& c : cases) {
        HeldTokens tokens;
        c.change(tokens);
        EXPECT_EQ(tokens.symbol->Symbol(), "+=") << c.name;
        EXPECT_EQ(tokens.number->Number(), "123") << c.name;
    }
}

TEST(CompactSyntaxRanges, TheSameTokenIsTheSameTextWhereverEachKeepsIt)
{
    HeldTokens tokens;
    // One kept apart by an edit, the other read from under it.
    Select(tokens.edit, Sel{1, 1});
    tokens.edit.Selection()->SetText("z");
    TSymbolRange apart;
    apart.SetMemo(&tokens.edit);
    apart.SetRStart(4);
    apart.SetREnd(5);
    apart.SetSymbol("+=");
    EXPECT_TRUE(tokens.symbol->SameAs(&apart));
    EXPECT_TRUE(apart.SameAs(tokens.symbol));
    apart.SetSymbol("+");
    EXPECT_FALSE(tokens.symbol->SameAs(&apart));
    // A text that is not the one under the range, and the empty text.
    tokens.number->SetNumber("77");
    EXPECT_EQ(tokens.number->Number(), "77");
    tokens.number->SetNumber("");
    EXPECT_EQ(tokens.number->Number(), "");
}

// The texts of the edit's symbol and number ranges, in list order.
std::vector<std::string> SymbolAndNumberTexts(const TSourceEdit& edit)
{
    std::vector<std::string> texts;
    for (TSyntaxRange* r = edit.FirstRange(); r; r = r->Next()) {
        if (auto* symbol = dynamic_cast<TSymbolRange*>(r))
            texts.push_back(symbol->Symbol());
        if (auto* number = dynamic_cast<TNumberRange*>(r))
            texts.push_back(number->Number());
    }
    return texts;
}

TEST(CompactSyntaxRanges, TheTokenizersSymbolsAndNumbersReadTheirTextsAfterEditsElsewhere)
{
    TestSourceEdit edit;
    StartEdit(edit, "a = 12 + b;\r\nc -= 3.5;\r\n", CaretAt(1));
    const std::vector<std::string> before = SymbolAndNumberTexts(edit);
    EXPECT_EQ(before, (std::vector<std::string>{"=", "12", "+", ";", "-=", "3.5", ";"}));
    // Typing at the start shifts every range; the texts follow.
    Select(edit, Sel{1, 1});
    edit.Selection()->SetText("xyz ");
    EXPECT_EQ(SymbolAndNumberTexts(edit), before);
}

TEST(CompactSyntaxRanges, ARangeKeepsTheMemoItWasGivenWhereverItsContainerIs)
{
    TestSourceEdit edit, other;
    StartEdit(edit, "abc", CaretAt(1));
    StartEdit(other, "defgh", CaretAt(1));
    TFastObjectContainer plain(nullptr);

    auto range = std::make_unique<TMCRange>(edit.Ranges());
    EXPECT_EQ(range->Memo(), &edit);
    range->SetMemo(&other);
    EXPECT_EQ(range->Memo(), &other);
    range->SetMemo(&edit);
    EXPECT_EQ(range->Memo(), &edit);
    // Moved to another range container, to a plain container and to none: the memo stays.
    range->SetContainer(other.Ranges());
    EXPECT_EQ(range->Memo(), &edit);
    range->SetContainer(&plain);
    EXPECT_EQ(range->Memo(), &edit);
    range->SetContainer(nullptr);
    EXPECT_EQ(range->Memo(), &edit);
    EXPECT_EQ(range->Container(), nullptr);
    range->SetMemo(nullptr);
    EXPECT_EQ(range->Memo(), nullptr);
    range->SetMemo(&other);
    EXPECT_EQ(range->Memo(), &other);
    range->SetContainer(other.Ranges());
    EXPECT_EQ(range->Memo(), &other);
    EXPECT_EQ(range->Container(), other.Ranges());

    // A range of a plain container has no memo until it is given one.
    TMCRange inPlain(&plain);
    EXPECT_EQ(inPlain.Memo(), nullptr);
    inPlain.SetMemo(&edit);
    EXPECT_EQ(inPlain.Memo(), &edit);
    inPlain.SetRStart(3);
    EXPECT_EQ(inPlain.RStart(), 3);
}

TEST(CompactSyntaxRanges, TheContainerCountsListsAndFreesTheEditsRangesWithoutASlotEach)
{
    auto edit = std::make_unique<TestSourceEdit>();
    StartEdit(*edit, "a (b) 1;", CaretAt(1));
    TMCRanges* ranges = edit->Ranges();
    int linked = 0;
    for (TSyntaxRange* r = edit->FirstRange(); r; r = r->Next())
        ++linked;
    ASSERT_GT(linked, 3);
    const int walked = ranges->ItemList().Count();
    EXPECT_EQ(ranges->Count(), walked + linked);
    EXPECT_EQ(ranges->OutOfWalksCount(), linked);
    // After the walked ranges, the edit's in the list's order.
    int index = walked;
    for (TSyntaxRange* r = edit->FirstRange(); r; r = r->Next())
        EXPECT_EQ(ranges->GetItem(index++), r);
    EXPECT_THROW(ranges->GetItem(index), EListError);

    // Freeing one, or all, leaves the count and the list agreeing.
    delete edit->FirstRange()->Next();
    EXPECT_EQ(ranges->OutOfWalksCount(), linked - 1);
    EXPECT_EQ(ranges->GetItem(walked + 1), edit->FirstRange()->Next());
    edit->ClearSyntaxRanges();
    EXPECT_EQ(ranges->Count(), walked);
    EXPECT_EQ(ranges->OutOfWalksCount(), 0);

    // The edit freed with its ranges: the container frees them from the last, unlinking none.
    edit->SetText("x = (y + 2) * 3;");
    ASSERT_NE(edit->FirstRange(), nullptr);
    edit.reset();
}

TEST(PointerNumbers, ANumberGivesBackItsPointerAndTheSameAddressTheSameNumber)
{
    int a = 0, b = 0;
    EXPECT_EQ(PointerNumbers::NumberOf(nullptr), 0u);
    EXPECT_EQ(PointerNumbers::PointerOf(0), nullptr);
    const std::uint32_t na = PointerNumbers::NumberOf(&a);
    const std::uint32_t nb = PointerNumbers::NumberOf(&b);
    EXPECT_NE(na, 0u);
    EXPECT_NE(na, nb);
    EXPECT_EQ(PointerNumbers::PointerOf(na), &a);
    EXPECT_EQ(PointerNumbers::PointerOf(nb), &b);
    EXPECT_EQ(PointerNumbers::NumberOf(&a), na);
    EXPECT_EQ(PointerNumbers::NumberOf(&b), nb);
}

} // namespace
