// TForm1's components, laid out as the form places them, and its show event.

#include "keywords/Unit1.h"

#include "platform/core/Exceptions.h"
#include "platform/widgets/FontSubstitution.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/TabControl.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The memo's font: the named family goes through SubstituteFontFamily, then is set to 16 pixels
// and bold.
QFont MemoFont()
{
    QFont font(SubstituteFontFamily(QString::fromUtf8("宋体")));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8(TessickTitle));
    resize(544, 375);

    tc1 = new TTabControl(this);
    tc1->setFixedHeight(22);
    // Changing tabs reloads the memo from the newly chosen tab's section, so unsaved edits are
    // dropped.
    tc1->OnChange = [this](TObject* sender) { tc1Change(sender); };

    Memo1 = new TMemo(this);
    Memo1->SetScrollBars(TScrollStyle::ssBoth);
    Memo1->setFont(MemoFont());
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    Memo1->setPalette(palette);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(47);
    Panel1 = panel;

    Button1 = new QPushButton(QString::fromUtf8("保存"), Panel1);
    Button1->setFixedSize(75, 25);
    // The click runs Button1Click inside CallHandled, so an error it raises goes to the
    // application's handler instead of escaping into the event loop.
    connect(Button1, &QPushButton::clicked, this, [this] { CallHandled([this] { Button1Click(nullptr); }); });

    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(8, 0, 8, 0);
    panelLayout->addWidget(Button1);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tc1);
    // Stretch factor 1 gives the memo all the height left over by the fixed 22-pixel tab strip and
    // the 47-pixel panel.
    layout->addWidget(Memo1, 1);
    layout->addWidget(Panel1);
}

TForm1::~TForm1() = default;

// FormShow runs on a non-spontaneous show, such as showMaximized in main, and each such show
// rebuilds the tabs from extention.txt.
void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // OnShow belongs to the form becoming visible, not to the window system restoring it.
    if (!event->spontaneous())
        CallHandled([this] { FormShow(nullptr); });
}
