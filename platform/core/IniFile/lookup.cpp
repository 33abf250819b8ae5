/*
 * Answers reads from the indexes built on loading: a section or key name is folded and looked up
 * in a hash map, so no lines are scanned, and only the first section and first key of a name are
 * ever seen.
 */
#include "platform/core/IniFile.h"

#include "platform/core/CodePage.h"
#include "platform/core/StringRoutines.h"
#include "platform/core/IniFile/Parse.h"

namespace {

// The most a value gives: what the callers' fixed buffers held, less the terminator.
constexpr std::size_t MaxValueLength = 2047;

}  // namespace

std::optional<std::size_t> TIniFile::FindSection(std::string_view section) const
{
    // The index holds only sections with a header, so block 0 is never returned.
    const auto found = m_sectionIndex.find(Fold(section));
    if (found == m_sectionIndex.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::size_t> TIniFile::FindKey(const Section& section, std::string_view ident)
{
    const auto found = section.keys.find(Fold(ident));
    if (found == section.keys.end())
        return std::nullopt;
    return found->second;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const
{
    const auto sectionIndex = FindSection(section);
    if (!sectionIndex)
        return std::string(defaultValue);
    const Section& found = m_sections[*sectionIndex];
    const auto keyLine = FindKey(found, ident);
    if (!keyLine)
        return std::string(defaultValue);
    std::string value = IniLine::KeyValue(found.lines[*keyLine].bytes);
    // A longer value is cut at the position CodePage::CharStart gives for byte 2047.
    if (value.size() > MaxValueLength)
        value.resize(CodePage::CharStart(value, MaxValueLength));
    return value;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view ident,
                          int defaultValue) const
{
    // An empty default makes a missing key read as empty text, which StrToIntDef then turns into
    // Default.
    return StrToIntDef(ReadString(section, ident, std::string_view()), defaultValue);
}

bool TIniFile::SectionExists(std::string_view section) const
{
    return FindSection(section).has_value();
}

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const
{
    const auto sectionIndex = FindSection(section);
    return sectionIndex && FindKey(m_sections[*sectionIndex], ident);
}
