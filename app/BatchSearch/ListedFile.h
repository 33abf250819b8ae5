#pragma once
// The files of a run as it reads and writes them. Failures come back as the reason, in
// the system's words, so that the run reports them and goes on.

#include "platform/core/AtomicWriteBatch.h"

#include <string>
#include <string_view>

// Reads a regular file (or a link to one) whole. A FIFO, a device or a folder is refused,
// and the open never waits, so a run cannot hang on one. Read tells the file as it was
// when the reading began.
bool ReadListedFile(const std::string& path, std::string& bytes, std::string& reason, TFileIdentity* read = nullptr);
// Replaces the file atomically by Bytes, as one of the run's Writes, once it is sure to be
// still the file Read tells. A file the user may not write, or that has no write permission
// for anyone, is refused and kept as it is, though its folder would allow the rename.
bool WriteListedFile(const std::string& path, std::string_view bytes, const TFileIdentity& read,
                     TAtomicWriteBatch& writes, std::string& reason);
