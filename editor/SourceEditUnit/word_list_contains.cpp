// Whether a word is one of a list's keywords.
#include "editor/SourceEditUnit/WordList.h"

#include "platform/core/CodePage.h"
#include "platform/core/StringList.h"
#include "platform/core/StringRoutines.h"

#include <algorithm>
#include <iterator>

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

void TWordList::WordSet::Clear()
{
    std::fill(std::begin(m_filter), std::end(m_filter), 0);
    m_bytes.clear();
    m_slots.clear();
    m_count = 0;
}

void TWordList::WordSet::Reserve(std::size_t count)
{
    std::size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    if (size <= m_slots.size())
        return;
    std::vector<Slot> held;
    held.swap(m_slots);
    m_slots.assign(size, Slot{});
    for (const Slot& slot : held) {
        if (slot.hash != 0)
            Place(slot);
    }
}

void TWordList::WordSet::Insert(std::string_view word)
{
    if (Contains(word))
        return;
    Reserve(m_count + 1);
    Slot slot;
    slot.hash = Hash(word);
    slot.offset = static_cast<std::uint32_t>(m_bytes.size());
    slot.length = static_cast<std::uint32_t>(word.size());
    m_bytes.append(word);
    Place(slot);
    const std::size_t bit = FilterBit(word);
    m_filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    ++m_count;
}

void TWordList::WordSet::Place(const Slot& slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].hash != 0)
        i = (i + 1) & mask;
    m_slots[i] = slot;
}
