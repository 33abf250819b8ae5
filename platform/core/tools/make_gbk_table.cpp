// Builds the GBK tables from the C library's converter and writes them as C++ arrays.
//
//   make_gbk_table <output.inc>
//
// Only byte sequences that come back unchanged through decode-then-encode are kept;
// everything else is left undefined, so the editor maps it to escape code points and
// still writes the same bytes back. The program fails (non-zero exit) when the
// converter is missing, looks wrong, or decodes into the escape range.

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr unsigned FirstLead = 0x81;
constexpr unsigned LastLead = 0xFE;
constexpr unsigned FirstTrail = 0x40;
constexpr unsigned LastTrail = 0xFE;
constexpr unsigned LeadCount = LastLead - FirstLead + 1;
constexpr unsigned TrailCount = LastTrail - FirstTrail + 1;

// Must agree with CodePage::EscapeBase: decoded characters may never land here.
constexpr char32_t EscapeFirst = 0xF700 + 0x80;
constexpr char32_t EscapeLast = 0xF700 + 0xFF;

class Converter
{
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (Ok()) {
            iconv_close(m_cd);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nothing when any part of it fails.
    std::optional<std::string> Convert(const std::string& input)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string in = input;
        std::array<char, 64> out{};
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        // Flush any pending shift state; a stateless converter writes nothing here.
        if (iconv(m_cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        if (inLeft != 0) {
            return std::nullopt;
        }
        return std::string(out.data(), outPtr);
    }

private:
    iconv_t m_cd;
};

std::string Utf32(char32_t c)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) {
        s[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    }
    return s;
}

// The single code point the bytes decode to, or nothing.
std::optional<char32_t> Decode(Converter& decoder, const std::string& bytes)
{
    auto out = decoder.Convert(bytes);
    if (!out || out->size() != 4) {
        return std::nullopt;
    }
    char32_t c = 0;
    for (int i = 0; i < 4; ++i) {
        c |= static_cast<char32_t>(static_cast<unsigned char>((*out)[i])) << (8 * i);
    }
    return c;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "make_gbk_table: %s\n", message.c_str());
    return 1;
}

std::string Hex(unsigned v, int width)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%0*X", width, v);
    return buf;
}

void WriteArray(std::ofstream& out, const char* declaration, const std::vector<std::uint16_t>& values)
{
    out << declaration << " = {\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i % 12 == 0 ? "    " : " ") << Hex(values[i], 4) << ',';
        if (i % 12 == 11 || i + 1 == values.size()) {
            out << '\n';
        }
    }
    out << "};\n\n";
}

struct Tables {
    std::vector<std::uint16_t> single = std::vector<std::uint16_t>(128, 0);  // bytes 0x80..0xFF
    std::vector<std::uint16_t> decode = std::vector<std::uint16_t>(LeadCount * TrailCount, 0);
    std::vector<std::uint16_t> encode = std::vector<std::uint16_t>(0x10000, 0);
    unsigned pairs = 0;
};

// Keeps Bytes -> its character when the character encodes back to exactly Bytes.
// Returns false (with a message) on a decoded code point in the escape range.
bool Consider(Converter& decoder, Converter& encoder, const std::string& bytes, std::uint16_t& slot,
              Tables& tables, std::string& error)
{
    auto c = Decode(decoder, bytes);
    if (!c) {
        return true;
    }
    if (*c >= EscapeFirst && *c <= EscapeLast) {
        error = "bytes " + Hex(static_cast<unsigned char>(bytes[0]), 2) +
                (bytes.size() > 1 ? Hex(static_cast<unsigned char>(bytes[1]), 2).substr(2) : "") +
                " decode to " + Hex(*c, 4) + ", inside the escape range";
        return false;
    }
    // ASCII stays ASCII, surrogates cannot stand alone, and the tables hold the BMP only.
    if (*c < 0x80 || *c > 0xFFFF || (*c >= 0xD800 && *c <= 0xDFFF)) {
        return true;
    }
    auto back = encoder.Convert(Utf32(*c));
    if (!back || *back != bytes) {
        return true;
    }
    unsigned value = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2) {
        value = (value << 8) | static_cast<unsigned char>(bytes[1]);
        ++tables.pairs;
    }
    slot = static_cast<std::uint16_t>(*c);
    tables.encode[*c] = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        return Fail("usage: make_gbk_table <output file>");
    }
    Converter decoder("UCS-4LE", "GBK");
    Converter encoder("GBK", "UCS-4LE");
    if (!decoder.Ok() || !encoder.Ok()) {
        return Fail("the C library has no GBK converter (iconv_open failed)");
    }

    Tables tables;
    std::string error;
    // Only bytes that never lead a pair can be characters on their own.
    for (unsigned b : {0x80u, 0xFFu}) {
        if (!Consider(decoder, encoder, std::string(1, static_cast<char>(b)), tables.single[b - 0x80], tables,
                      error)) {
            return Fail(error);
        }
    }
    for (unsigned lead = FirstLead; lead <= LastLead; ++lead) {
        for (unsigned trail = FirstTrail; trail <= LastTrail; ++trail) {
            if (trail == 0x7F) {
                continue;
            }
            std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            auto& slot = tables.decode[(lead - FirstLead) * TrailCount + (trail - FirstTrail)];
            if (!Consider(decoder, encoder, bytes, slot, tables, error)) {
                return Fail(error);
            }
        }
    }

    // A converter that is not really GBK would give us a table that corrupts documents.
    auto at = [&](unsigned lead, unsigned trail) {
        return tables.decode[(lead - FirstLead) * TrailCount + (trail - FirstTrail)];
    };
    if (tables.pairs < 20000 || at(0xD6, 0xD0) != 0x4E2D || at(0xCE, 0xC4) != 0x6587 || at(0xA1, 0xA1) != 0x3000) {
        return Fail("the GBK converter gives unexpected results (" + std::to_string(tables.pairs) +
                    " pairs); refusing to build a table from it");
    }

    // Written beside the target and renamed, so a failed run never leaves a half table.
    const std::string target = argv[1];
    const std::string temp = target + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return Fail("cannot write " + temp);
        }
        out << "// Made by make_gbk_table from the C library's GBK converter. Do not edit.\n"
            << "// " << tables.pairs << " two-byte characters survive the round trip.\n\n";
        WriteArray(out, "const char16_t GbkSingle[128]", tables.single);
        WriteArray(out, "const char16_t GbkDecode[126 * 191]", tables.decode);
        WriteArray(out, "const std::uint16_t GbkEncode[65536]", tables.encode);
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return Fail("writing " + temp + " failed");
        }
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return Fail("cannot rename " + temp + " to " + target);
    }
    return 0;
}
