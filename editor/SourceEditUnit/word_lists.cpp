// The collection of keyword lists: its notifications and the lookup of a word's list.
#include "editor/SourceEditUnit/WordLists.h"

#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/WordList.h"
#include "platform/core/CodePage.h"

#include <string>

// Holds the keyword lists of one coloring. A change to one list goes through that list's Changed,
// and a change to the whole collection goes to the coloring. Deleting a list makes the coloring's
// source edit free the ranges that refer to it. FindList asks each list in turn.
TWordLists::TWordLists(TSyntaxColoring* coloring)
    : TCollection([] { return std::make_unique<TWordList>(); }), m_coloring(coloring)
{
}

TWordList* TWordLists::GetItem(int index) const
{
    return static_cast<TWordList*>(Items(index));
}

TWordList* TWordLists::Add()
{
    return static_cast<TWordList*>(TCollection::Add());
}

TPersistent* TWordLists::GetOwner() const
{
    return m_coloring;
}

void TWordLists::Update(TCollectionItem* item)
{
    if (item)
        static_cast<TWordList*>(item)->Changed();
    else if (m_coloring)
        m_coloring->Changed();
}

void TWordLists::Deleting(TCollectionItem* item)
{
    TCollection::Deleting(item);
    if (!m_coloring)
        return;
    // This runs only when the coloring belongs to a source edit. Any other owner keeps its ranges.
    if (auto* edit = dynamic_cast<TSourceEdit*>(m_coloring->Owner()))
        edit->ForgetSyntaxItem(item);
}

TWordList* TWordLists::FindList(std::string_view word) const
{
    // Folded once for every list that looks the word up without regard to case.
    std::string folded;
    // Folding happens at most once, at the first list that ignores case. Until then, folded stays
    // empty.
    bool isFolded = false;
    for (int i = 0; i < Count(); ++i) {
        TWordList* list = GetItem(i);
        if (!list->CaseSensitive() && !isFolded) {
            folded = CodePage::ToUpperAscii(word);
            isFolded = true;
        }
        // When several lists hold the word, the earliest in collection order wins.
        if (list->Contains(word, folded))
            return list;
    }
    return nullptr;
}
