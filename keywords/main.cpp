// tessick: the keyword list editor. A second start brings the running window to the front
// and ends before it makes a window of its own.

#include "keywords/Unit1.h"

#include "platform/core/Exceptions.h"
#include "platform/widgets/ApplicationTitle.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/SingleInstance.h"

#include <QApplication>

namespace {

// The application's default handler: the error in a box captioned with the title.
void ShowException(const std::exception& error)
{
    MessageBox(error.what(), ApplicationTitle(), MB_OK | MB_ICONHAND);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    TSingleInstance instance(QString::fromUtf8(TessickTitle));
    if (instance.AnotherInstanceActivated())
        return 0;

    QApplication::setApplicationName(QStringLiteral("tessick"));
    SetApplicationTitle(TessickTitle);
    SetExceptionHandler(ShowException);

    TForm1 Form1;
    instance.SetWindow(&Form1);
    Form1.showMaximized();
    return QApplication::exec();
}
