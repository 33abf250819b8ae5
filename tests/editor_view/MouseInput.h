#pragma once
// Mouse and key messages sent straight to a shown memo whose cells are 8 by 16 pixels with
// LeftMargin 2 (ShownMemo), and counters of its change events.

#include "editor/MemoComponentUnit.h"
#include "platform/widgets/CursorPos.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/MouseMessages.h"

// The client pixel on the left edge of view column Col of view line Line, halfway down:
// the boundary before that column.
inline TPoint Boundary(int col, int line = 1)
{
    return TPoint{2 + (col - 1) * 8, (line - 1) * 16 + 8};
}

constexpr TShiftState LeftHeld = TShiftFlag::ssLeft;
constexpr TShiftState LeftHeldCtrl = TShiftFlag::ssLeft + TShiftFlag::ssCtrl;
constexpr TShiftState Ctrl = TShiftFlag::ssCtrl;

inline unsigned DownMessage(TMouseButton button)
{
    switch (button) {
    case TMouseButton::mbRight:
        return WM_RBUTTONDOWN;
    case TMouseButton::mbMiddle:
        return WM_MBUTTONDOWN;
    case TMouseButton::mbLeft:
        break;
    }
    return WM_LBUTTONDOWN;
}

inline unsigned UpMessage(TMouseButton button)
{
    switch (button) {
    case TMouseButton::mbRight:
        return WM_RBUTTONUP;
    case TMouseButton::mbMiddle:
        return WM_MBUTTONUP;
    case TMouseButton::mbLeft:
        break;
    }
    return WM_LBUTTONUP;
}

inline TShiftState ButtonFlag(TMouseButton button)
{
    switch (button) {
    case TMouseButton::mbRight:
        return TShiftFlag::ssRight;
    case TMouseButton::mbMiddle:
        return TShiftFlag::ssMiddle;
    case TMouseButton::mbLeft:
        break;
    }
    return TShiftFlag::ssLeft;
}

inline void Press(TMemoComponent& memo, TPoint at, TShiftState keys = {},
                  TMouseButton button = TMouseButton::mbLeft)
{
    memo.Perform(DownMessage(button), ShiftStateToKeys(keys + ButtonFlag(button)), MakePointLParam(at.X, at.Y));
}

// A move with the buttons and keys of Held.
inline void MoveTo(TMemoComponent& memo, TPoint at, TShiftState held = LeftHeld)
{
    memo.Perform(WM_MOUSEMOVE, ShiftStateToKeys(held), MakePointLParam(at.X, at.Y));
}

inline void Release(TMemoComponent& memo, TPoint at, TShiftState keys = {},
                    TMouseButton button = TMouseButton::mbLeft)
{
    memo.Perform(UpMessage(button), ShiftStateToKeys(keys), MakePointLParam(at.X, at.Y));
}

inline void Click(TMemoComponent& memo, TPoint at, TShiftState keys = {},
                  TMouseButton button = TMouseButton::mbLeft)
{
    Press(memo, at, keys, button);
    Release(memo, at, keys, button);
}

// The second click of a double click, as the platform delivers it.
inline void SecondClick(TMemoComponent& memo, TPoint at)
{
    memo.Perform(WM_LBUTTONDBLCLK, ShiftStateToKeys(LeftHeld), MakePointLParam(at.X, at.Y));
    Release(memo, at);
}

inline void KeyDown(TMemoComponent& memo, unsigned short key, TShiftState shift)
{
    memo.Perform(WM_KEYDOWN, key, MakeKeyData(shift));
}

inline void KeyUp(TMemoComponent& memo, unsigned short key, TShiftState shift)
{
    memo.Perform(WM_KEYUP, key, MakeKeyData(shift, false, true));
}

// The pointer's screen position stands over client point At of Memo.
inline void PointerAt(const TMemoComponent& memo, TPoint at)
{
    const TPoint screen = memo.ClientToScreen(at);
    SetCursorPosSource([screen] { return screen; });
}

struct EventCounts {
    int Changes = 0;
    int SelectionChanges = 0;

    void Attach(TMemoComponent& memo)
    {
        memo.OnChange = [this](TObject*) { ++Changes; };
        memo.OnSelectionChange = [this](TObject*) { ++SelectionChanges; };
    }
    void Reset() { Changes = SelectionChanges = 0; }
};

inline int UndoDepth(const TMemoComponent& memo)
{
    int depth = 0;
    for (const TUndoOperation* rec = memo.UndoStack(); rec; rec = rec->Next)
        ++depth;
    return depth;
}
