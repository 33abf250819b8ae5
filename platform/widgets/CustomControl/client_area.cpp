#include "platform/widgets/CustomControl/ClientArea.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ValueScope.h"
#include "platform/widgets/Caret.h"
#include "platform/widgets/CustomControl.h"
#include "platform/widgets/QtCanvas.h"
#include "platform/widgets/QtFont.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimerEvent>

namespace {

QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

ClientArea::ClientArea(TCustomControl* control, QWidget* parent)
    : QWidget(parent), m_control(control)
{
    // Every pixel comes from the backing image: nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Typed text may come from an input method; moves without a button are messages too.
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
}

bool ClientArea::Live() const
{
    return m_control && !m_control->Destroying() && m_control->HandleAllocated();
}

bool ClientArea::Deliver(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t* result)
{
    if (!Live())
        return false;
    const QPointer<ClientArea> self(this);
    TCustomControl* control = m_control;
    std::intptr_t answer = 0;
    CallHandled([&] { answer = control->Perform(msg, wParam, lParam); });
    if (result)
        *result = answer;
    return self && Live();
}

void ClientArea::ImageDrawn(const TRect& r)
{
    if (m_moving)
        return;
    const QRect area = ToQRect(r);
    m_pending += area;
    // Inside a paint the copy that follows takes it along.
    if (!m_painting)
        update(area);
}

void ClientArea::MoveImage(const TRect& moved, int dx, int dy, const std::function<void()>& move)
{
    const QRect to = ToQRect(moved);
    // Inside a paint, or before the image first reached the screen, nothing is moved there.
    if (m_painting || m_imageLost || m_invalid || !isVisible()) {
        move();
        ImageDrawn(moved);
        return;
    }
    const QRect from = to.translated(-dx, -dy);
    // What the screen shows of the source that is not the image moves along: it is copied
    // again where it lands.
    const QRegion stale = ((m_pending + m_caretShown) & from).translated(dx, dy) & to;
    {
        ValueScope moving(m_moving, true);
        move();
    }
    scroll(dx, dy, to.united(from));
    m_caretShown -= to;
    m_pending += stale;
    update(stale);
}

void ClientArea::MarkImageLost()
{
    m_imageLost = true;
    update();
}

void ClientArea::Invalidate()
{
    m_invalid = true;
    update();
}

void ClientArea::UpdateNow()
{
    if (m_painting || !Live())
        return;
    // The image is brought up to date here, not in a paint event: a window that is not
    // exposed yet gets none, and Update promises the painting is done when it returns.
    if (m_imageLost || m_invalid) {
        {
            ValueScope painting(m_painting, true);
            CallHandled([this] { m_control->PaintImage(); });
            m_imageLost = m_invalid = false;
        }
        if (!Live())
            return;
        m_pending = QRegion(rect());
    }
    if (!m_pending.isEmpty())
        repaint(m_pending);
}

void ClientArea::UpdateScreen(const TRect& r)
{
    update(ToQRect(r));
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!Live()) {
        const bool known = m_control && !m_control->Destroying();
        painter.fillRect(event->rect(), known ? ToQColor(m_control->Color()) : palette().base().color());
        return;
    }
    ValueScope painting(m_painting, true);
    if (m_imageLost || m_invalid) {
        CallHandled([this] { m_control->PaintImage(); });
        // An Invalidate from within Paint is answered by this paint.
        m_imageLost = m_invalid = false;
    }
    // Paint may have destroyed the window.
    if (!Live())
        return;
    const QRegion region = event->region();
    if (const auto* canvas = dynamic_cast<const QtCanvas*>(&m_control->Canvas())) {
        // One rectangle clipped at a time: the copy is then a plain blit of rows, where a
        // clip of several rectangles would take the toolkit's slow, threaded blending path.
        for (const QRect& r : region) {
            painter.setClipRect(r);
            canvas->Show(painter, r);
        }
        painter.setClipping(false);
    } else {
        // A recording canvas keeps no pixels to show.
        painter.fillRect(event->rect(), ToQColor(m_control->Color()));
    }
    m_pending -= region;
    m_caretShown -= region;
    if (!m_pending.isEmpty())
        update(m_pending);

    const TCaretState caret = CaretState();
    if (caret.Owner == m_control && caret.Visible) {
        const QRect caretRect(caret.X, caret.Y, caret.Width, caret.Height);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(caretRect, Qt::white);
        m_caretShown += region.intersected(caretRect);
    }
}

// A popup menu takes Qt's focus for as long as it is open, but the control keeps the
// input focus: neither its opening nor its closing is a focus change.
void ClientArea::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        Deliver(WM_SETFOCUS, 0, 0);
}

// Whatever takes the focus, a popup included, takes the mouse too.
void ClientArea::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    const QPointer<ClientArea> self(this);
    ReleaseMouse();
    if (self && reason != Qt::PopupFocusReason)
        Deliver(WM_KILLFOCUS, 0, 0);
}

void ClientArea::StartTimer(unsigned id, int ms)
{
    m_timers[id].start(ms, this);
}

bool ClientArea::StopTimer(unsigned id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    m_timers.erase(it);
    return true;
}

bool ClientArea::TimerRunning(unsigned id) const
{
    const auto it = m_timers.find(id);
    return it != m_timers.end() && it->second.isActive();
}

void ClientArea::timerEvent(QTimerEvent* event)
{
    for (const auto& [id, timer] : m_timers) {
        if (timer.timerId() == event->timerId()) {
            // The handler may kill or set timers: the map is not looked at again.
            Deliver(WM_TIMER, id, 0);
            return;
        }
    }
    QWidget::timerEvent(event);
}
