#pragma once
// plovrant's main window: the frame of the document windows, with their registrations (the
// path list, the tab strip, the processing menu, the recent-files menu), the commands of
// its menus and tool bar, and the start-up and shut-down of the program.
//
// A document window is tied to its tab and its processing-menu item by its id, and to its
// path by its entry of lbfile. Paths are file-system bytes and compare exactly.

#include "platform/core/Persistent.h"

#include <QMainWindow>
#include <QMargins>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QCloseEvent;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMoveEvent;
class QResizeEvent;
class QShowEvent;
class QToolBar;
class QToolButton;
class TMDIChild;
class TOpenDialog;
class TSaveDialog;
class Tfrmfindtree;
class TTabControl;

// The program's title: the main window's caption once started, the application's title
// and the name a second start looks for.
inline constexpr char PlovrantTitle[] = "Quillmere";

// Off while the main window itself opens or switches documents; the document windows'
// activation and change handlers do nothing then.
extern bool TrackEdits;

// A menu item made at run time: a radio item of its menu's group 1.
struct TRunTimeItem {
    std::string Caption;        // a file name, as file-system bytes
    std::string Hint;           // a document id (processing menu) or a path (recent files)
    QAction* Action = nullptr;  // shows Caption; owned by its menu
};

// An entry of the path list: the path exactly as it was opened, and its window.
struct TOpenPath {
    std::string Path;
    TMDIChild* Child = nullptr;
};

class TMainForm : public QMainWindow, public TObject {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Components.
    QToolBar* ToolBar2 = nullptr;
    QWidget* Panel2 = nullptr;    // holds the tab strip
    TTabControl* pg1 = nullptr;   // one tab per document opened from a file
    QMdiArea* MdiArea = nullptr;  // the document windows
    std::unique_ptr<TOpenDialog> od1;
    std::unique_ptr<TSaveDialog> sd1;

    // Menus and their fixed items.
    QMenu* File1 = nullptr;
    QAction* FileNewItem = nullptr;
    QAction* FileOpenItem = nullptr;
    QAction* FileCloseItem = nullptr;
    QAction* mnucloseall = nullptr;
    QAction* FileSaveItem = nullptr;
    QAction* FileSaveAsItem = nullptr;
    QAction* menusaveall = nullptr;
    QMenu* ReOpenItem = nullptr;
    QAction* clearrepen = nullptr;
    QAction* FileExitItem = nullptr;
    QMenu* mywindows1 = nullptr;
    QAction* mnureadonly = nullptr;
    QAction* findcurrent = nullptr;
    QAction* replacecurrent = nullptr;
    QAction* piliangfind = nullptr;
    QMenu* Edit1 = nullptr;  // hidden: only its shortcuts act
    QAction* EditCut1 = nullptr;
    QAction* EditCopy1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QMenu* Window1 = nullptr;  // hidden
    QMenu* Help1 = nullptr;
    QAction* HelpAboutItem = nullptr;
    // Tool buttons.
    QToolButton* ToolButton9 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* btnsave = nullptr;
    QToolButton* btnfindcrr = nullptr;
    QToolButton* btnreplacecrr = nullptr;
    QToolButton* btnreplaceall = nullptr;

    // The path list, in the order the documents were opened.
    std::vector<TOpenPath> lbfile;
    // The document items of the processing menu, after its fixed items, in menu order.
    std::vector<TRunTimeItem> DocumentItems;
    // The items of the recent-files submenu, in menu order.
    std::vector<TRunTimeItem> RecentItems;
    // The hint (document id) of each tab of pg1, in tab order.
    std::vector<std::string> TabHints;

    // The document windows in the order of MDI children: the most recently focused first,
    // then those never focused in the order of their creation.
    int MDIChildCount() const;
    TMDIChild* MDIChildren(int index) const;
    TMDIChild* ActiveMDIChild() const;
    // Brings Child to the front of the frame and gives it the focus.
    void ActivateChild(TMDIChild* child);

    // Lookups by document id (the decimal text); -1 when none has it.
    int DocumentItemIndex(const std::string& id) const;  // into DocumentItems
    int TabIndex(const std::string& id) const;           // into the tabs of pg1
    // The registrations a document window drops when it closes.
    void RemoveDocumentItem(const std::string& id);
    void RemoveTab(const std::string& id);
    void RemovePath(const TMDIChild* child);
    // Checks the document item of Id (unchecking the others), and makes its tab the
    // active one; nothing when it has none.
    void CheckDocumentItem(const std::string& id);
    void SetActiveTab(const std::string& id);
    // The recent-files items: one appended (caption and path as given), or all removed.
    void AppendRecentItem(const std::string& caption, const std::string& path);
    void ClearRecentItems();

