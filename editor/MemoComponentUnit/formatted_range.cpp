/*
 * Holds a formatted run's own font: SetFont copies a given font into it and ignores null.
 */
#include "editor/MemoComponentUnit/FormattedRange.h"

TFormattedRange::TFormattedRange(TFastObjectContainer* container) : TCustomFormattedRange(container)
{
}

void TFormattedRange::SetFont(const TFont* value)
{
    if (value)
        m_storedFont.Assign(value);
}
