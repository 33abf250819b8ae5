#pragma once
// A font as a plain value: name, size, style and colour. It becomes a Qt font only where it
// is drawn. OnChange fires when a setter or Assign really changes something.

#include "platform/core/Persistent.h"
#include "platform/widgets/Color.h"

#include <cstdint>
#include <string>

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A set of font styles, one bit each.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle style) : m_bits(static_cast<std::uint8_t>(style)) {}

    constexpr bool Contains(TFontStyle style) const
    {
        return (m_bits & static_cast<std::uint8_t>(style)) != 0;
    }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr TFontStyles& operator+=(TFontStyles other)
    {
        m_bits |= other.m_bits;
        return *this;
    }
    constexpr TFontStyles& operator-=(TFontStyles other)
    {
        m_bits &= static_cast<std::uint8_t>(~other.m_bits);
        return *this;
    }
    friend constexpr TFontStyles operator+(TFontStyles a, TFontStyles b) { return a += b; }
    friend constexpr TFontStyles operator-(TFontStyles a, TFontStyles b) { return a -= b; }
    friend constexpr bool operator==(TFontStyles, TFontStyles) = default;
    constexpr std::uint8_t Bits() const { return m_bits; }

private:
    std::uint8_t m_bits = 0;
};

constexpr TFontStyles operator+(TFontStyle a, TFontStyle b)
{
    return TFontStyles(a) + TFontStyles(b);
}

class TFont : public TPersistent {
public:
    TFont() = default;
    // A copy has the settings and no handler.
    TFont(const TFont& other);
    TFont& operator=(const TFont& other);

    // The name as the forms give it ("Courier New", "宋体"), UTF-8.
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name);
    // Points, at 96 pixels to the inch.
    int Size() const { return m_size; }
    void SetSize(int points);
    // The character height in pixels, negative as the forms store it: -Size * 96 / 72.
    int Height() const;
    void SetHeight(int pixels);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    // Takes the settings of Source (a TFont); OnChange fires once when anything differs.
    void Assign(const TPersistent* source) override;
    bool SameSettings(const TFont& other) const;

    TNotifyEvent OnChange;

private:
    void Changed();

    std::string m_name = "Sans";
    int m_size = 8;
    TFontStyles m_style;
    TColor m_color = clWindowText;
};
