#include "platform/core/Files/AtomicTemporary.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <utility>

namespace {

// mkostemp replaces these by letters and digits.
constexpr std::string_view randomPart = "XXXXXX";
constexpr std::string_view marker = ".atomic.";

std::string HexHash(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 1099511628211ull;
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}

// Every temporary of Name up to its random part. A name too long for the limit is shortened
// and given a hash of the whole, so that long names with the same start keep their
// temporaries apart.
std::string TemporaryPrefix(const std::string& name)
{
    std::string prefix = "." + name + std::string(marker);
    if (prefix.size() + randomPart.size() <= NAME_MAX)
        return prefix;
    const std::string hash = "~" + HexHash(name);
    const std::size_t keep = NAME_MAX - 1 - hash.size() - marker.size() - randomPart.size();
    return "." + name.substr(0, keep) + hash + std::string(marker);
}

bool IsRandomCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsTemporaryName(std::string_view entry, std::string_view prefix)
{
    if (entry.size() != prefix.size() + randomPart.size() || !entry.starts_with(prefix))
        return false;
    for (const char c : entry.substr(prefix.size())) {
        if (!IsRandomCharacter(c))
            return false;
    }
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the entry Name of the folder if it is a regular file nobody holds locked.
void RemoveIfAbandoned(int dirFd, const char* name)
{
    FileDescriptor file(::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat opened {};
    if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    // Taken by its writer, or no locks on this file system: either way it is left alone.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return;
    // The name may have been renamed away or reused since it was opened; remove only what
    // is locked now.
    struct stat named {};
    if (::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named))
        ::unlinkat(dirFd, name, 0);
}

}  // namespace

AtomicTemporary::~AtomicTemporary()
{
    // Removed while still locked, so no remover can mistake it for a leftover meanwhile.
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

bool AtomicTemporary::Create(const std::string& directory, const std::string& name)
{
    // A remover may take a new file in the moment before it is locked; then make another.
    constexpr int attempts = 8;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        switch (CreateOnce(directory, name)) {
        case Outcome::Made:
            return true;
        case Outcome::Failed:
            return false;
        case Outcome::Taken:
            break;
        }
    }
    errno = EAGAIN;
    return false;
}

AtomicTemporary::Outcome AtomicTemporary::CreateOnce(const std::string& directory, const std::string& name)
{
    std::string path = directory + TemporaryPrefix(name) + std::string(randomPart);
    m_file.Reset(::mkostemp(path.data(), O_CLOEXEC));
    if (m_file.Get() < 0)
        return Outcome::Failed;
    m_path = std::move(path);
    m_lock.Reset(::fcntl(m_file.Get(), F_DUPFD_CLOEXEC, 0));
    if (m_lock.Get() < 0)
        return Outcome::Failed;  // the destructor removes the file
    if (::flock(m_lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        // A remover holds it, and removes it when it lets go: make another.
        if (errno == EWOULDBLOCK) {
            Forget();
            return Outcome::Taken;
        }
        // Without locks on this file system no remover can take it either.
        return Outcome::Made;
    }
    struct stat mine {};
    struct stat named {};
    if (::fstat(m_file.Get(), &mine) == 0 && ::lstat(m_path.c_str(), &named) == 0 && SameFile(mine, named))
        return Outcome::Made;
    // A remover unlinked it before the lock was ours.
    Forget();
    return Outcome::Taken;
}

void AtomicTemporary::Forget()
{
    m_path.clear();
    m_file.Reset(-1);
    m_lock.Reset(-1);
}

void RemoveAbandonedTemporaries(const std::string& directory, const std::string& name)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(directory.empty() ? "." : directory.c_str()),
                                                      ::closedir);
    if (!stream)
        return;
    const std::string prefix = TemporaryPrefix(name);
    while (const dirent* entry = ::readdir(stream.get())) {
        const bool mayBeFile = entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN;
        if (mayBeFile && IsTemporaryName(entry->d_name, prefix))
            RemoveIfAbandoned(::dirfd(stream.get()), entry->d_name);
    }
}

std::vector<std::string> TemporaryNamesIn(const std::string& directory)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(directory.empty() ? "." : directory.c_str()),
                                                      ::closedir);
    if (!stream)
        return names;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view entryName = entry->d_name;
        const bool mayBeFile = entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN;
        if (mayBeFile && entryName.starts_with('.') && entryName.find(marker) != std::string_view::npos)
            names.emplace_back(entryName);
    }
    return names;
}

void RemoveAbandonedTemporaries(const std::string& directory, const std::string& name,
                                const std::vector<std::string>& names)
{
    const std::string prefix = TemporaryPrefix(name);
    FileDescriptor dir(-1);
    for (const std::string& entry : names) {
        if (!IsTemporaryName(entry, prefix))
            continue;
        if (dir.Get() < 0)
            dir.Reset(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() >= 0)
            RemoveIfAbandoned(dir.Get(), entry.c_str());
    }
}
