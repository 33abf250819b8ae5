// The dialog's window and layout: the word rows at the top, the option boxes, the buttons
// at the bottom.

#include "app/daohangtest.h"

#include "platform/core/Exceptions.h"
#include "platform/widgets/FontSubstitution.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// With the replace row shown, the fixed rows take 28 + 49 + 66 = 143 of the 335 pixels, and the
// option panel gets the other 192. In the find layout the hidden replace row takes no space, and
// the option panel gets 335 - 94 = 241.
constexpr int ClientWidth = 474;
constexpr int ClientHeight = 335;
constexpr int WordRowHeight = 28;
constexpr int ReplaceRowHeight = 49;
constexpr int ButtonRowHeight = 66;
// Four buttons of 106 take 424 pixels, plus the row's 16 of side margins, inside the 474-pixel
// width.
constexpr int ButtonWidth = 106;

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The layout installs itself on the panel: 8 pixels at the sides, 2 above and below.
QHBoxLayout* Row(QWidget* panel)
{
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 2, 8, 2);
    return row;
}

// Group must have made the group first: the box is added to the layout Group installed.
QCheckBox* Box(QGroupBox* group, const char* caption, bool checked)
{
    auto* box = new QCheckBox(Text(caption), group);
    box->setChecked(checked);
    group->layout()->addWidget(box);
    return box;
}

// The new layout becomes the group's own and is found again through group->layout().
QGroupBox* Group(QWidget* panel, const char* caption)
{
    auto* group = new QGroupBox(Text(caption), panel);
    new QVBoxLayout(group);
    return group;
}

}  // namespace

Tfrmdaohangtest::Tfrmdaohangtest(QWidget* parent) : QDialog(parent)
{
    // A fixed window with the close box alone, above every other window: the document it
    // works on stays in view beneath it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    // Accepting the close frees the dialog; closeEvent in close.cpp depends on this.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);
    QFont font(SubstituteFontFamily(Text("宋体")));
    font.setPixelSize(12);
    setFont(font);

    // BindPairs comes after BuildOptionBoxes, because it connects the check boxes that function
    // creates.
    BuildWordRows();
    BuildOptionBoxes();
    BuildButtons();
    BindPairs();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel2);
    column->addWidget(Panel3);
    // Stretch 1: the option panel takes whatever height the fixed-height rows leave.
    column->addWidget(Panel1, 1);
    column->addWidget(Panel4);
    // The dialog starts in the find layout; the replace row and buttons appear only after
    // SetReplaceLayout(true).
    SetReplaceLayout(false);
    Edit1->setFocus();
}

Tfrmdaohangtest::~Tfrmdaohangtest() = default;

void Tfrmdaohangtest::BuildWordRows()
{
    Panel2 = new QWidget(this);
    Panel2->setFixedHeight(WordRowHeight);
    Label1 = new QLabel(Text("要找的字"), Panel2);
    Edit1 = new QLineEdit(Panel2);
    QHBoxLayout* word = Row(Panel2);
    word->addWidget(Label1);
    word->addWidget(Edit1, 1);

    Panel3 = new QWidget(this);
    Panel3->setFixedHeight(ReplaceRowHeight);
    Label2 = new QLabel(Text("要替换的字"), Panel3);
    Edit2 = new QLineEdit(Panel3);
    CheckBox6 = new QCheckBox(Text("替换全部"), Panel3);
    // The caption stands left of the box.
    CheckBox6->setLayoutDirection(Qt::RightToLeft);
    QHBoxLayout* replacement = Row(Panel3);
    replacement->addWidget(Label2);
    replacement->addWidget(Edit2, 1);
    replacement->addWidget(CheckBox6);
}

void Tfrmdaohangtest::BuildOptionBoxes()
{
    Panel1 = new QWidget(this);
    GroupBox1 = Group(Panel1, "选项");
    // Each pair starts with exactly one box checked: down, all text, entire text.
    CheckBox1 = Box(GroupBox1, "大写小写区别", false);
    GroupBox2 = Group(Panel1, "方向");
    CheckBox4 = Box(GroupBox2, "向上", false);
    CheckBox5 = Box(GroupBox2, "向下", true);
    GroupBox3 = Group(Panel1, "范围");
    CheckBox7 = Box(GroupBox3, "所有文本", true);
    CheckBox8 = Box(GroupBox3, "选中文本", false);
    GroupBox4 = Group(Panel1, "启始位置");
    CheckBox10 = Box(GroupBox4, "从光标处开始", false);
    CheckBox11 = Box(GroupBox4, "整片文字", true);

    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->addWidget(GroupBox1, 0, 0);
    grid->addWidget(GroupBox2, 0, 1);
    grid->addWidget(GroupBox3, 1, 0);
    grid->addWidget(GroupBox4, 1, 1);
}

void Tfrmdaohangtest::BuildButtons()
{
    Panel4 = new QWidget(this);
    Panel4->setFixedHeight(ButtonRowHeight);
    BitBtn1 = new QPushButton(Text("查找"), Panel4);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(Text("查找下一个"), Panel4);
    Button1 = new QPushButton(Text("替换"), Panel4);
    Button2 = new QPushButton(Text("替换下一个"), Panel4);
    QHBoxLayout* buttons = Row(Panel4);
    for (QPushButton* button : {BitBtn1, BitBtn2, Button1, Button2}) {
        button->setFixedWidth(ButtonWidth);
        buttons->addWidget(button);
    }
    // The stretch keeps the buttons packed to the left when the two replace buttons are hidden.
    buttons->addStretch();

    using Handler = void (Tfrmdaohangtest::*)(TObject*);
    // Each button runs its handler through CallHandled, the same way pairs.cpp binds the check
    // boxes.
    const auto bind = [this](QPushButton* button, Handler handler) {
        connect(button, &QPushButton::clicked, this, [this, handler] { CallHandled([&] { (this->*handler)(this); }); });
    };
    bind(BitBtn1, &Tfrmdaohangtest::BitBtn1Click);
    bind(BitBtn2, &Tfrmdaohangtest::BitBtn2Click);
    bind(Button1, &Tfrmdaohangtest::Button1Click);
    bind(Button2, &Tfrmdaohangtest::Button2Click);
}

// Hiding Panel3 frees its 49 pixels, which go to the stretched option panel.
void Tfrmdaohangtest::SetReplaceLayout(bool replace)
{
    Panel3->setVisible(replace);
    Button1->setVisible(replace);
    Button2->setVisible(replace);
}
