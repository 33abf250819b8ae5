// Saving every document, in MDI order.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "app/DocumentFile.h"
#include "common/Unitpub1.h"
#include "platform/core/FromUtf8.h"
#include "platform/core/StringRoutines.h"

#include <QPointer>

void TMainForm::menusaveallClick(TObject* /*Sender*/)
{
    std::vector<QPointer<TMDIChild>> children;
    for (TMDIChild* child : MdiOrder())
        children.emplace_back(child);

    for (const QPointer<TMDIChild>& child : children) {
        if (!child)
            continue;
        std::string target = child->edtfilename;
        if (!IsExistingFile(target)) {
            std::string chosen;
            // A cancelled dialog passes over this document; an empty name ends the run.
            if (!RunSaveDialog(chosen))
                continue;
            if (chosen.empty())
                return;
            const std::string ext = ExtractFileExt(chosen);
            target = AddDefaultExt(chosen, ext.empty() ? ".txt" : ext);
            if (HeldByOtherDocument(child, target)) {
                ShowMsg(CodePage::FromUtf8("重复了"), "**_*", 2);
                return;
            }
        }
        // A failed write is reported, and the run stops short of claiming all is saved.
        if (!WriteDocument(child, target))
            return;
        child->MarkSaved();
    }
    ShowMsg(CodePage::FromUtf8("全部——已经保存了"), "*_*", 2);
}
