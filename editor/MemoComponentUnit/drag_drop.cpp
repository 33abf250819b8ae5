// Drag and drop of the selected text: its start, the copy or move at the origin, the drop
// with its undo group, Escape, the Control key pressed or released while it runs, and the
// steps of a drag that are whole or not at all.
#include "editor/MemoComponentUnit/AutoScroll.h"
#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "platform/core/ValueScope.h"
#include "platform/widgets/CursorPos.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// The steps of a cancel, each run even when one before it threw. Once they have run, a
// hook that threw has its skipped scroll bars and repaint made up, and the first error goes on.
class CancelSteps {
public:
    explicit CancelSteps(TMemoComponent& memo) : m_memo(memo) {}

    void Run(const std::function<void()>& step)
    {
        try {
            step();
        } catch (...) {
            if (!m_error)
                m_error = std::current_exception();
        }
    }
    void Finish()
    {
        if (!m_error)
            return;
        try {
            m_memo.UpdateScrollBars();
            m_memo.VisibleRange()->PaintRange();
        } catch (...) {
        }
        std::rethrow_exception(m_error);
    }

private:
    TMemoComponent& m_memo;
    std::exception_ptr m_error;
};

} // namespace

void TMemoComponent::StartDrag()
{
    // A selection that code made may split a line break or a double-byte character; moved
    // so, its CR and LF would part and the text would change length under the drag, or the
    // pair would part. It takes the whole break or character.
    const TextView text = m_text.View();
    const auto splits = [text](int p) { return IsBreakMiddle(text, p) || InsidePair(text, p); };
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
    RunDragStep([&] {
        // Only a change is made: the same text again would only repaint and re-tokenize.
        if (copy) {
            const std::string t = m_selection->GetText();
            if (m_dragOrigin->GetText() != t)
                DragEdit(*m_dragOrigin, t);
        } else if (m_dragOrigin->RLength() > 0) {
            DragEdit(*m_dragOrigin, std::string());
        }
    });
}

void TMemoComponent::Drop(TShiftState shift)
{
    DragEnd end(*this, m_eventsSuppressed);
    // A kind that fails to change stays as it was; the drop is recorded all the same and
    // the error goes on afterwards.
    std::exception_ptr kindError;
    if (m_dragOrigin) {
        try {
            SetDragKind(shift.Contains(TShiftFlag::ssCtrl));
        } catch (...) {
            kindError = std::current_exception();
        }
    }
    // Moved back where it came from: nothing to record, nothing to tell. The empty mark
    // may stand on either side of the text it marks.
    const bool back =
        m_dragOrigin && m_dragOrigin->RLength() == 0 &&
        (m_selection->RStart() == m_dragOrigin->RStart() || m_selection->REnd() + 1 == m_dragOrigin->RStart());
    if (!back) {
        if (m_allowUndo)
            RecordDrop();
        m_eventsSuppressed = false;
        Change();
        SelectionChange();
    }
    if (kindError)
        std::rethrow_exception(kindError);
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
    // The text stands at its origin again (a copy there is replaced by the same text),
    // leaves the pointer's place, and is selected where it was; the drag ends however the
    // cancel ends. A hook throws only once its text has changed, so every step runs even
    // after one threw and the cancel is whole; the first error goes on afterwards.
    DragEnd end(*this, m_eventsSuppressed);
    CancelSteps steps(*this);
    const std::string dragged = m_selection->GetText();
    steps.Run([&] { m_dragOrigin->SetText(dragged); });
    steps.Run([&] { m_selection->SetText(std::string()); });
    steps.Run([&] { m_selection->Assign(m_dragOrigin); });
    steps.Finish();
}

// The edits of one drag step, oldest first, and where the selection and the origin stood
// before it.
struct TMemoComponent::DragJournal {
    struct Edit {
        // [First..First + NewLength - 1] replaced Old.
        int First = 1;
        std::string Old;
        int NewLength = 0;
    };
    std::vector<Edit> Edits;
    int SelStart = 1;
    int SelEnd = 0;
    bool Backwards = false;
    int OriginStart = 1;
    int OriginEnd = 0;
};

void TMemoComponent::RunDragStep(const std::function<void()>& step)
{
    // A step inside a step is part of it.
    if (m_dragJournal) {
        step();
        return;
    }
    DragJournal journal;
    journal.SelStart = m_selection->RStart();
    journal.SelEnd = m_selection->REnd();
    journal.Backwards = m_selection->Backwards();
    if (m_dragOrigin) {
        journal.OriginStart = m_dragOrigin->RStart();
        journal.OriginEnd = m_dragOrigin->REnd();
    }
    ValueScope<DragJournal*> open(m_dragJournal, &journal);
    try {
        step();
    } catch (...) {
        m_dragJournal = nullptr;
        TakeBackDragStep(journal);
        throw;
    }
}

void TMemoComponent::DragEdit(TCustomRange& range, const std::string& s)
{
    if (!m_dragJournal) {
        range.SetText(s);
        return;
    }
    // A replacement changes at most the range's text with a line break at either end taken
    // whole, so one character more on each side holds all it changes; its ends lie in no
    // line break, so that text goes back as it stands.
    const int a = std::clamp(range.RStart(), 1, m_textLength + 1);
    const int b = std::clamp(range.REnd(), a - 1, m_textLength);
    int first = std::max(a - 1, 1);
    if (IsBreakMiddle(m_text.View(), first))
        --first;
    int last = std::min(b + 1, m_textLength);
    if (IsBreakMiddle(m_text.View(), last + 1))
        ++last;
    DragJournal::Edit edit{first, TextSpan(first, last - first + 1), 0};
    const int lengthBefore = m_textLength;
    const unsigned version = m_textVersion;
    // A hook throws once the text has changed: that change is noted too.
    const auto note = [&] {
        if (m_textVersion == version)
            return;
        edit.NewLength = static_cast<int>(edit.Old.size()) + m_textLength - lengthBefore;
        m_dragJournal->Edits.push_back(std::move(edit));
    };
    try {
        range.SetText(s);
    } catch (...) {
        note();
        throw;
    }
    note();
}

void TMemoComponent::TakeBackDragStep(const DragJournal& journal)
{
    // Newest first, each stretch gets its old text back; not recorded, since the drag runs.
    // A hook that throws again does so once the text is back, and the step's own error is
    // the one that goes on.
    for (auto edit = journal.Edits.rbegin(); edit != journal.Edits.rend(); ++edit) {
        TMCRange span;
        span.SetMemo(this);
        span.SetRStart(edit->First);
        span.SetRLength(edit->NewLength);
        try {
            span.SetText(edit->Old);
        } catch (...) {
        }
    }
    try {
        RangeUpdate selection(*m_selection);
        m_selection->SetRStart(journal.SelStart);
        m_selection->SetREnd(journal.SelEnd);
        m_selection->SetBackwards(journal.Backwards);
        selection.Commit();
        if (m_dragOrigin) {
            RangeUpdate origin(*m_dragOrigin);
            m_dragOrigin->SetRStart(journal.OriginStart);
            m_dragOrigin->SetREnd(journal.OriginEnd);
            origin.Commit();
        }
        // A hook that threw skipped the scroll bars and the repaint of its replacement.
        UpdateScrollBars();
        m_visibleRange->PaintRange();
    } catch (...) {
    }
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
