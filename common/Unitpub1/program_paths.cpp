#include "common/Unitpub1.h"

#include "platform/core/ProgramDir.h"
#include "platform/core/StringRoutines.h"

std::string GetExeDir()
{
    return ExtractFilePath(ApplicationExeName());
}

std::string GetIniFileName()
{
    // Paths compare exactly here, so only the lower-case ".exe" of a copied Windows
    // build is dropped; "plovrant" and "plovrant.exe" both give "plovrant.ini".
    std::string path = ApplicationExeName();
    constexpr std::string_view windowsSuffix = ".exe";
    if (path.size() > windowsSuffix.size() && path.ends_with(windowsSuffix))
        path.resize(path.size() - windowsSuffix.size());
    return path + ".ini";
}

std::string GetWindowsDir()
{
    // Where the desktop's launchers (xdg-open, xdg-email) live.
    return "/usr/bin/";
}
