// Drag and drop of the selected text: its start, the copy or move at the origin, the drop
// with its undo group, Escape, and the Control key pressed or released while it runs.
#include "editor/MemoComponentUnit/AutoScroll.h"
#include "editor/MemoComponentUnit/CharSteps.h"
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "platform/widgets/CursorPos.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// However a drop or a cancel ends, the change events speak again and the timer, the flags
// and the screen cursor are back as they were before the drag.
class DragEnd {
public:
    explicit DragEnd(TMemoComponent& memo, bool& eventsSuppressed)
        : m_memo(memo), m_eventsSuppressed(eventsSuppressed)
    {
    }
    ~DragEnd()
    {
        m_eventsSuppressed = false;
        m_memo.EndMouseTracking();
    }
    DragEnd(const DragEnd&) = delete;
    DragEnd& operator=(const DragEnd&) = delete;

private:
    TMemoComponent& m_memo;
    bool& m_eventsSuppressed;
};

} // namespace

void TMemoComponent::StartDrag()
{
    // A selection that code made may split a line break or a double-byte character; moved
    // so, its CR and LF would part and the text would change length under the drag, or the
    // pair would part. It takes the whole break or character.
    const auto splits = [this](int p) { return IsBreakMiddle(m_text, p) || InsidePair(m_text, p); };
    if (splits(m_selection->RStart()) || splits(m_selection->REnd() + 1)) {
        RangeUpdate widen(*m_selection);
        if (splits(m_selection->RStart()))
            m_selection->SetRStart(m_selection->RStart() - 1);
        if (splits(m_selection->REnd() + 1))
            m_selection->SetREnd(m_selection->REnd() + 1);
        widen.Commit();
    }
    if (!m_dragOrigin)
        m_dragOrigin = new TMCRange(m_ranges.get());
    // An empty mark where the dragged text begins.
    m_dragOrigin->SetRStart(m_selection->RStart());
    m_dragOrigin->SetRLength(0);
    m_dragMoving = true;
    SetScreenCursor(TCursor::crDrag);
    if (HandleAllocated() && !m_mouseSelecting)
        SetTimer(AutoScrollTimer, AutoScrollPeriod);
    m_mouseSelecting = false;
    // The many edits of a live drag tell nothing; the drop tells once.
    m_eventsSuppressed = true;
}

void TMemoComponent::SetDragKind(bool copy)
{
    // Only a change is made: the same text again would only repaint and re-tokenize.
    if (copy) {
        const std::string t = m_selection->GetText();
        if (m_dragOrigin->GetText() != t)
            m_dragOrigin->SetText(t);
    } else if (m_dragOrigin->RLength() > 0) {
        m_dragOrigin->SetText(std::string());
    }
}

void TMemoComponent::Drop(TShiftState shift)
{
    DragEnd end(*this, m_eventsSuppressed);
    if (m_dragOrigin)
        SetDragKind(shift.Contains(TShiftFlag::ssCtrl));
    // Moved back where it came from: nothing to record, nothing to tell. The empty mark
    // may stand on either side of the text it marks.
    if (m_dragOrigin && m_dragOrigin->RLength() == 0 &&
        (m_selection->RStart() == m_dragOrigin->RStart() || m_selection->REnd() + 1 == m_dragOrigin->RStart()))
        return;
    if (m_allowUndo)
        RecordDrop();
    m_eventsSuppressed = false;
    Change();
    SelectionChange();
}

void TMemoComponent::RecordDrop()
{
    ClearRedo();
    PushUndo(NewUndoMark());
    // Undone in reverse: the dropped text goes, then a moved text comes back at its origin,
    // whose place is counted in the text without the dropped copy.
    if (m_dragOrigin && m_dragOrigin->RLength() == 0) {
        auto back = std::make_unique<TUndoOperation>();
        // A mark inside the selection (code may move it over the mark) stands at its start
        // once the selection is gone: never before offset 1, where it would read as a mark.
        const int start = m_selection->RStart();
        const int origin = m_dragOrigin->RStart();
        back->StartPos = origin <= start ? origin : std::max(origin - m_selection->RLength(), start);
        back->EndPos = back->StartPos - 1;
        back->Text = m_selection->GetText();
        PushUndo(back.release());
    }
    auto dropped = std::make_unique<TUndoOperation>();
    dropped->StartPos = m_selection->RStart();
    dropped->EndPos = m_selection->REnd();
    PushUndo(dropped.release());
    PushUndo(NewUndoMark());
}

void TMemoComponent::CancelDrag()
{
    if (!m_dragMoving || !m_dragOrigin)
        return;
    DragEnd end(*this, m_eventsSuppressed);
    // The text stands at its origin again (a copy there is replaced by the same text),
    // leaves the pointer's place, and is selected where it was.
    m_dragOrigin->SetText(m_selection->GetText());
    m_selection->SetText(std::string());
    m_selection->Assign(m_dragOrigin);
}

void TMemoComponent::RetrackDrag(TShiftState shift)
{
    if (!m_dragMoving)
        return;
    const TPoint at = ScreenToClient(GetCursorPos());
    MouseMove(shift, at.X, at.Y);
}

void TMemoComponent::WMKeyUp(TMessage& message)
{
    TCustomControl::WMKeyUp(message);
    if (!m_readOnly && m_dragMoving && CharCode(message.WParam) == VK_CONTROL)
        RetrackDrag(KeyDataToShiftState(message.LParam));
}
