// The question before a modified document closes, and what its closing removes.

#include "app/CHILDWIN.h"

#include "app/MAIN.h"

#include "common/Unitpub1.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/FromUtf8.h"
#include "platform/widgets/MessageBox.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

bool TMDIChild::FormCloseQuery()
{
    if (edtedt != "*")
        return true;
    // The caption is a file name in file-system bytes with its suffix: a message shows it
    // as the file system names it.
    const std::string caption = PathForMessage(m_caption);
    const int answer = ShowMsg(caption + CodePage::FromUtf8(" 被修改了，是否保存?"), caption, 6);
    if (answer == IDNO)
        return true;
    // A save that did not happen (its dialog cancelled, its write failed) keeps the
    // document open, so the changes are not lost.
    if (answer == IDYES)
        return MainForm && MainForm->SaveDocument(this);
    return false;
}

void TMDIChild::FormClose(TObject* /*Sender*/)
{
    if (MainForm) {
        MainForm->RemoveDocumentItem(Edit1);
        MainForm->RemoveTab(Edit1);
    }
    // The find and replace dialog of this document goes with it.
    for (TDialogLink& link : lstdaohang)
        delete link.Dialog.data();
    lstdaohang.clear();
    if (MainForm) {
        MainForm->RemovePath(this);
        // This window still counts: the commands go off when it is the last one.
        MainForm->UpdateCommands(1);
    }
}

void TMDIChild::closeEvent(QCloseEvent* event)
{
    bool closes = false;
    CallHandled([&] {
        if (!FormCloseQuery())
            return;
        FormClose(this);
        closes = true;
    });
    if (!closes) {
        event->ignore();
        return;
    }
    event->accept();
    // A closed document window is freed, with the frame that holds it in the main window.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame)
        frame->deleteLater();
    else
        deleteLater();
}
