#include "platform/core/PageMemory.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

char* MapAlignedPages(std::size_t bytes)
{
    // Twice the size is mapped so that a whole aligned block lies inside; the rest goes back.
    const std::size_t mapped = 2 * bytes;
    void* area = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        throw std::bad_alloc();
    char* start = static_cast<char*>(area);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* pages = start + (bytes - address % bytes) % bytes;
    if (pages > start)
        ::munmap(start, static_cast<std::size_t>(pages - start));
    char* end = pages + bytes;
    if (end < start + mapped)
        ::munmap(end, static_cast<std::size_t>(start + mapped - end));
    // A hint only: without huge pages the memory works the same, with more page faults.
    ::madvise(pages, bytes, MADV_HUGEPAGE);
    return pages;
}

void UnmapPages(char* pages, std::size_t bytes) noexcept
{
    if (pages)
        ::munmap(pages, bytes);
}
