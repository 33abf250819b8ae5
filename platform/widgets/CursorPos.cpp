/*
 * Reports the pointer from an installed source when one is set, otherwise from Qt, and the origin
 * when no GUI application exists.
 */
#include "platform/widgets/CursorPos.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

std::function<TPoint()>& Source()
{
    static std::function<TPoint()> source;
    return source;
}

}  // namespace

TPoint GetCursorPos()
{
    if (Source())
        return Source()();
    if (!qGuiApp)
        return TPoint{};
    const QPoint p = QCursor::pos();
    return TPoint{p.x(), p.y()};
}

void SetCursorPosSource(std::function<TPoint()> source)
{
    Source() = std::move(source);
}
