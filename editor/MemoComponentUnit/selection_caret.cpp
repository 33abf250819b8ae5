#include "editor/MemoComponentUnit/SelectionRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"
#include "platform/widgets/Caret.h"

// The caret rules. CaretShown pairs every show of the platform caret with one hide, so its
// hide count never drifts; until the window exists no caret is created.

void TSelectionRange::HideEditCaret()
{
    TMemoComponent* memo = Memo();
    if (!memo || !memo->CaretCreated() || !m_caretShown || !memo->HandleAllocated())
        return;
    HideCaret(memo);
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
        ShowCaret(memo);
        m_caretShown = true;
    }
}

void TSelectionRange::UpdateCaretPos()
{
    TMemoComponent* memo = Memo();
    if (!memo || !memo->CaretCreated() || UpdateCounter() > 0)
        return;
    const TPoint pixel = m_backwards ? GetStartPixel() : GetEndPixel();
    // The 2-pixel caret straddles the cell's left edge and leaves a pixel free above.
    SetCaretPos(pixel.X - 1, pixel.Y + 1);
}
