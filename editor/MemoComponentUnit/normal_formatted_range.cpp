/*
 * A run drawn in the memo's own colour and font; without a memo, clWindow and no font.
 */
#include "editor/MemoComponentUnit/NormalFormattedRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"

TNormalFormattedRange::TNormalFormattedRange(TFastObjectContainer* container)
    : TCustomFormattedRange(container)
{
}

TColor TNormalFormattedRange::GetColor() const
{
    return Memo() ? Memo()->Color() : clWindow;
}

TFont* TNormalFormattedRange::GetFont() const
{
    return Memo() ? &Memo()->Font() : nullptr;
}
