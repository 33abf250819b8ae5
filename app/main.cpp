// plovrant: the document editor. (skeleton)

#include "app/MAIN.h"
#include "app/zu_pathselect.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TMainForm mainForm;
    Tfrmselpath frmselpath;
    mainForm.show();
    return QApplication::exec();
}
