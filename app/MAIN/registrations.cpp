// A document's registrations in the processing menu, the tab strip and the path list,
// found by its id or its window.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "platform/widgets/TabControl.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

// Scans DocumentItems for the first item whose Hint equals id; -1 when no item has it.
int TMainForm::DocumentItemIndex(const std::string& id) const
{
    for (std::size_t i = 0; i < DocumentItems.size(); ++i) {
        if (DocumentItems[i].Hint == id)
            return static_cast<int>(i);
    }
    return -1;
}

int TMainForm::TabIndex(const std::string& id) const
{
    // TabHints runs parallel to pg1's tabs, so a hint's position is also its tab's index.
    const auto found = std::find(TabHints.begin(), TabHints.end(), id);
    return found == TabHints.end() ? -1 : static_cast<int>(found - TabHints.begin());
}

void TMainForm::RemoveDocumentItem(const std::string& id)
{
    const int index = DocumentItemIndex(id);
    if (index < 0)
        return;
    // The action is taken before the erase, which would otherwise leave nothing to read it from;
    // deleting it also takes it off the menu.
    QAction* action = DocumentItems[static_cast<std::size_t>(index)].Action;
    DocumentItems.erase(DocumentItems.begin() + index);
    delete action;
}

void TMainForm::RemoveTab(const std::string& id)
{
    const int index = TabIndex(id);
    if (index < 0)
        return;
    // Hint and tab go together at one index, keeping the two lists aligned for later lookups.
    TabHints.erase(TabHints.begin() + index);
    pg1->Tabs()->Delete(index);
}

void TMainForm::RemovePath(const TMDIChild* child)
{
    // Only the first entry for this window is removed.
    const auto found = std::find_if(lbfile.begin(), lbfile.end(), [child](const TOpenPath& entry) { return entry.Child == child; });
    if (found != lbfile.end())
        lbfile.erase(found);
}

void TMainForm::CheckDocumentItem(const std::string& id)
{
    const int index = DocumentItemIndex(id);
    if (index >= 0)
        DocumentItems[static_cast<std::size_t>(index)].Action->setChecked(true);
}

void TMainForm::SetActiveTab(const std::string& id)
{
    // An unknown id leaves the current tab as it is.
    const int index = TabIndex(id);
    if (index >= 0)
        pg1->SetTabIndex(index);
}
