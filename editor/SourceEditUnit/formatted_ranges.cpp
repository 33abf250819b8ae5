// The runs of a painted stretch, walked from the syntax range where the previous stretch
// ended: lines are painted from top to bottom, so the next one usually starts right there.
#include "editor/SourceEditUnit/CustomTextRange.h"
#include "editor/SourceEditUnit/PaintSplitter.h"
#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

void TSourceEdit::GetFormattedRanges(TCustomRange* stretch, TFormattedRangeArray& runs)
{
    if (!m_syntaxColoring || !m_syntaxColoring->Enabled()) {
        TMemoComponent::GetFormattedRanges(stretch, runs);
        return;
    }
    PaintSplitter splitter(*this, *stretch, runs);
    m_paintCursor = RangeAtFrom(splitter.FirstOffset(), m_paintCursor);
    while (m_paintCursor && m_paintCursor->RStart() <= stretch->REnd()) {
        if (const auto* text = dynamic_cast<const TCustomTextRange*>(m_paintCursor))
            splitter.Split(*text);
        else
            splitter.Emit(*m_paintCursor, false);
        m_paintCursor = m_paintCursor->Next();
    }
    // Text after an edit made while parsing was held may lie under no range.
    splitter.Finish();
}
