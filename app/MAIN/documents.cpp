// Opening documents: the document window and its registrations in the path list, the
// processing menu, the tab strip and the recent-files menu.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "app/DocumentFile.h"
#include "common/Unitpub1.h"
#include "platform/core/Files.h"
#include "platform/core/FromUtf8.h"
#include "platform/widgets/PaintPump.h"
#include "platform/widgets/TabControl.h"

#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include <algorithm>
#include <exception>

namespace {

// Document windows carry no picture in their title bars.
QIcon BlankIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

// The end of an open, however it comes: the commands follow the windows, TrackEdits goes
// on, and the status bar says the load is over, or shows again what it showed before a
// load that failed.
class OpenEnd {
public:
    explicit OpenEnd(TMainForm& form) : m_form(form), m_statusBefore(form.StatusText()) {}
    ~OpenEnd()
    {
        const bool failed = std::uncaught_exceptions() > m_exceptionsAtStart;
        m_form.UpdateCommands(0);
        TrackEdits = true;
        m_form.SetStatusText(failed ? m_statusBefore : CodePage::FromUtf8("加载完毕!"));
    }
    OpenEnd(const OpenEnd&) = delete;
    OpenEnd& operator=(const OpenEnd&) = delete;

private:
    TMainForm& m_form;
    std::string m_statusBefore;
    int m_exceptionsAtStart = std::uncaught_exceptions();
};

}  // namespace

void TMainForm::OpenDocument(const std::string& path)
{
    OpenPath(path, true);
}

void TMainForm::ReopenClick(const TRunTimeItem& item)
{
    OpenPath(std::string(item.Hint), false);
}

void TMainForm::OpenPath(const std::string& path, bool addRecent)
{
    TrackEdits = false;
    // Paths compare exactly, as the file system names files.
    const bool open = std::any_of(lbfile.begin(), lbfile.end(), [&](const TOpenPath& entry) { return entry.Path == path; });
    if (open) {
        TrackEdits = true;
        ShowMsg(CodePage::FromUtf8("重复了"), "**_*", 2);
        return;
    }
    OpenEnd end(*this);
    TMDIChild* child = CreateChild(path);
    if (IsExistingFile(path)) {
        AddDocumentMenuItem(path, DocCounter);
        AddDocumentTab(path, DocCounter);
        if (addRecent)
            AddRecentFile(path);
        SetStatusText(CodePage::FromUtf8("正在加载。。。"));
        // Colouring a big file takes seconds: the windows go on painting meanwhile, and
        // what the user does waits until the document is open.
        TPaintPump pump;
        child->LoadFile(path, [&pump] { pump.Pump(); });
    }
    // What the user types next goes into the new document: the frame's own activation of
    // the new window does not give its page the focus.
    ActivateChild(child);
}

TMDIChild* TMainForm::CreateChild(const std::string& path)
{
    auto* child = new TMDIChild;
    QMdiSubWindow* window = MdiArea->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(BlankIcon());
    m_created.push_back(child);
    child->SetCaption(GetFileName(path));
    ++DocCounter;
    child->Edit1 = std::to_string(DocCounter);
    child->edtfilename = path;
    lbfile.push_back({path, child});
    child->edtedt.clear();
    window->showMaximized();
    return child;
}

void TMainForm::AddDocumentTab(const std::string& path, int id)
{
    const std::string hint = std::to_string(id);
    if (TabIndex(hint) < 0) {
        pg1->Tabs()->Add(GetFileName(path));
        TabHints.push_back(hint);
    }
    SetActiveTab(hint);
}

void TMainForm::AddRecentFile(const std::string& path)
{
    const std::string name = GetFileName(path);
    const bool listed = std::any_of(RecentItems.begin(), RecentItems.end(), [&](const TRunTimeItem& item) { return item.Caption == name; });
    if (!listed)
        AppendRecentItem(name, path);
}
