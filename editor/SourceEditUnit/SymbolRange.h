#pragma once
// A run of symbol characters; Symbol holds their text as it was when the run was made.

#include "editor/SourceEditUnit/SyntaxRange.h"

#include <string>
#include <string_view>

class TSymbolRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The colouring's symbol font while colouring is on, else the edit's font.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;

    std::string Symbol() const { return OwnText(); }
    void SetSymbol(std::string_view value) { SetOwnText(value); }
};
