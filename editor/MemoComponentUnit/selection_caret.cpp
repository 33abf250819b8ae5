#include "editor/MemoComponentUnit/SelectionRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"

// The caret rules. CaretShown pairs every show with one hide; the platform caret itself
// comes with the window layer, and until the window exists no caret is created.

void TSelectionRange::HideEditCaret()
{
    TMemoComponent* memo = Memo();
    if (!memo || !memo->CaretCreated() || !m_caretShown || !memo->HandleAllocated())
        return;
    // The platform's HideCaret goes here.
    m_caretShown = false;
}

void TSelectionRange::UpdateCaretVisibility()
{
    if (UpdateCounter() > 0)
        return;
    TMemoComponent* memo = Memo();
    const bool hide = !memo || !memo->CaretCreated() ||
                      (RLength() > 0 && !memo->AlwaysShowCaret()) || m_hidden ||
                      memo->ReadOnly() || !memo->HandleAllocated();
    if (hide) {
        HideEditCaret();
        return;
    }
    if (!m_caretShown) {
        // The platform's ShowCaret goes here.
        m_caretShown = true;
    }
}

void TSelectionRange::UpdateCaretPos()
{
    TMemoComponent* memo = Memo();
    if (!memo || !memo->CaretCreated() || UpdateCounter() > 0)
        return;
    // The platform's SetCaretPos goes here: one pixel left of the caret end's cell (the
    // start pixel when Backwards, else the end pixel) and one below its top.
}
