#pragma once
// What one line of an INI file is: a section header, a key, or something kept as it is.

#include <optional>
#include <string>
#include <string_view>

namespace IniLine {

// Holds nothing but bytes up to 32.
bool IsBlank(std::string_view line);

// The first non-blank byte is '['.
bool IsSectionHeader(std::string_view line);
// The name of a section header: from '[' to the next ']' (or the end of the line),
// trimmed; nothing for other lines.
std::optional<std::string> SectionName(std::string_view line);

// The key of a line "name=value": the part before the first '=' trimmed. Nothing for
// headers, comments (';' first), lines without '=' and an empty name.
std::optional<std::string> KeyName(std::string_view line);
// The part after the first '=' trimmed.
std::string KeyValue(std::string_view line);

}  // namespace IniLine
