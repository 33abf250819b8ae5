/*
 * Keeps a set of search options as bits of one byte, each enumerator giving the index of its bit,
 * so sets combine by OR and are tested by AND.
 */
#pragma once
// The options of a find or replace, one bit each, held in one byte.

#include <cstdint>

enum class TSearchOption : std::uint8_t {
    soCaseSensitive,
    soSelectedText,
    soAllText,
    soFromCursor,
    soEntireText,
    soBackward,
    soForward,
};

class TSearchOptions {
public:
    constexpr TSearchOptions() = default;
    constexpr TSearchOptions(TSearchOption option) : m_bits(Bit(option)) {}

    constexpr bool Contains(TSearchOption option) const { return (m_bits & Bit(option)) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    // Union of the two sets: adding an option that is already present leaves the bits as they
    // were.
    constexpr TSearchOptions& operator+=(TSearchOptions other)
    {
        m_bits |= other.m_bits;
        return *this;
    }
    friend constexpr TSearchOptions operator+(TSearchOptions a, TSearchOptions b) { return a += b; }
    friend constexpr bool operator==(TSearchOptions, TSearchOptions) = default;
    constexpr std::uint8_t Bits() const { return m_bits; }

private:
    // Maps an option to its bit by its place in the enum: soBackward, the sixth, gives 1 << 5 =
    // 32.
    static constexpr std::uint8_t Bit(TSearchOption option)
    {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(option));
    }
    std::uint8_t m_bits = 0;
};
