#pragma once
// The Qt shape of a cursor.

#include "platform/widgets/Cursors.h"

#include <Qt>

Qt::CursorShape ToQtCursor(TCursor cursor);
