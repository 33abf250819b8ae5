// plovrant: the document editor. A second start brings the running window to the front and
// ends before it makes a window of its own.

#include "app/MAIN.h"
#include "app/zu_pathselect.h"

#include "platform/core/Exceptions.h"
#include "platform/widgets/ApplicationTitle.h"
#include "platform/widgets/SingleInstance.h"
#include "platform/widgets/ToolkitTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    TSingleInstance instance(QString::fromUtf8(PlovrantTitle));
    if (instance.AnotherInstanceActivated())
        return 0;

    QApplication::setApplicationName(QStringLiteral("plovrant"));
    SetApplicationTitle(PlovrantTitle);
    SetExceptionHandler(ShowExceptionBox);
    const TToolkitTranslations translations;

    // Destroyed after the loop ends, while the application still exists: the destruction
    // writes the settings and may have to report that it could not.
    TMainForm mainForm;
    instance.SetWindow(&mainForm);
    Tfrmselpath frmselpath;
    mainForm.show();
    return QApplication::exec();
}
