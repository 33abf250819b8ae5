#pragma once
// Mouse cursors: the one a control's window shows, and the one the whole application shows
// over every window while set (the screen cursor, as a drag shows it wherever the pointer
// goes).

#include "platform/widgets/Cursor.h"

// crDefault gives every window its own cursor back; any other value shows over all of
// them. Setting it again replaces it: there is one slot, not a stack. Without a GUI
// application only the value is kept.
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();
