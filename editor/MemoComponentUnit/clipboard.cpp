// The clipboard operations. The methods send the control its own messages, so the keyboard,
// the methods and any other sender go through the same handlers. The handlers do not test
// ReadOnly: only the keyboard refuses to cut and paste in a read-only control.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/UnstorableNotice.h"

#include <string>

void TMemoComponent::CopyToClipboard()
{
    Perform(WM_COPY, 0, 0);
}

void TMemoComponent::CutToClipboard()
{
    Perform(WM_CUT, 0, 0);
}

void TMemoComponent::PasteFromClipboard()
{
    Perform(WM_PASTE, 0, 0);
}

void TMemoComponent::WMCopy(TMessage& message)
{
    DefaultHandler(message);
    if (m_selection->RLength() > 0)
        Clipboard().SetAsText(m_selection->GetText());
}

void TMemoComponent::WMCut(TMessage& message)
{
    DefaultHandler(message);
    // A drag's edits are recorded at the drop: an edit in between would undo wrongly.
    if (m_dragMoving || m_selection->RLength() == 0)
        return;
    // The clipboard first: when it fails, the text is untouched.
    Clipboard().SetAsText(m_selection->GetText());
    m_selection->DeleteText();
    StepOutOfPair();
}

void TMemoComponent::WMPaste(TMessage& message)
{
    DefaultHandler(message);
    if (m_dragMoving)
        return;
    // Text that would come in with '?' in place of some characters is not pasted.
    const std::u32string unstorable = Clipboard().UnstorableCharacters();
    if (!unstorable.empty()) {
        MessageBoxUtf8(UnstorableNotice(unstorable, TRefusal::Pasting), "", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::string s = Clipboard().AsText();
    // Nothing pasted over nothing is no edit: it would leave an undo step that undoes
    // nothing and report a change that did not happen.
    if (!s.empty() || m_selection->RLength() > 0)
        m_selection->SetText(s);
    m_selection->ScrollIntoView(TCustomRange::PasteMargin);
}

void TMemoComponent::WMClear(TMessage& message)
{
    DefaultHandler(message);
    if (m_dragMoving)
        return;
    m_selection->DeleteText();
    StepOutOfPair();
}
