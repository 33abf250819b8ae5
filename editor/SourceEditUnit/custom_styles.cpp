// The collection of delimited styles: its notifications and the lookup of the style that
// opens at a place.
#include "editor/SourceEditUnit/CustomStyles.h"

#include "editor/SourceEditUnit/CustomStyle.h"
#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "platform/core/StringRoutines.h"

TCustomStyles::TCustomStyles(TSyntaxColoring* coloring)
    : TCollection([] { return std::make_unique<TCustomStyle>(); }), m_coloring(coloring)
{
}

TCustomStyle* TCustomStyles::GetItem(int index) const
{
    return static_cast<TCustomStyle*>(Items(index));
}

TCustomStyle* TCustomStyles::Add()
{
    return static_cast<TCustomStyle*>(TCollection::Add());
}

TPersistent* TCustomStyles::GetOwner() const
{
    return m_coloring;
}

void TCustomStyles::Update(TCollectionItem*)
{
    if (m_coloring)
        m_coloring->Changed();
}

void TCustomStyles::Deleting(TCollectionItem* item)
{
    TCollection::Deleting(item);
    if (!m_coloring)
        return;
    if (auto* edit = dynamic_cast<TSourceEdit*>(m_coloring->Owner()))
        edit->ForgetSyntaxItem(item);
}

TCustomStyle* TCustomStyles::FindByBeginText(std::string_view text) const
{
    if (text.empty())
        return nullptr;
    for (int i = 0; i < Count(); ++i) {
        TCustomStyle* style = GetItem(i);
        std::string_view begin = style->BeginText();
        const std::string_view head = text.substr(0, begin.size());
        bool same = false;
        if (style->CaseSensitive()) {
            begin = begin.substr(0, begin.find('\0'));
            same = CompareStr(begin, head) == 0;
        } else {
            same = CompareText(begin, head) == 0;
        }
        if (same)
            return style;
    }
    return nullptr;
}

std::bitset<256> TCustomStyles::BeginTextFirstBytes() const
{
    std::bitset<256> bytes;
    for (int i = 0; i < Count(); ++i) {
        const TCustomStyle* style = GetItem(i);
        const std::string& begin = style->BeginText();
        if (begin.empty())
            return bytes.set();
        const unsigned char first = static_cast<unsigned char>(begin[0]);
        // A case-sensitive BeginText is cut at its first NUL: one that starts with NUL
        // compares an empty text with a head that is not empty, and never matches.
        if (style->CaseSensitive() && first == 0)
            continue;
        bytes.set(first);
        // The case-insensitive comparison folds ASCII letters only.
        if (!style->CaseSensitive() && first >= 'a' && first <= 'z')
            bytes.set(first - 'a' + 'A');
        if (!style->CaseSensitive() && first >= 'A' && first <= 'Z')
            bytes.set(first - 'A' + 'a');
    }
    return bytes;
}
