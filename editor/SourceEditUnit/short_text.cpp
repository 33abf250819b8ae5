/*
 * Holds a text either inline in its own bytes or as a pointer to a heap std::string stored in the
 * same bytes, with the low bit telling the two apart. Copies are built from the view; moves and
 * assignment exchange the raw bytes through Swap.
 */
#include "editor/SourceEditUnit/ShortText.h"

#include <cstring>

static_assert(alignof(std::string) >= 2, "the low bit of a long text's pointer is the tag");

TShortText::TShortText() noexcept : TShortText(std::string_view()) {}

TShortText::TShortText(std::string_view text) : m_bytes{}
{
    if (text.size() > InlineCapacity) {
        // Kept as raw bytes; alignment leaves the pointer's low bit 0, so it never reads as
        // inline.
        const std::uintptr_t word = reinterpret_cast<std::uintptr_t>(new std::string(text));
        std::memcpy(m_bytes, &word, sizeof word);
        return;
    }
    // Bit 0 set marks inline text and the bits above hold the length: 5 bytes give 1 | 10 = 11.
    m_bytes[TagByte] = static_cast<unsigned char>(1 | (text.size() << 1));
    if (!text.empty())
        std::memcpy(m_bytes + TextByte, text.data(), text.size());
}

TShortText::~TShortText()
{
    if (!IsInline())
        delete Long();
}

TShortText::TShortText(const TShortText& other) : TShortText(other.View()) {}

// The source is left holding the empty inline text, so its destructor frees nothing.
TShortText::TShortText(TShortText&& other) noexcept : TShortText()
{
    Swap(other);
}

// Taken by value, so the copy or move happens at the call; the old text goes with the parameter.
TShortText& TShortText::operator=(TShortText other) noexcept
{
    Swap(other);
    return *this;
}

void TShortText::Assign(std::string_view text)
{
    // Made whole before the old text goes, which Text may be a view of.
    TShortText fresh(text);
    Swap(fresh);
}

std::string_view TShortText::View() const noexcept
{
    if (!IsInline())
        return *Long();
    return {reinterpret_cast<const char*>(m_bytes + TextByte),
            static_cast<std::size_t>(m_bytes[TagByte] >> 1)};
}

std::uintptr_t TShortText::Word() const noexcept
{
    std::uintptr_t word;
    std::memcpy(&word, m_bytes, sizeof word);
    return word;
}

const std::string* TShortText::Long() const noexcept
{
    return reinterpret_cast<const std::string*>(Word());
}

// Whole bytes are exchanged, so an owned pointer changes hands without copying its string.
void TShortText::Swap(TShortText& other) noexcept
{
    unsigned char bytes[sizeof m_bytes];
    std::memcpy(bytes, m_bytes, sizeof bytes);
    std::memcpy(m_bytes, other.m_bytes, sizeof bytes);
    std::memcpy(other.m_bytes, bytes, sizeof bytes);
}
