// The dialog's four commands on its document's coloured page: Find, Find next, Replace and
// Replace next.

#include "app/daohangtest.h"

#include "app/CHILDWIN.h"
#include "app/MAIN.h"
#include "common/Unitpub1.h"
#include "editor/SourceEditUnit.h"
#include "platform/widgets/Unstorable.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

constexpr int ColouredPage = 1;

}  // namespace

TMDIChild* Tfrmdaohangtest::LinkedChild() const
{
    return lstChild.empty() ? nullptr : lstChild.front().Child.data();
}

void Tfrmdaohangtest::FocusDocument(TMDIChild* child)
{
    // The search works on the coloured page: it is shown first, so it can take the focus
    // even when the user switched the document to its plain page.
    child->PageControl1->setCurrentIndex(ColouredPage);
    if (MainForm) {
        MainForm->activateWindow();
        MainForm->ActivateChild(child);
    }
    child->Memohun->SetFocus();
}

void Tfrmdaohangtest::BuildOptions(TSourceEdit& edit) const
{
    using enum TSearchOption;
    edit.SetSearchOptions(TSearchOptions());
    const auto add = [&edit](TSearchOption option) { edit.SetSearchOptions(edit.SearchOptions() + option); };
    if (CheckBox1->isChecked())
        add(soCaseSensitive);
    add(CheckBox4->isChecked() ? soBackward : soForward);
    add(CheckBox8->isChecked() ? soSelectedText : soAllText);
    add(CheckBox11->isChecked() ? soEntireText : soFromCursor);
}

bool Tfrmdaohangtest::EditBytes(const QLineEdit& edit, std::string& bytes)
{
    return TypedTextBytes(edit.text(), bytes);
}

void Tfrmdaohangtest::BitBtn1Click(TObject* /*Sender*/)
{
    TMDIChild* child = LinkedChild();
    std::string word;
    if (!child || !EditBytes(*Edit1, word))
        return;
    FocusDocument(child);
    SearchText = word;
    if (SearchText.empty())
        return;
    BuildOptions(*child->Memohun);
    child->Memohun->FindNext(SearchText);
}

void Tfrmdaohangtest::BitBtn2Click(TObject* /*Sender*/)
{
    TMDIChild* child = LinkedChild();
    if (!child)
        return;
    FocusDocument(child);
    if (SearchText.empty())
        return;
    // The word, options and continuation are those the last command left on the page.
    TSourceEdit& edit = *child->Memohun;
    if (!edit.FindNext(SearchText))
        edit.SetSelStart(edit.SelStart() + edit.SelLength());
}

void Tfrmdaohangtest::Button1Click(TObject* /*Sender*/)
{
    TMDIChild* child = LinkedChild();
    std::string word;
    std::string replacement;
    if (!child || !EditBytes(*Edit1, word) || !EditBytes(*Edit2, replacement))
        return;
    FocusDocument(child);
    SearchText = word;
    ReplaceText = replacement;
    if (SearchText.empty())
        return;
    BuildOptions(*child->Memohun);
    child->Memohun->Replace(SearchText, ReplaceText, CheckBox6->isChecked());
    child->MarkModified();
}

void Tfrmdaohangtest::Button2Click(TObject* /*Sender*/)
{
    TMDIChild* child = LinkedChild();
    if (!child)
        return;
    FocusDocument(child);
    // Without a word nothing is replaced, and the document stays as it was.
    if (SearchText.empty())
        return;
    child->Memohun->Replace(SearchText, ReplaceText, false);
    child->MarkModified();
}
