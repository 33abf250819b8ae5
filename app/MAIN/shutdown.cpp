// The show handler and the ways the program ends. (skeleton)

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "platform/widgets/FileDialog.h"

#include <QCloseEvent>
#include <QShowEvent>

TMainForm::~TMainForm()
{
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow(this);
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
}

void TMainForm::FormShow(TObject* /*Sender*/) { LoadSettings(); }
bool TMainForm::CloseQuery() { return true; }
void TMainForm::FormClose(TObject* /*Sender*/) {}
void TMainForm::FormDestroy(TObject* /*Sender*/) {}
void TMainForm::FileExitItemClick(TObject* /*Sender*/) { close(); }
