/*
 * Converts the forms' 0x00BBGGRR colours to 0x00RRGGBB. System colours go through a fixed table
 * keyed by their low byte, and indices it does not list give black.
 */
#include "platform/widgets/Color.h"

namespace {

// A fixed look, the same on every desktop, so that pictures of the controls compare.
std::uint32_t SystemColorRgb(int index)
{
    switch (index) {
    case clWindow & 0xFF:
    case clHighlightText & 0xFF:
    case clBtnHighlight & 0xFF:
        return 0xFFFFFF;
    case clHighlight & 0xFF:
        return 0x0078D7;
    case clBtnFace & 0xFF:
        return 0xF0F0F0;
    case clBtnShadow & 0xFF:
        return 0xA0A0A0;
    case clScrollBar & 0xFF:
        return 0xC8C8C8;
    default:
        return 0x000000;
    }
}

}  // namespace

std::uint32_t ColorToRgb(TColor color)
{
    const auto value = static_cast<std::uint32_t>(color);
    // Only a high byte of exactly 0xFF marks a system colour; any other high byte falls through
    // and the masks below drop it.
    if ((value & 0xFF000000u) == static_cast<std::uint32_t>(clSystemColor))
        return SystemColorRgb(static_cast<int>(value & 0xFFu));
    const std::uint32_t r = value & 0xFF;
    const std::uint32_t g = (value >> 8) & 0xFF;
    const std::uint32_t b = (value >> 16) & 0xFF;
    // For example, clMaroon 0x000080 has r 0x80, which gives 0x800000.
    return (r << 16) | (g << 8) | b;
}
