#include "platform/widgets/ApplicationTitle.h"

#include "platform/widgets/MessageBox.h"

#include <QGuiApplication>
#include <QString>

namespace {

std::string& Title()
{
    static std::string title;
    return title;
}

}  // namespace

void SetApplicationTitle(std::string_view title)
{
    Title() = std::string(title);
    // Qt appends a display name that is set to every window title ("谢谢 — Tarnveld"),
    // and one that is empty to none.
    QGuiApplication::setApplicationDisplayName(QString());
}

const std::string& ApplicationTitle()
{
    return Title();
}

void ShowExceptionBox(const std::exception& error)
{
    MessageBox(error.what(), ApplicationTitle(), MB_OK | MB_ICONHAND);
}
