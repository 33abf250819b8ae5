// The settings of the two pages as the form stores them, and their change events.

#include "app/CHILDWIN.h"

#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/StringList.h"
#include "platform/core/UpdateGuard.h"

namespace {

constexpr char SongTi[] = "宋体";
constexpr int PageFontPixels = -16;
constexpr TColor Olive = 0x008080;
constexpr TColor NumberColour = 7602408;
constexpr TColor KeywordColour = 16738922;

// Both pages take their font from here: one face and height, the window-text colour and no style,
// so the same text looks alike on either page.
void SetPageFont(TFont& font)
{
    font.SetName(SongTi);
    font.SetHeight(PageFontPixels);
    font.SetColor(clWindowText);
    font.SetStyle({});
}

}  // namespace

void TMDIChild::SetUpPlainPage()
{
    // The control keeps its selection painted without the focus; there is nothing to set.
    Memo1->SetScrollBars(TScrollStyle::ssBoth);
    SetPageFont(Memo1->Font());
    Memo1->OnChange = [this](TObject* sender) { Memo1Change(sender); };
    // Taken once the page is set up, so its starting text counts as unchanged: SaveBytes treats
    // the text as unchanged while TextVersion still equals this, and LoadFile and SaveTo take it
    // again.
    m_loadedVersion = Memo1->TextVersion();
}

void TMDIChild::SetUpColouredPage()
{
    TSourceEdit& edit = *Memohun;
    TSyntaxColoring& coloring = *edit.SyntaxColoring();
    // One rebuild of the colouring for all of the settings below.
    const UpdateGuard<TSyntaxColoring> hold(coloring);
    edit.SetScrollBars(TScrollStyle::ssBoth);
    edit.SetBitmapped(false);
    // Read-only holds back only the keyboard: the popup's cut and paste still change this page's
    // text.
    edit.SetReadOnly(true);
    edit.SetAlwaysShowCaret(false);
    edit.SetLeftMargin(2);
    edit.SetTopMargin(0);
    edit.SetTabSize(2);
    edit.SetDragDropEditing(false);
    edit.SetRemoveTrailingSpaces(false);
    edit.SetAutoIndent(true);
    edit.SetAutoIndentIncrease(false);
    edit.SetAutoIndentIncreaseStart('{');
    edit.SetAutoIndentIncreaseEnd('}');
    edit.SetSplitOnFly(false);
    edit.SetColor(clWindow);
    SetPageFont(edit.Font());
    edit.SetMinimumSize(64, 64);

    coloring.SetEnabled(true);
    coloring.SetSymbolColor(Olive);
    coloring.SetSymbolStyle({});
    coloring.SetSymbolCustomStyle(false);
    coloring.SetNumberColor(NumberColour);
    coloring.SetNumberStyle({});
    coloring.SetNumberCustomStyle(false);
    // The one word list added here: its words are drawn bold in KeywordColour and matched without
    // regard to case.
    TWordList* keywords = coloring.WordLists()->Add();
    keywords->SetCustomColor(true);
    keywords->SetColor(KeywordColour);
    keywords->SetCustomStyle(false);
    keywords->SetStyle(TFontStyle::fsBold);
    keywords->SetCaseSensitive(false);
    // The parenthesis colours are passed as a string list, and this one holds a single entry.
    TStringList black;
    black.Add("$000000");
    coloring.SetParenthesisColors(&black);
    coloring.SetParenthesisStyle({});
    coloring.SetParenthesisCustomStyle(false);

    // The change handler is set last, after every setting above has been applied.
    edit.OnChange = [this](TObject* sender) { MemohunChange(sender); };
}
