// The search options and the scope they derive from the selection, the text and the caret.
#include "editor/SourceEditUnit/SourceEdit.h"

void TSourceEdit::SetSearchOptions(TSearchOptions value)
{
    m_searchOptions = value;
    if (value.Empty()) {
        m_searchStart = 0;
        m_searchEnd = 0;
        m_searchOffset = 0;
    }
    if (value.Contains(TSearchOption::soSelectedText)) {
        m_searchStart = SelStart();
        m_searchEnd = m_searchStart + SelLength() - 1;
    }
    if (value.Contains(TSearchOption::soAllText)) {
        m_searchStart = 0;
        m_searchEnd = TextLength() - 1;
    }
    if (value.Contains(TSearchOption::soFromCursor)) {
        // Backwards the scope takes in the character right after the caret.
        if (value.Contains(TSearchOption::soBackward))
            m_searchEnd = SelStart();
        else
            m_searchStart = SelStart();
    }
}
