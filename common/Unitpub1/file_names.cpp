/*
 * Path and position helpers. GetFileName and StripPath both go through ExtractFileName, and
 * IncludeBackslash goes through IncludeTrailingPathDelimiter.
 */
#include "common/Unitpub1.h"

#include "platform/core/StringRoutines.h"

int LastPos(std::string_view s, std::string_view sub)
{
    if (sub.empty())
        return 0;
    const std::size_t found = s.rfind(sub);
    // rfind gives a 0-based index and +1 makes it 1-based: "a/b/c" with "/" gives 4.
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string GetFileName(std::string_view path)
{
    return ExtractFileName(path);
}

std::string StripPath(std::string_view path)
{
    return GetFileName(path);
}

std::string IncludeBackslash(std::string_view s)
{
    return IncludeTrailingPathDelimiter(s);
}

std::string AddDefaultExt(std::string_view name, std::string_view ext)
{
    // An empty name, or one that already has an extension, comes back unchanged.
    if (name.empty() || !ExtractFileExt(name).empty())
        return std::string(name);
    return std::string(name) + std::string(ext);
}
