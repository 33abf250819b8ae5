// The base handling of the input messages: they become the dynamic methods, which fire
// the published events.
#include "platform/widgets/CustomControl.h"

#include "platform/widgets/Caret.h"
#include "platform/widgets/CustomControl/ClientArea.h"
#include "platform/widgets/CustomControl/ControlWindow.h"

#include "platform/widgets/CustomControl/PopupMenuRef.h"

#include <exception>

// The key is passed by reference, so an OnKeyDown handler can change it, and WMKeyDown writes the
// result back.
void TCustomControl::KeyDown(unsigned short& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TCustomControl::KeyUp(unsigned short& key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

// The handler sees one byte, the low byte of WM_CHAR's WParam.
void TCustomControl::KeyPress(char& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TCustomControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TCustomControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TCustomControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TCustomControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TCustomControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TCustomControl::WMKeyDown(TMessage& message)
{
    unsigned short key = CharCode(message.WParam);
    KeyDown(key, KeyDataToShiftState(message.LParam));
    // The possibly changed key goes back into message.WParam, so code still holding the message
    // reads the key the handler left.
    message.WParam = key;
}

void TCustomControl::WMKeyUp(TMessage& message)
{
    unsigned short key = CharCode(message.WParam);
    KeyUp(key, KeyDataToShiftState(message.LParam));
    message.WParam = key;
}

void TCustomControl::WMChar(TMessage& message)
{
    // Only the low byte is kept: for a WParam of 0x141 the handler sees 0x41.
    char key = static_cast<char>(message.WParam & 0xFF);
    KeyPress(key);
    // Cast through unsigned char, so bytes above 0x7F go back as 0x80 to 0xFF rather than as
    // widened negative values.
    message.WParam = static_cast<unsigned char>(key);
}

void TCustomControl::MouseMessage(TMessage& message)
{
    // WParam holds the key flags that ShiftStateToKeys built in the client area; they become a
    // TShiftState again here, with held buttons as ssLeft, ssRight or ssMiddle.
    const TShiftState keys = KeysToShiftState(static_cast<unsigned>(message.WParam));
    const TPoint p = PointFromLParam(message.LParam);
    switch (message.Msg) {
    case WM_MOUSEMOVE:
        MouseMove(keys, p.X, p.Y);
        break;
    case WM_LBUTTONDOWN:
        // Only a left press arms the click; DeliverRelease disarms it for a release the user did
        // not make over the control, and a double click disarms it too.
        m_clickPending = true;
        MouseDown(TMouseButton::mbLeft, keys, p.X, p.Y);
        break;
    case WM_LBUTTONDBLCLK:
        // The release that ends a double click is no second click.
        m_clickPending = false;
        DblClick();
        // ssDouble lets a MouseDown handler tell the second press from the first.
        MouseDown(TMouseButton::mbLeft, keys + TShiftFlag::ssDouble, p.X, p.Y);
        break;
    case WM_LBUTTONUP: {
        // The click comes before the MouseUp, and only for a release over the client area.
        // A click handler that throws still lets the release end what the press began.
        std::exception_ptr clickError;
        if (m_clickPending) {
            m_clickPending = false;
            // With a 200x100 client, a release at (200,50) lies just outside and gives no click,
            // while one at (199,99) gives a click. Under capture the point can also be negative.
            if (p.X >= 0 && p.Y >= 0 && p.X < ClientWidth() && p.Y < ClientHeight()) {
                try {
                    Click();
                } catch (...) {
                    clickError = std::current_exception();
                }
            }
        }
        // A Click handler may start the control's destruction; then MouseUp is skipped, but the
        // handler's error is still rethrown.
        if (!m_destroying)
            MouseUp(TMouseButton::mbLeft, keys, p.X, p.Y);
        if (clickError)
            std::rethrow_exception(clickError);
        break;
    }
    case WM_RBUTTONDOWN:
        MouseDown(TMouseButton::mbRight, keys, p.X, p.Y);
        break;
    case WM_RBUTTONUP:
        // The right and middle buttons have no click; their presses and releases go straight
        // through.
        MouseUp(TMouseButton::mbRight, keys, p.X, p.Y);
        break;
    case WM_MBUTTONDOWN:
        MouseDown(TMouseButton::mbMiddle, keys, p.X, p.Y);
        break;
    case WM_MBUTTONUP:
        MouseUp(TMouseButton::mbMiddle, keys, p.X, p.Y);
        break;
    default:
        break;
    }
}

void TCustomControl::WMContextMenu(TMessage& message)
{
    // With no menu the result stays 0, which lets the client area pass a keyboard request on to
    // the parent.
    QMenu* menu = PopupMenu();
    if (!menu) {
        DefaultHandler(message);
        return;
    }
    TPoint at = PointFromLParam(message.LParam);
    // (-1,-1) is what the client area sends for the keyboard's context menu.
    if (at.X == -1 && at.Y == -1) {
        // From the keyboard: at the caret when this control has it, else the client's corner.
        const TCaretState caret = CaretState();
        // Just below the caret: its top plus its height, in client coordinates, mapped to the
        // screen on the next line.
        at = caret.Owner == this ? TPoint{caret.X, caret.Y + caret.Height} : TPoint{0, 0};
        at = ClientToScreen(at);
    }
    // Every held button gets its up message before the menu opens.
    if (ClientArea* client = Client())
        client->ReleaseMouse();
    // The releases went to the control, whose handlers may have let go of the menu or
    // destroyed the window.
    menu = PopupMenu();
    if (!menu || m_destroying || !HandleAllocated() || !Client())
        return;
    menu->popup(QPoint(at.X, at.Y));
    // A result of 1 tells the client area that the menu was shown.
    message.Result = 1;
}

void TCustomControl::SetPopupMenu(QMenu* menu)
{
    // The holder is made on first use and then kept; passing nullptr keeps it with an empty Menu.
    if (!m_popupMenu)
        m_popupMenu = std::make_unique<PopupMenuRef>();
    m_popupMenu->Menu = menu;
}

QMenu* TCustomControl::PopupMenu() const
{
    return m_popupMenu ? m_popupMenu->Menu.data() : nullptr;
}

bool TCustomControl::SetTimer(unsigned id, int ms)
{
    ClientArea* client = Client();
    // Timers need the window: before CreateWnd or after DestroyWnd, SetTimer returns false and
    // starts nothing.
    if (!m_handleAllocated || !client)
        return false;
    client->StartTimer(id, ms);
    return true;
}

bool TCustomControl::KillTimer(unsigned id)
{
    ClientArea* client = Client();
    // KillTimer and TimerRunning work whenever the client area exists, whether or not the window
    // does.
    return client && client->StopTimer(id);
}

bool TCustomControl::TimerRunning(unsigned id) const
{
    ClientArea* client = Client();
    return client && client->TimerRunning(id);
}

TPoint TCustomControl::ClientToScreen(TPoint point) const
{
    ClientArea* client = Client();
    // Without a client area, both conversions give back the point unchanged.
    if (!client)
        return point;
    const QPoint p = client->mapToGlobal(QPoint(point.X, point.Y));
    return TPoint{p.x(), p.y()};
}

TPoint TCustomControl::ScreenToClient(TPoint point) const
{
    ClientArea* client = Client();
    if (!client)
        return point;
    const QPoint p = client->mapFromGlobal(QPoint(point.X, point.Y));
    return TPoint{p.x(), p.y()};
}

bool TCustomControl::MouseCapture() const
{
    ClientArea* client = Client();
    // Capture here means that a button that went down in the client area is still held.
    return client && client->HeldButtons() != 0;
}
