#pragma once
// Makes a syntax range of class Range in the edit's range container and links it into the
// edit's list in front of Before (at the tail for nil). The caller sets its bounds.

#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SourceEditError.h"
#include "editor/SourceEditUnit/SyntaxRange.h"
#include "editor/MemoComponentUnit/MCRanges.h"

template <typename Range>
Range* CreateSyntaxRange(TSyntaxRange* before, TSourceEdit* edit)
{
    if (!edit)
        throw ESourceEdit("TSourceEdit internal error");
    auto* range = new Range(edit->Ranges(), OutOfWalks);
    // An edit that swallows the range frees it, through the edit's SyntaxRangeOverwritten.
    range->SetFreedWhenOverwritten(true);
    edit->LinkSyntaxRange(range, before);
    return range;
}
