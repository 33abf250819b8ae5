#pragma once
// The one atomic write under WriteFileAtomic and the batch of writes: a temporary beside
// the target, given its mode, renamed over it.

#include "platform/core/Files/AtomicTemporary.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Removes the abandoned temporaries of the file Name in Directory before a write.
using AbandonedSweep = std::function<void(const std::string& directory, const std::string& name)>;

// Replaces the file (links resolved) by Bytes; EFCreateError on failure, the old file kept.
// With Flush the new file and its folder reach the disk before it returns.
void WriteAtomically(const std::string& path, std::string_view bytes, const AbandonedSweep& sweep, bool flush);

// A write whose temporary holds the new bytes, not yet renamed over its target. Dropped
// unrenamed, it removes its temporary and the target keeps its old bytes.
struct TPreparedWrite {
    std::string Path;       // as the caller named it, for errors
    std::string Target;     // links resolved
    std::string Directory;  // of the target, empty or ending in '/'
    std::unique_ptr<AtomicTemporary> Temporary;
};

// The first half of WriteAtomically: the temporary made and filled (flushed with Flush).
TPreparedWrite PrepareAtomicWrite(const std::string& path, std::string_view bytes, const AbandonedSweep& sweep, bool flush);
// The second half: the temporary renamed over the target; EFCreateError on failure.
void RenamePreparedWrite(TPreparedWrite& prepared);
