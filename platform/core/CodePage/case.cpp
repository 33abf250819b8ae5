// ASCII case folding that leaves both bytes of a double-byte character alone.

#include "platform/core/CodePage.h"

namespace CodePage {

namespace {

template <char From, char To>
std::string FoldAscii(std::string_view text)
{
    std::string out(text);
    const std::size_t size = out.size();
    std::size_t i = 0;
    while (i < size) {
        if (i + 1 < size && MakesPair(out[i], out[i + 1])) {
            i += 2;  // the trail byte may look like an ASCII letter
            continue;
        }
        if (out[i] >= From && out[i] <= From + 25) {
            out[i] = static_cast<char>(out[i] - From + To);
        }
        ++i;
    }
    return out;
}

}  // namespace

std::string ToUpperAscii(std::string_view text)
{
    return FoldAscii<'a', 'A'>(text);
}

std::string ToLowerAscii(std::string_view text)
{
    return FoldAscii<'A', 'a'>(text);
}

}  // namespace CodePage
