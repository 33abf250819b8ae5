// Whether a word is one of a list's keywords.
#include "editor/SourceEditUnit/WordList.h"

#include "platform/core/StringList.h"
#include "platform/core/StringRoutines.h"

bool TWordList::Contains(std::string_view word) const
{
    // The list's own order (CompareText) finds the first word equal without regard to case.
    int index = 0;
    if (!m_words->Find(word, index))
        return false;
    if (!m_caseSensitive)
        return true;
    // Case variants stand together, the one added last first: every one of them is held.
    for (; index < m_words->Count(); ++index) {
        const std::string held = m_words->Strings(index);
        if (CompareText(held, word) != 0)
            return false;
        if (held == word)
            return true;
    }
    return false;
}
