#pragma once
// Memory straight from the system, in whole pages, for pools that carve millions of small
// objects from it.

#include <cstddef>

// Bytes (a power of two, a multiple of the page size) aligned on Bytes, zeroed, with huge
// pages asked for where the system has them. Throws std::bad_alloc when none is left.
char* MapAlignedPages(std::size_t bytes);
// Gives back what MapAlignedPages gave for the same Bytes.
void UnmapPages(char* pages, std::size_t bytes) noexcept;
