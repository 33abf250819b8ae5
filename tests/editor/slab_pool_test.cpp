// The pool the syntax ranges come from: blocks of every size that never overlap, freed blocks
// reused, slabs given back, and ranges of any class, the tests' own included.
#include "editor/SourceEditUnit/SlabPool.h"
#include "tests/editor/TestSourceEdit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

// One allocation as the test records it: its address, its requested size and the byte written over
// all of it, so a later check can tell whether another block wrote into it.
struct Block {
    unsigned char* at;
    std::size_t size;
    unsigned char fill;
};

// True only if every byte still holds the block's fill. Two overlapping blocks with different
// fills would leave at least one of them showing the other's byte.
bool Intact(const Block& block)
{
    for (std::size_t i = 0; i < block.size; ++i) {
        if (block.at[i] != block.fill)
            return false;
    }
    return true;
}

TEST(SlabPool, BlocksOfEverySizeAreAlignedAndNeverOverlap)
{
    SlabPool pool;
    std::vector<Block> blocks;
    // Three rounds over every size from 1 to 40 past LargestBlock, so sizes the slabs serve and
    // sizes above them are mixed. Nothing is freed until the end, so every block stays live while
    // later ones are written.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size = 1; size <= SlabPool::LargestBlock + 40; ++size) {
            auto* at = static_cast<unsigned char*>(pool.Allocate(size));
            // The fill is the block's index modulo 256, so blocks allocated one after another get
            // different fills.
            const auto fill = static_cast<unsigned char>(blocks.size());
            std::memset(at, fill, size);
            blocks.push_back({at, size, fill});
            const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(at);
            // Every block is at least 8-byte aligned; a size that is a multiple of 16 must also be
            // 16-byte aligned.
            EXPECT_EQ(address % 8, 0u) << size;
            if (size % 16 == 0) {
                EXPECT_EQ(address % 16, 0u) << size;
            }
        }
    }
    // Checked only after every block is written, so a block sharing bytes with a later one would
    // hold the later fill.
    for (const Block& block : blocks)
        EXPECT_TRUE(Intact(block)) << block.size;
    for (const Block& block : blocks)
        pool.Free(block.at, block.size);
    // A null pointer is freed with a nonzero size, and the test expects the call to return without
    // failing.
    pool.Free(nullptr, 8);
}

TEST(SlabPool, AFreedBlockServesTheNextRequestOfItsRoundedSize)
{
    SlabPool pool;
    void* a = pool.Allocate(88);
    void* b = pool.Allocate(88);
    void* other = pool.Allocate(96);
    EXPECT_EQ(pool.BlocksInUse(88), 2u);
    // 81 rounds up into the same class as 88, so it reports both 88-byte blocks, while 96 counts
    // on its own.
    EXPECT_EQ(pool.BlocksInUse(81), 2u);
    EXPECT_EQ(pool.BlocksInUse(96), 1u);
    pool.Free(a, 88);
    // The freed block a serves an 81-byte request because both sizes round to the same class.
    EXPECT_EQ(pool.Allocate(81), a);
    pool.Free(b, 88);
    // A block freed from the 88 class never serves the 96 class; the next 88 request gets it
    // instead.
    EXPECT_NE(pool.Allocate(96), b);
    EXPECT_EQ(pool.Allocate(88), b);
    pool.Free(a, 88);
    pool.Free(b, 88);
    EXPECT_EQ(pool.BlocksInUse(88), 0u);
    // The 96 class now holds other plus the block the 96-byte request above took.
    EXPECT_EQ(pool.BlocksInUse(96), 2u);
    pool.Free(other, 96);
}

