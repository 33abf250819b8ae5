// Whether a word is one of a list's keywords.
#include "editor/SourceEditUnit/WordList.h"

#include "platform/core/CodePage.h"
#include "platform/core/StringList.h"
#include "platform/core/StringRoutines.h"

bool TWordList::Contains(std::string_view word) const
{
    if (!WordSetReady())
        return ContainsBySearch(word);
    if (m_caseSensitive)
        return m_exactWords.Contains(word);
    return m_foldedWords.Contains(CodePage::ToUpperAscii(word));
}

bool TWordList::Contains(std::string_view word, std::string_view folded) const
{
    if (!WordSetReady())
        return ContainsBySearch(word);
    if (m_caseSensitive)
        return m_exactWords.Contains(word);
    return m_foldedWords.Contains(folded);
}

bool TWordList::WordSetReady() const
{
    // The sets answer what the search below answers only on words kept in its order.
    if (!m_words->Sorted() || m_words->CaseSensitive() || m_words->UpdateCount() != 0)
        return false;
    if (m_wordSetsBuilt && m_wordSetCount == m_words->Count())
        return true;
    m_exactWords.Clear();
    m_foldedWords.Clear();
    const int count = m_words->Count();
    m_exactWords.Reserve(static_cast<std::size_t>(count));
    m_foldedWords.Reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string held = m_words->Strings(i);
        m_foldedWords.Insert(CodePage::ToUpperAscii(held));
        m_exactWords.Insert(held);
    }
    m_wordSetsBuilt = true;
    m_wordSetCount = count;
    return true;
}

bool TWordList::ContainsBySearch(std::string_view word) const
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
