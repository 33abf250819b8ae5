#include "platform/core/CodePage.h"
#include "platform/core/QtCodePage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>
#include <string>
#include <vector>

using CodePage::ByteKind;

namespace {

// The byte kinds of a whole text by a plain forward scan: a lead byte followed by a
// trail byte is a pair, anything else is one byte. CR and LF are never lead or trail
// bytes, so this is the same as scanning each line from its start.
std::vector<ByteKind> NaiveKinds(std::string_view text)
{
    std::vector<ByteKind> kinds(text.size(), ByteKind::Single);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (CodePage::IsLeadByte(b) && i + 1 < text.size() &&
            CodePage::IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
            kinds[i] = ByteKind::Lead;
            kinds[i + 1] = ByteKind::Trail;
            ++i;
        }
    }
    return kinds;
}

std::vector<ByteKind> KindsFromLetters(std::string_view letters)
{
    std::vector<ByteKind> kinds;
    for (char c : letters) {
        kinds.push_back(c == 'L' ? ByteKind::Lead : c == 'T' ? ByteKind::Trail : ByteKind::Single);
    }
    return kinds;
}

std::string Hex(std::string_view bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    return out;
}

// Every boundary function at every index (and past the end) against the expected kinds.
void ExpectBoundaries(std::string_view text, const std::vector<ByteKind>& kinds)
{
    ASSERT_EQ(kinds.size(), text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("bytes " + Hex(text) + "index " + std::to_string(i));
        const bool trail = kinds[i] == ByteKind::Trail;
        const std::size_t start = trail ? i - 1 : i;
        const std::size_t length = kinds[start] == ByteKind::Lead ? 2 : 1;
        EXPECT_EQ(CodePage::ByteKindAt(text, i), kinds[i]);
        EXPECT_EQ(CodePage::CharStart(text, i), start);
        EXPECT_EQ(CodePage::CharLength(text, i), length);
        EXPECT_EQ(CodePage::NextCharBoundary(text, i), start + length);
        if (i > 0) {
            const std::size_t prev = kinds[i - 1] == ByteKind::Trail ? i - 2 : i - 1;
            EXPECT_EQ(CodePage::PrevCharBoundary(text, i), prev);
        }
    }
    for (std::size_t end : {n, n + 1, n + 100}) {
        SCOPED_TRACE("bytes " + Hex(text) + "at or past the end " + std::to_string(end));
        EXPECT_EQ(CodePage::CharStart(text, end), n);
        EXPECT_EQ(CodePage::CharLength(text, end), 0u);
        EXPECT_EQ(CodePage::NextCharBoundary(text, end), n);
        EXPECT_EQ(CodePage::ByteKindAt(text, end), ByteKind::Single);
        const std::size_t last = n == 0 ? 0 : kinds[n - 1] == ByteKind::Trail ? n - 2 : n - 1;
        EXPECT_EQ(CodePage::PrevCharBoundary(text, end), last);
    }
    EXPECT_EQ(CodePage::PrevCharBoundary(text, 0), 0u);
}

struct BoundaryCase {
    std::string bytes;
    std::string kinds;  // S single, L lead, T trail, one letter per byte
};

TEST(CodePageBoundaries, Fixtures)
{
    const std::vector<BoundaryCase> cases = {
        {"", ""},
        {"abc", "SSS"},
        {"\xD6\xD0\xCE\xC4", "LTLT"},               // two Chinese characters
        {"a\x81\x41z", "SLTS"},                     // trail byte that is the letter A
        {"\x81\x40\x40", "LTS"},                    // a 0x40 after a pair is a byte of its own
        {"\x81\r\n\x81", "SSSS"},                   // lone lead before CR LF, lead at the end
        {"\x81\n\x41", "SSS"},                      // a pair never spans a line break
        {"\x81\x7F", "SS"},                         // 0x7F is no trail byte
        {"\x81\xFF", "SS"},                         // nor is 0xFF
        {"\xFE\xFE", "LT"},
        {"\xFF\x81\x40", "SLT"},                    // 0xFF is no lead byte
        {"\x80\x81\x80", "SLT"},                    // 0x80 trails but never leads
        {"\xB0\xB0\xB0", "LTS"},                    // odd run of high bytes
        {"\xB0\xB0\xB0\xB0\xB0", "LTLTS"},
        {"\xB0\xB0\xB0" "A", "LTLT"},               // odd run ended by an ASCII trail byte
        {"\xB0\xB0\xB0\x7F", "LTSS"},
        {"x\x41\xB0\xB0\xB0\xB0", "SSLTLT"},
        {"\x81\x81\x81\n\x81\x81", "LTSSLT"},       // the scan restarts on each line
        {"\x81\x81\x81\r\x81\x81\x81", "LTSSLTS"},
    };
    for (const auto& c : cases) {
        ExpectBoundaries(c.bytes, KindsFromLetters(c.kinds));
    }
}

