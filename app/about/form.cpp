// TAboutBox's components, placed as the form places them: a fixed dialog of 298 by 218
// pixels, the labels on a lowered panel, the OK button under it.

#include "app/about.h"

#include "app/about/AboutAddresses.h"

#include "platform/widgets/FontSubstitution.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

// Each caption here is written as UTF-8 in the source, so it is decoded as UTF-8 into a QString.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The size is set in pixels, not points, so the text is 12 pixels high whatever the screen's DPI.
QFont FormFont()
{
    QFont font(SubstituteFontFamily(Text("宋体")));
    font.setPixelSize(12);
    return font;
}

}  // namespace

// The two addresses are copied into the members when the box is made, so a caller can replace them
// before the labels are clicked.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ContactAddress(AboutAddresses::ContactMail),
      WebAddress(AboutAddresses::WebPage)
{
    setWindowTitle(QStringLiteral("About"));
    setFont(FormFont());
    // The fixed size fits the pieces placed below. The panel at 8,8 of 281 by 161 ends at 289,169.
    // The OK button at y 177, 33 high, ends at 210, leaving an 8 pixel margin inside 218.
    setFixedSize(298, 218);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 161);
    // Must follow the creation of Panel1, because every label is parented to it.
    BuildPanel();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(116, 177, 65, 33);
    // Enter presses OK, which accepts and closes the box.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::BuildPanel()
{
    ProductName = new QLabel(QStringLiteral("Product Name"), Panel1);
    ProductName->setGeometry(8, 12, 265, 16);
    Version = new QLabel(QStringLiteral("1.0.9.0"), Panel1);
    Version->setGeometry(8, 36, 265, 16);
    Copyright = new QLabel(Text("本软件按原样提供，不附带任何担保。"), Panel1);
    Copyright->setGeometry(8, 88, 265, 16);

    // The label is 130 wide and 32 high, so the wrapped caption has room for two 16-pixel lines.
    Comments = AddLinkLabel("给作者写信");
    Comments->setWordWrap(true);
    Comments->setGeometry(8, 116, 130, 32);
    Label1 = AddLinkLabel("访问主页");
    Label1->setGeometry(150, 116, 120, 16);
}

// A label that looks like a link: blue, underlined, with the hand cursor; its clicks
// reach eventFilter.
QLabel* TAboutBox::AddLinkLabel(const char* caption)
{
    auto* label = new QLabel(Text(caption), Panel1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    // Routes the label's mouse events to this box's eventFilter, which turns a left release over
    // it into the click.
    label->installEventFilter(this);
    return label;
}
