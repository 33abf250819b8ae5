/*
 * Implements TFont's setters, copying and pixel-height conversion. Each setter stores its value
 * and calls Changed only when the value differs, so OnChange fires for real changes alone. Assign
 * takes all four settings at once and fires OnChange a single time. Height and SetHeight convert
 * between points and pixels at 96 to 72 with MulDiv's rounding.
 */
#include "platform/widgets/Font.h"

#include <cstdlib>

namespace {

constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;

// a * b / c rounded half away from zero, as the system's MulDiv.
int MulDiv(int a, int b, int c)
{
    // The product is widened to long long so that large sizes cannot overflow int before the
    // division.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    // Adding or subtracting half before the truncating division rounds away from zero: MulDiv(8,
    // 96, 72) is (768 + 36) / 72 = 11, where 768 / 72 is 10.67.
    const long long rounded = product >= 0 ? (product + half) / c : (product - half) / c;
    return static_cast<int>(rounded);
}

}  // namespace

TFont::TFont(const TFont& other)
    : TPersistent(other),
      m_name(other.m_name),
      m_size(other.m_size),
      m_style(other.m_style),
      m_color(other.m_color)
{
}

// Keeps this font's own handler, which hears of the change like after Assign.
TFont& TFont::operator=(const TFont& other)
{
    if (this != &other)
        Assign(&other);
    return *this;
}

void TFont::SetName(const std::string& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Changed();
}

void TFont::SetSize(int points)
{
    if (points == m_size)
        return;
    m_size = points;
    Changed();
}

int TFont::Height() const
{
    // Size 8 gives -11.
    return -MulDiv(m_size, PixelsPerInch, PointsPerInch);
}

void TFont::SetHeight(int pixels)
{
    // Either sign of height is taken: -11 gives (792 + 48) / 96 = 8, so the size comes back
    // unchanged.
    SetSize(MulDiv(std::abs(pixels), PointsPerInch, PixelsPerInch));
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void TFont::Assign(const TPersistent* source)
{
    // Sources that are not a TFont go to the base class's Assign.
    const auto* font = dynamic_cast<const TFont*>(source);
    if (!font) {
        TPersistent::Assign(source);
        return;
    }
    // Equal settings return without firing OnChange, and so does assigning a font to itself.
    if (font == this || SameSettings(*font))
        return;
    m_name = font->m_name;
    m_size = font->m_size;
    m_style = font->m_style;
    m_color = font->m_color;
    Changed();
}

bool TFont::SameSettings(const TFont& other) const
{
    return m_name == other.m_name && m_size == other.m_size && m_style == other.m_style &&
           m_color == other.m_color;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange(this);
}
