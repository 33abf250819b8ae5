// TMainForm's components: menus, tool bar, tab strip, frame and status bar, made as the
// form places them, and the status bar's text.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"

#include "platform/core/Exceptions.h"
#include "platform/core/QtCodePage.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/TabControl.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Starts off; in this part of the program it is switched on only at the end of an open, in
// OpenPath and in OpenEnd's destructor.
bool TrackEdits = false;
// Set by the TMainForm constructor to the form it is building.
TMainForm* MainForm = nullptr;

namespace {

// The captions in this file are UTF-8 literals; decoding them as UTF-8 keeps the Chinese text
// intact, whatever the code page.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A hint "Short|Long": the short part as the tool tip, the long part on the status bar.
void SetHint(QAction* action, const char* hint)
{
    const QString text = Text(hint);
    // Only the first '|' splits: "New|Create a new file" gives the tool tip "New" and the status
    // tip "Create a new file"; a hint without '|' is used whole for both.
    const qsizetype bar = text.indexOf(u'|');
    action->setToolTip(bar < 0 ? text : text.left(bar));
    action->setStatusTip(bar < 0 ? text : text.mid(bar + 1));
}

}  // namespace

// The dialogs are made first, then the menus and tool bar, then the tab panel above the MDI area;
// the commands are updated last, when no document window exists yet.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    MainForm = this;
    setWindowTitle(QStringLiteral("MDI Application"));

    od1 = std::make_unique<TOpenDialog>();
    // FileOpen1Execute opens each file in od1->Files, so several files can be picked in one
    // dialog.
    od1->AllowMultiSelect = true;
    sd1 = std::make_unique<TSaveDialog>();
    sd1->OverwritePrompt = true;

    CreateMenus();
    CreateToolBar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel2 = new QWidget(central);
    // The tab strip's panel keeps a fixed height of 24 pixels; the MDI area below it takes all the
    // rest.
    Panel2->setFixedHeight(24);
    auto* panelLayout = new QVBoxLayout(Panel2);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    pg1 = new TTabControl(Panel2);
    pg1->setExpanding(false);
    pg1->SetFileNames(true);
    // Tab changes reach pg1Change; TabHints holds the document id of each tab, in tab order.
    pg1->OnChange = [this](TObject* sender) { pg1Change(sender); };
    panelLayout->addWidget(pg1);
    layout->addWidget(Panel2);

    MdiArea = new QMdiArea(central);
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // When the active window closes, the one active before it takes its place.
    MdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Qt passes null when no subwindow is active, for example after the last one closes; only a
    // real window is noted, through the widget it holds, and inside CallHandled, as the menu
    // commands are.
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        CallHandled([&] {
            if (window)
                NoteActivation(qobject_cast<TMDIChild*>(window->widget()));
        });
    });
    // Stretch 1: of the two rows of the central layout, only the MDI area grows when the window is
    // resized.
    layout->addWidget(MdiArea, 1);
    setCentralWidget(central);

    statusBar()->setSizeGripEnabled(true);
    UpdateCommands(0);
}

