#include "platform/widgets/FileEntries.h"

#include <sys/stat.h>

namespace {

// The mode of what a link ends at; 0 for a broken link.
mode_t TargetMode(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

}  // namespace

bool IsRegularEntry(const std::string& path, FileKind kind)
{
    if (kind == FileKind::Regular)
        return true;
    return kind == FileKind::Link && S_ISREG(TargetMode(path));
}

bool IsDirectoryEntry(const std::string& path, FileKind kind)
{
    if (kind == FileKind::Directory)
        return true;
    return kind == FileKind::Link && S_ISDIR(TargetMode(path));
}