TEST(CodePageBoundaries, LineStartBefore)
{
    const std::string text = "ab\r\ncd\nef\rg";
    const std::vector<std::size_t> expected = {0, 0, 0, 3, 4, 4, 4, 7, 7, 7, 10, 10};
    for (std::size_t i = 0; i <= text.size(); ++i) {
        EXPECT_EQ(CodePage::LineStartBefore(text, i), expected[i]) << "index " << i;
    }
    EXPECT_EQ(CodePage::LineStartBefore(text, text.size() + 5), 10u);
    EXPECT_EQ(CodePage::LineStartBefore("", 0), 0u);
}

// The backward scan over a run of high bytes must agree with a forward scan, on texts
// made mostly of the bytes where the two could part: leads, trails that are ASCII,
// 0x7F, 0x80, 0xFF and line breaks.
TEST(CodePageBoundaries, MatchForwardScanOnRandomText)
{
    const std::string tricky = "\x81\xB0\xFE\xFE\xA1\x40\x41\x7E\x7F\x80\xFF\r\na";
    std::mt19937 rng(936);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t size = rng() % 40;
        const bool anyByte = round % 4 == 0;
        std::string text;
        for (std::size_t i = 0; i < size; ++i) {
            text += anyByte ? static_cast<char>(rng() & 0xFF) : tricky[rng() % tricky.size()];
        }
        ExpectBoundaries(text, NaiveKinds(text));
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(CodePageCase, FoldsOnlySingleByteLetters)
{
    struct Case {
        std::string input, upper, lower;
    };
    const std::vector<Case> cases = {
        {"", "", ""},
        {"Hello, World 09", "HELLO, WORLD 09", "hello, world 09"},
        {"ab\xD6\xD0yz", "AB\xD6\xD0YZ", "ab\xD6\xD0yz"},
        {"\x81\x61\x81\x41", "\x81\x61\x81\x41", "\x81\x61\x81\x41"},  // trail bytes 'a' and 'A'
        {"\x81\ra", "\x81\rA", "\x81\ra"},                              // lone lead, then a letter
        {"\xB0\xB0\xB0" "a", "\xB0\xB0\xB0" "a", "\xB0\xB0\xB0" "a"},   // the 'a' is a trail byte
        {"\xB0\xB0" "a", "\xB0\xB0" "A", "\xB0\xB0" "a"},               // here it is not
        {"\xFF" "aZ\x7F" "b", "\xFF" "AZ\x7F" "B", "\xFF" "az\x7F" "b"},
        {"@[`{", "@[`{", "@[`{"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodePage::ToUpperAscii(c.input), c.upper) << Hex(c.input);
        EXPECT_EQ(CodePage::ToLowerAscii(c.input), c.lower) << Hex(c.input);
    }
}

// Bytes -> Unicode -> bytes gives the input back, and nothing the decoder makes is
// reported as unconvertible on the way back.
void ExpectRoundTrip(const std::string& bytes)
{
    const QString unicode = CodePage::ToUnicode(bytes);
    qsizetype firstUnmapped = 42;
    const std::string back = CodePage::FromUnicode(unicode, &firstUnmapped);
    EXPECT_EQ(back, bytes) << Hex(bytes);
    EXPECT_EQ(firstUnmapped, -1) << Hex(bytes);
    for (QChar c : unicode) {
        EXPECT_FALSE(c.isSurrogate()) << Hex(bytes);
    }
}

TEST(CodePageConversion, RoundTripEverySingleByteAndPair)
{
    for (int b = 0; b < 256; ++b) {
        ExpectRoundTrip(std::string(1, static_cast<char>(b)));
    }
    for (int pair = 0; pair < 0x10000; ++pair) {
        const std::string bytes{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
        ExpectRoundTrip(bytes);
        ExpectRoundTrip(bytes + 'A');
        ExpectRoundTrip(bytes + '\x81');
        ExpectRoundTrip(bytes + "\xB0\xA1");
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(CodePageConversion, RoundTripRandomBytesAndForeignText)
{
    std::mt19937 rng(20);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(rng() % 64, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(rng() & 0xFF);
        }
        ExpectRoundTrip(bytes);
    }
    // UTF-8 is not GBK; a file in it must still be written back unchanged.
    ExpectRoundTrip(QStringLiteral("naïve 中文 ✓ 😀\r\n").toUtf8().toStdString());
}

TEST(CodePageConversion, DecodesKnownCharacters)
{
    EXPECT_EQ(CodePage::ToUnicode("\xD6\xD0\xCE\xC4"), QString::fromUtf16(u"中文"));
    EXPECT_EQ(CodePage::ToUnicode("\xA1\xA1"), QString(QChar(0x3000)));
    EXPECT_EQ(CodePage::ToUnicode("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(CodePage::ToUnicode("\x81\x41"), QString(QChar(0x4E04)));
    EXPECT_EQ(CodePage::FromUnicode(u"中文\u3000\u20AC"), "\xD6\xD0\xCE\xC4\xA1\xA1\x80");
    for (int b = 0; b < 0x80; ++b) {
        EXPECT_EQ(CodePage::ToUnicode(std::string(1, static_cast<char>(b))), QString(QChar(b))) << b;
    }
}

TEST(CodePageConversion, EscapesBytesThatAreNoCharacter)
{
    struct Case {
        std::string bytes;
        std::u16string unicode;
    };
    const std::vector<Case> cases = {
        {"\xFF", u"\uF7FF"},
        {"\x81\r\n", u"\uF781\r\n"},        // lone lead, the next byte read normally
        {"a\xB0", u"a\uF7B0"},             // lead at the end
        {"\xA1\x40", u"\uF7A1@"},          // undefined pair with an ASCII trail byte
        {"\xA2\xE3", u"\uF7A2\uF7E3"},     // undefined pair with a high trail byte
        {"\xA1\x40\xA1", u"\uF7A1@\uF7A1"},
        {"\xA2\xE3\xB0\xA1", u"\uF7A2\uF7E3啊"},  // the trail byte never pairs with the next one
        {"\xFF\xD6\xD0", u"\uF7FF中"},
    };
    for (const auto& c : cases) {
        const QString expected = QString::fromUtf16(c.unicode.data(), static_cast<qsizetype>(c.unicode.size()));
        EXPECT_EQ(CodePage::ToUnicode(c.bytes), expected) << Hex(c.bytes);
        EXPECT_EQ(CodePage::FromUnicode(expected), c.bytes) << Hex(c.bytes);
    }
    EXPECT_EQ(CodePage::ToUnicode(std::string("a\0b", 3)), QString::fromUtf16(u"a\0b", 3));
}

// Every pair the decoder knows gives the character the C library gives, and the table
// holds (nearly) all of GBK.
TEST(CodePageConversion, PairsAgreeWithTheCLibrary)
{
    iconv_t cd = iconv_open("UCS-4LE", "GBK");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int defined = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) {
                continue;
            }
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const QString ours = CodePage::ToUnicode(std::string_view(in, 2));
            if (ours.size() != 1) {
                continue;
            }
            ++defined;
            char* inPtr = in;
            std::size_t inLeft = 2;
            unsigned char out[8] = {};
            char* outPtr = reinterpret_cast<char*>(out);
            std::size_t outLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1));
            ASSERT_EQ(sizeof out - outLeft, 4u);
            const unsigned theirs = out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24);
            EXPECT_EQ(ours.at(0).unicode(), theirs) << Hex(std::string_view(in, 2));
        }
    }
    iconv_close(cd);
    EXPECT_GT(defined, 21000);
}