    // The status bar's text, repainted at once. Text is in the code page.
    void SetStatusText(const std::string& text);
    std::string StatusText() const;

    // Documents.
    void OpenDocument(const std::string& path);
    void ReopenClick(const TRunTimeItem& item);
    void AddDocumentTab(const std::string& path, int id);
    void AddDocumentMenuItem(const std::string& path, int id);
    void AddRecentFile(const std::string& path);
    void WindowItemClick(const TRunTimeItem& item);
    void pg1Change(TObject* Sender);
    void UpdateCommands(int limit);
    // True when the document was written; false when a dialog was cancelled or the write
    // failed (the failure is reported, the document stays marked).
    bool SaveDocument(TMDIChild* child);
    bool SaveDocumentAs(TMDIChild* child);

    // Commands.
    void FileNew1Execute(TObject* Sender);
    void FileOpen1Execute(TObject* Sender);
    void FileCloseItemClick(TObject* Sender);
    void mnucloseallClick(TObject* Sender);
    void FileSaveItemClick(TObject* Sender);
    void FileSaveAsItemClick(TObject* Sender);
    void menusaveallClick(TObject* Sender);
    void clearrepenClick(TObject* Sender);
    void FileExitItemClick(TObject* Sender);
    void mnureadonlyClick(TObject* Sender);
    void findcurrentClick(TObject* Sender);
    void replacecurrentClick(TObject* Sender);
    void piliangfindClick(TObject* Sender);
    void HelpAboutItemClick(TObject* Sender);
    void EditCut1Execute(TObject* Sender);
    void EditCopy1Execute(TObject* Sender);
    void EditPaste1Execute(TObject* Sender);

    // Start-up and shut-down.
    void FormShow(TObject* Sender);
    // The close of the frame: each document window in MDI order may refuse (a Cancel);
    // true when all agreed and the settings were written.
    bool CloseQuery();
    void FormClose(TObject* Sender);
    void FormDestroy(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenus();
    void CreateToolBar();
    void LoadSettings();
    void SaveSettings();
    // Places the window, its frame included, on the screen's available area and sizes it
    // so that the frame fits there.
    void FitToScreen();
    // A window manager frames the window only once it is shown: when the frame becomes
    // known, the window is fitted again, once.
    void FitAgainWhenTheFrameIsKnown();
    void NoteActivation(TMDIChild* child);

    // The live document windows in MDI order, and the frame's window around one.
    std::vector<TMDIChild*> MdiOrder() const;
    QMdiSubWindow* SubWindowOf(const TMDIChild* child) const;
    TMDIChild* ChildWithId(const std::string& id) const;
    // OpenDocument and ReopenClick: the recent-files entry is added only for the first.
    void OpenPath(const std::string& path, bool addRecent);
    TMDIChild* CreateChild(const std::string& path);
    // Writes Child's plain page to Path; a failure is reported and gives false.
    bool WriteDocument(TMDIChild* child, const std::string& path);
    // Runs sd1 for a document; false when cancelled. Name is what the dialog returned.
    bool RunSaveDialog(std::string& name);
    // Another document window has Path open: writing it there would overwrite its saves.
    bool HeldByOtherDocument(const TMDIChild* child, const std::string& path) const;

    int DocCounter = 0;
    bool m_shown = false;           // the show handler has run
    bool m_settingsFailed = false;  // a settings write failed and was reported
    bool m_settingsLoaded = false;  // LoadSettings has read them: writing them is allowed
    bool m_fitPending = false;      // fitted before its frame was known
    QMargins m_fittedFrame;         // the frame the last fit allowed for
    QActionGroup* m_documentGroup = nullptr;
    QActionGroup* m_recentGroup = nullptr;
    // Every document window, in creation order, and those focused, most recent first.
    std::vector<QPointer<TMDIChild>> m_created;
    std::vector<QPointer<TMDIChild>> m_focusOrder;
    // The batch windows made so far, open or closed: windows of their own, which this
    // window may cover, freed with it at the end of the program.
    std::vector<QPointer<Tfrmfindtree>> m_batchWindows;
};

extern TMainForm* MainForm;
