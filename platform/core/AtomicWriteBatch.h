#pragma once
// Many files replaced atomically, each as WriteFileAtomic replaces one, at a lower cost per
// file. A folder is searched for abandoned temporaries once, not at every write. The new
// files wait as filled temporaries; a commit brings all their bytes to the disk with one
// sync of their file systems, and only then renames each over its target and flushes the
// folders. So a reader, or a machine that goes down at any moment, finds each file with its
// old bytes or its new ones, never an empty or a partly written file.

#include "platform/core/Files/AtomicWrite.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TAtomicWriteBatch {
public:
    TAtomicWriteBatch() = default;
    TAtomicWriteBatch(const TAtomicWriteBatch&) = delete;
    TAtomicWriteBatch& operator=(const TAtomicWriteBatch&) = delete;
    // Finishes, when Finish was not called.
    ~TAtomicWriteBatch();

    // Fills the new file's temporary; EFCreateError as WriteFileAtomic, the old file kept.
    // The file is replaced at the next commit: once enough files wait, or at Finish.
    void Write(const std::string& path, std::string_view bytes);
    // Replaces every waiting file. One whose bytes cannot be made durable or whose rename
    // fails keeps its old bytes and is listed by TakeFailures.
    void Commit();
    // Commits; false when the system reported that written data may not have reached the
    // disk (the files concerned are listed by TakeFailures).
    bool Finish();
    // The files not replaced since the last call, with the reason: path and message.
    std::vector<std::pair<std::string, std::string>> TakeFailures();

private:
    void Fail(const TPreparedWrite& write, const std::string& reason);

    std::map<std::string, std::vector<std::string>> m_temporaryNames;  // by folder
    std::vector<TPreparedWrite> m_waiting;
    std::size_t m_waitingBytes = 0;
    std::vector<std::pair<std::string, std::string>> m_failures;
    bool m_syncFailed = false;
};
