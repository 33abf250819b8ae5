// The About box becoming visible: the product name, and the focus on OK.

#include "app/about.h"

#include "app/MAIN.h"

#include "platform/core/Exceptions.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // OnShow belongs to the box becoming visible, not to the window system restoring it.
    if (!event->spontaneous())
        CallHandled([this] { FormShow(this); });
}

void TAboutBox::FormShow(TObject* /*Sender*/)
{
    ProductName->setText(QString::fromUtf8(PlovrantTitle));
    OKButton->setFocus();
}
