// Whether an old range and the new one that replaces it are the same token, and which
// keyword list or style a range paints with. The starts are never compared: the edit has
// already moved, shrunk or grown the old range.
#include "editor/SourceEditUnit/CustomStyle.h"
#include "editor/SourceEditUnit/CustomStyleRange.h"
#include "editor/SourceEditUnit/CustomTextRange.h"
#include "editor/SourceEditUnit/NormalTextRange.h"
#include "editor/SourceEditUnit/NumberRange.h"
#include "editor/SourceEditUnit/ParenthesisRange.h"
#include "editor/SourceEditUnit/SymbolRange.h"
#include "editor/SourceEditUnit/WordList.h"
#include "editor/SourceEditUnit/WordListRange.h"

#include <typeinfo>

namespace {

// Other as a range of this exact class with the same end, or nil.
template <typename Range>
const Range* SameKindAndEnd(const TSyntaxRange& self, const TSyntaxRange* other)
{
    if (!other || typeid(*other) != typeid(Range) || other->REnd() != self.REnd())
        return nullptr;
    return static_cast<const Range*>(other);
}

} // namespace

bool TNormalTextRange::SameAs(const TSyntaxRange* other) const
{
    return SameKindAndEnd<TNormalTextRange>(*this, other) != nullptr;
}

bool TCustomTextRange::SameAs(const TSyntaxRange* other) const
{
    return SameKindAndEnd<TCustomTextRange>(*this, other) != nullptr;
}

bool TCustomStyleRange::SameAs(const TSyntaxRange* other) const
{
    const auto* same = SameKindAndEnd<TCustomStyleRange>(*this, other);
    return same && same->m_style == m_style;
}

bool TWordListRange::SameAs(const TSyntaxRange* other) const
{
    const auto* same = SameKindAndEnd<TWordListRange>(*this, other);
    return same && same->m_wordList == m_wordList;
}

bool TSymbolRange::SameAs(const TSyntaxRange* other) const
{
    const auto* same = SameKindAndEnd<TSymbolRange>(*this, other);
    return same && same->SameOwnText(*this);
}

bool TNumberRange::SameAs(const TSyntaxRange* other) const
{
    const auto* same = SameKindAndEnd<TNumberRange>(*this, other);
    return same && same->SameOwnText(*this);
}

bool TParenthesisRange::SameAs(const TSyntaxRange* other) const
{
    const auto* same = SameKindAndEnd<TParenthesisRange>(*this, other);
    return same && same->m_style == m_style;
}

bool TCustomStyleRange::RefersTo(const TCollectionItem* item) const
{
    return item && static_cast<const TCollectionItem*>(Style()) == item;
}

bool TWordListRange::RefersTo(const TCollectionItem* item) const
{
    return item && static_cast<const TCollectionItem*>(WordList()) == item;
}
