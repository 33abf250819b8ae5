// The cell grid measured from the font, and the font-change notification.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

void TMemoComponent::UpdateFontMetrics()
{
    m_widthChangingStyles = TFontStyles();
    if (!HandleAllocated() || !HasParent())
        return;
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&Font());
    m_charWidth = canvas.TextWidth("M");
    m_lineHeight = canvas.TextHeight("Q");
    // A style that widens the cell would break the grid; runs drop it before they are drawn.
    for (TFontStyle style : {TFontStyle::fsBold, TFontStyle::fsItalic}) {
        canvas.Font().SetStyle(canvas.Font().Style() + style);
        if (canvas.TextWidth("M") != m_charWidth)
            m_widthChangingStyles += style;
        canvas.Font().Assign(&Font());
    }
    // The scroll bars give a font that measures nothing its fallback cell; the caret
    // takes the height of that cell.
    UpdateScrollBars();
    CreateEditCaret();
}

void TMemoComponent::CMFontChanged(TMessage& message)
{
    TCustomControl::Dispatch(message);
    UpdateFontMetrics();
    m_visibleRange->Validate();
    m_visibleRange->PaintRange();
}
