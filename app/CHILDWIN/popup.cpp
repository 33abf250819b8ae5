// The coloured page's popup commands: copy, cut and paste. They edit the page although it
// is read-only: read-only holds back only the keyboard.

#include "app/CHILDWIN.h"

#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/UnstorableNotice.h"

#include <algorithm>

void TMDIChild::N1Click(TObject* /*Sender*/)
{
    Clipboard().SetAsText(Memohun->Selection()->GetText());
}

void TMDIChild::N2Click(TObject* Sender)
{
    N1Click(Sender);
    Memohun->Selection()->SetText(std::string());
}

void TMDIChild::N3Click(TObject* /*Sender*/)
{
    // Text that would come in with '?' in place of some characters is not pasted.
    const std::u32string unstorable = Clipboard().UnstorableCharacters();
    if (!unstorable.empty()) {
        MessageBoxUtf8(UnstorableNotice(unstorable, TRefusal::Pasting), "", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The clipboard's text goes in before the selection, which stays; the whole text is
    // replaced in one edit.
    std::string text = Memohun->Text();
    const auto at = static_cast<std::size_t>(std::clamp(Memohun->SelStart(), 0, static_cast<int>(text.size())));
    text.insert(at, Clipboard().AsText());
    Memohun->SetText(text);
}
