#pragma once
// A keyword found in one keyword list.

#include "editor/SourceEditUnit/SyntaxRange.h"

class TWordList;

class TWordListRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The list's font; the edit's font when the list is gone.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;
    bool RefersTo(const TCollectionItem* item) const override;

    // Not owned.
    TWordList* WordList() const { return m_wordList; }
    void SetWordList(TWordList* value) { m_wordList = value; }

private:
    TWordList* m_wordList = nullptr;
};
