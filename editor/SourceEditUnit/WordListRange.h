#pragma once
// A keyword found in one keyword list.

#include "editor/SourceEditUnit/PointerNumbers.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

#include <cstdint>

class TWordList;

class TWordListRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The list's font; the edit's font when the list is gone.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;
    bool RefersTo(const TCollectionItem* item) const override;

    // Not owned.
    TWordList* WordList() const { return static_cast<TWordList*>(PointerNumbers::PointerOf(m_wordList)); }
    void SetWordList(TWordList* value) { m_wordList = PointerNumbers::NumberOf(value); }

private:
    // Four bytes, in the word the base leaves.
    std::uint32_t m_wordList = 0;
};
