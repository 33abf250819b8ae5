#pragma once
// The slots of an object list: an array that grows by chunks of doubling size, so that an
// append never moves what the array holds and a list of millions never needs a second copy
// of itself while it grows. Chunk 0 holds FirstChunk slots, chunk K >= 1 the next
// FirstChunk << (K - 1), so any index is found in constant time.

#include <array>
#include <bit>
#include <cstddef>
#include <memory>

class TFastContainerItem;

class SlotArray {
public:
    using Slot = TFastContainerItem*;

    SlotArray() = default;
    SlotArray(const SlotArray&) = delete;
    SlotArray& operator=(const SlotArray&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    Slot& operator[](std::size_t index) { return At(index); }
    const Slot& operator[](std::size_t index) const { return const_cast<SlotArray&>(*this).At(index); }
    Slot back() const { return (*this)[m_size - 1]; }

    void push_back(Slot item)
    {
        const std::size_t chunk = ChunkOf(m_size);
        if (!m_chunks[chunk])
            m_chunks[chunk] = std::make_unique_for_overwrite<Slot[]>(ChunkSize(chunk));
        ++m_size;
        At(m_size - 1) = item;
    }
    void pop_back() { Shrink(m_size - 1); }
    // Only shrinks: keeps the first Count slots and gives back the chunks no slot is left in,
    // but the first, which a list of a few items keeps using.
    void resize(std::size_t count)
    {
        if (count < m_size)
            Shrink(count);
    }

private:
    static constexpr std::size_t FirstChunk = 16;
    static constexpr int FirstShift = std::countr_zero(FirstChunk);

    static std::size_t ChunkOf(std::size_t index)
    {
        return static_cast<std::size_t>(std::bit_width(index >> FirstShift));
    }
    static std::size_t ChunkStart(std::size_t chunk) { return chunk == 0 ? 0 : FirstChunk << (chunk - 1); }
    static std::size_t ChunkSize(std::size_t chunk) { return chunk == 0 ? FirstChunk : FirstChunk << (chunk - 1); }

    Slot& At(std::size_t index)
    {
        const std::size_t chunk = ChunkOf(index);
        return m_chunks[chunk][index - ChunkStart(chunk)];
    }

    void Shrink(std::size_t count)
    {
        m_size = count;
        // The chunk the next append goes to stays; those after it go.
        for (std::size_t chunk = ChunkOf(count) + 1; chunk < m_chunks.size() && m_chunks[chunk]; ++chunk)
            m_chunks[chunk].reset();
    }

    // Enough chunks for more slots than a 32-bit slot number can name.
    std::array<std::unique_ptr<Slot[]>, 30> m_chunks;
    std::size_t m_size = 0;
};
