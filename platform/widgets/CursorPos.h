#pragma once
// Where the pointer is now, in screen pixels. Tests put their own source in place.

#include "platform/widgets/Rect.h"

#include <functional>

TPoint GetCursorPos();
// An empty source gives back the system's pointer.
void SetCursorPosSource(std::function<TPoint()> source);
