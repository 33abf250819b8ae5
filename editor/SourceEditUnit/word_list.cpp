// A keyword list's life, its writers and its Assign.
#include "editor/SourceEditUnit/WordList.h"

#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/WordLists.h"
#include "platform/core/StringList.h"
#include "platform/core/UpdateGuard.h"

TWordList::TWordList()
    : m_words(std::make_unique<TStringList>()), m_font(std::make_unique<TFont>())
{
    m_words->SetSorted(true);
    m_words->SetDuplicates(TDuplicates::dupAccept);
    m_words->OnChange = [this](TObject* sender) { WordsChanged(sender); };
}

TWordList::~TWordList()
{
    m_words.reset();
    m_font.reset();
}

TSyntaxColoring* TWordList::Coloring() const
{
    const auto* lists = dynamic_cast<const TWordLists*>(Collection());
    return lists ? lists->Coloring() : nullptr;
}

void TWordList::Changed()
{
    if (TSyntaxColoring* coloring = Coloring())
        coloring->Changed();
}

void TWordList::WordsChanged(TObject*)
{
    m_wordSetsBuilt = false;
    Changed();
}

template <typename Value>
void TWordList::Store(Value& field, Value value)
{
    if (field == value)
        return;
    field = value;
    Changed();
}

void TWordList::SetCustomColor(bool value) { Store(m_customColor, value); }
void TWordList::SetColor(TColor value) { Store(m_color, value); }
void TWordList::SetCustomStyle(bool value) { Store(m_customStyle, value); }
void TWordList::SetStyle(TFontStyles value) { Store(m_style, value); }
void TWordList::SetCaseSensitive(bool value) { Store(m_caseSensitive, value); }

void TWordList::SetWords(const TStrings* value)
{
    // The copy's change event waits for the coloring's bracket: one rebuild, whatever V holds.
    // A coloring whose counter is not 0 rebuilds nothing, and a bracket would lift a negative
    // counter to 0 for the copy.
    TSyntaxColoring* coloring = Coloring();
    if (!coloring || coloring->UpdateCounter() != 0) {
        m_words->Assign(value);
        return;
    }
    UpdateGuard<TSyntaxColoring> update(*coloring);
    m_words->Assign(value);
}

std::string TWordList::GetDisplayName() const
{
    return m_caption.empty() ? TCollectionItem::GetDisplayName() : m_caption;
}

void TWordList::SetDisplayName(const std::string& value)
{
    if (value == m_caption)
        return;
    m_caption = value;
    // The base tells the collection of this item, which rescans outside an update bracket.
    TCollectionItem::SetDisplayName(value);
}

void TWordList::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TWordList*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    if (other == this)
        return;
    SetDisplayName(other->m_caption);
    m_customColor = other->m_customColor;
    m_color = other->m_color;
    m_customStyle = other->m_customStyle;
    m_style = other->m_style;
    m_caseSensitive = other->m_caseSensitive;
    m_words->Assign(other->m_words.get());
    m_wordSetsBuilt = false;
    Changed();
}
