// tessick: the keyword list editor. A second start brings the running window to the front
// and ends before it makes a window of its own.

#include "keywords/Unit1.h"

#include "platform/core/Exceptions.h"
#include "platform/widgets/ApplicationTitle.h"
#include "platform/widgets/SingleInstance.h"
#include "platform/widgets/ToolkitTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    TSingleInstance instance(QString::fromUtf8(TessickTitle));
    if (instance.AnotherInstanceActivated())
        return 0;

    QApplication::setApplicationName(QStringLiteral("tessick"));
    SetApplicationTitle(TessickTitle);
    SetExceptionHandler(ShowExceptionBox);
    const TToolkitTranslations translations;

    TForm1 Form1;
    instance.SetWindow(&Form1);
    Form1.showMaximized();
    return QApplication::exec();
}
