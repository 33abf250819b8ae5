// Where characters begin and end in GBK bytes.

#include "platform/core/CodePage.h"

#include <algorithm>

namespace CodePage {

std::size_t LineStartBefore(std::string_view text, std::size_t index)
{
    // Clamping lets an index past the end scan back from the last byte.
    index = std::min(index, text.size());
    while (index > 0 && text[index - 1] != '\r' && text[index - 1] != '\n') {
        --index;
    }
    return index;
}

ByteKind ByteKindAt(std::string_view text, std::size_t index)
{
    return ByteKindIn(text, text.size(), index);
}

std::size_t CharStart(std::string_view text, std::size_t index)
{
    if (index >= text.size()) {
        return text.size();
    }
    // A trail byte belongs to the pair begun just before it: in the bytes B0 A1, index 1 is a
    // trail and maps back to 0.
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
    // A trail byte only arises inside a pair, so one step forward already lands just past that
    // pair.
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
    // Looking at Index - 1 finds the character that ends there, so stepping back from just after a
    // pair lands on its lead byte.
    return CharStart(text, index - 1);
}

}  // namespace CodePage
