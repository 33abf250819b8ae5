#pragma once
// The code page meets Qt: bytes to Unicode and back. Every byte sequence comes back as it
// was.
// Only code where text meets Qt (painting, the clipboard, typed text, text widgets)
// includes this; the byte rules are in CodePage.h.

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace CodePage {

// Bytes to Unicode. A byte or pair that is not a GBK character surviving the round
// trip becomes a private-use code point (one per byte) that converts back to that byte.
QString ToUnicode(std::string_view bytes);

// Unicode to bytes. A character GBK cannot hold becomes '?', and *firstUnmapped (when
// given) is set to its index in Text; it stays -1 when every character was converted.
std::string FromUnicode(QStringView text, qsizetype* firstUnmapped = nullptr);

// The private-use code points that stand for undecodable bytes 0x80..0xFF.
constexpr char16_t EscapeBase = 0xF700;
constexpr bool IsEscape(char16_t c) { return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF; }

}  // namespace CodePage
