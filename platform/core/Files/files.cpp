#include "platform/core/Files.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Files/AtomicTemporary.h"
#include "platform/core/Files/AtomicWrite.h"
#include "platform/core/Files/FileDescriptor.h"
#include "platform/core/QtCodePage.h"
#include "platform/core/QtFileName.h"
#include "platform/core/StringRoutines.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>

namespace {

[[noreturn]] void RaiseOpenError(const std::string& path, int error)
{
    throw EFOpenError("Cannot open file \"" + PathForMessage(path) + "\". " + std::strerror(error));
}

[[noreturn]] void RaiseCreateError(const std::string& path, int error)
{
    throw EFCreateError("Cannot create file \"" + PathForMessage(path) + "\". " + std::strerror(error), error);
}

bool WriteAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The file a path names once every symbolic link on its last component is followed.
// A dangling link gives the path it points at, so the write creates that file.
// Returns false with errno set on a loop or an unreadable link.
bool ResolveLinks(const std::string& path, std::string& resolved)
{
    constexpr int maxLinks = 40;
    resolved = path;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(resolved.c_str(), &info) != 0)
            return errno == ENOENT;
        if (!S_ISLNK(info.st_mode))
            return true;
        if (hops == maxLinks) {
            errno = ELOOP;
            return false;
        }
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(resolved.c_str(), buffer, sizeof buffer);
        if (length < 0)
            return false;
        if (static_cast<std::size_t>(length) == sizeof buffer) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::string target(buffer, static_cast<std::size_t>(length));
        resolved = !target.empty() && target.front() == '/' ? target : ExtractFilePath(resolved) + target;
    }
}

