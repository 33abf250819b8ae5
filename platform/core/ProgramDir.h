#pragma once
// Where the running program lives. Tests point it at a temporary folder.

#include <string>

// The full path of the running program file.
std::string ApplicationExeName();
// Replaces the path that ApplicationExeName gives; an empty path restores the real one.
void SetApplicationExeName(const std::string& path);
