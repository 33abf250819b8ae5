#pragma once
// The GBK tables made at build time by make_gbk_table. Only characters that survive
// decode-then-encode are in them; 0 means "no character".

#include <cstdint>

namespace CodePage::Gbk {

constexpr unsigned FirstLead = 0x81;
constexpr unsigned FirstTrail = 0x40;
constexpr unsigned TrailCount = 0xFE - 0x40 + 1;

// Bytes 0x80..0xFF on their own (only bytes that can never lead a pair).
extern const char16_t GbkSingle[128];
// Lead 0x81..0xFE by trail 0x40..0xFE (the 0x7F column is always 0).
extern const char16_t GbkDecode[126 * 191];
// Every BMP code point to its bytes: a value below 0x100 is one byte, above is lead << 8 | trail.
extern const std::uint16_t GbkEncode[65536];

inline char16_t DecodePair(unsigned char lead, unsigned char trail)
{
    return GbkDecode[(lead - FirstLead) * TrailCount + (trail - FirstTrail)];
}

}  // namespace CodePage::Gbk
