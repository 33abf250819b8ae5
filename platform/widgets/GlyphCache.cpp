/*
 * Looks up the glyph set for a font's name, height and style bits and a pair of colours, creating
 * it on first use. SetFor tries the last key first, then the map. All sets share one glyph
 * counter, so the limit applies across the whole cache.
 */
#include "platform/widgets/GlyphCache.h"

std::size_t GlyphCache::KeyHash::operator()(const Key& key) const
{
    std::size_t h = std::hash<std::string>()(std::get<0>(key));
    // Each field is folded into h in turn, so fields with swapped values hash differently.
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(std::get<1>(key)));
    mix(std::get<2>(key));
    mix(std::get<3>(key));
    mix(std::get<4>(key));
    return h;
}

GlyphSet& GlyphCache::SetFor(const TFont& font, std::uint32_t textRgb, std::uint32_t backgroundRgb)
{
    // The cache is emptied before the lookup, so the set returned here survives, but references
    // from earlier calls do not.
    if (m_total > MaxGlyphs)
        Clear();
    // The integer fields are compared before the name, which is the costliest check.
    if (m_last && std::get<1>(m_lastKey) == font.Height() && std::get<2>(m_lastKey) == font.Style().Bits() &&
        std::get<3>(m_lastKey) == textRgb && std::get<4>(m_lastKey) == backgroundRgb &&
        std::get<0>(m_lastKey) == font.Name())
        return *m_last;
    Key key(font.Name(), font.Height(), font.Style().Bits(), textRgb, backgroundRgb);
    auto it = m_sets.find(key);
    if (it == m_sets.end())
        it = m_sets.emplace(key, std::make_unique<GlyphSet>(m_total)).first;
    m_last = it->second.get();
    m_lastKey = std::move(key);
    return *m_last;
}

void GlyphCache::Clear()
{
    m_sets.clear();
    m_last = nullptr;
    m_total = 0;
}

GlyphCache& GlyphCache::Shared()
{
    static GlyphCache cache;
    return cache;
}
