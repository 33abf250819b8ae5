/*
 * Keeps one application-wide cursor and mirrors it onto Qt's override stack with at most one
 * entry, which g_overridden tracks.
 */
#include "platform/widgets/Cursors.h"

#include "platform/widgets/QtCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

TCursor g_screenCursor = TCursor::crDefault;
// Whether this slot has a cursor on Qt's override stack.
bool g_overridden = false;

}  // namespace

void SetScreenCursor(TCursor cursor)
{
    g_screenCursor = cursor;
    if (!qGuiApp) {
        g_overridden = false;
        return;
    }
    if (cursor == TCursor::crDefault) {
        // Restoring only an entry this slot pushed leaves the rest of the stack alone.
        if (g_overridden)
            QGuiApplication::restoreOverrideCursor();
        g_overridden = false;
    } else if (g_overridden) {
        // Changing the entry in place keeps this slot at one stack entry.
        QGuiApplication::changeOverrideCursor(QCursor(ToQtCursor(cursor)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(ToQtCursor(cursor)));
        g_overridden = true;
    }
}

TCursor ScreenCursor()
{
    return g_screenCursor;
}
