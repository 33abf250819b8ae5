// Reading and writing the files of a run.

#include "app/BatchSearch/ListedFile.h"

#include "platform/core/AtomicWriteBatch.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/Files/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadListedFile(const std::string& path, std::string& bytes, std::string& reason, TFileIdentity* read)
{
    // Opened without waiting, so that a FIFO put in a file's place cannot hold the run;
    // on a regular file the flag changes nothing.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    // Taken before the first byte is read, so that a write made while it reads shows too.
    if (read)
        *read = TFileIdentity::Of(info);
    // Read straight into the buffer, as much as the file holds when it is opened.
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

bool WriteListedFile(const std::string& path, std::string_view bytes, const TFileIdentity& read,
                     TAtomicWriteBatch& writes, std::string& reason)
{
    try {
        writes.Write(path, bytes, read);
    } catch (const EFCreateError& error) {
        reason = error.Message();
        return false;
    }
    return true;
}
