#pragma once
// The caret: one for the whole application, owned by one control. It is made hidden; each
// HideCaret adds to a hide count and each ShowCaret takes one away, and it shows (blinking)
// only at 0. Its position may be set while hidden. The owner draws it over its client area
// after everything else, so drawing never damages it.

#include "platform/widgets/CaretOwner.h"

bool CreateCaret(TCaretOwner* owner, int width, int height);
// Destroys the caret whoever owns it; false when there is none.
bool DestroyCaret();
// Only the owner may show or hide it; false otherwise, and for a show at count 0.
bool ShowCaret(TCaretOwner* owner);
bool HideCaret(TCaretOwner* owner);
// Client pixels of the caret's top left corner.
bool SetCaretPos(int x, int y);

// What a test may look at.
struct TCaretState {
    TCaretOwner* Owner = nullptr;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int HideCount = 0;
    // Shown now: the count is 0 and the blink is in its visible phase.
    bool Visible = false;
};
TCaretState CaretState();
