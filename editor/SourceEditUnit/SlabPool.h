#pragma once
// Small blocks carved from large slabs, for objects made and freed by the million: a block
// costs no allocator header, and freeing one is a push on the free list of its size.
//
// Sizes are rounded up to Granule; each rounded size has its own free list and slabs. The
// first slab of a size is small, so that a small text costs little; the later ones are large
// and on huge pages, because a large text touches millions of blocks and a page fault per 4 KiB
// of them costs more than making the blocks. A freed
// block is reused by the next request of its size. When every block of a size is free, its
// slabs go back to the system but one, which is kept for the next request. Blocks larger than
// LargestBlock come from operator new. A block is aligned for any object of its size: one
// whose size is a multiple of 16 lies on 16 bytes, any other on 8.
//
// Not thread-safe: one pool serves one thread.

#include <array>
#include <cstddef>
#include <vector>

class SlabPool {
public:
    static constexpr std::size_t Granule = 8;
    static constexpr std::size_t LargestBlock = 512;
    // The first slab of each size, and every later one.
    static constexpr std::size_t SlabBytes = 64 * 1024;
    static constexpr std::size_t LargeSlabBytes = 2 * 1024 * 1024;

    SlabPool() = default;
    // Gives every slab back: blocks still in use must not be touched afterwards.
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    // Throws std::bad_alloc when the system has no memory left.
    void* Allocate(std::size_t size);
    // Size is the one Block was allocated with; nil is ignored.
    void Free(void* block, std::size_t size) noexcept;

    // How many blocks of Size's rounded size are in use, and how many slabs hold them.
    std::size_t BlocksInUse(std::size_t size) const;
    std::size_t Slabs(std::size_t size) const;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* freeList = nullptr;
        // The part of the newest slab that no block has taken yet.
        char* untouched = nullptr;
        char* untouchedEnd = nullptr;
        std::size_t inUse = 0;
        std::vector<char*> slabs;
    };

    static std::size_t ClassIndex(std::size_t size) { return size == 0 ? 0 : (size - 1) / Granule; }
    static std::size_t BlockSize(std::size_t index) { return (index + 1) * Granule; }
    static std::size_t SlabCapacity(std::size_t slabBytes, std::size_t blockSize)
    {
        return slabBytes / blockSize * blockSize;
    }
    void AddSlab(SizeClass& sizeClass, std::size_t blockSize);
    // The first slab of a class is small and from operator new; the later ones are large.
    static char* NewLargeSlab();
    static void FreeLargeSlab(char* slab) noexcept;
    // Every block of the class is free: keeps the first slab, untouched, and frees the rest.
    static void ShrinkToOneSlab(SizeClass& sizeClass, std::size_t blockSize) noexcept;

    std::array<SizeClass, LargestBlock / Granule> m_classes;
};
