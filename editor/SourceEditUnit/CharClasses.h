#pragma once
// The character classes that the tokenizer and the paint splitter share. Each takes one byte
// of the text; bytes of 128 and above belong to none of them.

#include <array>
#include <string_view>

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsWordChar(char c)
{
    return c == '$' || c == '_' || IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsWordPart(char c)
{
    return IsWordChar(c) || c == '#' || c == '+' || c == '-' || c == '.';
}

constexpr bool IsNumberStart(char c)
{
    return IsDigit(c) || c == '#' || c == '.';
}

constexpr bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Every printable ASCII punctuation character but "$", "_" and "`": codes 33 to 35, 37 to
// 47, 58 to 64, 91 to 94 and 123 to 126.
constexpr bool IsSymbolChar(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 33 && u <= 35) || (u >= 37 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 94) ||
           (u >= 123 && u <= 126);
}

constexpr bool IsParenthesis(char c)
{
    return c == '(' || c == ')';
}

// IsWordPart of every byte, for loops that test many: the same rule, looked up.
inline constexpr std::array<bool, 256> WordPartBytes = [] {
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = IsWordPart(static_cast<char>(b));
    return table;
}();

constexpr bool IsWordPartByte(char c)
{
    return WordPartBytes[static_cast<unsigned char>(c)];
}

// A collected word is a number when it starts like one, or when it is "$" followed by at
// least one hexadecimal digit and nothing else: 12, 1.5, .5, #10, $FF and 123abc are, while
// $ and $G1 are not.
constexpr bool IsNumber(std::string_view word)
{
    if (word.empty())
        return false;
    if (IsNumberStart(word[0]))
        return true;
    if (word[0] != '$' || word.size() < 2)
        return false;
    for (char c : word.substr(1)) {
        if (!IsHexDigit(c))
            return false;
    }
    return true;
}
