#include "editor/MemoComponentUnit/CustomRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

#include <algorithm>

void TCustomRange::ScrollIntoView(int margin)
{
    TMemoComponent* memo = Memo();
    if (!memo || !memo->VisibleRange())
        return;
    // The view moves once the caret comes within this many lines or columns of its edge.
    const int trigger = margin < 2 ? margin : 2;

    const auto* selection = dynamic_cast<const TSelectionRange*>(this);
    const TTextPoint caret = selection && selection->Backwards()
                                 ? GetStartPoint()
                                 : memo->OffsetToPoint(REnd() + 1);
    const int column = memo->CharToDisplayCol(caret);

    TVisibleRange& view = *memo->VisibleRange();
    const int visibleLines = memo->VisibleLines();
    const int visibleCols = memo->VisibleCols();
    RangeUpdate update(view);
    bool moved = false;

    if (caret.Line - trigger < view.TopRow()) {
        view.SetTopRow(caret.Line - margin);
        moved = true;
    } else if (caret.Line - visibleLines + 1 > view.TopRow() && visibleLines > 1) {
        view.SetTopRow(caret.Line - visibleLines + 1 + margin);
        moved = true;
    }

    int left = view.LeftCol();
    if (column - trigger < view.LeftCol())
        left = std::max(column - margin, 1);
    else if (column - visibleCols > view.LeftCol())
        left = std::max(column - visibleCols + margin, 1);
    if (left != view.LeftCol()) {
        view.SetLeftCol(left);
        moved = true;
    }

    // One Changed for both directions, and none when nothing moved.
    if (moved)
        update.Commit();
    else
        update.Cancel();
}
