#pragma once
// Plain text: separators, line breaks and the words that are neither numbers nor keywords.

#include "editor/SourceEditUnit/SyntaxRange.h"

class TNormalTextRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The edit's font; nil without a memo.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;
};
