#pragma once
// Virtual-key codes and the key data of the key messages.
//
// WM_KEYDOWN and WM_KEYUP carry the virtual-key code in WParam (16 bits) and the key data in
// LParam; WM_CHAR carries one code-page byte in WParam and the key data of the key that
// typed it. The key data holds the repeat count in its low 16 bits and the flags below;
// Shift and Ctrl travel in it too, so a message tells its whole modifier state by itself.

#include "platform/widgets/ShiftState.h"

#include <cstdint>

constexpr unsigned short VK_BACK = 0x08;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_CLEAR = 0x0C;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_SHIFT = 0x10;
constexpr unsigned short VK_CONTROL = 0x11;
constexpr unsigned short VK_MENU = 0x12;
constexpr unsigned short VK_PAUSE = 0x13;
constexpr unsigned short VK_CAPITAL = 0x14;
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_SPACE = 0x20;
constexpr unsigned short VK_PRIOR = 0x21;
constexpr unsigned short VK_NEXT = 0x22;
constexpr unsigned short VK_END = 0x23;
constexpr unsigned short VK_HOME = 0x24;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_PRINT = 0x2A;
constexpr unsigned short VK_SNAPSHOT = 0x2C;
constexpr unsigned short VK_INSERT = 0x2D;
constexpr unsigned short VK_DELETE = 0x2E;
constexpr unsigned short VK_HELP = 0x2F;
// '0'..'9' and 'A'..'Z' are their own codes.
constexpr unsigned short VK_LWIN = 0x5B;
constexpr unsigned short VK_APPS = 0x5D;
constexpr unsigned short VK_NUMPAD0 = 0x60;  // .. VK_NUMPAD9 = 0x69
constexpr unsigned short VK_MULTIPLY = 0x6A;
constexpr unsigned short VK_ADD = 0x6B;
constexpr unsigned short VK_SEPARATOR = 0x6C;
constexpr unsigned short VK_SUBTRACT = 0x6D;
constexpr unsigned short VK_DECIMAL = 0x6E;
constexpr unsigned short VK_DIVIDE = 0x6F;
constexpr unsigned short VK_F1 = 0x70;  // .. VK_F24 = 0x87
constexpr unsigned short VK_NUMLOCK = 0x90;
constexpr unsigned short VK_SCROLL = 0x91;
// The punctuation keys of a US layout.
constexpr unsigned short VK_OEM_1 = 0xBA;       // ; :
constexpr unsigned short VK_OEM_PLUS = 0xBB;    // = +
constexpr unsigned short VK_OEM_COMMA = 0xBC;   // , <
constexpr unsigned short VK_OEM_MINUS = 0xBD;   // - _
constexpr unsigned short VK_OEM_PERIOD = 0xBE;  // . >
constexpr unsigned short VK_OEM_2 = 0xBF;       // / ?
constexpr unsigned short VK_OEM_3 = 0xC0;       // ` ~
constexpr unsigned short VK_OEM_4 = 0xDB;       // [ {
constexpr unsigned short VK_OEM_5 = 0xDC;       // \ |
constexpr unsigned short VK_OEM_6 = 0xDD;       // ] }
constexpr unsigned short VK_OEM_7 = 0xDE;       // ' "

// Key data flags.
constexpr std::uint32_t KF_SHIFTDOWN = 1u << 25;
constexpr std::uint32_t KF_CTRLDOWN = 1u << 26;
constexpr std::uint32_t KF_ALTDOWN = 1u << 29;
// The key was already down: an auto-repeat.
constexpr std::uint32_t KF_REPEAT = 1u << 30;
// The key is being released (WM_KEYUP).
constexpr std::uint32_t KF_UP = 1u << 31;

// Key data with a repeat count of 1.
constexpr std::intptr_t MakeKeyData(TShiftState shift, bool repeat = false, bool up = false)
{
    std::uint32_t data = 1;
    if (shift.Contains(TShiftFlag::ssShift))
        data |= KF_SHIFTDOWN;
    if (shift.Contains(TShiftFlag::ssCtrl))
        data |= KF_CTRLDOWN;
    if (shift.Contains(TShiftFlag::ssAlt))
        data |= KF_ALTDOWN;
    if (repeat)
        data |= KF_REPEAT;
    if (up)
        data |= KF_UP;
    return static_cast<std::intptr_t>(data);
}

// Shift, Ctrl and Alt of a message's key data.
constexpr TShiftState KeyDataToShiftState(std::intptr_t keyData)
{
    const auto data = static_cast<std::uint32_t>(keyData);
    TShiftState shift;
    if (data & KF_SHIFTDOWN)
        shift += TShiftFlag::ssShift;
    if (data & KF_CTRLDOWN)
        shift += TShiftFlag::ssCtrl;
    if (data & KF_ALTDOWN)
        shift += TShiftFlag::ssAlt;
    return shift;
}

// The virtual-key code of a key message.
constexpr unsigned short CharCode(std::uintptr_t wParam)
{
    return static_cast<unsigned short>(wParam & 0xFFFF);
}
