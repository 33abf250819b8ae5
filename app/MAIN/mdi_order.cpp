// The document windows of the frame: which are live, their order by focus, the active one.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <algorithm>

namespace {

bool Contains(const std::vector<TMDIChild*>& children, const TMDIChild* child)
{
    return std::find(children.begin(), children.end(), child) != children.end();
}

}  // namespace

std::vector<TMDIChild*> TMainForm::MdiOrder() const
{
    // A window whose close went through has left the frame's list at once, though Qt
    // deletes it only later: it no longer counts.
    std::vector<TMDIChild*> live;
    for (QMdiSubWindow* window : MdiArea->subWindowList()) {
        if (auto* child = qobject_cast<TMDIChild*>(window->widget()))
            live.push_back(child);
    }
    std::vector<TMDIChild*> order;
    order.reserve(live.size());
    for (const auto& list : {m_focusOrder, m_created}) {
        for (const QPointer<TMDIChild>& child : list) {
            if (child && Contains(live, child) && !Contains(order, child))
                order.push_back(child);
        }
    }
    return order;
}

QMdiSubWindow* TMainForm::SubWindowOf(const TMDIChild* child) const
{
    return child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr;
}

int TMainForm::MDIChildCount() const
{
    return static_cast<int>(MdiOrder().size());
}

TMDIChild* TMainForm::MDIChildren(int index) const
{
    const std::vector<TMDIChild*> order = MdiOrder();
    if (index < 0 || index >= static_cast<int>(order.size()))
        return nullptr;
    return order[static_cast<std::size_t>(index)];
}

TMDIChild* TMainForm::ActiveMDIChild() const
{
    // The most recently activated window that is still open; the frame keeps one active
    // while any is open, also when the program's window is not the active one.
    return MDIChildren(0);
}

TMDIChild* TMainForm::ChildWithId(const std::string& id) const
{
    for (TMDIChild* child : MdiOrder()) {
        if (child->Edit1 == id)
            return child;
    }
    return nullptr;
}

void TMainForm::ActivateChild(TMDIChild* child)
{
    QMdiSubWindow* window = SubWindowOf(child);
    if (!window)
        return;
    MdiArea->setActiveSubWindow(window);
    // Typing goes on in the page the document shows, whatever part of the window had the
    // focus before.
    if (child->PageControl1->currentIndex() == 1)
        child->Memohun->SetFocus();
    else
        child->Memo1->SetFocus();
}

void TMainForm::NoteActivation(TMDIChild* child)
{
    if (!child)
        return;
    // The frame also reports the active window again when the program's own window comes
    // back to the front; only a change of document is an activation.
    const bool already = !m_focusOrder.empty() && m_focusOrder.front() == child;
    if (already)
        return;
    std::erase_if(m_focusOrder, [child](const QPointer<TMDIChild>& entry) { return !entry || entry == child; });
    m_focusOrder.insert(m_focusOrder.begin(), child);
    child->FormActivate(child);
}
