// Mouse buttons, moves, the wheel and the context menu as the control's messages.
//
// Qt's implicit grab is the control's capture: while a button that went down here is held,
// moves and the release come here wherever the pointer is, in client coordinates that may
// lie outside the client area.
#include "platform/widgets/CustomControl/ClientArea.h"

#include "platform/widgets/CustomControl.h"
#include "platform/widgets/CustomControl/KeyTranslation.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <cstdlib>

namespace {

struct ButtonMessages {
    Qt::MouseButton Button;
    unsigned Down;
    unsigned Up;
};

constexpr ButtonMessages kButtons[] = {
    {Qt::LeftButton, WM_LBUTTONDOWN, WM_LBUTTONUP},
    {Qt::RightButton, WM_RBUTTONDOWN, WM_RBUTTONUP},
    {Qt::MiddleButton, WM_MBUTTONDOWN, WM_MBUTTONUP},
};

// The messages of a button; null for the buttons the control does not know.
const ButtonMessages* MessagesOf(Qt::MouseButton button)
{
    for (const ButtonMessages& b : kButtons) {
        if (b.Button == button)
            return &b;
    }
    return nullptr;
}

std::intptr_t PointLParam(QPoint p)
{
    return MakePointLParam(p.x(), p.y());
}

// Marks a button's press as being delivered until the scope ends, however it ends; a widget
// deleted meanwhile is not touched.
class PressScope {
public:
    PressScope(QObject* owner, int& pressing, Qt::MouseButton button)
        : m_owner(owner), m_pressing(pressing), m_before(pressing)
    {
        m_pressing |= button;
    }
    ~PressScope()
    {
        if (m_owner)
            m_pressing = m_before;
    }
    PressScope(const PressScope&) = delete;
    PressScope& operator=(const PressScope&) = delete;

private:
    QPointer<QObject> m_owner;
    int& m_pressing;
    int m_before;
};

}  // namespace

unsigned ClientArea::MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const
{
    TShiftState shift = ModifierShiftState(modifiers);
    const Qt::MouseButtons held = buttons & Qt::MouseButtons::fromInt(m_heldButtons);
    if (held & Qt::LeftButton)
        shift += TShiftFlag::ssLeft;
    if (held & Qt::RightButton)
        shift += TShiftFlag::ssRight;
    if (held & Qt::MiddleButton)
        shift += TShiftFlag::ssMiddle;
    return ShiftStateToKeys(shift);
}

bool ClientArea::DeliverPress(unsigned msg, Qt::MouseButton button, const QMouseEvent& event)
{
    const QPointer<ClientArea> self(this);
    bool live = false;
    {
        const PressScope pressing(this, m_pressing, button);
        live = Deliver(msg, MouseKeys(event.buttons(), event.modifiers()), PointLParam(m_lastMousePos));
    }
    if (!self || !(m_deferredReleases & button))
        return live;
    m_deferredReleases &= ~button;
    const ButtonMessages* messages = MessagesOf(button);
    return live && DeliverRelease(messages->Up, button);
}

bool ClientArea::DeliverRelease(unsigned up, Qt::MouseButton button)
{
    if (!Live())
        return false;
    // The user did not let go over the control: no click.
    if (button == Qt::LeftButton)
        m_control->m_clickPending = false;
    const unsigned keys = MouseKeys(Qt::MouseButtons::fromInt(m_heldButtons), QGuiApplication::keyboardModifiers());
    return Deliver(up, keys, PointLParam(m_lastMousePos));
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    const ButtonMessages* messages = MessagesOf(event->button());
    if (!messages || !Live()) {
        event->ignore();
        return;
    }
    m_lastMousePos = event->position().toPoint();
    m_heldButtons |= messages->Button;
    if (DeliverPress(messages->Down, messages->Button, *event))
        CaretMayHaveMoved();
}