TEST(SlabPool, SlabsGoBackOnceEveryBlockOfTheirSizeIsFree)
{
    SlabPool pool;
    const std::size_t size = 96;
    // The first slab is small, the later ones large.
    const std::size_t perSlab = SlabPool::SlabBytes / size;
    const std::size_t perLargeSlab = SlabPool::LargeSlabBytes / size;
    std::vector<void*> blocks;
    // Filling the small first slab and two large ones takes perSlab + 2 * perLargeSlab blocks, so
    // the one extra block forces a fourth slab.
    for (std::size_t i = 0; i < perSlab + 2 * perLargeSlab + 1; ++i)
        blocks.push_back(pool.Allocate(size));
    EXPECT_EQ(pool.Slabs(size), 4u);
    // Every block handed out is distinct.
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    // Half freed: the slabs stay and the freed blocks are taken again before any new slab.
    for (std::size_t i = 0; i < blocks.size(); i += 2)
        pool.Free(blocks[i], size);
    // The even-indexed blocks just freed are requested again, and the slab count must stay at 4.
    for (std::size_t i = 0; i < blocks.size(); i += 2)
        blocks[i] = pool.Allocate(size);
    EXPECT_EQ(pool.Slabs(size), 4u);
    for (void* block : blocks)
        pool.Free(block, size);
    EXPECT_EQ(pool.BlocksInUse(size), 0u);
    // With every block of the size free, all slabs but one are returned.
    EXPECT_EQ(pool.Slabs(size), 1u);
    // The slab kept is used again from its start.
    std::vector<void*> again;
    // A full first slab's worth of blocks fits again without a second slab.
    for (std::size_t i = 0; i < perSlab; ++i)
        again.push_back(pool.Allocate(size));
    EXPECT_EQ(pool.Slabs(size), 1u);
    for (void* block : again)
        pool.Free(block, size);
}

TEST(SlabPool, LargeBlocksComeFromTheSystem)
{
    SlabPool pool;
    // One byte past LargestBlock: neither the block count nor the slab count sees it, and the
    // memset shows the whole size is writable.
    const std::size_t size = SlabPool::LargestBlock + 1;
    void* block = pool.Allocate(size);
    std::memset(block, 1, size);
    EXPECT_EQ(pool.BlocksInUse(size), 0u);
    EXPECT_EQ(pool.Slabs(size), 0u);
    pool.Free(block, size);
}

// A syntax range of a test's own, with Payload bytes more than the base.
template <std::size_t Payload>
class PaddedRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;
    TFont* GetFont() const override { return nullptr; }
    // The payload makes each instantiation a different size, so each can land in its own block
    // class.
    unsigned char payload[Payload] = {};
};

template <std::size_t Payload>
TSyntaxRange* MakePadded(TSourceEdit& edit)
{
    // A null before appends the range at the end of the edit's list.
    return CreateSyntaxRange<PaddedRange<Payload>>(nullptr, &edit);
}

TEST(SlabPool, RangesOfEveryClassGoBackToTheirOwnSize)
{
    TestSourceEdit edit;
    StartEdit(edit, "abc", CaretAt(1));
    HoldParse(edit);
    using Maker = TSyntaxRange* (*)(TSourceEdit&);
    // The 600-byte payload may exceed LargestBlock; the count check below skips any size that
    // does.
    const std::vector<std::pair<Maker, std::size_t>> makers = {
        {MakePadded<1>, sizeof(PaddedRange<1>)},
        {MakePadded<16>, sizeof(PaddedRange<16>)},
        {MakePadded<40>, sizeof(PaddedRange<40>)},
        {MakePadded<600>, sizeof(PaddedRange<600>)},
    };
    // If the pool is null, the count checks are skipped, but the ranges are still created and
    // deleted.
    const SlabPool* pool = TSyntaxRange::Pool();
    // The three smaller classes must have different sizeof values, otherwise their counts would be
    // keyed together in the map.
    ASSERT_EQ(std::set<std::size_t>({sizeof(PaddedRange<1>), sizeof(PaddedRange<16>), sizeof(PaddedRange<40>)}).size(), 3u);
    // A snapshot is taken because ranges already live in the edit may occupy the same classes.
    std::map<std::size_t, std::size_t> before;
    for (const auto& [make, size] : makers)
        before[size] = pool ? pool->BlocksInUse(size) : 0;
    std::vector<TSyntaxRange*> ranges;
    // A hundred ranges of each class are created interleaved, so consecutive allocations alternate
    // between sizes.
    for (int i = 0; i < 100; ++i) {
        for (const auto& [make, size] : makers)
            ranges.push_back(make(edit));
    }
    if (pool) {
        for (const auto& [make, size] : makers) {
            if (size <= SlabPool::LargestBlock) {
                EXPECT_EQ(pool->BlocksInUse(size), before[size] + 100) << size;
            }
        }
    }
    // Freed through the base, every other one first: each block goes back to its own size.
    for (std::size_t i = 0; i < ranges.size(); i += 2)
        delete ranges[i];
    for (std::size_t i = 1; i < ranges.size(); i += 2)
        delete ranges[i];
    // Deleting a range unlinks it, so once all are gone the edit's list is empty.
    EXPECT_EQ(edit.FirstRange(), nullptr);
    if (pool) {
        for (const auto& [make, size] : makers)
            EXPECT_EQ(pool->BlocksInUse(size), before[size]) << size;
    }
}

} // namespace
