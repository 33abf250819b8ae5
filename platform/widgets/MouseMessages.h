#pragma once
// How the mouse messages carry their data.
//
// The button and move messages carry the key state (MK_ flags) in WParam and the client
// point in LParam, X in the low 16 bits and Y in the next 16, both signed. CM_MOUSEWHEEL
// carries the key state in the low 16 bits of WParam and the wheel delta (signed, 120 a
// notch) in the next 16, and the screen point in LParam.

#include "platform/widgets/Rect.h"
#include "platform/widgets/ShiftState.h"

#include <cstdint>

constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;
// Alt held; the key state has no bit of its own for it elsewhere.
constexpr unsigned MK_ALT = 0x1000;

constexpr int WHEEL_DELTA = 120;

constexpr unsigned ShiftStateToKeys(TShiftState shift)
{
    unsigned keys = 0;
    if (shift.Contains(TShiftFlag::ssLeft))
        keys |= MK_LBUTTON;
    if (shift.Contains(TShiftFlag::ssRight))
        keys |= MK_RBUTTON;
    if (shift.Contains(TShiftFlag::ssMiddle))
        keys |= MK_MBUTTON;
    if (shift.Contains(TShiftFlag::ssShift))
        keys |= MK_SHIFT;
    if (shift.Contains(TShiftFlag::ssCtrl))
        keys |= MK_CONTROL;
    if (shift.Contains(TShiftFlag::ssAlt))
        keys |= MK_ALT;
    return keys;
}

constexpr TShiftState KeysToShiftState(unsigned keys)
{
    TShiftState shift;
    if (keys & MK_LBUTTON)
        shift += TShiftFlag::ssLeft;
    if (keys & MK_RBUTTON)
        shift += TShiftFlag::ssRight;
    if (keys & MK_MBUTTON)
        shift += TShiftFlag::ssMiddle;
    if (keys & MK_SHIFT)
        shift += TShiftFlag::ssShift;
    if (keys & MK_CONTROL)
        shift += TShiftFlag::ssCtrl;
    if (keys & MK_ALT)
        shift += TShiftFlag::ssAlt;
    return shift;
}

constexpr std::intptr_t MakePointLParam(int x, int y)
{
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(x))) |
                                      (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16));
}

constexpr TPoint PointFromLParam(std::intptr_t lParam)
{
    const auto bits = static_cast<std::uint32_t>(lParam);
    return TPoint{static_cast<std::int16_t>(bits & 0xFFFF), static_cast<std::int16_t>(bits >> 16)};
}

constexpr std::uintptr_t MakeWheelWParam(TShiftState shift, int delta)
{
    return static_cast<std::uintptr_t>((ShiftStateToKeys(shift) & 0xFFFF) |
                                       (static_cast<std::uint32_t>(static_cast<std::uint16_t>(delta)) << 16));
}

constexpr int WheelDelta(std::uintptr_t wParam)
{
    return static_cast<std::int16_t>((static_cast<std::uint32_t>(wParam) >> 16) & 0xFFFF);
}

constexpr TShiftState WheelShiftState(std::uintptr_t wParam)
{
    return KeysToShiftState(static_cast<unsigned>(wParam & 0xFFFF));
}
