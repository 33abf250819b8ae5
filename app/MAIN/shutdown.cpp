// The show handler and the ways the program ends: the close of the main window, which
// asks the documents and writes the settings, and its destruction, which writes them again.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "app/Unitfindtree.h"
#include "common/Unitpub1.h"
#include "platform/core/Exceptions.h"
#include "platform/widgets/FileDialog.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QCoreApplication>
#include <QShowEvent>

TMainForm::~TMainForm()
{
    try {
        FormDestroy(this);
    } catch (...) {
        // Nothing may leave a destructor; SaveSettings has reported what it could.
    }
    for (const QPointer<Tfrmfindtree>& batch : m_batchWindows)
        delete batch.data();
    // The document windows go with the frame after this body: their activations must not
    // reach a main window that is half destroyed.
    MdiArea->disconnect(this);
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A restore from the task bar shows the window again: the settings are read once.
    if (!m_shown) {
        m_shown = true;
        CallHandled([&] { FormShow(this); });
    }
    FitAgainWhenTheFrameIsKnown();
}

void TMainForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FitAgainWhenTheFrameIsKnown();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FitAgainWhenTheFrameIsKnown();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool agreed = false;
    CallHandled([&] { agreed = CloseQuery(); });
    if (!agreed) {
        event->ignore();
        return;
    }
    event->accept();
    // Another top-level window of the program (a find or batch window) would keep the
    // event loop running after the main window has gone; a quit would ask it to close
    // first, and it could refuse.
    QCoreApplication::exit(0);
}

void TMainForm::FormShow(TObject* /*Sender*/)
{
    LoadSettings();
}

bool TMainForm::CloseQuery()
{
    // Taken first: a save the question leads to may change which window is focused.
    std::vector<QPointer<TMDIChild>> children;
    for (int i = 0; i < MDIChildCount(); ++i)
        children.emplace_back(MDIChildren(i));
    for (const QPointer<TMDIChild>& child : children) {
        if (child && !child->FormCloseQuery())
            return false;
    }
    FormClose(this);
    return true;
}

void TMainForm::FormClose(TObject* /*Sender*/)
{
    SaveSettings();
    ExtensionList.reset();
    FilterList.reset();
}

void TMainForm::FormDestroy(TObject* /*Sender*/)
{
    SaveSettings();
}

void TMainForm::FileExitItemClick(TObject* /*Sender*/)
{
    // Through the close, so that modified documents are asked about.
    close();
}
