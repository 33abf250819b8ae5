/*
 * Byte-string helpers: integer parsing in decimal and hexadecimal, trimming, 1-based copy and
 * search, case mapping through the code page, and file-name splitting. CompareText walks both
 * strings with one UpperScanner each, so the bytes of a double-byte character are compared as they
 * stand and never folded; SameText builds on it. The file tests call stat, so they follow links.
 */
#include "platform/core/StringRoutines.h"

#include "platform/core/CodePage.h"
#include "platform/core/Exceptions.h"

#include <cstdint>
#include <optional>
#include <sys/stat.h>

namespace {

unsigned char Byte(char c)
{
    return static_cast<unsigned char>(c);
}

// -1 marks a byte that is not a hex digit; ParseInt then rejects the whole text.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The whole text as a 32-bit number, or nothing. Hexadecimal wraps into 32 bits
// ("$FFFFFFFF" is -1), decimal must fit the signed range.
std::optional<int> ParseInt(std::string_view text)
{
    // Only spaces are skipped, and only at the front; any other byte, including a trailing blank,
    // makes the text invalid.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix with no digits after it, such as "-" or "$", is not a number.
    if (i == text.size())
        return std::nullopt;

    std::uint64_t value = 0;
    if (hex) {
        for (; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
            // Checked after every digit, so the value never overflows: "$100000000" fails at its
            // ninth digit. A sign then negates the 32 bits: "-$1" gives 0xFFFFFFFF, which is -1.
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        auto bits = static_cast<std::uint32_t>(value);
        if (negative)
            bits = 0u - bits;
        return static_cast<int>(bits);
    }

    // A negative number may reach 2147483648: "-2147483648" parses, but "2147483648" fails.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        if (value > limit)
            return std::nullopt;
    }
    const auto signedValue = static_cast<std::int64_t>(value);
    // Negated in 64 bits, so 2147483648 becomes INT_MIN without overflowing int.
    return static_cast<int>(negative ? -signedValue : signedValue);
}

// Walks a string byte by byte, telling the byte to compare in place of each one:
// upper case for ASCII letters of single-byte characters, the byte itself otherwise.
class UpperScanner {
public:
    explicit UpperScanner(std::string_view s) : m_s(s) {}

    // Must be called with i running from 0 upward, because m_inPair carries the state of the
    // previous byte. A lead byte is returned unchanged, and its next byte is passed through only
    // when it is a trail byte; a lead byte at the end, or before a non-trail byte, leaves the
    // following byte to be folded as a single-byte character.
    unsigned char Next(std::size_t i)
    {
        const unsigned char b = Byte(m_s[i]);
        if (m_inPair) {
            m_inPair = false;
            return b;
        }
        if (CodePage::IsLeadByte(b)) {
            m_inPair = i + 1 < m_s.size() && CodePage::IsTrailByte(Byte(m_s[i + 1]));
            return b;
        }
        return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
    }

private:
    std::string_view m_s;
    bool m_inPair = false;
};

int Sign(int value)
{
    // Maps compare's result of any size to -1, 0 or 1.
    return (value > 0) - (value < 0);
}

}  // namespace

std::string IntToStr(int value)
{
    return std::to_string(value);
}

int StrToIntDef(std::string_view text, int defaultValue)
{
    return ParseInt(text).value_or(defaultValue);
}

int StrToInt(std::string_view text)
{
    const std::optional<int> value = ParseInt(text);
    if (!value)
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return *value;
}

std::string Trim(std::string_view s)
{
    return TrimRight(TrimLeft(s));
}

std::string TrimLeft(std::string_view s)
{
    std::size_t start = 0;
    // Byte keeps bytes of 0x80 and above, which are negative as char, from counting as blanks.
    while (start < s.size() && Byte(s[start]) <= 32)
        ++start;
    return std::string(s.substr(start));
}

std::string TrimRight(std::string_view s)
{
    std::size_t end = s.size();
    while (end > 0 && Byte(s[end - 1]) <= 32)
        --end;
    return std::string(s.substr(0, end));
}

// An index below 1 counts as 1, and substr cuts the count at the end: Copy("abc", 0, 2) gives "ab"
// and Copy("abc", 3, 5) gives "c".
std::string Copy(std::string_view s, int index, int count)
{
    if (index < 1)
        index = 1;
    const auto start = static_cast<std::size_t>(index - 1);
    if (count <= 0 || start >= s.size())
        return std::string();
    return std::string(s.substr(start, static_cast<std::size_t>(count)));
}

int Pos(std::string_view sub, std::string_view s)
{
    if (sub.empty())
        return 0;
    const std::size_t found = s.find(sub);
    // The 0-based find becomes 1-based: "c" in "abcabc" is found at 2 and gives 3.
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string UpperCase(std::string_view s)
{
    return CodePage::ToUpperAscii(s);
}

std::string LowerCase(std::string_view s)
{
    return CodePage::ToLowerAscii(s);
}

int CompareStr(std::string_view a, std::string_view b)
{
    // char_traits<char> compares as unsigned char.
    return Sign(a.compare(b));
}

// Bytes are compared up to the shorter length; when they agree, the shorter string sorts first.
// "abc" against "ABD" gives -1, from 'C' against 'D'.
int CompareText(std::string_view a, std::string_view b)
{
    UpperScanner left(a);
    UpperScanner right(b);
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = left.Next(i);
        const unsigned char y = right.Next(i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b)
{
    // Strings of different lengths can never compare equal, so the size test skips the scan.
    return a.size() == b.size() && CompareText(a, b) == 0;
}

std::string ExtractFileExt(std::string_view path)
{
    // The last dot or slash decides: "a/b.txt" gives ".txt", while "dir.d/file" ends on a slash
    // and gives "".
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.')
        return std::string();
    return std::string(path.substr(dot));
}

std::string ExtractFilePath(std::string_view path)
{
    const std::size_t slash = path.rfind(PathDelim);
    // "a/b/c" gives "a/b/"; a name with no separator gives "".
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string ExtractFileName(std::string_view path)
{
    const std::size_t slash = path.rfind(PathDelim);
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string IncludeTrailingPathDelimiter(std::string_view s)
{
    std::string result(s);
    if (result.empty() || result.back() != PathDelim)
        result += PathDelim;
    return result;
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    // A failed stat, such as a missing path, gives false; the mode test separates files from
    // directories.
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
