// Whole pages from the system: aligned on their size, zeroed, writable to the last byte.

#include "platform/core/PageMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

// For 64 KiB and 2 MiB, each block's address is a multiple of its size, and its first and last
// bytes are zero.
TEST(PageMemory, BlocksAreAlignedOnTheirSizeZeroedAndWritable)
{
    for (const std::size_t bytes : {std::size_t{64 * 1024}, std::size_t{2 * 1024 * 1024}}) {
        SCOPED_TRACE(bytes);
        char* first = MapAlignedPages(bytes);
        char* second = MapAlignedPages(bytes);
        for (char* pages : {first, second}) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pages) % bytes, 0u);
            EXPECT_EQ(pages[0], 0);
            EXPECT_EQ(pages[bytes - 1], 0);
        }
        // Filling each block with its own byte and reading the other's far end shows the blocks do
        // not overlap and are writable to the end.
        std::memset(first, 1, bytes);
        std::memset(second, 2, bytes);
        EXPECT_EQ(first[bytes - 1], 1);
        EXPECT_EQ(second[0], 2);
        UnmapPages(first, bytes);
        UnmapPages(second, bytes);
    }
}
