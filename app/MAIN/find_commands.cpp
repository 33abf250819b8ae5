// Find and replace in the active document: its dialog, made on first use.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"

#include <QTabWidget>

namespace {

void ShowColouredPage(TMDIChild* child)
{
    if (child)
        child->PageControl1->setCurrentIndex(1);
}

}  // namespace

void TMainForm::findcurrentClick(TObject* /*Sender*/)
{
    ShowColouredPage(ActiveMDIChild());
}

void TMainForm::replacecurrentClick(TObject* /*Sender*/)
{
    ShowColouredPage(ActiveMDIChild());
}
