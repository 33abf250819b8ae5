// Backspace and Delete. Without a selection they first widen it by one character, a line
// break or a double-byte character being one, inside an update that is then cancelled: the
// widening is neither painted nor reported.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"

void TMemoComponent::DeleteBackward()
{
    if (m_selection->RLength() == 0) {
        RangeUpdate widen(*m_selection);
        // At offset 1 the start clamps to 1 and the selection stays empty.
        m_selection->SetRStart(CharStepLeft(m_text.View(), m_selection->RStart()));
        widen.Cancel();
    }
    m_selection->DeleteText();
    StepOutOfPair();
}

void TMemoComponent::DeleteForward()
{
    if (m_selection->RLength() == 0) {
        RangeUpdate widen(*m_selection);
        const int start = m_selection->RStart();
        // At the end of the text the end clamps and the selection stays empty.
        m_selection->SetRLength(CharStepRight(m_text.View(), start) - start);
        widen.Cancel();
    }
    m_selection->DeleteText();
    StepOutOfPair();
}

// A lone lead byte may pair with the byte the deletion brought next to it: the caret then
// goes before the new character rather than into it.
void TMemoComponent::StepOutOfPair()
{
    const int caret = m_selection->CaretOffset();
    if (InsidePair(m_text.View(), caret))
        m_selection->SetCaret(caret - 1);
}
