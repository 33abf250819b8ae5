// Switching between documents by the processing menu and by the tab strip, and the
// document commands' enabled state.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "common/Unitpub1.h"
#include "editor/MemoComponentUnit.h"
#include "platform/widgets/TabControl.h"

#include <QAction>
#include <QToolButton>

namespace {

// Sets TrackEdits off for a switch and on once it is over, however it ends: the
// activations on the way are the main window's own.
class SwitchScope {
public:
    SwitchScope() { TrackEdits = false; }
    ~SwitchScope() { TrackEdits = true; }
    SwitchScope(const SwitchScope&) = delete;
    SwitchScope& operator=(const SwitchScope&) = delete;
};

std::string SuffixedCaption(const TMDIChild& child)
{
    return GetFileName(child.edtfilename) + (child.edtedt == "*" ? " 已经被修改" : " 已经被保存");
}

}  // namespace

void TMainForm::WindowItemClick(const TRunTimeItem& item)
{
    SwitchScope tracking;
    const std::string id = item.Hint;
    CheckDocumentItem(id);
    SetActiveTab(id);
    if (TMDIChild* child = ChildWithId(id))
        ActivateChild(child);
}

void TMainForm::pg1Change(TObject* /*Sender*/)
{
    SwitchScope tracking;
    const int tab = pg1->TabIndex();
    if (tab < 0 || tab >= static_cast<int>(TabHints.size()))
        return;
    const std::string id = TabHints[static_cast<std::size_t>(tab)];
    if (TMDIChild* child = ChildWithId(id)) {
        ActivateChild(child);
        child->SetCaption(SuffixedCaption(*child));
    }
    CheckDocumentItem(id);
    if (TMDIChild* active = ActiveMDIChild())
        mnureadonly->setChecked(active->Memo1->ReadOnly());
}

void TMainForm::UpdateCommands(int limit)
{
    const bool enabled = MDIChildCount() > limit;
    for (QAction* action : {findcurrent, FileCloseItem, mnucloseall, FileSaveItem, FileSaveAsItem, menusaveall,
                            mnureadonly, replacecurrent})
        action->setEnabled(enabled);
    for (QToolButton* button : {btnsave, btnfindcrr, btnreplacecrr})
        button->setEnabled(enabled);
}
