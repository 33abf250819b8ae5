// GBK bytes to Unicode, lossless for any byte sequence.

#include "platform/core/QtCodePage.h"

#include "platform/core/CodePage.h"
#include "platform/core/QtCodePage/GbkTable.h"

namespace CodePage {

namespace {

constexpr char16_t Escape(unsigned char b)
{
    return static_cast<char16_t>(EscapeBase + b);
}

}  // namespace

QString ToUnicode(std::string_view bytes)
{
    // Every byte gives at most one code unit, so the output never outgrows the input.
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    auto* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* dst = begin;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            *dst++ = b;
            ++i;
            continue;
        }
        if (i + 1 < n && MakesPair(static_cast<char>(b), static_cast<char>(p[i + 1]))) {
            const unsigned char t = p[i + 1];
            if (const char16_t c = Gbk::DecodePair(b, t)) {
                *dst++ = c;
            } else {
                // Taken as a pair all the same, so boundaries agree with the byte scan.
                *dst++ = Escape(b);
                *dst++ = t < 0x80 ? char16_t{t} : Escape(t);
            }
            i += 2;
            continue;
        }
        const char16_t c = Gbk::GbkSingle[b - 0x80];
        *dst++ = c ? c : Escape(b);
        ++i;
    }
    out.truncate(dst - begin);
    return out;
}

}  // namespace CodePage
