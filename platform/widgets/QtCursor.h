#pragma once
// The Qt shape of a cursor.

#include "platform/widgets/Cursor.h"

#include <Qt>

Qt::CursorShape ToQtCursor(TCursor cursor);
