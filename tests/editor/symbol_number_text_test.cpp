// The texts of symbol and number ranges: short and long, every byte, given to a range of no
// edit or read from under a linked one, and the comparison the tokenizer relies on.
#include "editor/SourceEditUnit/NumberRange.h"
#include "editor/SourceEditUnit/SymbolRange.h"
#include "tests/editor/TestSourceEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = {
        "",
        "+",
        "<<=",
        "1234567",
        "12345678",
        "0x7FFFFFFFFFFFFFFF",
        "\0"s,
        "a\0b"s,
        "\0\0\0\0\0\0\0"s,
        "123456\0"s,
        "\x81\x40\xfe\xff\x80",
        "\xff\xff\xff\xff\xff\xff\xff",
        "\xff\xff\xff\xff\xff\xff\xff\xff",
        std::string(300, '='),
    };
    return texts;
}

// Each text given to a range of no edit, and to a linked range over the same text in an edit,
// where it is read from under the range.
TEST(SymbolAndNumberTexts, EveryTextReadsAsGiven)
{
    for (const std::string& text : Texts()) {
        TSymbolRange loose;
        loose.SetSymbol("something longer than a word");
        loose.SetSymbol(text);
        EXPECT_EQ(loose.Symbol(), text) << text.size() << " bytes";
        TNumberRange number;
        number.SetNumber(text);
        EXPECT_EQ(number.Number(), text);

        TestSourceEdit edit;
        StartEdit(edit, "<" + text + ">", CaretAt(1));
        HoldParse(edit);
        auto* linked = CreateSyntaxRange<TSymbolRange>(nullptr, &edit);
        linked->SetRStart(2);
        linked->SetRLength(static_cast<int>(text.size()));
        linked->SetSymbol(text);
        EXPECT_EQ(linked->Symbol(), text) << text.size() << " bytes";
        // Kept by a handler of its own when the text under it goes, it keeps the one it was
        // given.
        linked->OnOverwrite = [](TObject*) {};
        edit.SetText("");
        ASSERT_EQ(edit.FirstRange(), linked);
        EXPECT_EQ(linked->Symbol(), text) << text.size() << " bytes";
    }
    EXPECT_EQ(TSymbolRange().Symbol(), "");
}

TEST(SymbolAndNumberTexts, GivingAPartOfItsOwnTextKeepsIt)
{
    for (const std::string& text : Texts()) {
        TSymbolRange held;
        held.SetSymbol(text);
        held.SetSymbol(held.Symbol().substr(text.size() / 2));
        EXPECT_EQ(held.Symbol(), text.substr(text.size() / 2));
    }
}

TEST(SymbolAndNumberTexts, TheSameTokenOnlyWithTheSameText)
{
    for (const std::string& text : Texts()) {
        for (const std::string& other : {text, text + "x", "x"s + text}) {
            TSymbolRange oldSymbol, newSymbol;
            oldSymbol.SetSymbol(text);
            newSymbol.SetSymbol(other);
            EXPECT_EQ(oldSymbol.Symbol(), text);
            EXPECT_EQ(oldSymbol.SameAs(&newSymbol), other == text) << text << " / " << other;
            TNumberRange oldNumber, newNumber;
            oldNumber.SetNumber(text);
            newNumber.SetNumber(other);
            EXPECT_EQ(oldNumber.Number(), text);
            EXPECT_EQ(oldNumber.SameAs(&newNumber), other == text) << text << " / " << other;
        }
    }
}

} // namespace
