#pragma once
// The words of a keyword list in a set for exact lookups, made for many lookups of short
// words: open addressing over one block of the words' bytes, a lookup hashing the word once.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class WordSet {
public:
    void Clear();
    void Reserve(std::size_t count);
    void Insert(std::string_view word);
    bool Contains(std::string_view word) const
    {
        // Most words looked up are no keyword: a small bitmap, which stays in the cache,
        // turns away nearly all of them before the table is read.
        const std::size_t bit = FilterBit(word);
        if (!(m_filter[bit / 64] >> (bit % 64) & 1))
            return false;
        const std::uint64_t hash = Hash(word);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.hash == 0)
                return false;
            if (slot.hash == hash && Held(slot) == word)
                return true;
        }
    }

private:
    // Hash 0 marks a free slot.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    static constexpr std::size_t FilterBits = 4096;
    // A bit for the word's length and its first and last bytes.
    static std::size_t FilterBit(std::string_view word)
    {
        if (word.empty())
            return 0;
        const std::uint32_t h = static_cast<unsigned char>(word.front()) * 0x9E3779B1u ^
                                static_cast<unsigned char>(word.back()) * 0x85EBCA77u ^
                                static_cast<std::uint32_t>(word.size()) * 0xC2B2AE3Du;
        return h >> 20;
    }
    static std::uint64_t Hash(std::string_view word)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(word.data());
        const std::size_t n = word.size();
        std::uint64_t h = 0x9E3779B97F4A7C15ull * (n + 1);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8)
            h = Mix(h ^ Load<std::uint64_t>(p + i));
        const std::size_t left = n - i;
        std::uint64_t last = 0;
        // The last bytes in at most two loads, which may overlap: the length is hashed too.
        if (left >= 4)
            last = Load<std::uint32_t>(p + i) | std::uint64_t{Load<std::uint32_t>(p + n - 4)} << 32;
        else if (left > 0)
            last = p[i] | std::uint64_t{p[i + left / 2]} << 8 | std::uint64_t{p[n - 1]} << 16;
        return Mix(h ^ last) | 1;
    }
    static std::uint64_t Mix(std::uint64_t x)
    {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    template <typename Word>
    static Word Load(const unsigned char* p)
    {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    std::string_view Held(const Slot& slot) const
    {
        return std::string_view(m_bytes).substr(slot.offset, slot.length);
    }
    void Place(const Slot& slot);

    std::uint64_t m_filter[FilterBits / 64] = {};
    std::string m_bytes;
    // A power of two in size, at most half full.
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};
