// FindNext: the next match in the scope, selected and scrolled into view.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/SelectionRange.h"

#include <algorithm>

bool TSourceEdit::FindNext(const std::string& pattern)
{
    if (ScopeBeyondText() || !CanSearch(pattern))
        return false;
    // Resumes from a saved caret when the text version and caret are unchanged and nothing is
    // selected.
    TakeUpContinuation();
    const int match = FindInScope(pattern);
    if (match < 0) {
        m_searchOffset = 0;
        return false;
    }
    const int length = static_cast<int>(pattern.size());
    // Forward, the offset runs from the scope start to past the match: start 10, match 14, length
    // 3 gives 7. Backward, it runs from the scope end: end 50, match 40 gives 11.
    m_searchOffset = SearchesBackward() ? m_searchEnd - match + 1 : match - m_searchStart + length;
    SetSelStart(match);
    SetSelLength(length);
    ScrollCaretIntoView();
    return true;
}

void TSourceEdit::TakeUpContinuation()
{
    const SearchContinuation left = m_searchContinuation;
    // Cleared first, so a saved continuation applies at most once.
    m_searchContinuation = SearchContinuation();
    if (!left.Set || left.TextVersion != TextVersion() || SelLength() != 0 || SelStart() != left.Caret)
        return;
    m_searchOffset = SearchesBackward() ? std::max(m_searchEnd - left.Start + 1, 0)
                                        : std::max(left.Caret - m_searchStart, 0);
}
