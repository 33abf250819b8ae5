#include "editor/MemoComponentUnit/SelectionRange.h"

#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"
#include "editor/MemoComponentUnit/SelectionDifference.h"

#include <algorithm>

TSelectionRange::TSelectionRange(TFastObjectContainer* container) : TMCRange(container)
{
}

TSelectionRange::~TSelectionRange() = default;

int TSelectionRange::CaretOffset() const
{
    return m_backwards ? RStart() : REnd() + 1;
}

void TSelectionRange::SetCaret(int p)
{
    RangeUpdate update(*this);
    m_backwards = false;
    SetRStart(p);
    SetREnd(SaturatingInt(static_cast<long long>(p) - 1));
    update.Commit();
}

void TSelectionRange::ExtendTo(int p)
{
    // Each write is its own change cycle; crossing the anchor first collapses onto it.
    if (m_backwards) {
        if (p <= REnd()) {
            SetRStart(p);
        } else {
            // Moving the start may strip the line it leaves; P is carried through that
            // edit by a range of the memo, so the end lands where the caller pointed.
            TMCRange target(Memo() ? Memo()->Ranges() : nullptr);
            target.SetRStart(p);
            m_backwards = false;
            SetRStart(REnd() + 1);
            SetREnd(Memo() ? target.RStart() - 1 : p - 1);
        }
    } else {
        if (p >= RStart()) {
            SetREnd(p - 1);
        } else {
            m_backwards = true;
            SetREnd(RStart() - 1);
            SetRStart(p);
        }
    }
}

int TSelectionRange::GetPreferredColumn()
{
    if (m_preferredColumn > 0)
        return m_preferredColumn;
    TMemoComponent* memo = Memo();
    m_preferredColumn = memo ? memo->CharToDisplayCol(memo->OffsetToPoint(CaretOffset())) : 1;
    return m_preferredColumn;
}

int TSelectionRange::ColumnForLine(int line)
{
    const int column = GetPreferredColumn();
    TMemoComponent* memo = Memo();
    if (!memo)
        return column;
    TTextPoint point = MakePoint(line, column);
    memo->DisplayToCharCol(point);
    return std::min(point.Col, memo->LineLength(line) + 1);
}

void TSelectionRange::SetHidden(bool value)
{
    if (value == m_hidden)
        return;
    m_hidden = value;
    PaintRange();
}

void TSelectionRange::SetText(const std::string& s)
{
    // An edit of the selection ends a running mouse selection first, as the release of the
    // button that started it would.
    if (TMemoComponent* memo = Memo(); memo && memo->MouseSelecting() && !memo->m_releasing)
        memo->MouseUp(memo->m_trackingButton, TShiftState(), 0, 0);
    TMCRange::SetText(s);
}

void TSelectionRange::AssignTo(TPersistent* dest) const
{
    TMCRange::AssignTo(dest);
    // Copied after Dest's change was notified.
    if (auto* selection = dynamic_cast<TSelectionRange*>(dest))
        selection->m_backwards = m_backwards;
}

void TSelectionRange::BeforeChange()
{
    HideEditCaret();
    m_preferredColumn = -1;
    auto snapshot = std::make_unique<TMCRange>(nullptr);
    snapshot->SetMemo(Memo());
    snapshot->Assign(this);
    m_snapshot = std::move(snapshot);
}

void TSelectionRange::Changed()
{
    // Taken out before anything runs that may open another cycle of this selection (the
    // change handler, the strip of trailing blanks): that cycle takes its own snapshot.
    std::unique_ptr<TMCRange> snapshot = std::move(m_snapshot);
    TMCRange::Changed();
    TMemoComponent* memo = Memo();
    if (snapshot) {
        // A drag's edits are not recorded: a strip made while it runs could never be undone.
        if (memo && memo->RemoveTrailingSpaces() && !memo->ReplayingUndo() && !memo->DragMoving()) {
            const int leftLine = memo->OffsetToPoint(snapshot->RStart()).Line;
            if (memo->OffsetToPoint(RStart()).Line != leftLine) {
                // The strip moves the text under the old bounds; a range of the memo
                // follows it, so the difference is painted where that text is now.
                TMCRange follower(memo->Ranges());
                follower.Assign(snapshot.get());
                memo->RemoveLineTrailingSpaces(leftLine);
                snapshot->Assign(&follower);
            }
        }
        RepaintDifference(*snapshot);
    }
    UpdateCaretPos();
    UpdateCaretVisibility();
    if (memo)
        memo->SelectionChange();
}

void TSelectionRange::ChangeCancelled()
{
    m_snapshot.reset();
    UpdateCaretPos();
    UpdateCaretVisibility();
}

void TSelectionRange::RepaintDifference(TMCRange& snapshot)
{
    const TSelectionDifference difference =
        SelectionDifference(snapshot.RStart(), snapshot.REnd(), RStart(), REnd());
    if (difference.PaintSelection)
        PaintRange();
    snapshot.SetRStart(difference.Start);
    snapshot.SetREnd(difference.End);
    if (snapshot.RLength() > 0)
        snapshot.PaintRange();
}
