// The menu items made at run time: a document's item of the processing menu and the items
// of the recent-files submenu.

#include "app/MAIN.h"

#include "common/Unitpub1.h"
#include "platform/core/Exceptions.h"
#include "platform/core/QtFileName.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>

namespace {

// A file name as a menu shows it: decoded as the file system names it, and an '&' kept
// as a character rather than taken for a shortcut mark.
QString MenuText(const std::string& fileName)
{
    return FileNameToUnicode(fileName).replace(u'&', QStringLiteral("&&"));
}

// An item of Group, whose check mark moves to the item checked last. A recent-files item
// is never checked: its group only keeps it apart from the fixed items.
QAction* NewRadioItem(QMenu* menu, QActionGroup* group, const std::string& caption, bool checkable)
{
    auto* action = new QAction(MenuText(caption), menu);
    action->setCheckable(checkable);
    group->addAction(action);
    menu->addAction(action);
    return action;
}

// The item of Items that shows Action; the handler gets a copy, as it may change the list.
template <typename Handler>
void ClickItem(const std::vector<TRunTimeItem>& items, const QAction* action, Handler&& handler)
{
    const auto found = std::find_if(items.begin(), items.end(), [action](const TRunTimeItem& item) { return item.Action == action; });
    if (found != items.end())
        handler(TRunTimeItem(*found));
}

}  // namespace

void TMainForm::AddDocumentMenuItem(const std::string& path, int id)
{
    const std::string caption = GetFileName(path);
    QAction* action = NewRadioItem(mywindows1, m_documentGroup, caption, true);
    connect(action, &QAction::triggered, this, [this, action] {
        CallHandled([&] { ClickItem(DocumentItems, action, [this](const TRunTimeItem& item) { WindowItemClick(item); }); });
    });
    DocumentItems.push_back({caption, std::to_string(id), action});
    CheckDocumentItem(std::to_string(id));
}

void TMainForm::AppendRecentItem(const std::string& caption, const std::string& path)
{
    QAction* action = NewRadioItem(ReOpenItem, m_recentGroup, caption, false);
    connect(action, &QAction::triggered, this, [this, action] {
        CallHandled([&] { ClickItem(RecentItems, action, [this](const TRunTimeItem& item) { ReopenClick(item); }); });
    });
    RecentItems.push_back({caption, path, action});
}

void TMainForm::ClearRecentItems()
{
    std::vector<TRunTimeItem> items;
    items.swap(RecentItems);
    for (const TRunTimeItem& item : items)
        delete item.Action;
}

void TMainForm::clearrepenClick(TObject* /*Sender*/)
{
    ClearRecentItems();
}
