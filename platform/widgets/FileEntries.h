#pragma once
// What a directory entry is, found from its metadata alone: nothing is ever opened, so a
// FIFO or a device cannot block or be touched.

#include "platform/core/Files.h"

#include <string>

// A regular file, or a link that ends at one.
bool IsRegularEntry(const std::string& path, FileKind kind);
// A directory, or a link that ends at one.
bool IsDirectoryEntry(const std::string& path, FileKind kind);