TEST(CodePageConversion, ReportsFirstUnmappedCharacter)
{
    struct Case {
        std::u16string text;
        std::string bytes;
        qsizetype firstUnmapped;
    };
    const std::vector<Case> cases = {
        {u"", "", -1},
        {u"plain text\r\n", "plain text\r\n", -1},
        {u"中文 abc", "\xD6\xD0\xCE\xC4 abc", -1},
        {u"\uF781\uF7FF", "\x81\xFF", -1},       // escapes are bytes, not failures
        {u"ab✓c", "ab?c", 2},
        {u"ab😀c", "ab?c", 2},                     // surrogate pair: one character, one '?'
        {u"中✓x😀", "\xD6\xD0?x?", 1},             // the first of several
        {std::u16string(u"a") + char16_t(0xD800) + u"b", "a?b", 1},   // lone high surrogate
        {std::u16string(u"ab") + char16_t(0xDC00), "ab?", 2},         // lone low surrogate
        {std::u16string(u"x") + char16_t(0xD800), "x?", 1},           // high surrogate at the end
    };
    for (const auto& c : cases) {
        const QStringView text(c.text.data(), static_cast<qsizetype>(c.text.size()));
        qsizetype first = 99;
        EXPECT_EQ(CodePage::FromUnicode(text, &first), c.bytes) << Hex(c.bytes);
        EXPECT_EQ(first, c.firstUnmapped) << Hex(c.bytes);
        EXPECT_EQ(CodePage::FromUnicode(text), c.bytes);
    }
}

}  // namespace
