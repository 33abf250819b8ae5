// The batch window's find side: the word and replacement boxes, the options, the run
// and stop buttons, the progress labels and the result tree with its popup menu.

#include "app/Unitfindtree.h"

#include "app/HitRecord.h"
#include "platform/core/Exceptions.h"
#include "platform/core/QtFileName.h"
#include "platform/widgets/TreeView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Captions are written as UTF-8 byte strings, so they are read with fromUtf8 and not as Latin-1.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// NoInsert keeps Enter from adding the typed text to the drop-down, so the list holds only what
// the settings history fills in. The box widens with its row but keeps a fixed height.
QComboBox* HistoryBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

}  // namespace

void Tfrmfindtree::BuildFindSide()
{
    // The layout gives the find side its panel; a window without one holds it itself.
    QWidget* host = Panel6 ? static_cast<QWidget*>(Panel6) : this;
    Splitter1 = new QSplitter(Qt::Vertical, host);
    // Neither pane can be dragged down to nothing, so the options and the tree both stay
    // reachable.
    Splitter1->setChildrenCollapsible(false);
    // A layout the host already has is reused; one is made only when there is none.
    if (!host->layout()) {
        auto* hostLayout = new QVBoxLayout(host);
        hostLayout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(Splitter1);

    Panel1 = new QFrame(Splitter1);
    Panel1->setMinimumHeight(120);
    auto* grid = new QGridLayout(Panel1);
    Label1 = new QLabel(Utf8("要找的字："), Panel1);
    cb1 = HistoryBox(Panel1);
    Label4 = new QLabel(Utf8("要替换的字"), Panel1);
    cb4 = HistoryBox(Panel1);
    chkquanzi = new QCheckBox(Utf8("全字匹配 "), Panel1);
    chkspace = new QCheckBox(Utf8("忽略被查找字的空格"), Panel1);
    chkdaxiao = new QCheckBox(Utf8("区别大小写"), Panel1);
    Button2 = new QPushButton(Utf8("开始批量查找"), Panel1);
    Button3 = new QPushButton(Utf8("批量替换"), Panel1);
    Button4 = new QPushButton(Utf8("停止"), Panel1);
    Label6 = new QLabel(Panel1);
    Label7 = new QLabel(Panel1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cb1, 0, 1, 1, 3);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(cb4, 1, 1, 1, 3);
    grid->addWidget(chkquanzi, 2, 0);
    grid->addWidget(chkspace, 2, 1);
    grid->addWidget(chkdaxiao, 2, 2);
    grid->addWidget(Button2, 3, 0);
    grid->addWidget(Button3, 3, 1);
    grid->addWidget(Button4, 3, 2);
    grid->addWidget(Label6, 4, 0);
    // Label7 spans the three right-hand columns, wide enough for a long file name or a message.
    grid->addWidget(Label7, 4, 1, 1, 3);

    tv1 = new TTreeView(Splitter1);
    PopupMenu1 = new QMenu(tv1);
    N1 = PopupMenu1->addAction(Utf8("打开定位"));
    // The tree emits customContextMenuRequested instead of showing a default menu; the handler
    // connected below pops up PopupMenu1.
    tv1->setContextMenuPolicy(Qt::CustomContextMenu);
    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(tv1);
    // The tree takes any extra height when the window grows; 165 and 300 are only the starting
    // heights.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({165, 300});

    // Turns a member handler taking a sender into a no-argument slot that runs it through
    // CallHandled with this window as sender. The member pointer is captured by value because the
    // slot outlives this call.
    const auto handled = [this](auto member) {
        return [this, member] { CallHandled([this, member] { (this->*member)(this); }); };
    };
    connect(Button2, &QPushButton::clicked, this, handled(&Tfrmfindtree::Button2Click));
    connect(Button3, &QPushButton::clicked, this, handled(&Tfrmfindtree::Button3Click));
    connect(Button4, &QPushButton::clicked, this, handled(&Tfrmfindtree::Button4Click));
    connect(chkdaxiao, &QCheckBox::clicked, this, handled(&Tfrmfindtree::chkdaxiaoClick));
    // N1 is enabled or disabled just before the menu opens, from the selection at that moment.
    connect(PopupMenu1, &QMenu::aboutToShow, this, handled(&Tfrmfindtree::PopupMenu1Popup));
    connect(N1, &QAction::triggered, this, handled(&Tfrmfindtree::N1Click));
    connect(tv1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(tv1->viewport()->mapToGlobal(at)); });
    tv1->OnChange = [this](TTreeNode* node) { CallHandled([this, node] { tv1Change(node); }); };
}

void Tfrmfindtree::Button4Click(TObject* /*Sender*/)
{
    // Stop is not cleared here: the find and replace loops test it, and a new run clears it when
    // it starts.
    Stop = true;
    AddedCount = 0;
}

void Tfrmfindtree::tv1Change(TTreeNode* node)
{
    // Only level-1 nodes, the hits under a file node, carry a hit record; a file node, no node or
    // no path label leaves the label unchanged.
    if (!node || node->Level() != 1 || !Panel2)
        return;
    // std::any_cast to a reference throws std::bad_any_cast if the node holds anything other than
    // a THitRecord.
    const QString path = FileNameToUnicode(std::any_cast<const THitRecord&>(node->Data()).FileName);
    // Every hit of a file names the same path; only a new one is worth a relayout.
    if (Panel2->text() != path)
        Panel2->setText(path);
}

void Tfrmfindtree::PopupMenu1Popup(TObject* /*Sender*/)
{
    const TTreeNode* node = tv1->Selected();
    // Matches what N1Click accepts: it opens only a selected level-1 node.
    N1->setEnabled(node && node->Level() == 1);
}

void Tfrmfindtree::chkdaxiaoClick(TObject* /*Sender*/)
{
    // Each run reads the box when it starts.
}

TBatchOptions Tfrmfindtree::ReadOptions() const
{
    // Brace initialisation fills TBatchOptions' fields in their declared order, so the three boxes
    // must be listed in that order.
    return {chkquanzi->isChecked(), chkspace->isChecked(), chkdaxiao->isChecked()};
}
