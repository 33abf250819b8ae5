// The whole-text rescan and the parse of a region.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "editor/MemoComponentUnit/WholeTextRange.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

void TSourceEdit::RescanAll()
{
    if (TextLength() <= 0)
        return;
    Selection()->HideEditCaret();
    ClearSyntaxRanges();
    ParseRegion(WholeTextRange());
    for (; m_levelCursor; m_levelCursor = m_levelCursor->Next())
        m_levelCursor->UpdateLevel();
    VisibleRange()->PaintRange();
    Selection()->UpdateCaretPos();
    Selection()->UpdateCaretVisibility();
}

void TSourceEdit::ParseRegion(TCustomRange*)
{
    // A parse set off while another runs, or while the settings are held, does nothing.
    if (m_syntaxColoring->UpdateCounter() != 0)
        return;
    if (!m_syntaxColoring->Enabled() || TextLength() <= 0) {
        ClearSyntaxRanges();
        return;
    }
    // No tokens are made yet: the list stays empty and painting shows the memo's own runs.
}
