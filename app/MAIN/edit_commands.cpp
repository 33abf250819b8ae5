// The hidden Edit menu: its shortcuts cut, copy and paste in the plain page when it has the
// focus, and do nothing anywhere else (the coloured page's own commands are its popup's).

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "editor/MemoComponentUnit.h"

namespace {

TMemoComponent* FocusedPlainPage(const std::vector<TMDIChild*>& children)
{
    for (TMDIChild* child : children) {
        if (child->Memo1->Focused())
            return child->Memo1.get();
    }
    return nullptr;
}

}  // namespace

void TMainForm::EditCut1Execute(TObject* /*Sender*/)
{
    // A read-only page gives up nothing to a cut.
    TMemoComponent* page = FocusedPlainPage(MdiOrder());
    if (page && !page->ReadOnly())
        page->CutToClipboard();
}

void TMainForm::EditCopy1Execute(TObject* /*Sender*/)
{
    if (TMemoComponent* page = FocusedPlainPage(MdiOrder()))
        page->CopyToClipboard();
}

void TMainForm::EditPaste1Execute(TObject* /*Sender*/)
{
    TMemoComponent* page = FocusedPlainPage(MdiOrder());
    if (page && !page->ReadOnly())
        page->PasteFromClipboard();
}
