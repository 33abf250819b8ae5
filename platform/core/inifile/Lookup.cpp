/*
 * Answers TIniFile queries by linear scans of m_lines. FindSection takes the first header whose
 * name matches without case; FindKey scans the lines from that header up to the next one. The read
 * and exists queries combine the two, and ReadString shortens long values to the limit below.
 */
#include "platform/core/IniFile.h"

#include "platform/core/CodePage.h"
#include "platform/core/StringRoutines.h"
#include "platform/core/inifile/Parse.h"

namespace {

// The most a value gives: what the callers' fixed buffers held, less the terminator.
constexpr std::size_t MaxValueLength = 2047;

}  // namespace

// Only the first matching header counts, so keys under a later header of the same name are never
// found.
int TIniFile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = IniLine::SectionName(m_lines[i].bytes);
        if (name && SameText(*name, section))
            return static_cast<int>(i);
    }
    return -1;
}

int TIniFile::FindKey(int sectionLine, std::string_view ident) const
{
    // The scan starts after the header and stops at the next one, so a key in another section is
    // never matched; the first equal key wins.
    for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i].bytes;
        if (IniLine::IsSectionHeader(line))
            break;
        const auto name = IniLine::KeyName(line);
        if (name && SameText(*name, ident))
            return static_cast<int>(i);
    }
    return -1;
}

// Gives one past the section's last non-blank line, or the line right after the header when it has
// none; trailing blank lines are left out. With a header at 2, a key at 3, a blank line at 4 and a
// header at 5, the result is 4.
int TIniFile::SectionEnd(int sectionLine) const
{
    int end = sectionLine + 1;
    for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i].bytes;
        if (IniLine::IsSectionHeader(line))
            break;
        if (!IniLine::IsBlank(line))
            end = static_cast<int>(i) + 1;
    }
    return end;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const
{
    const int sectionLine = FindSection(section);
    const int keyLine = sectionLine < 0 ? -1 : FindKey(sectionLine, ident);
    if (keyLine < 0)
        return std::string(defaultValue);
    std::string value = IniLine::KeyValue(m_lines[static_cast<std::size_t>(keyLine)].bytes);
    // A value over the limit is cut at the position CodePage::CharStart returns for 2047.
    if (value.size() > MaxValueLength)
        value.resize(CodePage::CharStart(value, MaxValueLength));
    return value;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view ident,
                          int defaultValue) const
{
    // An empty default means that a missing key fails to parse and gives defaultValue, as text
    // that is not a number does.
    return StrToIntDef(ReadString(section, ident, std::string_view()), defaultValue);
}

bool TIniFile::SectionExists(std::string_view section) const
{
    return FindSection(section) >= 0;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const
{
    const int sectionLine = FindSection(section);
    return sectionLine >= 0 && FindKey(sectionLine, ident) >= 0;
}
