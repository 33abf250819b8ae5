#include "editor/SourceEditUnit/SlabPool.h"

#include "platform/core/PageMemory.h"

#include <new>

// A first slab comes from operator new, aligned on 16 bytes, a later one from whole pages;
// the blocks of a slab lie back to back: a block's offset is a multiple of its size, so a
// size that is a multiple of 16 stays on 16.
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 16);

SlabPool::~SlabPool()
{
    for (SizeClass& sizeClass : m_classes) {
        for (std::size_t i = 0; i < sizeClass.slabs.size(); ++i) {
            if (i == 0)
                ::operator delete(sizeClass.slabs[i]);
            else
                FreeLargeSlab(sizeClass.slabs[i]);
        }
    }
}

void* SlabPool::Allocate(std::size_t size)
{
    if (size > LargestBlock)
        return ::operator new(size);
    const std::size_t index = ClassIndex(size);
    SizeClass& sizeClass = m_classes[index];
    void* block;
    if (sizeClass.freeList) {
        block = sizeClass.freeList;
        sizeClass.freeList = sizeClass.freeList->next;
    } else {
        const std::size_t blockSize = BlockSize(index);
        if (static_cast<std::size_t>(sizeClass.untouchedEnd - sizeClass.untouched) < blockSize)
            AddSlab(sizeClass, blockSize);
        block = sizeClass.untouched;
        sizeClass.untouched += blockSize;
    }
    ++sizeClass.inUse;
    return block;
}

void SlabPool::Free(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size > LargestBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassIndex(size);
    SizeClass& sizeClass = m_classes[index];
    sizeClass.freeList = ::new (block) FreeBlock{sizeClass.freeList};
    if (--sizeClass.inUse == 0)
        ShrinkToOneSlab(sizeClass, BlockSize(index));
}

std::size_t SlabPool::BlocksInUse(std::size_t size) const
{
    return size > LargestBlock ? 0 : m_classes[ClassIndex(size)].inUse;
}

std::size_t SlabPool::Slabs(std::size_t size) const
{
    return size > LargestBlock ? 0 : m_classes[ClassIndex(size)].slabs.size();
}

void SlabPool::AddSlab(SizeClass& sizeClass, std::size_t blockSize)
{
    // Room in the list first, so that a failure leaves no slab unaccounted for.
    if (sizeClass.slabs.size() == sizeClass.slabs.capacity())
        sizeClass.slabs.reserve(sizeClass.slabs.empty() ? 16 : 2 * sizeClass.slabs.size());
    const bool first = sizeClass.slabs.empty();
    char* slab = first ? static_cast<char*>(::operator new(SlabBytes)) : NewLargeSlab();
    sizeClass.slabs.push_back(slab);
    sizeClass.untouched = slab;
    sizeClass.untouchedEnd = slab + SlabCapacity(first ? SlabBytes : LargeSlabBytes, blockSize);
}

char* SlabPool::NewLargeSlab()
{
    return MapAlignedPages(LargeSlabBytes);
}

void SlabPool::FreeLargeSlab(char* slab) noexcept
{
    UnmapPages(slab, LargeSlabBytes);
}

void SlabPool::ShrinkToOneSlab(SizeClass& sizeClass, std::size_t blockSize) noexcept
{
    for (std::size_t i = 1; i < sizeClass.slabs.size(); ++i)
        FreeLargeSlab(sizeClass.slabs[i]);
    sizeClass.slabs.resize(1);
    sizeClass.freeList = nullptr;
    sizeClass.untouched = sizeClass.slabs.front();
    sizeClass.untouchedEnd = sizeClass.untouched + SlabCapacity(SlabBytes, blockSize);
}
