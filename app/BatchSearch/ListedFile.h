#pragma once
// The files of a run as it reads and writes them. Failures come back as the reason, in
// the system's words, so that the run reports them and goes on.

#include <string>
#include <string_view>

class TAtomicWriteBatch;

// Reads a regular file (or a link to one) whole. A FIFO, a device or a folder is refused,
// and the open never waits, so a run cannot hang on one.
bool ReadListedFile(const std::string& path, std::string& bytes, std::string& reason);
// Replaces the file atomically by Bytes, as one of the run's Writes. A file the user may
// not write, or that has no write permission for anyone, is refused and kept as it is,
// though its folder would allow the rename.
bool WriteListedFile(const std::string& path, std::string_view bytes, TAtomicWriteBatch& writes, std::string& reason);
