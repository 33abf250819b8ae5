/*
 * Tells whether a path holds a '/' and names a regular file, as stat sees it.
 */
#include "app/DocumentFile.h"

#include <sys/stat.h>

bool IsExistingFile(const std::string& path)
{
    if (path.find('/') == std::string::npos)
        return false;
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
