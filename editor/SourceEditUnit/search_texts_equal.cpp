// Equality of two code-page strings. Without regard to case only the ASCII letters of
// single-byte characters fold: a trail byte that looks like a letter is part of another
// character.
#include "editor/SourceEditUnit/TextsEqual.h"

#include "platform/core/CodePage.h"

namespace {

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool TextsEqual(std::string_view a, std::string_view b, bool caseSensitive)
{
    if (a.size() != b.size())
        return false;
    if (caseSensitive)
        return a == b;
    // Equal bytes read the same way in both, so A alone says where the pairs are.
    for (std::size_t i = 0; i < a.size();) {
        if (i + 1 < a.size() && CodePage::MakesPair(a[i], a[i + 1])) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            i += 2;
            continue;
        }
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
        ++i;
    }
    return true;
}
