// The font each kind of syntax range paints with. Ranges never own a font: it belongs to the
// edit, its colouring, or the list or style the range was made for.
#include "editor/SourceEditUnit/CustomStyle.h"
#include "editor/SourceEditUnit/CustomStyleRange.h"
#include "editor/SourceEditUnit/CustomTextRange.h"
#include "editor/SourceEditUnit/NormalTextRange.h"
#include "editor/SourceEditUnit/NumberRange.h"
#include "editor/SourceEditUnit/ParenthesisRange.h"
#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SymbolRange.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/WordList.h"
#include "editor/SourceEditUnit/WordListRange.h"

namespace {

TFont* EditFont(const TSyntaxRange& range)
{
    TMemoComponent* memo = range.Memo();
    return memo ? &memo->Font() : nullptr;
}

// The colouring of the range's edit while it is on; nil otherwise.
TSyntaxColoring* ColouringOn(const TSyntaxRange& range)
{
    TSourceEdit* edit = range.Edit();
    TSyntaxColoring* colouring = edit ? edit->SyntaxColoring() : nullptr;
    return colouring && colouring->Enabled() ? colouring : nullptr;
}

} // namespace

TFont* TNormalTextRange::GetFont() const
{
    return EditFont(*this);
}

TFont* TCustomTextRange::GetFont() const
{
    return EditFont(*this);
}

TFont* TCustomStyleRange::GetFont() const
{
    TCustomStyle* style = Style();
    return style ? style->Font() : EditFont(*this);
}

TFont* TWordListRange::GetFont() const
{
    TWordList* list = WordList();
    return list ? list->Font() : EditFont(*this);
}

TFont* TSymbolRange::GetFont() const
{
    TSyntaxColoring* colouring = ColouringOn(*this);
    return colouring ? colouring->SymbolFont() : EditFont(*this);
}

TFont* TNumberRange::GetFont() const
{
    TSyntaxColoring* colouring = ColouringOn(*this);
    return colouring ? colouring->NumberFont() : EditFont(*this);
}

TFont* TParenthesisRange::GetFont() const
{
    TSyntaxColoring* colouring = ColouringOn(*this);
    if (!colouring)
        return EditFont(*this);
    TFont* font = colouring->ParenthesisFont();
    font->SetColor(colouring->ParenthesisColor(ParenthesisLevel() - 1));
    return font;
}
