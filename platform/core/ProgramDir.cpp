/*
 * Gives the path set by SetApplicationExeName when there is one, else the running program's path,
 * read once from /proc/self/exe and kept.
 */
#include "platform/core/ProgramDir.h"

#include <climits>
#include <unistd.h>

namespace {

std::string& OverriddenExeName()
{
    static std::string path;
    return path;
}

std::string RunningExeName()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink adds no terminator, so the returned length bounds the string; a failure gives
    // empty.
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

std::string ApplicationExeName()
{
    if (!OverriddenExeName().empty())
        return OverriddenExeName();
    static const std::string running = RunningExeName();
    return running;
}

void SetApplicationExeName(const std::string& path)
{
    OverriddenExeName() = path;
}
