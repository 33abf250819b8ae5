// One step of undo or redo: one record, or one whole group between two marks.
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "platform/core/ValueScope.h"

#include <memory>
#include <optional>

struct TMemoComponent::Replay {
    bool Redo = false;
    bool InGroup = false;
    // While a group replays: an empty range after the text put back furthest into the text,
    // registered so that it follows the group's later replacements.
    std::unique_ptr<TMCRange> Cursor;
    // The view's update, open while a group replays.
    std::optional<RangeUpdate> ViewUpdate;
    // Silences the change events while a group replays. An exception that ends the replay
    // inside a group puts them back as they were; declared last, it does so first.
    std::optional<ValueScope<bool>> Silence;
};

void TMemoComponent::EMUndo(TMessage& message)
{
    const std::uintptr_t which = message.WParam == 1 ? 1 : 0;
    // A running drag records its edits only at the drop.
    if (m_dragMoving || Perform(EM_CANUNDO, which, 0) == 0)
        return;
    Replay replay;
    replay.Redo = which == 1;
    {
        ValueScope replaying(m_replayingUndo, true);
        try {
            ReplaySteps(replay);
        } catch (...) {
            // Cut short inside a group: both lists get a mark, so what is left of the group
            // on one and what was replayed on the other stay groups.
            if (replay.InGroup) {
                PushUndo(NewUndoMark());
                PushRedo(NewUndoMark());
            }
            throw;
        }
        replay.Cursor.reset();
    }
    Change();
}

void TMemoComponent::ReplaySteps(Replay& replay)
{
    do {
        const bool sourceHolds = (replay.Redo ? m_redoStack : m_undoStack) != nullptr;
        // A fresh record is a group mark. When the source runs out inside a group, it
        // stands for the missing closing mark, so the group ends as if it had one.
        TUndoOperation rec;
        if (sourceHolds && replay.Redo)
            PopRedo(rec);
        else if (sourceHolds)
            PopUndo(rec);
        if (IsUndoMark(rec)) {
            if (replay.Redo)
                PushUndo(NewUndoMark());
            else
                PushRedo(NewUndoMark());
            if (replay.InGroup)
                CloseReplayGroup(replay);
            else
                OpenReplayGroup(replay);
        } else {
            ReplayRecord(replay, rec);
        }
    } while (replay.InGroup);
}

void TMemoComponent::OpenReplayGroup(Replay& replay)
{
    replay.InGroup = true;
    replay.Silence.emplace(m_eventsSuppressed, true);
    replay.ViewUpdate.emplace(*m_visibleRange);
}

void TMemoComponent::CloseReplayGroup(Replay& replay)
{
    if (!replay.InGroup)
        return;
    replay.InGroup = false;
    // Cancelled, so the view does not move by pixels: the whole view is repainted instead.
    replay.ViewUpdate->Cancel();
    replay.ViewUpdate.reset();
    m_selection->HideEditCaret();
    m_visibleRange->PaintRange();
    if (replay.Cursor)
        m_selection->Assign(replay.Cursor.get());
    m_selection->UpdateCaretPos();
    m_selection->UpdateCaretVisibility();
    replay.Silence.reset();
    Change();
    SelectionChange();
    m_selection->ScrollIntoView(TCustomRange::EditMargin);
}

void TMemoComponent::ReplayRecord(Replay& replay, const TUndoOperation& rec)
{
    TMCRange span;
    span.SetMemo(this);
    span.SetRStart(rec.StartPos);
    span.SetREnd(rec.EndPos);
    auto mirror = std::make_unique<TUndoOperation>();
    mirror->Text = span.GetText();
    const auto pushMirror = [&] {
        mirror->StartPos = span.RStart();
        mirror->EndPos = span.REnd();
        if (replay.Redo)
            PushUndo(mirror.release());
        else
            PushRedo(mirror.release());
    };
    const unsigned version = m_textVersion;
    try {
        span.SetText(rec.Text);
    } catch (...) {
        // A hook that throws comes after the text changed: the mirror keeps that change
        // reachable from the other list.
        if (m_textVersion != version)
            pushMirror();
        throw;
    }
    pushMirror();

    const int after = span.REnd() + 1;
    if (!replay.InGroup) {
        m_selection->Assign(&span);
        m_selection->ScrollIntoView(TCustomRange::EditMargin);
    } else if (!replay.Cursor) {
        replay.Cursor = std::make_unique<TMCRange>(m_ranges.get());
        replay.Cursor->SetRStart(after);
    } else if (after > replay.Cursor->RStart()) {
        replay.Cursor->SetRStart(after);
    }
}
