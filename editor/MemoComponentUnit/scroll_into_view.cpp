#include "editor/MemoComponentUnit/CustomRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

#include <algorithm>

void TCustomRange::ScrollIntoView(int margin)
{
    TMemoComponent* memo = Memo();
    if (!memo || !memo->VisibleRange())
        return;
    const auto* selection = dynamic_cast<const TSelectionRange*>(this);
    const TTextPoint caret = selection && selection->Backwards()
                                 ? GetStartPoint()
                                 : memo->OffsetToPoint(REnd() + 1);
    const int column = memo->CharToDisplayCol(caret);

    TVisibleRange& view = *memo->VisibleRange();
    const int visibleLines = memo->VisibleLines();
    const int visibleCols = memo->VisibleCols();
    // A view too small for the margin gets what it can hold, or the caret would land
    // outside it. A view not counted yet (no window) keeps the whole margin.
    const auto fitted = [margin](int visible) {
        return visible > 0 ? std::min(margin, (visible - 1) / 2) : margin;
    };
    const int lineMargin = fitted(visibleLines);
    const int colMargin = fitted(visibleCols);
    // The view moves once the caret comes within this many lines or columns of its edge.
    const int lineTrigger = std::min(lineMargin, 2);
    const int colTrigger = std::min(colMargin, 2);
    RangeUpdate update(view);
    bool moved = false;

    // Worked out wide: a margin may be any int.
    const long long line = caret.Line;
    if (line - lineTrigger < view.TopRow()) {
        view.SetTopRow(SaturatingInt(line - lineMargin));
        moved = true;
    } else if (line - visibleLines + 1 > view.TopRow() && visibleLines > 1) {
        view.SetTopRow(SaturatingInt(line - visibleLines + 1 + lineMargin));
        moved = true;
    }

    const long long col = column;
    int left = view.LeftCol();
    if (col - colTrigger < view.LeftCol())
        left = SaturatingInt(std::max(col - colMargin, 1LL));
    else if (col - visibleCols > view.LeftCol())
        left = SaturatingInt(std::max(col - visibleCols + colMargin, 1LL));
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
