#pragma once
// A delimited region of one style: a comment, a string and the like.

#include "editor/SourceEditUnit/SyntaxRange.h"

class TCustomStyle;

class TCustomStyleRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The style's font; the edit's font when the style is gone.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;
    bool RefersTo(const TCollectionItem* item) const override;

    // Not owned.
    TCustomStyle* Style() const { return m_style; }
    void SetStyle(TCustomStyle* value) { m_style = value; }

private:
    TCustomStyle* m_style = nullptr;
};
