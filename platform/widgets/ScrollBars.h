#pragma once
// Scroll-bar state and codes with the semantics the controls rely on. A bar keeps its state
// whether or not it is shown; the position of a thumb travels as a full 32-bit number.

#include <cstdint>

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

// Scroll codes of WM_HSCROLL and WM_VSCROLL (the vertical names; left/right are the same).
constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

// SetScrollInfo masks.
constexpr unsigned SIF_RANGE = 0x01;
constexpr unsigned SIF_PAGE = 0x02;
constexpr unsigned SIF_POS = 0x04;
constexpr unsigned SIF_DISABLENOSCROLL = 0x08;
constexpr unsigned SIF_TRACKPOS = 0x10;
constexpr unsigned SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct TScrollInfo {
    unsigned Mask = 0;
    int Min = 0;
    int Max = 0;
    int Page = 0;
    int Pos = 0;
    int TrackPos = 0;
};

// The WParam of a scroll message: the code in the low 16 bits, the position above them.
inline std::uintptr_t MakeScrollWParam(int code, int pos)
{
    return static_cast<std::uintptr_t>(static_cast<std::uint16_t>(code)) |
           (static_cast<std::uintptr_t>(static_cast<std::uint32_t>(pos)) << 16);
}
inline int ScrollCode(std::uintptr_t wParam)
{
    return static_cast<int>(wParam & 0xFFFF);
}
inline int ScrollPosition(std::uintptr_t wParam)
{
    return static_cast<int>(static_cast<std::uint32_t>(wParam >> 16));
}
