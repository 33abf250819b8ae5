#pragma once
// A delimited region of one style: a comment, a string and the like.

#include "editor/SourceEditUnit/PointerNumbers.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

#include <cstdint>

class TCustomStyle;

class TCustomStyleRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // The style's font; the edit's font when the style is gone.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;
    bool RefersTo(const TCollectionItem* item) const override;

    // Not owned.
    TCustomStyle* Style() const { return static_cast<TCustomStyle*>(PointerNumbers::PointerOf(m_style)); }
    void SetStyle(TCustomStyle* value) { m_style = PointerNumbers::NumberOf(value); }

private:
    // Four bytes, in the word the base leaves.
    std::uint32_t m_style = 0;
};
