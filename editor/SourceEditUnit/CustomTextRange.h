#pragma once
// A text token kept whole while SplitOnFly is on; the paint splitter cuts it into words,
// numbers and symbols when it is drawn.

#include "editor/SourceEditUnit/SyntaxRange.h"

class TCustomTextRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The edit's font; nil without a memo.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;
};