mode_t CurrentUmask()
{
    // Read without changing it: setting and restoring it would race other threads.
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned value = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &value) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(value);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Gives the new file the old one's owner and group where we may (as root, or a group we
// belong to); otherwise it stays ours, with the old mode.
void KeepOwner(int fd, const struct stat& existing)
{
    if (existing.st_uid == ::geteuid() && existing.st_gid == ::getegid())
        return;
    if (::fchown(fd, existing.st_uid, existing.st_gid) == 0)
        return;
    // Not allowed to give the file away: keep at least the group, or leave it ours.
    [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
}

WriteFileAtomicHook& WriteHook()
{
    static WriteFileAtomicHook hook = nullptr;
    return hook;
}

WriteFileAtomicFailure& FailureHook()
{
    static WriteFileAtomicFailure hook = nullptr;
    return hook;
}

// Writes Bytes in two halves, calling the test hook between them.
bool WriteInHalves(int fd, std::string_view bytes, const std::string& temporary)
{
    if (FailureHook()) {
        if (const int error = FailureHook()(temporary)) {
            errno = error;
            return false;
        }
    }
    const std::size_t half = bytes.size() / 2;
    if (!WriteAll(fd, bytes.substr(0, half)))
        return false;
    if (WriteHook())
        WriteHook()(temporary);
    return WriteAll(fd, bytes.substr(half));
}

// The rest of the file open as File, described by Info.
std::string ReadOpenFile(const std::string& path, const FileDescriptor& file, const struct stat& info)
{
    std::string bytes;
    if (S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    // Read to the end rather than trusting the size: the file may grow or be a pipe.
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            RaiseOpenError(path, errno);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// Reads what Path opens to with Flags; a folder is refused, and so is anything but a regular
// file when RegularOnly. What is opened is what is looked at: the path may name something else
// by the time a stat of it returns.
std::string ReadFileOpenedWith(const std::string& path, int flags, bool regularOnly)
{
    FileDescriptor file(::open(path.c_str(), flags));
    if (file.Get() < 0)
        RaiseOpenError(path, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        RaiseOpenError(path, errno);
    if (S_ISDIR(info.st_mode))
        RaiseOpenError(path, EISDIR);
    if (regularOnly && !S_ISREG(info.st_mode))
        throw EFOpenError("Cannot open file \"" + PathForMessage(path) + "\". It is not a regular file");
    return ReadOpenFile(path, file, info);
}

}  // namespace

std::string ReadFileBytes(const std::string& path)
{
    return ReadFileOpenedWith(path, O_RDONLY | O_CLOEXEC, false);
}

std::string ReadRegularFileBytes(const std::string& path)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer. Reads of a regular file never
    // wait, so the flag is left as it is.
    return ReadFileOpenedWith(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, true);
}

void WriteFileAtomic(const std::string& path, std::string_view bytes)
{
    const auto sweep = [](const std::string& directory, const std::string& name) {
        RemoveAbandonedTemporaries(directory, name);
    };
    WriteAtomically(path, bytes, sweep, true);
}

void WriteAtomically(const std::string& path, std::string_view bytes, const AbandonedSweep& sweep, bool flush)
{
    TPreparedWrite prepared = PrepareAtomicWrite(path, bytes, sweep, flush);
    RenamePreparedWrite(prepared);
    if (!flush)
        return;

    // Make the rename itself durable, as far as the file system can. The new file is in
    // place by now, so a failure here must not be reported as a failed write.
    FileDescriptor dir(::open(prepared.Directory.empty() ? "." : prepared.Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

TPreparedWrite PrepareAtomicWrite(const std::string& path, std::string_view bytes, const AbandonedSweep& sweep, bool flush)
{
    TPreparedWrite prepared;
    prepared.Path = path;
    if (path.empty() || !ResolveLinks(path, prepared.Target))
        RaiseCreateError(path, path.empty() ? ENOENT : errno);
    const std::string& target = prepared.Target;

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        RaiseCreateError(path, EISDIR);
    // The rename needs only the folder's permission: a file its owner made read-only would
    // be replaced all the same. One that nobody may write is read-only for root too.
    if (exists && (existing.st_mode & 0222) == 0)
        RaiseCreateError(path, EACCES);
    if (exists && ::access(target.c_str(), W_OK) != 0)
        RaiseCreateError(path, errno);

    prepared.Directory = ExtractFilePath(target);
    const std::string name = ExtractFileName(target);
    sweep(prepared.Directory, name);
    prepared.Temporary = std::make_unique<AtomicTemporary>();
    AtomicTemporary& temporary = *prepared.Temporary;
    if (!temporary.Create(prepared.Directory, name))
        RaiseCreateError(path, errno);

    const int fd = temporary.Descriptor();
    if (exists)
        KeepOwner(fd, existing);
    const mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0)
        RaiseCreateError(path, errno);
    if (!WriteInHalves(fd, bytes, temporary.Path()))
        RaiseCreateError(path, errno);
    if (flush && ::fsync(fd) != 0)
        RaiseCreateError(path, errno);
    if (!temporary.CloseDescriptor())
        RaiseCreateError(path, errno);
    return prepared;
}

void RenamePreparedWrite(TPreparedWrite& prepared)
{
    if (::rename(prepared.Temporary->Path().c_str(), prepared.Target.c_str()) != 0)
        RaiseCreateError(prepared.Path, errno);
    prepared.Temporary->Renamed();
}

bool ListDirectory(const std::string& dir, std::vector<DirectoryEntry>& entries)
{
    entries.clear();
    DIR* stream = ::opendir(dir.c_str());
    if (!stream)
        return false;
    const std::string prefix = IncludeTrailingPathDelimiter(dir);
    while (const dirent* entry = ::readdir(stream)) {
        FileKind kind = FileKind::Other;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::lstat((prefix + entry->d_name).c_str(), &info) == 0) {
                if (S_ISDIR(info.st_mode))
                    type = DT_DIR;
                else if (S_ISREG(info.st_mode))
                    type = DT_REG;
                else if (S_ISLNK(info.st_mode))
                    type = DT_LNK;
            }
        }
        if (type == DT_DIR)
            kind = FileKind::Directory;
        else if (type == DT_REG)
            kind = FileKind::Regular;
        else if (type == DT_LNK)
            kind = FileKind::Link;
        entries.push_back({entry->d_name, kind});
    }
    ::closedir(stream);
    return true;
}

std::string PathForMessage(const std::string& path)
{
    return CodePage::FromUnicode(FileNameToUnicode(path));
}

void SetWriteFileAtomicHook(WriteFileAtomicHook hook)
{
    WriteHook() = hook;
}

void SetWriteFileAtomicFailure(WriteFileAtomicFailure hook)
{
    FailureHook() = hook;
}
