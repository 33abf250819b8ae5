// Where characters begin and end in GBK bytes.

#include "platform/core/CodePage.h"

#include <algorithm>

namespace CodePage {

namespace {

unsigned char At(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

// A lead byte starting at I that pairs with the byte after it.
bool PairStartsAt(std::string_view text, std::size_t i)
{
    return IsLeadByte(At(text, i)) && i + 1 < text.size() && IsTrailByte(At(text, i + 1));
}

}  // namespace

std::size_t LineStartBefore(std::string_view text, std::size_t index)
{
    index = std::min(index, text.size());
    while (index > 0 && text[index - 1] != '\r' && text[index - 1] != '\n') {
        --index;
    }
    return index;
}

// A byte outside 0x81..0xFE is either a single character or the end of a pair, so a
// character always starts right after it. Between there and Index every byte is both a
// lead and a trail byte, so those bytes pair off two by two; the parity of their count
// says whether Index begins a character or ends one. This gives the same answer as a
// scan from the line start (CR and LF are outside that range) in time bounded by the run.
ByteKind ByteKindAt(std::string_view text, std::size_t index)
{
    if (index >= text.size()) {
        return ByteKind::Single;
    }
    std::size_t run = 0;
    while (run < index && IsLeadByte(At(text, index - run - 1))) {
        ++run;
    }
    if (run % 2 == 1 && IsTrailByte(At(text, index))) {
        return ByteKind::Trail;
    }
    return PairStartsAt(text, index) ? ByteKind::Lead : ByteKind::Single;
}

std::size_t CharStart(std::string_view text, std::size_t index)
{
    if (index >= text.size()) {
        return text.size();
    }
    return ByteKindAt(text, index) == ByteKind::Trail ? index - 1 : index;
}

// For an Index inside a pair this is the length of that whole pair.
std::size_t CharLength(std::string_view text, std::size_t index)
{
    if (index >= text.size()) {
        return 0;
    }
    return ByteKindAt(text, index) == ByteKind::Single ? 1 : 2;
}

std::size_t NextCharBoundary(std::string_view text, std::size_t index)
{
    if (index >= text.size()) {
        return text.size();
    }
    switch (ByteKindAt(text, index)) {
    case ByteKind::Lead:
        return index + 2;
    case ByteKind::Trail:
    case ByteKind::Single:
        break;
    }
    return index + 1;
}

std::size_t PrevCharBoundary(std::string_view text, std::size_t index)
{
    index = std::min(index, text.size());
    if (index == 0) {
        return 0;
    }
    return CharStart(text, index - 1);
}

}  // namespace CodePage
