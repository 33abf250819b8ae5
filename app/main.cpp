// plovrant: the document editor. A second start brings the running window to the front and
// ends before it makes a window of its own.

#include "app/MAIN.h"
#include "app/zu_pathselect.h"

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

    TSingleInstance instance(QString::fromUtf8(PlovrantTitle));
    if (instance.AnotherInstanceActivated())
        return 0;

    QApplication::setApplicationName(QStringLiteral("plovrant"));
    SetApplicationTitle(PlovrantTitle);
    SetExceptionHandler(ShowException);

    // Destroyed after the loop ends, while the application still exists: the destruction
    // writes the settings and may have to report that it could not.
    TMainForm mainForm;
    instance.SetWindow(&mainForm);
    Tfrmselpath frmselpath;
    mainForm.show();
    return QApplication::exec();
}
