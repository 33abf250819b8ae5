// The dialog's keys and its close: Esc clicks Find next; a closed dialog leaves its document
// and is freed.

#include "app/daohangtest.h"

#include "app/CHILDWIN.h"
#include "platform/core/Exceptions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

void Tfrmdaohangtest::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        BitBtn2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tfrmdaohangtest::FormClose(TObject* /*Sender*/)
{
    // The document no longer knows the dialog, so its next find or replace makes a new one.
    TMDIChild* child = LinkedChild();
    if (child && !child->lstdaohang.empty() && child->lstdaohang.front().Dialog == this)
        child->lstdaohang.clear();
}

void Tfrmdaohangtest::closeEvent(QCloseEvent* event)
{
    CallHandled([this] { FormClose(this); });
    // The window is freed once the event is accepted (WA_DeleteOnClose).
    event->accept();
}
