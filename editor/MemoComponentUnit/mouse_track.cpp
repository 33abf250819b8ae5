// Following the pointer: the mouse selection extends to it, the dragged text moves to it.
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"

#include <string>

void TMemoComponent::MouseTrackTo(int x, int y)
{
    if ((!m_mouseSelecting && !m_dragMoving) || m_inDblClick)
        return;
    const int p = OffsetAtPixel(x, y);
    if (m_mouseSelecting)
        m_selection->ExtendTo(p);
    else
        RunDragStep([&] { DragTo(p); });
}

void TMemoComponent::DragTo(int p)
{
    const int os = m_dragOrigin ? m_dragOrigin->RStart() : 0;
    const int oe = m_dragOrigin ? m_dragOrigin->REnd() : 0;
    const int s = m_selection->RStart();
    const int e = m_selection->REnd();
    // Over the copy at the origin, or on the dragged text itself: it stays.
    if ((os < p && p <= oe) || (s <= p && p <= e + 1))
        return;
    const std::string t = m_selection->GetText();
    const int l = static_cast<int>(t.size());

    // The dragged text leaves and comes back at At, selected.
    const auto moveDirect = [&](int at) {
        DragEdit(*m_selection, std::string());
        m_selection->SetCaret(at);
        DragEdit(*m_selection, t);
        m_selection->SetRStart(at);
        m_selection->SetRLength(l);
    };
    // The stretch [First..Last] between the pointer and the dragged text is shorter than
    // the dragged text and holds no origin: it is carried across instead.
    TMCRange between;
    between.SetMemo(this);
    const auto takeBetween = [&](int first, int last) {
        between.SetRStart(first);
        between.SetREnd(last);
        std::string u = between.GetText();
        DragEdit(between, std::string());
        return u;
    };
    const auto putBetween = [&](int at, const std::string& u) {
        between.SetRStart(at);
        between.SetRLength(0);
        DragEdit(between, u);
    };

    if (p < s) {
        if (s - p >= l || (p <= os && s >= os)) {
            moveDirect(p);
            return;
        }
        const std::string u = takeBetween(p, s - 1);
        putBetween(m_selection->REnd() + 1, u);
        // An empty mark at the insertion point stayed in front of the carried text; it
        // belongs behind it.
        if (m_dragOrigin && m_dragOrigin->RLength() == 0 &&
            m_dragOrigin->RStart() == m_selection->REnd() + 1)
            m_dragOrigin->SetRStart(m_dragOrigin->RStart() + static_cast<int>(u.size()));
        return;
    }
    if (p - (e + 1) >= l || (e + 1 <= os && p >= os)) {
        moveDirect(p - l);
        return;
    }
    // Carried in front of the dragged text; the selection, starting there, moves behind it
    // and an empty mark at its start stays in front.
    const std::string u = takeBetween(e + 1, p - 1);
    putBetween(m_selection->RStart(), u);
}
