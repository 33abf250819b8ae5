/*
 * Holds the view's top row and left column, clamps them to the text's size and mirrors them to the
 * scroll bars. It also turns them into text points and offsets. Setters change the fields inside a
 * RangeUpdate. BeforeChange snapshots the view so that Changed can compare it with the new one.
 * Without a memo the values stay as set, and offsets fall back to fixed values.
 */
#include "editor/MemoComponentUnit/VisibleRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"

TVisibleRange::TVisibleRange(TFastObjectContainer* container) : TCustomRange(container)
{
}

void TVisibleRange::SetTopRow(int value)
{
    // Compared before the clamp: a value clamped back to the current one still makes one
    // (empty) change cycle.
    if (value == m_topRow)
        return;
    RangeUpdate update(*this);
    m_topRow = value;
    // Clamping inside the update means the committed change already holds the valid value.
    Validate();
    update.Commit();
}

void TVisibleRange::SetLeftCol(int value)
{
    if (value == m_leftCol)
        return;
    RangeUpdate update(*this);
    m_leftCol = value;
    Validate();
    update.Commit();
}

int TVisibleRange::RightCol() const
{
    // Lines of huge TAB stops put the left column near the end of the int range.
    return Memo() ? SaturatingInt(static_cast<long long>(m_leftCol) + Memo()->VisibleCols() + 1) : m_leftCol;
}

int TVisibleRange::BottomRow() const
{
    // Counts one row past the visible lines: top 10 with 20 visible lines gives 31.
    return Memo() ? m_topRow + Memo()->VisibleLines() + 1 : m_topRow;
}

void TVisibleRange::SetRightCol(int value)
{
    SetLeftCol(Memo() ? value - Memo()->VisibleCols() : value);
}

void TVisibleRange::SetBottomRow(int value)
{
    SetTopRow(Memo() ? value - Memo()->VisibleLines() : value);
}

void TVisibleRange::Validate()
{
    TMemoComponent* memo = Memo();
    // The top row can't pass the start of the last full page: 100 lines with 20 visible allow at
    // most 81. A text shorter than a page then falls to row 1.
    if (memo && m_topRow > memo->LineCount() - memo->VisibleLines() + 1)
        m_topRow = memo->LineCount() - memo->VisibleLines() + 1;
    if (m_topRow < 1)
        m_topRow = 1;
    // Computed in long long so that a very wide line can't overflow. SaturatingInt brings the
    // value back into int range.
    if (memo && m_leftCol > static_cast<long long>(memo->MaxLineWidth()) - memo->VisibleCols() + 1)
        m_leftCol = SaturatingInt(static_cast<long long>(memo->MaxLineWidth()) - memo->VisibleCols() + 1);
    if (m_leftCol < 1)
        m_leftCol = 1;
    // The scroll bars are updated only once a window handle exists.
    if (memo && memo->HandleAllocated()) {
        memo->SetScrollPos(SB_VERT, m_topRow, true);
        memo->SetScrollPos(SB_HORZ, m_leftCol, true);
    }
}

void TVisibleRange::SetRStart(int value)
{
    if (Memo())
        SetStartPoint(Memo()->OffsetToPoint(value));
}

int TVisibleRange::GetRStart() const
{
    // Uses the first column of the top row, or offset 1 without a memo.
    return Memo() ? Memo()->PointToOffset(MakePoint(m_topRow, 1)) : 1;
}

int TVisibleRange::GetREnd() const
{
    return Memo() ? Memo()->PointToOffset(GetEndPoint()) : 0;
}

TTextPoint TVisibleRange::GetStartPoint() const
{
    return MakePoint(m_topRow, 1);
}

TTextPoint TVisibleRange::GetEndPoint() const
{
    TMemoComponent* memo = Memo();
    if (!memo)
        return MakePoint(m_topRow, 0);
    // Column 0 of the line after the partly visible one is that line's line break.
    const TTextPoint end = MakePoint(m_topRow + memo->VisibleLines() + 1, 0);
    // When the line past the view lies beyond the text, the end becomes the text's end.
    if (memo->PointToOffset(end) > memo->TextLength())
        return memo->OffsetToPoint(memo->TextLength());
    return end;
}

void TVisibleRange::SetStartPoint(const TTextPoint& point)
{
    // Only the line counts, and its column is ignored.
    SetTopRow(point.Line);
}

void TVisibleRange::BeforeChange()
{
    // Without a memo the snapshot is an empty rectangle.
    m_viewSnapshot = Memo() ? CurrentView() : TViewRect{};
}

TViewRect TVisibleRange::CurrentView() const
{
    TMemoComponent* memo = Memo();
    // Needs a memo, and callers check for one first.
    return TViewRect{m_leftCol, m_topRow, RightCol(), m_topRow + memo->VisibleLines() + 1};
}
