// The whole-text rescan and the parse of a region.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "editor/MemoComponentUnit/WholeTextRange.h"
#include "editor/SourceEditUnit/CustomStyle.h"
#include "editor/SourceEditUnit/CustomStyleRange.h"
#include "editor/SourceEditUnit/RegionParser.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

namespace {

// Holds the colouring's counter up while a parse runs, so that nothing the parse sets off
// starts another one; it comes down again however the parse ends.
class ParseHold {
public:
    explicit ParseHold(TSyntaxColoring& coloring) : m_coloring(coloring)
    {
        m_coloring.SetUpdateCounter(m_coloring.UpdateCounter() + 1);
    }
    ~ParseHold() { m_coloring.SetUpdateCounter(m_coloring.UpdateCounter() - 1); }
    ParseHold(const ParseHold&) = delete;
    ParseHold& operator=(const ParseHold&) = delete;

private:
    TSyntaxColoring& m_coloring;
};

bool IsSwitchableRegion(const TSyntaxRange* range)
{
    const auto* region = dynamic_cast<const TCustomStyleRange*>(range);
    return region && region->Style() && region->Style()->Switchable();
}

}  // namespace

void TSourceEdit::RescanAll()
{
    // While the settings are held the list stays as it is: the closing EndUpdate rescans.
    if (TextLength() <= 0 || m_syntaxColoring->UpdateCounter() != 0)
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

void TSourceEdit::ParseRegion(TCustomRange* region)
{
    // A parse set off while another runs, or while the settings are held, does nothing.
    if (m_syntaxColoring->UpdateCounter() != 0)
        return;
    if (!m_syntaxColoring->Enabled() || TextLength() <= 0) {
        ClearSyntaxRanges();
        return;
    }
    const ParseHold hold(*m_syntaxColoring);
    // Restart at the range before the region: an edit can change the token it ends.
    TSyntaxRange* cursor = RangeAt(region->RStart() - 1);
    if (cursor) {
        // An edit right after a switchable region may change where that region ends.
        if (IsSwitchableRegion(cursor->Prev()))
            cursor = cursor->Prev();
        if (region->RStart() > cursor->RStart())
            region->SetRStart(cursor->RStart());
    } else {
        region->SetRStart(1);
        // Every range ends before the region: the new ones go in front of them all, so the
        // list stays in text order.
        cursor = m_firstRange;
    }
    RegionParser parser(*this, region->RStart(), cursor);
    region->SetREnd(parser.Run(region->REnd()));
    m_levelCursor = RangeAtFrom(region->RStart(), parser.Cursor());
}