// The second press of a left double click; the base makes it DblClick and then MouseDown.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    if (!Live()) {
        event->ignore();
        return;
    }
    m_lastMousePos = event->position().toPoint();
    m_heldButtons |= Qt::LeftButton;
    if (DeliverPress(WM_LBUTTONDBLCLK, Qt::LeftButton, *event))
        CaretMayHaveMoved();
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    const ButtonMessages* messages = MessagesOf(event->button());
    if (!messages) {
        event->ignore();
        return;
    }
    m_lastMousePos = event->position().toPoint();
    // A button released to the control already, or pressed elsewhere.
    if (!(m_heldButtons & messages->Button))
        return;
    m_heldButtons &= ~messages->Button;
    const bool overClient = rect().contains(m_lastMousePos);
    if (!Deliver(messages->Up, MouseKeys(event->buttons(), event->modifiers()), PointLParam(m_lastMousePos)))
        return;
    // The context menu opens on a release over the client area, after MouseUp; a right drag
    // that ends outside opens none.
    if (messages->Button == Qt::RightButton && overClient &&
        !Deliver(WM_CONTEXTMENU, 0, PointLParam(event->globalPosition().toPoint())))
        return;
    CaretMayHaveMoved();
}

void ClientArea::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMousePos = event->position().toPoint();
    Deliver(WM_MOUSEMOVE, MouseKeys(event->buttons(), event->modifiers()), PointLParam(m_lastMousePos));
}

void ClientArea::ReleaseMouse()
{
    const QPointer<ClientArea> self(this);
    for (const ButtonMessages& b : kButtons) {
        if (!(m_heldButtons & b.Button))
            continue;
        m_heldButtons &= ~b.Button;
        // A press handler took the mouse away: its release must not overtake its press.
        if (m_pressing & b.Button) {
            m_deferredReleases |= b.Button;
            continue;
        }
        if (!DeliverRelease(b.Up, b.Button) && !self)
            return;
    }
}

void ClientArea::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    ReleaseMouse();
}

void ClientArea::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        ReleaseMouse();
}

// One message per notch of 120. Movement short of a notch (a touchpad's) adds up until it
// makes one; a turn of direction starts the sum again.
void ClientArea::wheelEvent(QWheelEvent* event)
{
    int delta = event->angleDelta().y();
    // Qt on X11 turns Alt+wheel into a sideways wheel; for the control it is still the wheel
    // (with Alt held).
    if (delta == 0 && (event->modifiers() & Qt::AltModifier))
        delta = event->angleDelta().x();
    if (delta == 0 || !Live()) {
        event->ignore();
        return;
    }
    if (m_wheelRest != 0 && (m_wheelRest > 0) != (delta > 0))
        m_wheelRest = 0;
    m_wheelRest += delta;
    const int notches = m_wheelRest / WHEEL_DELTA;
    m_wheelRest -= notches * WHEEL_DELTA;
    if (notches == 0) {
        event->setAccepted(m_wheelTaken);
        return;
    }
    const TShiftState shift = KeysToShiftState(MouseKeys(event->buttons(), event->modifiers()));
    const std::uintptr_t wParam = MakeWheelWParam(shift, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
    const std::intptr_t lParam = PointLParam(event->globalPosition().toPoint());
    const QPointer<ClientArea> self(this);
    bool taken = false;
    for (int i = 0; i < std::abs(notches); ++i) {
        std::intptr_t result = 0;
        const bool live = Deliver(CM_MOUSEWHEEL, wParam, lParam, &result);
        taken = taken || result != 0;
        if (!live)
            break;
    }
    // A widget deleted by the handler must not see the event travel on to its parents.
    if (!self) {
        event->accept();
        return;
    }
    m_wheelTaken = taken;
    event->setAccepted(taken);
    if (taken)
        CaretMayHaveMoved();
}

// The mouse's context menu comes with the right button's release (Qt sends this one on the
// press); the keyboard's asks the control to place the menu itself.
void ClientArea::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->accept();
        return;
    }
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : event->globalPos();
    std::intptr_t result = 0;
    const QPointer<ClientArea> self(this);
    Deliver(WM_CONTEXTMENU, 0, PointLParam(at), &result);
    // Unanswered, the parent may offer its own menu.
    event->setAccepted(!self || result != 0);
}
