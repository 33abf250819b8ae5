#pragma once
// A byte string in one word, for the texts of symbol and number ranges: most are one to three
// characters. Up to InlineCapacity bytes lie in the word itself; a longer text is a string
// of its own that the word points at. Any byte may occur, NUL included.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TShortText {
public:
    static constexpr std::size_t InlineCapacity = sizeof(std::uintptr_t) - 1;

    TShortText() noexcept;
    explicit TShortText(std::string_view text);
    ~TShortText();
    TShortText(const TShortText& other);
    TShortText(TShortText&& other) noexcept;
    TShortText& operator=(TShortText other) noexcept;

    // Text may be a view of this object's own text.
    void Assign(std::string_view text);
    std::string_view View() const noexcept;
    std::string Str() const { return std::string(View()); }

    friend bool operator==(const TShortText& a, const TShortText& b) noexcept
    {
        return a.View() == b.View();
    }

private:
    // The byte of the word that holds the tag: its low byte, wherever that lies. Inline, the
    // tag is 1 | length << 1 and the text fills the other bytes; otherwise the word is a
    // pointer to a std::string, whose alignment keeps the low bit 0.
    static constexpr std::size_t TagByte =
        std::endian::native == std::endian::little ? 0 : sizeof(std::uintptr_t) - 1;
    static constexpr std::size_t TextByte = TagByte == 0 ? 1 : 0;

    std::uintptr_t Word() const noexcept;
    bool IsInline() const noexcept { return (Word() & 1) != 0; }
    const std::string* Long() const noexcept;
    void Swap(TShortText& other) noexcept;

    alignas(std::uintptr_t) unsigned char m_bytes[sizeof(std::uintptr_t)];
};