void TMainForm::CreateMenus()
{
    // Each bound action calls its handler with a null Sender, wrapped in CallHandled, so a failing
    // command is reported in the same way as a file that fails to open.
    auto bind = [this](QAction* action, void (TMainForm::*handler)(TObject*)) {
        connect(action, &QAction::triggered, this, [this, handler] { CallHandled([&] { (this->*handler)(nullptr); }); });
    };
    QMenuBar* bar = menuBar();

    File1 = bar->addMenu(Text("文件"));
    SetHint(File1->menuAction(), "File related commands");
    FileNewItem = File1->addAction(Text("新建"));
    FileNewItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    SetHint(FileNewItem, "New|Create a new file");
    bind(FileNewItem, &TMainForm::FileNew1Execute);
    FileOpenItem = File1->addAction(Text("打开（可以批量）"));
    FileOpenItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SetHint(FileOpenItem, "Open|Open a file");
    bind(FileOpenItem, &TMainForm::FileOpen1Execute);
    FileCloseItem = File1->addAction(Text("关闭当前"));
    SetHint(FileCloseItem, "Close|Close current file");
    bind(FileCloseItem, &TMainForm::FileCloseItemClick);
    mnucloseall = File1->addAction(Text("关闭全部"));
    bind(mnucloseall, &TMainForm::mnucloseallClick);
    File1->addSeparator();
    FileSaveItem = File1->addAction(Text("保存当前"));
    FileSaveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SetHint(FileSaveItem, "Save|Save current file");
    bind(FileSaveItem, &TMainForm::FileSaveItemClick);
    FileSaveAsItem = File1->addAction(Text("当前另存为"));
    SetHint(FileSaveAsItem, "Save As|Save current file with different name");
    bind(FileSaveAsItem, &TMainForm::FileSaveAsItemClick);
    menusaveall = File1->addAction(Text("保存全部"));
    bind(menusaveall, &TMainForm::menusaveallClick);
    File1->addSeparator();
    ReOpenItem = File1->addMenu(Text("重新打开"));
    // Recent-file items are radio items of this exclusive group, so at most one of them is
    // checked; the group is a child of the submenu and is freed with it.
    m_recentGroup = new QActionGroup(ReOpenItem);
    m_recentGroup->setExclusive(true);
    clearrepen = File1->addAction(Text("清空历史地址"));
    bind(clearrepen, &TMainForm::clearrepenClick);
    File1->addSeparator();
    FileExitItem = File1->addAction(Text("退出"));
    bind(FileExitItem, &TMainForm::FileExitItemClick);

    mywindows1 = bar->addMenu(Text("处理"));
    mnureadonly = mywindows1->addAction(Text("只读"));
    mnureadonly->setCheckable(true);
    bind(mnureadonly, &TMainForm::mnureadonlyClick);
    findcurrent = mywindows1->addAction(Text("查找当前"));
    bind(findcurrent, &TMainForm::findcurrentClick);
    replacecurrent = mywindows1->addAction(Text("替换当前"));
    bind(replacecurrent, &TMainForm::replacecurrentClick);
    mywindows1->addSeparator();
    piliangfind = mywindows1->addAction(Text("批量查找替换"));
    bind(piliangfind, &TMainForm::piliangfindClick);
    mywindows1->addSeparator();
    // Made after the last separator: the document items come after the fixed items and share this
    // exclusive group, so one check moves from item to item.
    m_documentGroup = new QActionGroup(mywindows1);
    m_documentGroup->setExclusive(true);

    // Hidden menus: their shortcuts act from anywhere in the window.
    Edit1 = new QMenu(QStringLiteral("&Edit"), this);
    SetHint(Edit1->menuAction(), "Edit commands");
    EditCut1 = Edit1->addAction(QStringLiteral("Cu&t"));
    EditCut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    bind(EditCut1, &TMainForm::EditCut1Execute);
    EditCopy1 = Edit1->addAction(QStringLiteral("&Copy"));
    EditCopy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    bind(EditCopy1, &TMainForm::EditCopy1Execute);
    EditPaste1 = Edit1->addAction(QStringLiteral("&Paste"));
    EditPaste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    bind(EditPaste1, &TMainForm::EditPaste1Execute);
    // Edit1 is never put on the menu bar; adding its actions to the main window is what lets
    // Ctrl+X, Ctrl+C and Ctrl+V fire while the menu stays out of sight.
    addActions(Edit1->actions());

    Window1 = new QMenu(QStringLiteral("&Window"), this);
    SetHint(Window1->menuAction(), "Window related commands");
    connect(Window1->addAction(QStringLiteral("&Cascade")), &QAction::triggered, this, [this] { MdiArea->cascadeSubWindows(); });
    connect(Window1->addAction(QStringLiteral("Tile &Horizontally")), &QAction::triggered, this, [this] { MdiArea->tileSubWindows(); });
    connect(Window1->addAction(QStringLiteral("&Tile Vertically")), &QAction::triggered, this, [this] { MdiArea->tileSubWindows(); });
    connect(Window1->addAction(QStringLiteral("&Minimize All")), &QAction::triggered, this, [this] {
        for (QMdiSubWindow* window : MdiArea->subWindowList())
            window->showMinimized();
    });
    connect(Window1->addAction(QStringLiteral("&Arrange")), &QAction::triggered, this, [this] { MdiArea->tileSubWindows(); });

    Help1 = bar->addMenu(Text("帮助"));
    SetHint(Help1->menuAction(), "Help topics");
    HelpAboutItem = Help1->addAction(Text("关于"));
    bind(HelpAboutItem, &TMainForm::HelpAboutItemClick);
}

void TMainForm::CreateToolBar()
{
    ToolBar2 = addToolBar(QStringLiteral("ToolBar2"));
    ToolBar2->setMovable(false);
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each tool button shows only its text, at a fixed 79 by 35 pixels, and splits its hint as
    // SetHint does; a null hint leaves it without tips; a click calls the handler as a menu does,
    // with a null Sender and inside CallHandled.
    auto button = [this](const char* caption, const char* hint, void (TMainForm::*handler)(TObject*)) {
        auto* tool = new QToolButton(ToolBar2);
        tool->setText(Text(caption));
        tool->setFixedSize(79, 35);
        tool->setAutoRaise(true);
        if (hint) {
            const QString text = Text(hint);
            const qsizetype bar = text.indexOf(u'|');
            tool->setToolTip(bar < 0 ? text : text.left(bar));
            tool->setStatusTip(bar < 0 ? text : text.mid(bar + 1));
        }
        connect(tool, &QToolButton::clicked, this, [this, handler] { CallHandled([&] { (this->*handler)(nullptr); }); });
        ToolBar2->addWidget(tool);
        return tool;
    };
    // The first three buttons run the same handlers as the New, Open and Save items of the File
    // menu, so a button and its menu item act alike.
    ToolButton9 = button("新建", "New|Create a new file", &TMainForm::FileNew1Execute);
    ToolButton1 = button("打开", "Open|Open a file", &TMainForm::FileOpen1Execute);
    btnsave = button("保存", "Save|Save current file", &TMainForm::FileSaveItemClick);
    ToolBar2->addSeparator();
    btnfindcrr = button("查找当前", nullptr, &TMainForm::findcurrentClick);
    btnreplacecrr = button("替换当前", nullptr, &TMainForm::replacecurrentClick);
    btnreplaceall = button("批量查找替换", nullptr, &TMainForm::piliangfindClick);
}

void TMainForm::SetStatusText(const std::string& text)
{
    // The text arrives in the code page and is turned into Unicode for Qt; with no timeout given,
    // the message stays until the next one replaces it.
    statusBar()->showMessage(CodePage::ToUnicode(text));
    // Loading runs without returning to the event loop: the text is drawn now.
    statusBar()->repaint();
}

std::string TMainForm::StatusText() const
{
    // The reverse conversion, which lets OpenEnd put back the text it read before a load that
    // failed.
    return CodePage::FromUnicode(statusBar()->currentMessage());
}
