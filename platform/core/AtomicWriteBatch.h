#pragma once
// Many files replaced atomically, each as WriteFileAtomic replaces one, at a lower cost per
// file. A folder is searched for abandoned temporaries once, not at every write. The new
// files wait as filled temporaries; a commit brings all their bytes to the disk with one
// sync of their file systems, and only then renames each over its target and flushes the
// folders. So a reader, or a machine that goes down at any moment, finds each file with its
// old bytes or its new ones, never an empty or a partly written file.

#include "platform/core/Files/AtomicWrite.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

// What tells the file that was read from the same file changed since, or another file put
// in its place: compared whole, the modification time to the nanosecond.
struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    static TFileIdentity Of(const struct stat& info);
    bool operator==(const TFileIdentity&) const = default;
};

// A file the batch did not replace, and why.
struct TWriteFailure {
    std::string Path;
    std::string Reason;
    // The file was no longer the one that was read: it was left as it is.
    bool Changed = false;
};

class TAtomicWriteBatch {
public:
    TAtomicWriteBatch() = default;
    TAtomicWriteBatch(const TAtomicWriteBatch&) = delete;
    TAtomicWriteBatch& operator=(const TAtomicWriteBatch&) = delete;
    // Finishes, when Finish was not called.
    ~TAtomicWriteBatch();

    // Fills the new file's temporary; EFCreateError as WriteFileAtomic, the old file kept.
    // When the disk is full the files that wait are committed first, which gives their old
    // bytes' room back, and the file is tried once more. The file is replaced at the next
    // commit: once enough files wait, or at Finish. With Read, only when the file is still
    // the one so identified.
    void Write(const std::string& path, std::string_view bytes, const std::optional<TFileIdentity>& read = {});
    // Replaces every waiting file. One whose bytes cannot be made durable, that was changed
    // since it was read or whose rename fails keeps its bytes and is listed by TakeFailures.
    void Commit();
    // Commits; false when the system reported that written data may not have reached the
    // disk (the files concerned are listed by TakeFailures).
    bool Finish();
    // The files not replaced since the last call.
    std::vector<TWriteFailure> TakeFailures();

private:
    struct TWaiting {
        TPreparedWrite Write;
        std::optional<TFileIdentity> Read;
    };

    TPreparedWrite Prepare(const std::string& path, std::string_view bytes);
    void Fail(const TPreparedWrite& write, const std::string& reason, bool changed = false);

    std::map<std::string, std::vector<std::string>> m_temporaryNames;  // by folder
    std::vector<TWaiting> m_waiting;
    std::size_t m_waitingBytes = 0;
    std::vector<TWriteFailure> m_failures;
    bool m_syncFailed = false;
};
