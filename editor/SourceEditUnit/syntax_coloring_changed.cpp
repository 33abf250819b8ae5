// The rebuild that follows every effective change of the colouring settings.
#include "editor/SourceEditUnit/SyntaxColoring.h"

#include "editor/SourceEditUnit/CustomStyle.h"
#include "editor/SourceEditUnit/CustomStyles.h"
#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/WordList.h"
#include "editor/SourceEditUnit/WordLists.h"

namespace {

// Font := the edit's font, with Color when CustomColor and Style when CustomStyle; where no
// custom style applies the font keeps the edit's style.
void Rebuild(TFont& font, const TFont& editFont, bool customColor, TColor color, bool customStyle,
             TFontStyles style)
{
    font.Assign(&editFont);
    if (customColor)
        font.SetColor(color);
    if (customStyle)
        font.SetStyle(style);
}

}  // namespace

void TSyntaxColoring::Changed()
{
    if (m_updateCounter != 0)
        return;
    auto* edit = dynamic_cast<TSourceEdit*>(Owner());
    if (!edit)
        return;
    RebuildFonts(edit->Font());
    edit->RescanAll();
}

void TSyntaxColoring::RebuildFonts(const TFont& editFont)
{
    // The three colours are always set; only the styles depend on the flags.
    Rebuild(*m_symbolFont, editFont, true, m_symbolColor, m_symbolCustomStyle, m_symbolStyle);
    Rebuild(*m_numberFont, editFont, true, m_numberColor, m_numberCustomStyle, m_numberStyle);
    Rebuild(*m_parenthesisFont, editFont, true, ParenthesisColor(0), m_parenthesisCustomStyle,
            m_parenthesisStyle);
    for (int i = 0; i < m_wordLists->Count(); ++i) {
        const TWordList& list = *m_wordLists->GetItem(i);
        Rebuild(*list.Font(), editFont, list.CustomColor(), list.Color(), list.CustomStyle(), list.Style());
    }
    for (int i = 0; i < m_customStyles->Count(); ++i) {
        const TCustomStyle& style = *m_customStyles->GetItem(i);
        Rebuild(*style.Font(), editFont, style.CustomColor(), style.Color(), style.CustomStyle(),
                style.Style());
    }
}
