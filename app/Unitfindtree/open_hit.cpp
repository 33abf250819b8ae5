// Opening a hit: its file in a document window, the word selected on the plain page.

#include "app/Unitfindtree.h"

#include "app/CHILDWIN.h"
#include "app/HitRecord.h"
#include "app/MAIN.h"
#include "editor/MemoComponentUnit.h"
#include "platform/widgets/TreeView.h"

#include <QTabWidget>

#include <algorithm>

namespace {

TMDIChild* OpenWindowOf(const std::string& path)
{
    const auto& paths = MainForm->lbfile;
    const auto found = std::find_if(paths.begin(), paths.end(), [&](const TOpenPath& entry) { return entry.Path == path; });
    return found == paths.end() ? nullptr : found->Child;
}

}  // namespace

void Tfrmfindtree::N1Click(TObject* /*Sender*/)
{
    const TTreeNode* node = tv1->Selected();
    if (!node || node->Level() != 1 || !MainForm)
        return;
    // A copy: opening the document may run the event loop, and a new run clears the tree.
    const THitRecord hit = std::any_cast<const THitRecord&>(node->Data());
    // A document open already is brought to the front rather than refused as a duplicate.
    if (TMDIChild* open = OpenWindowOf(hit.FileName))
        MainForm->ActivateChild(open);
    else
        MainForm->OpenDocument(hit.FileName);
    MainForm->UpdateCommands(0);
    // The user goes on in the document: the main window comes in front of this one.
    MainForm->setWindowState((MainForm->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    MainForm->raise();
    MainForm->activateWindow();
    SelectHit(hit.Line, hit.Col, hit.Word);
}

void SelectHit(int line, int col, const std::string& word)
{
    TMDIChild* child = MainForm ? MainForm->ActiveMDIChild() : nullptr;
    if (!child)
        return;
    child->PageControl1->setCurrentWidget(child->TabSheet1);
    TMemoComponent& memo = *child->Memo1;
    memo.SetFocus();
    const int length = memo.TextLength();
    // A line past the end selects the end; a column 0 (a replace hit) the line's start.
    int start = length;
    if (line >= 1 && line <= memo.LineCount())
        start = std::min(length, memo.LineStarts()[line - 1] - 1 + std::max(col, 1) - 1);
    // The word is brought into view from its start, then from its end, so that a word
    // the view can hold shows whole whichever way the view moves.
    memo.SetSelStart(start);
    memo.Selection()->ScrollIntoView(TCustomRange::EditMargin);
    memo.SetSelLength(std::min(static_cast<int>(word.size()), length - start));
    memo.Selection()->ScrollIntoView(TCustomRange::EditMargin);
}
