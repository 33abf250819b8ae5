// Unicode to GBK bytes; escapes go back to the bytes they stand for.

#include "platform/core/QtCodePage.h"
#include "platform/core/QtCodePage/GbkTable.h"

namespace CodePage {

std::string FromUnicode(QStringView text, qsizetype* firstUnmapped)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    // At most two bytes per code unit; trimmed once at the end.
    std::string out(static_cast<std::size_t>(n) * 2, '\0');
    char* dst = out.data();
    qsizetype first = -1;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = s[i];
        if (c < 0x80) {
            *dst++ = static_cast<char>(c);
            ++i;
            continue;
        }
        if (IsEscape(c)) {
            *dst++ = static_cast<char>(c - EscapeBase);
            ++i;
            continue;
        }
        const std::uint16_t v = Gbk::GbkEncode[c];
        if (v >= 0x100) {
            *dst++ = static_cast<char>(v >> 8);
            *dst++ = static_cast<char>(v & 0xFF);
        } else if (v != 0) {
            *dst++ = static_cast<char>(v);
        } else {
            if (first < 0) {
                first = i;
            }
            *dst++ = '?';
            // A surrogate pair is one character outside the BMP: one '?' for both units.
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
                ++i;
            }
        }
        ++i;
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
    if (firstUnmapped) {
        *firstUnmapped = first;
    }
    return out;
}

}  // namespace CodePage
