#pragma once
// The delimited styles of one coloring. Any change of a style, or of which styles there are,
// makes the coloring rebuild its fonts and rescan the edit.

#include "platform/core/Collection.h"

#include <bitset>
#include <string_view>

class TCustomStyle;
class TSyntaxColoring;

class TCustomStyles : public TCollection {
public:
    explicit TCustomStyles(TSyntaxColoring* coloring);

    TCustomStyle* GetItem(int index) const;
    TCustomStyle* Add();
    TSyntaxColoring* Coloring() const { return m_coloring; }
    TPersistent* GetOwner() const override;

    // The first style whose BeginText opens Text; nil for an empty Text or when none does.
    TCustomStyle* FindByBeginText(std::string_view text) const;
    // The bytes that a Text must start with for FindByBeginText to find a style (every byte
    // when some BeginText is empty), so that a caller scanning text asks only where it can.
    std::bitset<256> BeginTextFirstBytes() const;

protected:
    // The coloring's Changed, whatever Item is.
    void Update(TCollectionItem* item) override;
    // No syntax range may keep pointing at a style that is going, updates held or not.
    void Deleting(TCollectionItem* item) override;

private:
    TSyntaxColoring* m_coloring;
};
