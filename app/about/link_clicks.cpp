// The two link labels: a left click (released over the label) opens the contact address
// in the mail client or the web page in the browser, through the desktop.

#include "app/about.h"

#include "common/Unitpub1.h"
#include "platform/core/Exceptions.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Comments && watched != Label1)
        return QDialog::eventFilter(watched, event);
    // The press is taken so that the release comes back to the label.
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == Comments)
                CallHandled([this] { CommentsClick(this); });
            else
                CallHandled([this] { Label1Click(this); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::CommentsClick(TObject* /*Sender*/)
{
    OpenMailClient(1, ContactAddress);
}

void TAboutBox::Label1Click(TObject* /*Sender*/)
{
    OpenWebBrowser(1, WebAddress);
}
