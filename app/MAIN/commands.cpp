// The document commands of the menus and the tool bar: new, open, close and read-only.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "common/Unitpub1.h"
#include "editor/MemoComponentUnit.h"
#include "platform/core/Exceptions.h"
#include "platform/widgets/FileDialog.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTabWidget>

void TMainForm::FileNew1Execute(TObject* /*Sender*/)
{
    OpenDocument("NONAME");
}

void TMainForm::FileOpen1Execute(TObject* /*Sender*/)
{
    od1->Filter = FileFilter;
    if (!od1->Execute() || od1->FileName.empty())
        return;
    // A file that fails to load is reported on its own; the others still open.
    const std::vector<std::string> files = od1->Files;
    for (const std::string& file : files)
        CallHandled([&] { OpenDocument(file); });
}

void TMainForm::FileCloseItemClick(TObject* /*Sender*/)
{
    if (QMdiSubWindow* window = SubWindowOf(ActiveMDIChild()))
        window->close();
}

void TMainForm::mnucloseallClick(TObject* /*Sender*/)
{
    while (TMDIChild* child = MDIChildren(0)) {
        QMdiSubWindow* window = SubWindowOf(child);
        // A Cancel to a close question ends the command; that window stays as it was.
        if (!window || !window->close())
            return;
        delete window;
    }
}

void TMainForm::mnureadonlyClick(TObject* /*Sender*/)
{
    // The menu item toggled its own check mark as it was chosen; the page follows it.
    if (TMDIChild* child = ActiveMDIChild())
        child->Memo1->SetReadOnly(mnureadonly->isChecked());
}
