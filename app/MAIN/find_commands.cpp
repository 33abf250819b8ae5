// Find and replace in the active document: its dialog, made on first use and reused while
// it is open.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "app/daohangtest.h"
#include "common/Unitpub1.h"
#include "platform/core/QtCodePage.h"
#include "platform/core/QtFileName.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

constexpr int ColouredPage = 1;

Tfrmdaohangtest* LinkedDialog(const TMDIChild& child)
{
    if (child.lstdaohang.empty())
        return nullptr;
    return qobject_cast<Tfrmdaohangtest*>(child.lstdaohang.front().Dialog.data());
}

// A new dialog for Child, linked both ways. The main window is its parent, which keeps
// it above the main window and frees it with the main window at the latest.
Tfrmdaohangtest* NewDialog(TMainForm& form, TMDIChild& child)
{
    auto* dialog = new Tfrmdaohangtest(&form);
    child.lstdaohang = {TDialogLink{child.Edit1, dialog}};
    dialog->lstChild = {TChildLink{child.Edit1, &child}};
    return dialog;
}

void Prepare(Tfrmdaohangtest& dialog, const TMDIChild& child, bool replace)
{
    const QString prefix = QString::fromUtf8(replace ? "替换 " : "查找 ");
    dialog.setWindowTitle(prefix + FileNameToUnicode(child.Caption()));
    dialog.SetReplaceLayout(replace);
    if (!SearchText.empty()) {
        dialog.Edit1->setText(CodePage::ToUnicode(SearchText));
        // Typing replaces the word, as on entering the box.
        dialog.Edit1->selectAll();
    }
}

void ShowFindDialog(TMainForm& form, bool replace)
{
    TMDIChild* child = form.ActiveMDIChild();
    if (!child)
        return;
    child->PageControl1->setCurrentIndex(ColouredPage);
    if (Tfrmdaohangtest* dialog = LinkedDialog(*child)) {
        dialog->raise();
        dialog->activateWindow();
        Prepare(*dialog, *child, replace);
        return;
    }
    Tfrmdaohangtest* dialog = NewDialog(form, *child);
    Prepare(*dialog, *child, replace);
    dialog->show();
}

}  // namespace

void TMainForm::findcurrentClick(TObject* /*Sender*/)
{
    ShowFindDialog(*this, false);
}

void TMainForm::replacecurrentClick(TObject* /*Sender*/)
{
    ShowFindDialog(*this, true);
}
