// The mouse buttons: a press places the caret, extends the selection or arms a drag; moves
// follow it; the release of the button that began it ends it.
#include "editor/MemoComponentUnit/AutoScroll.h"
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "platform/core/ValueScope.h"

#include <exception>

namespace {

// A press began something that only its own button's release ends.
bool PressHeld(const TMemoComponent& memo)
{
    return memo.MouseSelecting() || memo.DragPending() || memo.DragMoving();
}

} // namespace

void TMemoComponent::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // The button that is still tracking went down again: its release was lost, so the
    // gesture ends here as if it had come, before this press is told.
    if (!m_inDblClick && PressHeld(*this) && button == m_trackingButton)
        MouseUp(button, shift, x, y);
    TCustomControl::MouseDown(button, shift, x, y);
    // The press of a double click keeps its word; a second button while one is held leaves
    // the running selection or drag alone.
    if (m_inDblClick || PressHeld(*this))
        return;
    SetFocus();
    if (button == TMouseButton::mbMiddle)
        return;
    // A right press keeps a selection for the context menu.
    if (button == TMouseButton::mbRight && m_selection->RLength() > 0)
        return;
    const int p = OffsetAtPixel(x, y);
    if (shift.Contains(TShiftFlag::ssShift)) {
        m_selection->ExtendTo(p);
    } else if (m_dragDropEditing && !m_readOnly && m_selection->RLength() > 0 &&
               m_selection->RStart() <= p && p <= m_selection->REnd() + 1) {
        m_dragPending = true;
    } else {
        m_selection->SetCaret(p);
    }
    m_trackingButton = button;
    if (m_dragPending)
        return;
    m_mouseSelecting = true;
    if (HandleAllocated())
        SetTimer(AutoScrollTimer, AutoScrollPeriod);
}

void TMemoComponent::MouseMove(TShiftState shift, int x, int y)
{
    TCustomControl::MouseMove(shift, x, y);
    // Any move starts an armed drag; there is no minimum distance. An edit while it was
    // armed (typing over the selection) may have left nothing to drag.
    if (m_dragPending && !m_dragMoving && m_selection->RLength() > 0)
        StartDrag();
    m_dragPending = false;
    // Read at every move, so pressing or releasing Ctrl switches between copy and move.
    if (m_dragMoving && m_dragOrigin)
        SetDragKind(shift.Contains(TShiftFlag::ssCtrl));
    MouseTrackTo(x, y);
}

void TMemoComponent::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    const bool tracking = PressHeld(*this) || m_inDblClick || m_dragOrigin;
    if (!tracking || button != m_trackingButton || m_releasing) {
        TCustomControl::MouseUp(button, shift, x, y);
        return;
    }
    // The platform also releases held buttons here when the mouse is taken away (a popup,
    // the focus or the capture lost): whatever the steps below or the OnMouseUp handler do,
    // nothing stays running. An edit the handler makes ends nothing a second time.
    ValueScope releasing(m_releasing, true);
    struct ReleaseEnd {
        TMemoComponent& memo;
        ~ReleaseEnd()
        {
            memo.m_dragPending = false;
            memo.m_inDblClick = false;
            memo.EndMouseTracking();
            delete memo.m_dragOrigin;
            memo.m_dragOrigin = nullptr;
        }
    } end{*this};
    // A handler that throws still lets the drop be made and recorded; its error goes on
    // afterwards.
    std::exception_ptr handlerError;
    try {
        TCustomControl::MouseUp(button, shift, x, y);
    } catch (...) {
        handlerError = std::current_exception();
    }
    if (m_dragPending) {
        // Pressed inside the selection and released without a move: a plain click.
        m_dragPending = false;
        m_selection->SetCaret(OffsetAtPixel(x, y));
    }
    if (!m_inDblClick) {
        if (m_dragMoving)
            Drop(shift);
        else
            EndMouseTracking();
    }
    if (handlerError)
        std::rethrow_exception(handlerError);
}
