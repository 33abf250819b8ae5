#include "platform/core/IniFile.h"

#include "platform/core/CodePage.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/StringRoutines.h"
#include "platform/core/IniFile/Parse.h"

namespace {

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// What makes a name unfit for a line of its own; empty when it is fit.
std::string NameProblem(const std::string& what, std::string_view name)
{
    if (name.empty())
        return "the " + what + " name is empty";
    if (HasLineBreak(name))
        return "the " + what + " name \"" + std::string(name) + "\" holds a line break";
    // Blanks around a name are trimmed on reading, so it would never be found again.
    if (Trim(name).size() != name.size())
        return "the " + what + " name \"" + std::string(name) + "\" starts or ends with a blank";
    return std::string();
}

std::string SectionProblem(std::string_view section)
{
    std::string problem = NameProblem("section", section);
    if (!problem.empty())
        return problem;
    std::size_t last = 0;
    for (std::size_t i = 0; i < section.size(); i += CodePage::CharLength(section, i)) {
        if (section[i] == ']')
            return "the section name \"" + std::string(section) + "\" holds ']'";
        last = i;
    }
    // A lone lead byte at the end would pair with the closing ']' and hide it.
    if (CodePage::CharLength(section, last) == 1
        && CodePage::IsLeadByte(static_cast<unsigned char>(section[last])))
        return "the section name \"" + std::string(section)
               + "\" ends in the first byte of a double-byte character";
    return std::string();
}

std::string KeyProblem(std::string_view ident)
{
    std::string problem = NameProblem("key", ident);
    if (!problem.empty())
        return problem;
    if (ident.find('=') != std::string_view::npos)
        return "the key name \"" + std::string(ident) + "\" holds '='";
    // Such a line would read as a section header or a comment.
    if (ident.front() == '[' || ident.front() == ';')
        return "the key name \"" + std::string(ident) + "\" starts with '"
               + std::string(1, ident.front()) + "'";
    return std::string();
}

}  // namespace

void TIniFile::WriteString(std::string_view section, std::string_view ident,
                           std::string_view value)
{
    std::string problem = SectionProblem(section);
    if (problem.empty())
        problem = KeyProblem(ident);
    if (problem.empty() && HasLineBreak(value))
        problem = "the value of " + std::string(ident) + " holds a line break";
    if (!problem.empty())
        throw EIniFileException("Cannot write to " + PathForMessage(m_fileName) + ": " + problem);

    std::string keyLine = std::string(ident) + "=" + std::string(value);
    const auto sectionIndex = FindSection(section);
    if (!sectionIndex) {
        std::string header = "[";
        header += section;
        header += ']';
        const std::size_t added = m_sections.size();
        m_sections.emplace_back();
        InsertLine(added, 0, std::move(header));
        IndexLine(added, 0);
        InsertLine(added, 1, std::move(keyLine));
        IndexLine(added, 1);
    } else if (const auto found = FindKey(m_sections[*sectionIndex], ident)) {
        Line& line = m_sections[*sectionIndex].lines[*found];
        // The key keeps its spelling in the file; only what follows '=' changes.
        std::string bytes = *IniLine::KeyName(line.bytes) + "=" + std::string(value);
        if (bytes == line.bytes)
            return;
        line.bytes = std::move(bytes);
    } else {
        const std::size_t end = m_sections[*sectionIndex].end;
        InsertLine(*sectionIndex, end, std::move(keyLine));
        IndexLine(*sectionIndex, end);
    }
    m_dirty = true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, int value)
{
    WriteString(section, ident, IntToStr(value));
}

std::string TIniFile::NewLineEnding() const
{
    for (const Section& block : m_sections) {
        if (!block.lines.empty())
            return block.lines.front().ending == "\n" ? "\n" : "\r\n";
    }
    return "\r\n";
}

void TIniFile::InsertLine(std::size_t section, std::size_t index, std::string bytes)
{
    const std::string ending = NewLineEnding();
    std::vector<Line>& lines = m_sections[section].lines;
    if (section + 1 == m_sections.size() && index == lines.size()) {
        // The end of the file: the line before is the last line of a block, maybe an earlier one.
        for (auto block = m_sections.rbegin(); block != m_sections.rend(); ++block) {
            if (block->lines.empty())
                continue;
            if (block->lines.back().ending.empty())
                block->lines.back().ending = ending;
            break;
        }
    }
    const auto at = lines.begin() + static_cast<std::ptrdiff_t>(index);
    lines.insert(at, Line{std::move(bytes), ending});
}
