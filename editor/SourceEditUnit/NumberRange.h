#pragma once
// A number; Number holds its text as it was when the range was made.

#include "editor/SourceEditUnit/ShortText.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

#include <string>
#include <string_view>

class TNumberRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The colouring's number font while colouring is on, else the edit's font.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;

    std::string Number() const { return m_number.Str(); }
    void SetNumber(std::string_view value) { m_number.Assign(value); }

private:
    TShortText m_number;
};
