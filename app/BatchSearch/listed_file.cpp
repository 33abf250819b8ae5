// Reading and writing the files of a run.

#include "app/BatchSearch/ListedFile.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool ReadListedFile(const std::string& path, std::string& bytes, std::string& reason)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    try {
        bytes = ReadFileBytes(path);
    } catch (const EFOpenError& error) {
        reason = error.Message();
        return false;
    }
    return true;
}

bool WriteListedFile(const std::string& path, std::string_view bytes, std::string& reason)
{
    if (::access(path.c_str(), W_OK) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    // A file that nobody may write is read-only for an administrator too.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0) {
        reason = std::strerror(EACCES);
        return false;
    }
    try {
        WriteFileAtomic(path, bytes);
    } catch (const EFCreateError& error) {
        reason = error.Message();
        return false;
    }
    return true;
}
