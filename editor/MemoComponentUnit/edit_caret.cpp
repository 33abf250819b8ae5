// The caret exists while the control has the focus: made on focus, destroyed on its loss.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "platform/widgets/Caret.h"

void TMemoComponent::CreateEditCaret()
{
    if (!m_hasFocus || !HandleAllocated())
        return;
    // Made anew, so a change of font gives it the new line height.
    DestroyEditCaret();
    CreateCaret(this, 2, m_lineHeight - 2);
    m_caretCreated = true;
    m_selection->UpdateCaretPos();
    m_selection->UpdateCaretVisibility();
}

void TMemoComponent::DestroyEditCaret()
{
    if (!m_caretCreated)
        return;
    if (m_selection)
        m_selection->HideEditCaret();
    // The window may have taken it already; another control's caret is not ours to end.
    if (CaretState().Owner == this)
        DestroyCaret();
    m_caretCreated = false;
}

void TMemoComponent::WMSetFocus(TMessage& message)
{
    TCustomControl::Dispatch(message);
    m_hasFocus = true;
    CreateEditCaret();
}

void TMemoComponent::WMKillFocus(TMessage& message)
{
    TCustomControl::Dispatch(message);
    m_hasFocus = false;
    DestroyEditCaret();
}

void TMemoComponent::DestroyWnd()
{
    m_hasFocus = false;
    DestroyEditCaret();
    TCustomControl::DestroyWnd();
}
