#include "platform/core/AtomicWriteBatch.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Files/AtomicTemporary.h"
#include "platform/core/Files/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A commit costs one sync of the file system: enough files wait to make it cheap per file,
// few enough that a run's files reach their places soon.
constexpr std::size_t CommitFiles = 64;
constexpr std::size_t CommitBytes = std::size_t{16} << 20;

FileDescriptor OpenFolder(const std::string& folder)
{
    return FileDescriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Brings the bytes of every temporary in Waiting to the disk; false when the system reports
// that some may not have reached it.
template <class Waiting>
bool SyncFileSystems(const std::vector<Waiting>& waiting)
{
    std::set<dev_t> synced;
    for (const Waiting& entry : waiting) {
        const FileDescriptor dir = OpenFolder(entry.Write.Directory);
        struct stat info {};
        if (dir.Get() < 0 || ::fstat(dir.Get(), &info) != 0)
            return false;
        if (synced.insert(info.st_dev).second && ::syncfs(dir.Get()) != 0)
            return false;
    }
    return true;
}

// The same for one temporary, when the file system as a whole would not say: 0, or the
// error number that tells why not (a temporary whose folder was removed is not found).
int SyncOne(const TPreparedWrite& write)
{
    const FileDescriptor file(::open(write.Temporary->Path().c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0 || ::fsync(file.Get()) != 0)
        return errno;
    return 0;
}

// Whether the file at Target is still the one that was read: not written, truncated,
// removed or replaced by another since.
bool StillTheFileRead(const std::string& target, const TFileIdentity& read)
{
    struct stat info {};
    return ::stat(target.c_str(), &info) == 0 && TFileIdentity::Of(info) == read;
}

bool DiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

}  // namespace

TFileIdentity TFileIdentity::Of(const struct stat& info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

TAtomicWriteBatch::~TAtomicWriteBatch()
{
    Finish();
}

void TAtomicWriteBatch::Write(const std::string& path, std::string_view bytes, const std::optional<TFileIdentity>& read)
{
    std::optional<TPreparedWrite> prepared;
    try {
        prepared = Prepare(path, bytes);
    } catch (const EFCreateError& error) {
        // The waiting temporaries hold room that their commit gives back (the old files go),
        // so a disk too full for all of them at once may take them one group at a time.
        if (!DiskFull(error.Error()) || m_waiting.empty())
            throw;
    }
    if (!prepared) {
        Commit();
        prepared = Prepare(path, bytes);
    }
    m_waitingBytes += bytes.size();
    m_waiting.push_back({std::move(*prepared), read});
    if (m_waiting.size() >= CommitFiles || m_waitingBytes >= CommitBytes)
        Commit();
}

TPreparedWrite TAtomicWriteBatch::Prepare(const std::string& path, std::string_view bytes)
{
    return PrepareAtomicWrite(
        path, bytes,
        [this](const std::string& directory, const std::string& name) {
            auto found = m_temporaryNames.find(directory);
            if (found == m_temporaryNames.end())
                found = m_temporaryNames.emplace(directory, TemporaryNamesIn(directory)).first;
            RemoveAbandonedTemporaries(directory, name, found->second);
        },
        false);
}

void TAtomicWriteBatch::Commit()
{
    std::vector<TWaiting> waiting = std::move(m_waiting);
    m_waiting.clear();
    m_waitingBytes = 0;
    if (waiting.empty())
        return;

    // No rename before the new bytes are durable: a rename that reached the disk ahead of
    // its file's data would leave an empty file after a crash.
    const bool synced = SyncFileSystems(waiting);
    std::set<std::string> folders;
    for (TWaiting& entry : waiting) {
        TPreparedWrite& write = entry.Write;
        if (!synced) {
            if (const int error = SyncOne(write)) {
                m_syncFailed = true;
                Fail(write, std::strerror(error));
                continue;
            }
        }
        // What another program wrote since the file was read is never renamed away; its
        // temporary goes with the entry.
        if (entry.Read && !StillTheFileRead(write.Target, *entry.Read)) {
            Fail(write, {}, true);
            continue;
        }
        try {
            RenamePreparedWrite(write);
            folders.insert(write.Directory);
        } catch (const EFCreateError& error) {
            Fail(write, error.Message());
        }
    }
    for (const std::string& folder : folders) {
        const FileDescriptor dir = OpenFolder(folder);
        if (dir.Get() >= 0)
            ::fsync(dir.Get());
    }
}

bool TAtomicWriteBatch::Finish()
{
    Commit();
    m_temporaryNames.clear();
    const bool ok = !m_syncFailed;
    m_syncFailed = false;
    return ok;
}

std::vector<TWriteFailure> TAtomicWriteBatch::TakeFailures()
{
    return std::exchange(m_failures, {});
}

void TAtomicWriteBatch::Fail(const TPreparedWrite& write, const std::string& reason, bool changed)
{
    m_failures.push_back({write.Path, reason, changed});
}
