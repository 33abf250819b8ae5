// The runs of a painted stretch.
#include "editor/SourceEditUnit/SourceEdit.h"

void TSourceEdit::GetFormattedRanges(TCustomRange* stretch, TFormattedRangeArray& runs)
{
    // The syntax range list holds no tokens yet, so the memo's own runs are the whole truth
    // for every stretch, coloured or not.
    TMemoComponent::GetFormattedRanges(stretch, runs);
}
