// The file as sections, and the indexes that find a section or key without a scan.
#include "platform/core/IniFile.h"

#include "platform/core/StringRoutines.h"
#include "platform/core/IniFile/Parse.h"

void TIniFile::Load(std::string_view bytes)
{
    m_sections.assign(1, Section{});
    for (Line& line : SplitLines(bytes)) {
        if (IniLine::IsSectionHeader(line.bytes))
            m_sections.emplace_back();
        std::vector<Line>& lines = m_sections.back().lines;
        lines.push_back(std::move(line));
        IndexLine(m_sections.size() - 1, lines.size() - 1);
    }
}

void TIniFile::IndexLine(std::size_t section, std::size_t line)
{
    Section& block = m_sections[section];
    const std::string& bytes = block.lines[line].bytes;
    if (section > 0 && line == 0) {
        // A later section of the same name never takes the place of the first.
        m_sectionIndex.try_emplace(Fold(*IniLine::SectionName(bytes)), section);
        block.end = 1;
        return;
    }
    if (IniLine::IsBlank(bytes))
        return;
    block.end = line + 1;
    // A key before the first header belongs to no section.
    if (section == 0)
        return;
    if (const auto name = IniLine::KeyName(bytes))
        block.keys.try_emplace(Fold(*name), line);
}

std::string TIniFile::Fold(std::string_view name)
{
    // The folding CompareText uses: ASCII letters only, never the trail byte of a pair.
    return UpperCase(name);
}
