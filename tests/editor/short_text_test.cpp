// The one-word texts of symbol and number ranges: every length on both sides of the inline
// limit, every byte, and the comparison the tokenizer relies on.
#include "editor/SourceEditUnit/NumberRange.h"
#include "editor/SourceEditUnit/ShortText.h"
#include "editor/SourceEditUnit/SymbolRange.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// Empty, short and long texts, lengths 7 and 8 on either side of the inline limit, embedded NUL
// bytes (the s suffix keeps them), high bytes and a 300-byte text. The texts are all different
// from each other.
const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = {
        "",
        "+",
        "<<=",
        "1234567",                 // the longest inline text
        "12345678",                // the shortest one of its own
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

TEST(ShortText, HoldsEveryTextAsGiven)
{
    for (const std::string& text : Texts()) {
        const TShortText held(text);
        EXPECT_EQ(held.Str(), text) << text.size() << " bytes";
        EXPECT_EQ(held.View().size(), text.size());
        TShortText assigned;
        // A longer text is assigned first, so the following Assign also checks the switch back to
        // a shorter one.
        assigned.Assign("something longer than inline");
        assigned.Assign(text);
        EXPECT_EQ(assigned.Str(), text);
        TShortText copy(held);
        TShortText moved(std::move(copy));
        EXPECT_EQ(moved.Str(), text);
        // After the move, the moved-from copy is expected to hold the empty text.
        EXPECT_EQ(copy.Str(), "");
        copy = moved;
        EXPECT_EQ(copy.Str(), text);
    }
    EXPECT_EQ(TShortText().Str(), "");
}

TEST(ShortText, AssigningAPartOfItsOwnTextKeepsIt)
{
    for (const std::string& text : Texts()) {
        TShortText held(text);
        // The source is a view into the object's own storage, and it must survive being assigned
        // over that storage.
        held.Assign(held.View().substr(text.size() / 2));
        EXPECT_EQ(held.Str(), text.substr(text.size() / 2));
    }
}

TEST(ShortText, EqualOnlyForTheSameBytes)
{
    const std::vector<std::string>& texts = Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = 0; j < texts.size(); ++j)
            EXPECT_EQ(TShortText(texts[i]) == TShortText(texts[j]), i == j) << i << " " << j;
    }
    // Texts that differ only past the inline limit, or only in length.
    EXPECT_FALSE(TShortText("123456789") == TShortText("123456780"));
    // The two texts differ only by a trailing NUL byte, so they differ in length.
    EXPECT_FALSE(TShortText("12") == TShortText("12\0"s));
}

TEST(ShortText, SymbolsAndNumbersAreTheSameTokenOnlyWithTheSameText)
{
    for (const std::string& text : Texts()) {
        // Each text is compared with itself and with versions of itself extended by "x" at either
        // end, so SameAs must tell apart texts that share a prefix or suffix.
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
