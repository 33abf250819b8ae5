#pragma once
// The keyword lists of one coloring. A change of a list, or of which lists there are, makes
// the coloring rebuild its fonts and rescan the edit.

#include "platform/core/Collection.h"

#include <string_view>

class TSyntaxColoring;
class TWordList;

class TWordLists : public TCollection {
public:
    explicit TWordLists(TSyntaxColoring* coloring);

    TWordList* GetItem(int index) const;
    TWordList* Add();
    TSyntaxColoring* Coloring() const { return m_coloring; }
    TPersistent* GetOwner() const override;

    // The first list, in collection order, that contains Word; nil when none does.
    TWordList* FindList(std::string_view word) const;

protected:
    // An item: that list's Changed; nil: the coloring's Changed.
    void Update(TCollectionItem* item) override;
    // No syntax range may keep pointing at a list that is going, updates held or not.
    void Deleting(TCollectionItem* item) override;

private:
    TSyntaxColoring* m_coloring;
};
