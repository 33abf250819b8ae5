/*
 * Maps each TCursor to a Qt cursor shape; crDefault and any unlisted value become the arrow.
 */
#include "platform/widgets/QtCursor.h"

Qt::CursorShape ToQtCursor(TCursor cursor)
{
    switch (cursor) {
    case TCursor::crIBeam:
        return Qt::IBeamCursor;
    case TCursor::crDrag:
        return Qt::DragMoveCursor;
    case TCursor::crDefault:
        break;
    }
    return Qt::ArrowCursor;
}
