#pragma once
// Rendered glyphs of the cell grid, so that painting copies pixels instead of shaping text.
// A glyph is kept as the image of its cells (one, or two for a double-byte character) with
// the glyph drawn on the cells' background exactly as QtCanvas draws it in place; copying
// that image into the cells gives the same pixels. Glyphs are kept per font settings, text
// colour and background colour; the whole cache is dropped when it holds too many.

#include "platform/widgets/Font.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

struct CachedGlyph {
    QImage Image;
    // Every pixel is the background: the cells need nothing beyond their fill.
    bool Blank = false;
};

// The glyphs of one font in one pair of colours.
class GlyphSet {
public:
    // Total counts the glyphs made, across all sets of a cache.
    explicit GlyphSet(std::size_t& total) : m_total(total) {}

    // The glyph of a byte below 0x80, a lone byte, or a lead and trail byte pair (Code is
    // Lead * 256 + Trail), made by Render() when it is not kept yet.
    template <class Render>
    const CachedGlyph& Single(unsigned char byte, const Render& render)
    {
        std::unique_ptr<CachedGlyph>& slot = m_single[byte];
        if (!slot) {
            slot = std::make_unique<CachedGlyph>(render());
            ++m_total;
        }
        return *slot;
    }
    template <class Render>
    const CachedGlyph& Pair(std::uint16_t code, const Render& render)
    {
        auto it = m_pairs.find(code);
        if (it == m_pairs.end()) {
            it = m_pairs.emplace(code, render()).first;
            ++m_total;
        }
        return it->second;
    }

private:
    std::size_t& m_total;
    std::array<std::unique_ptr<CachedGlyph>, 256> m_single;
    std::unordered_map<std::uint16_t, CachedGlyph> m_pairs;
};

class GlyphCache {
public:
    // At most this many glyphs are kept at once (about 4 MB at 14-pixel cells).
    static constexpr std::size_t MaxGlyphs = 8192;

    // The set of these settings and colours (RGB values). Valid until the next call; the
    // cache is emptied first when it holds more than MaxGlyphs.
    GlyphSet& SetFor(const TFont& font, std::uint32_t textRgb, std::uint32_t backgroundRgb);
    std::size_t Count() const { return m_total; }
    void Clear();

    // The cache every QtCanvas draws through.
    static GlyphCache& Shared();

private:
    using Key = std::tuple<std::string, int, std::uint8_t, std::uint32_t, std::uint32_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, std::unique_ptr<GlyphSet>, KeyHash> m_sets;
    // The set asked for last: runs of one style follow each other.
    GlyphSet* m_last = nullptr;
    Key m_lastKey;
    std::size_t m_total = 0;
};
