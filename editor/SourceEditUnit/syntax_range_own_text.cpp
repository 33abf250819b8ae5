// The texts that symbol and number ranges were given. The tokenizer gives each the text under
// it, so a linked range keeps nothing until that text or its bounds change; only then is the
// text copied into a table beside the ranges.
#include "editor/SourceEditUnit/SyntaxRange.h"

#include "editor/SourceEditUnit/SourceEdit.h"

#include <unordered_map>

namespace {

// GUI thread only, as the ranges are. Never destroyed: ranges may be freed at exit.
std::unordered_map<const TSyntaxRange*, std::string>& TextsApart()
{
    static auto* const texts = new std::unordered_map<const TSyntaxRange*, std::string>;
    return *texts;
}

} // namespace

bool TSyntaxRange::Linked() const
{
    // Only an edit links ranges, and only its own.
    if (m_prev || m_next)
        return true;
    const TSourceEdit* edit = Edit();
    return edit && edit->m_firstRange == this;
}

std::string TSyntaxRange::OwnText() const
{
    switch (m_textKeeping) {
    case TextKeeping::None:
        return {};
    case TextKeeping::UnderRange:
        return Memo()->TextSpan(TextStart(), TextEnd() - TextStart() + 1);
    case TextKeeping::Apart:
        return TextsApart().at(this);
    }
    return {};
}

void TSyntaxRange::SetOwnText(std::string_view text)
{
    // Text may be a view of the text kept apart.
    if (m_textKeeping == TextKeeping::Apart) {
        TextsApart().at(this) = std::string(text);
        if (text.empty())
            DropOwnText();
        return;
    }
    m_textKeeping = TextKeeping::None;
    if (text.empty())
        return;
    const int start = TextStart();
    if (Linked() && TextEnd() - start + 1 == static_cast<int>(text.size()) && Memo()->TextAtIs(start, text)) {
        m_textKeeping = TextKeeping::UnderRange;
        return;
    }
    TextsApart()[this] = std::string(text);
    m_textKeeping = TextKeeping::Apart;
}

bool TSyntaxRange::SameOwnText(const TSyntaxRange& other) const
{
    return OwnText() == other.OwnText();
}

void TSyntaxRange::KeepTextUnderRangeApart()
{
    TextsApart()[this] = Memo()->TextSpan(TextStart(), TextEnd() - TextStart() + 1);
    m_textKeeping = TextKeeping::Apart;
}

void TSyntaxRange::DropTextApart()
{
    TextsApart().erase(this);
}

void TSourceEdit::TextReplacing(int first, int last, const TCustomRange* replaced)
{
    TMemoComponent::TextReplacing(first, last, replaced);
    // The ranges whose text changes keep the texts they were given, but those the change
    // swallows and so frees.
    for (TSyntaxRange* range = m_firstRange ? WalkToEnd(first, m_lookupHint) : nullptr;
         range && range->TextStart() <= last; range = range->m_next) {
        const bool freed = range != replaced && first <= range->TextStart() && range->TextEnd() <= last &&
                           range->m_freedWhenOverwritten && !range->OnOverwrite && !range->OnChange;
        if (!freed)
            range->KeepOwnTextApart();
    }
}
