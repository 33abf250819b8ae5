#pragma once
// Whether a document's path names a file on disk. A path without a folder ("NONAME", a
// bare name) never does: it would be looked up in whatever folder the program runs in.

#include <string>

// True when Path has a folder part and names a regular file (or a link to one).
bool IsExistingFile(const std::string& path);
