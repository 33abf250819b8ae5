/*
 * Tells what one line is from its first non-blank byte, and splits file bytes into lines that keep
 * their own breaks, so JoinLines gives back the same bytes for every line left alone. Every byte
 * up to 32, control bytes included, counts as blank.
 */
#include "platform/core/IniFile/Parse.h"

#include "platform/core/CodePage.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringRoutines.h"

#include <algorithm>

namespace {

// The index of the first byte above 32, or the line's size when there is none.
std::size_t FirstNonBlank(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= 32)
        ++i;
    return i;
}

}  // namespace

namespace IniLine {

bool IsBlank(std::string_view line)
{
    return FirstNonBlank(line) == line.size();
}

bool IsSectionHeader(std::string_view line)
{
    const std::size_t first = FirstNonBlank(line);
    return first < line.size() && line[first] == '[';
}

std::optional<std::string> SectionName(std::string_view line)
{
    if (!IsSectionHeader(line))
        return std::nullopt;
    const std::size_t open = FirstNonBlank(line);
    // By characters, scanning forward from the '[' (a character boundary): the trail byte
    // of a double-byte character may be 0x5D, which is no ']'.
    std::size_t close = open + 1;
    // A lead byte followed by a trail byte is stepped over as one character, so a trail byte 0x5D
    // is not taken for ']'; a lead byte with no trail after it moves one byte.
    while (close < line.size() && line[close] != ']') {
        const bool pair = CodePage::IsLeadByte(static_cast<unsigned char>(line[close]))
                          && close + 1 < line.size()
                          && CodePage::IsTrailByte(static_cast<unsigned char>(line[close + 1]));
        close += pair ? 2 : 1;
    }
    // With no ']' the name runs to the end of the line: "[ Main" gives "Main", as does "[ Main ]
    // x".
    return Trim(line.substr(open + 1, close - open - 1));
}

std::optional<std::string> KeyName(std::string_view line)
{
    const std::size_t first = FirstNonBlank(line);
    // A ';' or '[' first makes the line a comment or header even when it holds '='.
    if (first == line.size() || line[first] == '[' || line[first] == ';')
        return std::nullopt;
    // '=' is below the trail-byte range, so the first '=' byte is the first '=' character.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string name = Trim(line.substr(0, equals));
    if (name.empty())
        return std::nullopt;
    return name;
}

std::string KeyValue(std::string_view line)
{
    const std::size_t equals = line.find('=');
    // The value starts after the first '=': "a = b = c" gives "b = c".
    return equals == std::string_view::npos ? std::string() : Trim(line.substr(equals + 1));
}

}  // namespace IniLine

std::vector<TIniFile::Line> TIniFile::SplitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    // One allocation for a file of many lines: growing by doubling moves every line again.
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t start = 0;
    // Empty input gives no lines, and a final break adds no empty last line.
    while (start < bytes.size()) {
        const std::size_t lineBreak = bytes.find_first_of("\r\n", start);
        if (lineBreak == std::string_view::npos) {
            lines.push_back({std::string(bytes.substr(start)), std::string()});
            break;
        }
        // CR LF is one break; a lone CR or LF is one too: "a\r\r\nb" gives "a" with "\r", "" with
        // "\r\n", then "b" with no break.
        const bool crlf = bytes[lineBreak] == '\r' && lineBreak + 1 < bytes.size()
                          && bytes[lineBreak + 1] == '\n';
        const std::size_t breakLength = crlf ? 2 : 1;
        lines.push_back({std::string(bytes.substr(start, lineBreak - start)),
                         std::string(bytes.substr(lineBreak, breakLength))});
        start = lineBreak + breakLength;
    }
    return lines;
}

std::string TIniFile::JoinLines() const
{
    // The total is summed first so the result is allocated once.
    std::size_t size = 0;
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines)
            size += line.bytes.size() + line.ending.size();
    }
    std::string bytes;
    bytes.reserve(size);
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines) {
            bytes += line.bytes;
            bytes += line.ending;
        }
    }
    return bytes;
}
