#pragma once
// The document code page (GBK, code page 936): which bytes pair into one character, and
// ASCII-only case that never touches a trail byte. Plain bytes, no Qt: the conversion to
// and from Unicode is in QtCodePage.h, for the places where text meets Qt.

#include <cstddef>
#include <string>
#include <string_view>

namespace CodePage {

constexpr bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
constexpr bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }
// Whether two bytes that start at a character boundary are one character.
constexpr bool MakesPair(char first, char second)
{
    return IsLeadByte(static_cast<unsigned char>(first)) && IsTrailByte(static_cast<unsigned char>(second));
}

// What the byte at Index is, found by scanning from the start of its line:
// a lead byte is only a lead byte when a trail byte follows it.
enum class ByteKind { Single, Lead, Trail };
ByteKind ByteKindAt(std::string_view text, std::size_t index);

// The same rule over any text read byte by byte: Text[i] gives byte i of Size bytes.
// A byte outside 0x81..0xFE is either a single character or the end of a pair, so a
// character always starts right after it. Between there and Index every byte is both a
// lead and a trail byte, so those bytes pair off two by two; the parity of their count
// says whether Index begins a character or ends one. This gives the same answer as a
// scan from the line start (CR and LF are outside that range) in time bounded by the run.
template <class Text>
ByteKind ByteKindIn(const Text& text, std::size_t size, std::size_t index)
{
    const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (index >= size)
        return ByteKind::Single;
    std::size_t run = 0;
    while (run < index && IsLeadByte(at(index - run - 1)))
        ++run;
    if (run % 2 == 1 && IsTrailByte(at(index)))
        return ByteKind::Trail;
    if (index + 1 < size && MakesPair(static_cast<char>(at(index)), static_cast<char>(at(index + 1))))
        return ByteKind::Lead;
    return ByteKind::Single;
}

// The start of the line holding Index: just after the CR or LF before it, or 0.
std::size_t LineStartBefore(std::string_view text, std::size_t index);

// Index moved back onto the first byte of the character it lies in.
std::size_t CharStart(std::string_view text, std::size_t index);
// The byte count of the character that starts at Index (1 or 2; 0 at the end).
std::size_t CharLength(std::string_view text, std::size_t index);
// The boundary after the character starting at or containing Index.
std::size_t NextCharBoundary(std::string_view text, std::size_t index);
// The boundary before Index (the start of the character that ends at or contains Index - 1).
std::size_t PrevCharBoundary(std::string_view text, std::size_t index);

// ASCII letters of single-byte characters folded; lead and trail bytes stay as they are.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

}  // namespace CodePage
