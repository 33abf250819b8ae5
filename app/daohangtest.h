#pragma once
// The find and replace dialog of one document window: a word, an optional replacement and
// the search options, driving the find and replace of the document's coloured page. The
// word and the replacement are the shared SearchText and ReplaceText of every dialog.
//
// The dialog and its document name each other: its lstChild holds the document, the
// document's lstdaohang the dialog (CHILDWIN.h). The main window's find and replace
// commands make it and link it (MAIN/find_commands.cpp); it is freed when it closes, or
// with its document.

#include "platform/core/Persistent.h"

#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TMDIChild;
class TSourceEdit;

// The link to the dialog's document: its id and window.
struct TChildLink {
    std::string Id;
    QPointer<TMDIChild> Child;
};

class Tfrmdaohangtest : public QDialog, public TObject {
    Q_OBJECT
public:
    // Parent keeps the dialog above it; the dialog stays a window of its own.
    explicit Tfrmdaohangtest(QWidget* parent = nullptr);
    ~Tfrmdaohangtest() override;

    // Components, from top to bottom.
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;    // "要找的字"
    QLineEdit* Edit1 = nullptr;  // the word
    QWidget* Panel3 = nullptr;   // shown in the replace layout only
    QLabel* Label2 = nullptr;    // "要替换的字"
    QLineEdit* Edit2 = nullptr;  // the replacement
    QCheckBox* CheckBox6 = nullptr;  // "替换全部"
    QWidget* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "选项"
    QCheckBox* CheckBox1 = nullptr;  // "大写小写区别"
    QGroupBox* GroupBox2 = nullptr;  // "方向"
    QCheckBox* CheckBox4 = nullptr;  // "向上"
    QCheckBox* CheckBox5 = nullptr;  // "向下"
    QGroupBox* GroupBox3 = nullptr;  // "范围"
    QCheckBox* CheckBox7 = nullptr;  // "所有文本"
    QCheckBox* CheckBox8 = nullptr;  // "选中文本"
    QGroupBox* GroupBox4 = nullptr;  // "启始位置"
    QCheckBox* CheckBox10 = nullptr;  // "从光标处开始"
    QCheckBox* CheckBox11 = nullptr;  // "整片文字"
    QWidget* Panel4 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "查找": the default button, Enter
    QPushButton* BitBtn2 = nullptr;  // "查找下一个": Esc
    QPushButton* Button1 = nullptr;  // "替换", replace layout only
    QPushButton* Button2 = nullptr;  // "替换下一个", replace layout only

    // The document: empty, or one entry.
    std::vector<TChildLink> lstChild;

    // The two layouts: the replacement row and the replace buttons only for Replace.
    void SetReplaceLayout(bool replace);

    // The check-box pairs: a click sets the partner to the opposite.
    void CheckBox4Click(TObject* Sender);
    void CheckBox5Click(TObject* Sender);
    void CheckBox7Click(TObject* Sender);
    void CheckBox8Click(TObject* Sender);
    void CheckBox10Click(TObject* Sender);
    void CheckBox11Click(TObject* Sender);

    // The commands: Find, Find next, Replace, Replace next.
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    // The document forgets the dialog.
    void FormClose(TObject* Sender);

protected:
    // Esc is Find next, not a close.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // form.cpp: the layout.
    void BuildWordRows();
    void BuildOptionBoxes();
    void BuildButtons();
    // pairs.cpp: the pairs' handlers bound to their boxes.
    void BindPairs();
    // commands.cpp. The document of lstChild; nil when there is none.
    TMDIChild* LinkedChild() const;
    // Shows the document's coloured page and makes it the active document and the focus.
    void FocusDocument(TMDIChild* child);
    // Builds the options from the boxes, one SetSearchOptions call per option.
    void BuildOptions(TSourceEdit& edit) const;
    // The text of Edit as code-page bytes; false, after the notice, when the code page
    // cannot hold some of its characters.
    static bool EditBytes(const QLineEdit& edit, std::string& bytes);
};
