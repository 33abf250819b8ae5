// The colour of a parenthesis level, read from its line of ParenthesisColors.
#include "editor/SourceEditUnit/SyntaxColoring.h"

#include "platform/core/StringList.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value < base ? value : -1;
}

// Decimal digits must fit a signed 32-bit number; hexadecimal digits may fill all 32 bits.
std::optional<std::uint32_t> ParseDigits(std::string_view digits, int base, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > limit)
            return std::nullopt;
    }
    const auto bits = static_cast<std::uint32_t>(value);
    return negative ? static_cast<std::uint32_t>(0u - bits) : bits;
}

// Leading spaces, one optional sign, then decimal digits or hexadecimal digits after "$",
// "x", "X", "0x" or "0X", and nothing after them.
std::optional<TColor> ParseColorText(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        base = 16;
        text.remove_prefix(1);
    }
    const auto bits = ParseDigits(text, base, negative);
    if (!bits)
        return std::nullopt;
    return static_cast<TColor>(*bits);
}

}  // namespace

TColor TSyntaxColoring::ParenthesisColor(int level) const
{
    const int count = m_parenthesisColors->Count();
    if (count == 0 || level < 0)
        return clWindowText;
    return ParseColorText(m_parenthesisColors->Strings(level % count)).value_or(clWindowText);
}
