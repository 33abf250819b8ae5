/*
 * Keeps the modifier keys, mouse buttons and double-click as bits in one byte. Flags convert to a
 * set implicitly. + joins two sets, - removes one from another. Keys() narrows a set to Shift, Alt
 * and Ctrl for comparisons. FromBits masks to the seven defined bits, so sets built that way hold
 * only known flags.
 */
#pragma once
// The modifier keys and mouse buttons held during an input event, as one small set.

#include <cstdint>

enum class TShiftFlag : std::uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};

class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftFlag flag) : m_bits(static_cast<std::uint8_t>(flag)) {}

    constexpr bool Contains(TShiftFlag flag) const
    {
        return (m_bits & static_cast<std::uint8_t>(flag)) != 0;
    }
    constexpr bool Empty() const { return m_bits == 0; }
    // Only Shift, Alt and Ctrl: what the key tables compare ("Ctrl alone", "none").
    constexpr TShiftState Keys() const
    {
        // 1 | 2 | 4 are ssShift, ssAlt and ssCtrl. The buttons and ssDouble are dropped, so "Ctrl
        // with the left button" compares equal to "Ctrl alone".
        return FromBits(m_bits & (1 | 2 | 4));
    }
    constexpr TShiftState& operator+=(TShiftState other)
    {
        m_bits |= other.m_bits;
        return *this;
    }
    constexpr TShiftState& operator-=(TShiftState other)
    {
        // Clears the bits set in other and leaves the rest. Removing a flag that is not held
        // changes nothing.
        m_bits &= static_cast<std::uint8_t>(~other.m_bits);
        return *this;
    }
    friend constexpr TShiftState operator+(TShiftState a, TShiftState b) { return a += b; }
    friend constexpr TShiftState operator-(TShiftState a, TShiftState b) { return a -= b; }
    friend constexpr bool operator==(TShiftState, TShiftState) = default;
    constexpr std::uint8_t Bits() const { return m_bits; }
    static constexpr TShiftState FromBits(unsigned bits)
    {
        TShiftState s;
        // Bit 7 has no flag, so it is dropped: 0xFF gives 0x7F.
        s.m_bits = static_cast<std::uint8_t>(bits & 0x7F);
        return s;
    }

private:
    std::uint8_t m_bits = 0;
};

// Lets two flags make a set directly. For example, ssShift + ssCtrl holds bits 1 and 4, which is
// 5.
constexpr TShiftState operator+(TShiftFlag a, TShiftFlag b)
{
    return TShiftState(a) + TShiftState(b);
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
