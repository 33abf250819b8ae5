// A delimited style's life, its writers and its Assign.
#include "editor/SourceEditUnit/CustomStyle.h"

#include "editor/SourceEditUnit/CustomStyles.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"

namespace {

// The three characters "#13" alone are how a form writes one CR.
std::string DecodeLineBreak(const std::string& value)
{
    // For example, "#13" becomes a single CR byte, while "#13#10" or " #13" are stored unchanged.
    return value == "#13" ? std::string("\r") : value;
}

}  // namespace

TCustomStyle::TCustomStyle() : m_font(std::make_unique<TFont>()) {}

TCustomStyle::~TCustomStyle()
{
    m_font.reset();
}

void TCustomStyle::Changed()
{
    // Only a style inside a TCustomStyles whose coloring is set tells anyone; a style outside such
    // a collection changes silently.
    const auto* styles = dynamic_cast<const TCustomStyles*>(Collection());
    if (styles && styles->Coloring())
        styles->Coloring()->Changed();
}

template <typename Value>
void TCustomStyle::Store(Value& field, Value value)
{
    // An equal value returns before Changed, so setting what is already held causes no rescan; the
    // comparison is with the decoded value, so "#13" over a stored CR does nothing.
    if (field == value)
        return;
    field = std::move(value);
    Changed();
}

void TCustomStyle::SetCustomColor(bool value) { Store(m_customColor, value); }
void TCustomStyle::SetColor(TColor value) { Store(m_color, value); }
void TCustomStyle::SetCustomStyle(bool value) { Store(m_customStyle, value); }
void TCustomStyle::SetStyle(TFontStyles value) { Store(m_style, value); }
void TCustomStyle::SetBeginText(const std::string& value) { Store(m_beginText, DecodeLineBreak(value)); }
void TCustomStyle::SetEndText(const std::string& value) { Store(m_endText, DecodeLineBreak(value)); }
// Only the first byte is kept, so "ab" is stored as "a" and an empty value stays empty.
void TCustomStyle::SetIgnoreChar(const std::string& value) { Store(m_ignoreChar, value.substr(0, 1)); }
void TCustomStyle::SetSwitchable(bool value) { Store(m_switchable, value); }
void TCustomStyle::SetLineStartOnly(bool value) { Store(m_lineStartOnly, value); }

std::string TCustomStyle::GetDisplayName() const
{
    return m_caption.empty() ? TCollectionItem::GetDisplayName() : m_caption;
}

void TCustomStyle::SetDisplayName(const std::string& value)
{
    m_caption = value;
}

void TCustomStyle::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TCustomStyle*>(source);
    // A source of another type goes to the base Assign.
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    // Copying a style onto itself returns before Changed, so it causes no rescan.
    if (other == this)
        return;
    // Straight into the fields: no "#13" decoding and one notification for the lot.
    SetDisplayName(other->m_caption);
    m_customColor = other->m_customColor;
    m_color = other->m_color;
    m_customStyle = other->m_customStyle;
    m_style = other->m_style;
    m_beginText = other->m_beginText;
    m_endText = other->m_endText;
    m_ignoreChar = other->m_ignoreChar;
    m_switchable = other->m_switchable;
    m_lineStartOnly = other->m_lineStartOnly;
    m_caseSensitive = other->m_caseSensitive;
    // This single notification covers every field copied above.
    Changed();
}
