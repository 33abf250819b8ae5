// Numbered lists: how far a reader walks, whatever count the file gives.
#include "platform/core/IniFile.h"

#include <algorithm>
#include <limits>

namespace {

// The index a folded key name gives with the folded suffix, when it is one that a reader
// looks up ("12" + suffix: decimal, without sign or leading zero); -1 otherwise.
long long IndexOf(std::string_view name, std::string_view suffix)
{
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix)
        return -1;
    const std::string_view digits = name.substr(0, name.size() - suffix.size());
    if (digits.size() > 10 || (digits.size() > 1 && digits.front() == '0'))
        return -1;
    long long index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        index = index * 10 + (c - '0');
    }
    return index;
}

}  // namespace

int TIniFile::ReadListCount(std::string_view section, std::string_view suffix) const
{
    const int count = ReadInteger(section, "count", 0);
    if (count <= 0)
        return 0;
    std::size_t bytes = 0;
    if (const auto found = FindSection(section)) {
        for (const Line& line : m_sections[*found].lines)
            bytes += line.bytes.size() + line.ending.size();
    }
    // The shortest key line: one digit, the suffix, '=' and a one-byte break.
    const std::size_t most = std::min<std::size_t>(bytes / (suffix.size() + 3),
                                                   std::numeric_limits<int>::max());
    if (static_cast<std::size_t>(count) <= most)
        return count;
    return ListKeysEnd(section, suffix, static_cast<int>(most));
}

int TIniFile::ListKeysEnd(std::string_view section, std::string_view suffix, int limit) const
{
    const auto found = FindSection(section);
    if (!found || limit <= 0)
        return 0;
    const std::string folded = Fold(suffix);
    long long end = 0;
    for (const auto& key : m_sections[*found].keys) {
        const long long index = IndexOf(key.first, folded);
        if (index >= 0 && index < limit)
            end = std::max(end, index + 1);
    }
    return static_cast<int>(end);
}
