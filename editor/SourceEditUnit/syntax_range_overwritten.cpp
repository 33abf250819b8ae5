// What a syntax range does when an edit swallows it.
#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

void TSyntaxRange::Overwritten()
{
    if (OnOverwrite || !m_freedWhenOverwritten) {
        TCustomFormattedRange::Overwritten();
        return;
    }
    // The last thing done here: the handler frees the range.
    if (TSourceEdit* edit = Edit())
        edit->SyntaxRangeOverwritten(this);
}
