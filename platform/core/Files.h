#pragma once
// Whole-file reads and atomic writes of bytes, and directory listings.

#include <string>
#include <string_view>
#include <vector>

// The whole file as bytes (a NUL is an ordinary byte); EFOpenError when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// The same for a file that must be a regular one (a settings or list file): anything else,
// a FIFO or a device, raises EFOpenError at once, and the read never waits for a writer.
std::string ReadRegularFileBytes(const std::string& path);

// A path as it reads inside a message (which is text in the code page): the file-system
// bytes decoded as the file system names them, never taken as code-page bytes.
std::string PathForMessage(const std::string& path);

// Replaces the file (links resolved) by Bytes: a temporary file in the target's directory
// is written, flushed, given the target's mode and renamed over it. On any failure the
// old file is untouched and EFCreateError is raised. Temporaries that earlier writes of
// the same target left behind when their writer died are removed first; those of writers
// still running are not.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

// For tests: called with the temporary file's path once half of the bytes of a write are
// in it, so that a writer can be stopped or killed there. Null for none.
using WriteFileAtomicHook = void (*)(const std::string& temporary);
void SetWriteFileAtomicHook(WriteFileAtomicHook hook);
// For tests: called with the temporary file's path before the bytes of a write go into it;
// a result other than 0 fails that write with this error number, as the system would
// (ENOSPC for a full disk). Null for none.
using WriteFileAtomicFailure = int (*)(const std::string& temporary);
void SetWriteFileAtomicFailure(WriteFileAtomicFailure hook);

enum class FileKind { Directory, Regular, Link, Other };

struct DirectoryEntry {
    std::string name;
    FileKind kind;
};

// The entries of Dir in the order the file system gives, "." and ".." included;
// false when the directory cannot be opened.
bool ListDirectory(const std::string& dir, std::vector<DirectoryEntry>& entries);
