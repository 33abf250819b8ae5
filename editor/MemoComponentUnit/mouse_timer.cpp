// The auto-scroll timer, and the end of every mouse selection and drag.
#include "editor/MemoComponentUnit/AutoScroll.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "platform/widgets/CursorPos.h"

namespace {

// Lines or columns to scroll for a pointer at V on an axis of Size pixels: 1 to
// AutoScrollStep pixels outside give 1 on either side, the next step 2, and so on.
int StepsOutside(int v, int size)
{
    if (v < 0)
        return -((-1 - v) / AutoScrollStep + 1);
    if (v >= size)
        return (v - size) / AutoScrollStep + 1;
    return 0;
}

} // namespace

void TMemoComponent::WMTimer(TMessage& message)
{
    DefaultHandler(message);
    if (message.WParam != AutoScrollTimer || (!m_mouseSelecting && !m_dragMoving))
        return;
    const TPoint at = ScreenToClient(GetCursorPos());
    const int dx = StepsOutside(at.X, ClientWidth());
    const int dy = StepsOutside(at.Y, ClientHeight());
    // Inside, the mouse moves do the tracking.
    if (dx == 0 && dy == 0)
        return;
    if (dx != 0)
        m_visibleRange->SetLeftCol(m_visibleRange->LeftCol() + dx);
    if (dy != 0)
        m_visibleRange->SetTopRow(m_visibleRange->TopRow() + dy);
    MouseTrackTo(at.X, at.Y);
}

void TMemoComponent::EndMouseTracking()
{
    if (!m_mouseSelecting && !m_dragMoving)
        return;
    if (HandleAllocated())
        KillTimer(AutoScrollTimer);
    // The drag's silence ends with it.
    if (m_dragMoving)
        m_eventsSuppressed = false;
    m_mouseSelecting = false;
    m_dragMoving = false;
    SetScreenCursor(TCursor::crDefault);
}
