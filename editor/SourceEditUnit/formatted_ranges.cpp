// The runs of a painted stretch.
#include "editor/SourceEditUnit/SourceEdit.h"

void TSourceEdit::GetFormattedRanges(TCustomRange* stretch, TFormattedRangeArray& runs)
{
    // The list holds no token ranges yet (the tokenizer leaves it empty), so the memo's own
    // runs are the whole truth for every stretch, coloured or not.
    TMemoComponent::GetFormattedRanges(stretch, runs);
}
