// The coloring's life, its update bracket, its property writers and its Assign.
#include "editor/SourceEditUnit/SyntaxColoring.h"

#include "editor/SourceEditUnit/CustomStyles.h"
#include "editor/SourceEditUnit/WordLists.h"
#include "platform/core/StringList.h"
#include "platform/core/UpdateGuard.h"

TSyntaxColoring::TSyntaxColoring(TPersistent* AOwner)
    : TOwnedPersistent(AOwner),
      m_customStyles(std::make_unique<TCustomStyles>(this)),
      m_wordLists(std::make_unique<TWordLists>(this)),
      m_parenthesisColors(std::make_unique<TStringList>()),
      m_symbolFont(std::make_unique<TFont>()),
      m_numberFont(std::make_unique<TFont>()),
      m_parenthesisFont(std::make_unique<TFont>())
{
    m_parenthesisColors->SetDuplicates(TDuplicates::dupAccept);
    // The first line goes in before the handler is set: making a coloring never rescans.
    m_parenthesisColors->Add("$000000");
    m_parenthesisColors->OnChange = [this](TObject* sender) { ParenthesisColorsChanged(sender); };
}

TSyntaxColoring::~TSyntaxColoring()
{
    m_parenthesisColors.reset();
    m_customStyles.reset();
    m_wordLists.reset();
    m_numberFont.reset();
    m_symbolFont.reset();
    m_parenthesisFont.reset();
}

void TSyntaxColoring::BeginUpdate()
{
    ++m_updateCounter;
}

void TSyntaxColoring::EndUpdate()
{
    if (--m_updateCounter == 0)
        Changed();
}

template <typename Value>
void TSyntaxColoring::Store(Value& field, Value value)
{
    if (field == value)
        return;
    field = value;
    Changed();
}

void TSyntaxColoring::SetEnabled(bool value) { Store(m_enabled, value); }
void TSyntaxColoring::SetSymbolColor(TColor value) { Store(m_symbolColor, value); }
void TSyntaxColoring::SetSymbolStyle(TFontStyles value) { Store(m_symbolStyle, value); }
void TSyntaxColoring::SetSymbolCustomStyle(bool value) { Store(m_symbolCustomStyle, value); }
void TSyntaxColoring::SetNumberColor(TColor value) { Store(m_numberColor, value); }
void TSyntaxColoring::SetNumberStyle(TFontStyles value) { Store(m_numberStyle, value); }
void TSyntaxColoring::SetNumberCustomStyle(bool value) { Store(m_numberCustomStyle, value); }
void TSyntaxColoring::SetParenthesisStyle(TFontStyles value) { Store(m_parenthesisStyle, value); }
void TSyntaxColoring::SetParenthesisCustomStyle(bool value) { Store(m_parenthesisCustomStyle, value); }

// The copy's own notifications wait for the bracket: one rebuild, whatever V holds. At any
// other counter Changed does nothing, and a bracket would lift a negative one to 0 for the
// copy, which would then rebuild at every notification.
void TSyntaxColoring::SetWordLists(const TWordLists* value)
{
    if (m_updateCounter != 0) {
        m_wordLists->Assign(value);
        return;
    }
    UpdateGuard<TSyntaxColoring> update(*this);
    m_wordLists->Assign(value);
}

void TSyntaxColoring::SetCustomStyles(const TCustomStyles* value)
{
    if (m_updateCounter != 0) {
        m_customStyles->Assign(value);
        return;
    }
    UpdateGuard<TSyntaxColoring> update(*this);
    m_customStyles->Assign(value);
}

void TSyntaxColoring::SetParenthesisColors(const TStrings* value)
{
    m_parenthesisColors->Assign(value);
}

void TSyntaxColoring::ParenthesisColorsChanged(TObject*)
{
    Changed();
}

void TSyntaxColoring::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TSyntaxColoring*>(source);
    if (!other) {
        TOwnedPersistent::Assign(source);
        return;
    }
    // Each list would be cleared before it is copied from itself.
    if (other == this)
        return;
    // Every notification the copies raise waits for the closing EndUpdate: one rebuild.
    UpdateGuard<TSyntaxColoring> update(*this);
    m_enabled = other->m_enabled;
    m_symbolColor = other->m_symbolColor;
    m_symbolStyle = other->m_symbolStyle;
    m_symbolCustomStyle = other->m_symbolCustomStyle;
    m_numberColor = other->m_numberColor;
    m_numberStyle = other->m_numberStyle;
    m_numberCustomStyle = other->m_numberCustomStyle;
    m_wordLists->Assign(other->m_wordLists.get());
    m_customStyles->Assign(other->m_customStyles.get());
    m_parenthesisColors->Assign(other->m_parenthesisColors.get());
    m_parenthesisStyle = other->m_parenthesisStyle;
    m_parenthesisCustomStyle = other->m_parenthesisCustomStyle;
}
