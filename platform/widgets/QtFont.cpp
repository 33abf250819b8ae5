/*
 * Turns our font and colour values into Qt's. Fonts are built once per name, height and style and
 * then served from a cache.
 */
#include "platform/widgets/QtFont.h"

#include "platform/widgets/FontSubstitution.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace {

using FontKey = std::tuple<std::string, int, std::uint8_t>;

QFont MakeQFont(const TFont& font)
{
    QFont result(SubstituteFontFamily(QString::fromStdString(font.Name())));
    // Qt takes a positive pixel size, so the sign of Height is dropped and 0 is raised to 1: -12
    // gives 12, and 0 gives 1.
    result.setPixelSize(std::max(1, std::abs(font.Height())));
    const TFontStyles style = font.Style();
    result.setBold(style.Contains(TFontStyle::fsBold));
    result.setItalic(style.Contains(TFontStyle::fsItalic));
    result.setUnderline(style.Contains(TFontStyle::fsUnderline));
    result.setStrikeOut(style.Contains(TFontStyle::fsStrikeOut));
    return result;
}

}  // namespace

QFont ToQFont(const TFont& font)
{
    // GUI thread only, as all drawing; the colour is not part of a QFont.
    static std::map<FontKey, QFont> cache;
    // The colour is left out of the key, so fonts that differ only in colour share one cached
    // QFont.
    FontKey key{font.Name(), font.Height(), font.Style().Bits()};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(std::move(key), MakeQFont(font)).first;
    return it->second;
}

QColor ToQColor(TColor color)
{
    return QColor::fromRgb(static_cast<QRgb>(ColorToRgb(color)));
}
