#pragma once
// A number; Number holds its text as it was when the range was made.

#include "editor/SourceEditUnit/SyntaxRange.h"

#include <string>
#include <string_view>

class TNumberRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The colouring's number font while colouring is on, else the edit's font.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;

    std::string Number() const { return OwnText(); }
    void SetNumber(std::string_view value) { SetOwnText(value); }
};
