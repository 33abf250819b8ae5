// TMDIChild's components: the two pages and the popup menu of the coloured page.

#include "app/CHILDWIN.h"

#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/Exceptions.h"
#include "platform/core/QtFileName.h"
#include "platform/widgets/FontSubstitution.h"

#include <QAction>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Puts Content into Page as its only child with no margin and returns Page, so a call can build a
// tab page or fill an existing widget in one step.
QWidget* FillingPage(QWidget* page, QWidget* content)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
}

}  // namespace

TMDIChild::TMDIChild(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("MDI Child"));
    // Qt does not free the window on close; closeEvent frees it, or its frame, with deleteLater
    // only after the close question lets it go.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The form's font, which its page tabs show; the pages draw with fonts of their own.
    QFont font(SubstituteFontFamily(QString::fromUtf8("宋体")));
    font.setPixelSize(12);
    setFont(font);

    Memo1 = std::make_unique<TMemoComponent>();
    Memohun = std::make_unique<TSourceEdit>();
    SetUpPlainPage();
    SetUpColouredPage();

    Panel3 = new QWidget(this);
    PageControl1 = new QTabWidget(Panel3);
    PageControl1->setDocumentMode(true);
    TabSheet1 = FillingPage(new QWidget(PageControl1), Memo1->Widget());
    TabSheet2 = FillingPage(new QWidget(PageControl1), Memohun->Widget());
    PageControl1->addTab(TabSheet1, QString::fromUtf8("正常编辑"));
    PageControl1->addTab(TabSheet2, QString::fromUtf8("高亮显示"));
    PageControl1->setCurrentIndex(0);
    // The nesting is this window, then Panel3, then PageControl1, whose two tabs each hold one
    // page's widget.
    FillingPage(Panel3, PageControl1);
    FillingPage(this, Panel3);

    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QString::fromUtf8("复制"));
    N2 = PopupMenu1->addAction(QString::fromUtf8("剪切"));
    N3 = PopupMenu1->addAction(QString::fromUtf8("张贴"));
    // Each menu command runs through CallHandled, as the close and first-show handlers do.
    connect(N1, &QAction::triggered, this, [this] { CallHandled([this] { N1Click(this); }); });
    connect(N2, &QAction::triggered, this, [this] { CallHandled([this] { N2Click(this); }); });
    connect(N3, &QAction::triggered, this, [this] { CallHandled([this] { N3Click(this); }); });
    // Only the coloured page gets this menu.
    Memohun->SetPopupMenu(PopupMenu1);
}

TMDIChild::~TMDIChild() = default;

void TMDIChild::SetCaption(const std::string& caption)
{
    m_caption = caption;
    // m_caption keeps the file-system bytes that MarkModified and MarkSaved compare against; the
    // title shows them converted.
    setWindowTitle(FileNameToUnicode(caption));
}

void TMDIChild::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // FormShow runs on the first show only, so a later show does not resize the window again.
    if (!m_shown) {
        m_shown = true;
        CallHandled([this] { FormShow(this); });
    }
}
