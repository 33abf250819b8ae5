// The modified mark, the activation of the window and its first showing.

#include "app/CHILDWIN.h"

#include "app/MAIN.h"

#include "common/Unitpub1.h"
#include "editor/MemoComponentUnit.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

constexpr char ModifiedSuffix[] = " 已经被修改";
constexpr char SavedSuffix[] = " 已经被保存";

}  // namespace

void TMDIChild::MarkModified()
{
    edtedt = "*";
    const std::string caption = GetFileName(edtfilename) + ModifiedSuffix;
    if (m_caption != caption)
        SetCaption(caption);
}

void TMDIChild::MarkSaved()
{
    edtedt.clear();
    const std::string name = GetFileName(edtfilename);
    if (m_caption == name + ModifiedSuffix)
        SetCaption(name + SavedSuffix);
}

void TMDIChild::MemohunChange(TObject* /*Sender*/)
{
    if (TrackEdits)
        MarkModified();
}

void TMDIChild::Memo1Change(TObject* /*Sender*/)
{
    // The plain page is what a save writes: its edits must not close without a question.
    if (TrackEdits)
        MarkModified();
}

void TMDIChild::FormActivate(TObject* /*Sender*/)
{
    if (!TrackEdits || !MainForm)
        return;
    MainForm->mnureadonly->setChecked(Memo1->ReadOnly());
    SetCaption(GetFileName(edtfilename) + (edtedt == "*" ? ModifiedSuffix : SavedSuffix));
    MainForm->CheckDocumentItem(Edit1);
    MainForm->SetActiveTab(Edit1);
}

void TMDIChild::FormShow(TObject* /*Sender*/)
{
    if (!MainForm)
        return;
    // The size of the window when it is not maximised.
    const QSize client = MainForm->MdiArea->size() - QSize(10, 10);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (!frame->isMaximized())
            frame->resize(client);
    } else {
        resize(client);
    }
}
