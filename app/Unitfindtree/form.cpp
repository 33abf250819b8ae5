// The batch window's layout: the file side on the left, the find side beside it behind a
// splitter, and the path of the selected hit along the bottom.

#include "app/Unitfindtree.h"

#include "platform/core/Exceptions.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/DirectoryListBox.h"
#include "platform/widgets/DriveComboBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/FilterComboBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// Points at the open batch window, or is null; the destructor clears it only when it names the
// window being destroyed.
Tfrmfindtree* frmfindtree = nullptr;

namespace {

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Pixel height of the bottom label that shows the selected hit's path.
constexpr int HitPathHeight = 23;

QFrame* BevelledPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

}  // namespace

// BuildFileSide goes first: it creates Panel6, which BuildFindSide uses as the find side's host,
// and without it the find side would be laid into this window itself.
Tfrmfindtree::Tfrmfindtree(QWidget* parent) : QWidget(parent)
{
    // A window of its own, also when it is given a parent.
    setWindowFlag(Qt::Window);
    setWindowTitle(Text("查找并形成树结果"));
    resize(626, 466);
    BuildFileSide();
    BuildFindSide();
}

Tfrmfindtree::~Tfrmfindtree()
{
    if (frmfindtree == this)
        frmfindtree = nullptr;
}

void Tfrmfindtree::BuildFileSide()
{
    // The only layout set on the window itself; margins and spacing are zero so the splitter and
    // the path label fill it edge to edge.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Splitter2 = new QSplitter(Qt::Horizontal, this);
    Splitter2->setChildrenCollapsible(false);
    Panel5 = BevelledPanel(Splitter2);
    Panel6 = BevelledPanel(Splitter2);
    Splitter2->addWidget(Panel5);
    Splitter2->addWidget(Panel6);
    // The file side keeps its width and any extra width goes to the find side.
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
    // Stretch 1 gives the splitter all extra height; the path label below keeps its fixed height.
    outer->addWidget(Splitter2, 1);

    Panel2 = new QLabel(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setFixedHeight(HitPathHeight);
    outer->addWidget(Panel2);

    auto* side = new QVBoxLayout(Panel5);
    side->setContentsMargins(2, 2, 2, 2);
    // BuildFileBoxes creates GroupBox3, so it has to run before the group is added here.
    BuildFileBoxes();
    side->addWidget(GroupBox3);

    Button6 = new QPushButton(Text("从目录中添加添加"), Panel5);
    Button5 = new QPushButton(Text("从文件列表中添加"), Panel5);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button6);
    buttons->addWidget(Button5);
    side->addLayout(buttons);

    Label5 = new QLabel(Panel5);
    Label3 = new QLabel(Panel5);
    Label2 = new QLabel(Text("筛选:"), Panel5);
    cb3 = new QComboBox(Panel5);
    // activated is emitted only when the user picks an entry, not when code changes the current
    // index.
    cb3->setEditable(false);
    auto* counts = new QHBoxLayout;
    counts->addWidget(Label5, 1);
    counts->addWidget(Label3, 1);
    counts->addWidget(Label2);
    counts->addWidget(cb3, 1);
    side->addLayout(counts);

    // The list has to exist before BuildListPopup, which connects its context-menu signal.
    clbfile = new TCheckListBox(Panel5);
    side->addWidget(clbfile, 1);
    BuildListPopup();

    connect(Button6, &QPushButton::clicked, this, [this] { CallHandled([&] { Button6Click(this); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { CallHandled([&] { Button5Click(this); }); });
    connect(cb3, &QComboBox::activated, this, [this] { CallHandled([&] { cb3Click(this); }); });
}

void Tfrmfindtree::BuildFileBoxes()
{
    GroupBox3 = new QGroupBox(Text("方式一添加"), Panel5);
    dcb1 = new TDriveComboBox(GroupBox3);
    dlb1 = new TDirectoryListBox(GroupBox3);
    flb1 = new TFileListBox(GroupBox3);
    fcb1 = new TFilterComboBox(GroupBox3);
    auto* boxes = new QVBoxLayout(GroupBox3);
    boxes->addWidget(dcb1);
    boxes->addWidget(dlb1, 1);
    boxes->addWidget(flb1, 1);
    boxes->addWidget(fcb1);

    // Links the boxes in a chain: drive box to folder list, folder list to file list, and the
    // filter box to the same file list, whose mask fcb1Change sets.
    dcb1->SetDirList(dlb1);
    dlb1->SetFileList(flb1);
    fcb1->SetFileList(flb1);
    fcb1->OnChange = [this] { CallHandled([&] { fcb1Change(this); }); };
}

void Tfrmfindtree::BuildListPopup()
{
    PopupMenu2 = new QMenu(this);
    // Adds one captioned action and connects it to a member handler; the slot captures the handler
    // by value because it outlives this helper.
    const auto item = [this](const char* caption, void (Tfrmfindtree::*handler)(TObject*)) {
        QAction* action = PopupMenu2->addAction(Text(caption));
        connect(action, &QAction::triggered, this, [this, handler] { CallHandled([&] { (this->*handler)(this); }); });
        return action;
    };
    N2 = item("全选", &Tfrmfindtree::N2Click);
    N3 = item("反选", &Tfrmfindtree::N3Click);
    N4 = item("删除所选", &Tfrmfindtree::N4Click);
    N5 = item("删除未选", &Tfrmfindtree::N5Click);
    // These five are the actions UpdateBusyControls disables while a scan or a run goes; their
    // handlers also check Busy themselves.
    N6 = item("清空", &Tfrmfindtree::N6Click);

    clbfile->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in viewport coordinates, so it is mapped from the list's viewport.
    connect(clbfile, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu2->popup(clbfile->viewport()->mapToGlobal(at));
    });
}
