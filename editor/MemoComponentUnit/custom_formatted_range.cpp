#include "editor/MemoComponentUnit/CustomFormattedRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"
#include "platform/widgets/Font.h"

void TCustomFormattedRange::PrepareFont()
{
    TMemoComponent* memo = Memo();
    if (!memo)
        return;
    // The font may be shared (the memo's own, a colouring font); it is changed in place.
    // A style of the memo's own font is never width-changing, so that font stays as it is.
    if (TFont* font = GetFont())
        font->SetStyle(font->Style() - memo->WidthChangingStyles());
}

void TCustomFormattedRange::AssignTo(TPersistent* dest) const
{
    TMCRange::AssignTo(dest);
    if (auto* run = dynamic_cast<TCustomFormattedRange*>(dest)) {
        run->SetColor(GetColor());
        run->SetFont(GetFont());
    }
}
