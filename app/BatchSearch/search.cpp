// The search of a word in one line, with double-byte characters judged from the line's
// start, and the whole-word rule.

#include "app/BatchSearch.h"

#include "platform/core/CodePage.h"

namespace BatchSearch {

namespace {

bool IsTrailAt(std::string_view text, std::size_t index)
{
    return CodePage::ByteKindIn(text, text.size(), index) == CodePage::ByteKind::Trail;
}

}  // namespace

std::size_t Search(std::string_view word, std::string_view text, std::size_t from)
{
    if (word.empty() || text.empty() || from == 0)
        return 0;
    for (std::size_t at = text.find(word, from - 1); at != std::string_view::npos; at = text.find(word, at + 1)) {
        // Neither the first byte nor the byte after the hit may be the second half of a
        // character: a hit covers whole characters.
        if (!IsTrailAt(text, at) && !IsTrailAt(text, at + word.size()))
            return at + 1;
    }
    return 0;
}

std::size_t Step(std::string_view word)
{
    return !word.empty() && static_cast<unsigned char>(word.back()) >= 0x80 ? 2 : 1;
}

bool StandsAlone(std::string_view normalised, std::size_t col, std::size_t width)
{
    const std::size_t last = col + width - 1;
    const bool freeBefore = col == 1 || normalised[col - 2] == ' ';
    const bool freeAfter = last == normalised.size() || normalised[last] == ' ';
    return freeBefore && freeAfter;
}

}  // namespace BatchSearch
