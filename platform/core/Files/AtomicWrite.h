#pragma once
// The one atomic write under WriteFileAtomic and the batch of writes: a temporary beside
// the target, given its mode, renamed over it.

#include <functional>
#include <string>
#include <string_view>

// Removes the abandoned temporaries of the file Name in Directory before a write.
using AbandonedSweep = std::function<void(const std::string& directory, const std::string& name)>;

// Replaces the file (links resolved) by Bytes; EFCreateError on failure, the old file kept.
// With Flush the new file and its folder reach the disk before it returns.
void WriteAtomically(const std::string& path, std::string_view bytes, const AbandonedSweep& sweep, bool flush);
