/*
 * TCustomControl lives apart from its Qt widget: Widget makes the ControlWindow on first call, the
 * first show inside a parent calls CreateWnd, which applies CreateParams, syncs the bars, makes
 * the canvas and sends WM_SIZE, and DestroyWnd or the widget's deletion undoes that. Messages
 * enter through Perform, pass WndProc and Dispatch and reach a handler, or DefaultHandler with a
 * result of 0. Geometry, cursors, tab stop and minimum size are kept in fields, so they can be set
 * before the widget exists and are applied when it is made. Once BeginDestruction has run,
 * m_destroying turns Perform, Widget and CreateWnd into no-ops.
 */
#include "platform/widgets/CustomControl.h"

#include "platform/widgets/Caret.h"
#include "platform/widgets/CanvasFactory.h"
#include "platform/widgets/CustomControl/PopupMenuRef.h"
#include "platform/widgets/QtCursor.h"
#include "platform/widgets/CustomControl/ClientArea.h"
#include "platform/widgets/CustomControl/ControlWindow.h"

namespace {

// The LParam of WM_SIZE: the height in the high word, the width in the low one.
std::intptr_t SizeLParam(int width, int height)
{
    // Width 300 and height 200 give 0x00C8012C; each value is cut to 16 bits, so a width of 65536
    // becomes 0.
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(height & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(width & 0xFFFF));
}

}  // namespace

TCustomControl::TCustomControl()
{
    // Any font change reaches the control as CM_FONTCHANGED.
    m_font.OnChange = [this](TObject*) { FontChanged(); };
}

TCustomControl::~TCustomControl()
{
    BeginDestruction();
}

void TCustomControl::BeginDestruction()
{
    // Later calls, the destructor's included, return at once.
    if (m_destroying)
        return;
    m_destroying = true;
    if (CaretState().Owner == this)
        DestroyCaret();
    m_handleAllocated = false;
    m_canvas.reset();
    if (ControlWindow* window = m_window) {
        // m_window is cleared and the window detached before the delete, so ~ControlWindow finds
        // no control and does not call WindowDestroyed on this half-destroyed object.
        m_window = nullptr;
        window->Detach();
        delete window;
    }
}

std::intptr_t TCustomControl::Perform(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    // Once destruction has begun, every message is dropped with a result of 0.
    if (m_destroying)
        return 0;
    TMessage message;
    message.Msg = msg;
    message.WParam = wParam;
    message.LParam = lParam;
    WndProc(message);
    // The handlers answer through message.Result, which is what the caller gets.
    return message.Result;
}

void TCustomControl::WndProc(TMessage& message)
{
    Dispatch(message);
}

void TCustomControl::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_KEYDOWN:
        WMKeyDown(message);
        break;
    case WM_KEYUP:
        WMKeyUp(message);
        break;
    case WM_CHAR:
        WMChar(message);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        MouseMessage(message);
        break;
    case WM_CONTEXTMENU:
        WMContextMenu(message);
        break;
    // Every message not listed above, WM_SIZE, CM_FONTCHANGED and CM_MOUSEWHEEL among them, gets a
    // result of 0 here.
    default:
        DefaultHandler(message);
    }
}

void TCustomControl::DefaultHandler(TMessage& message)
{
    message.Result = 0;
}

QWidget* TCustomControl::Widget()
{
    // After destruction has begun, m_window stays null and no widget is made again.
    if (!m_window && !m_destroying) {
        m_window = new ControlWindow(this);
        // The settings stored while there was no widget are applied now.
        m_window->setGeometry(m_left, m_top, m_width, m_height);
        m_window->setMinimumSize(m_minWidth, m_minHeight);
        SetTabStop(m_tabStop);
        ShowCursor();
    }
    return m_window;
}

bool TCustomControl::HasParent() const
{
    return m_window && m_window->parentWidget();
}

QObject* TCustomControl::CaretTimerParent() const
{
    // The caret timer has the widget as its parent only while the window exists.
    return m_handleAllocated ? m_window : nullptr;
}

void TCustomControl::WindowDestroyed()
{
    // During destruction DestroyWnd is skipped; BeginDestruction has already dropped the canvas
    // and the caret.
    if (m_handleAllocated && !m_destroying)
        DestroyWnd();
    m_handleAllocated = false;
    m_canvas.reset();
    // With m_window cleared, a later Widget call makes a fresh widget.
    m_window = nullptr;
}

ClientArea* TCustomControl::Client() const
{
    return m_window ? m_window->Client() : nullptr;
}

void TCustomControl::CreateParams(TCreateParams& params)
{
    params.Style = 0;
    params.ExStyle = 0;
}

void TCustomControl::CreateWnd()
{
    if (!m_window || m_destroying)
        return;
    TCreateParams params;
    CreateParams(params);
    m_window->ApplyParams(params);
    // Set before the bars are synced and the client size is read, since ClientWidth and
    // ClientHeight ask the widget only once the handle exists; the relayout inside ApplyParams
    // came earlier and so stopped in ClientResized.
    m_handleAllocated = true;
    SyncBar(SB_HORZ);
    SyncBar(SB_VERT);
    const int width = ClientWidth();
    const int height = ClientHeight();
    m_canvas = MakeCanvas(width, height);
    // The client area is looked up on each draw, so the callback holds no widget pointer of its
    // own.
    m_canvas->OnDrawn = [this](const TRect& r) {
        if (ClientArea* client = Client())
            client->ImageDrawn(r);
    };
    // The new canvas holds no image yet, so the client's image is marked lost before WM_SIZE gives
    // the handler the size.
    m_window->Client()->MarkImageLost();
    Perform(WM_SIZE, 0, SizeLParam(width, height));
}

void TCustomControl::DestroyWnd()
{
    m_handleAllocated = false;
    m_canvas.reset();
    // A window's timers go with it.
    if (ClientArea* client = Client())
        client->StopTimers();
    if (CaretState().Owner == this)
        DestroyCaret();
}

void TCustomControl::RecreateWnd()
{
    // Only an existing window is remade; focus is taken away and given back around it, so the
    // handlers see a matching pair.
    if (!m_handleAllocated || !m_window)
        return;
    const bool focused = Focused();
    if (focused)
        Perform(WM_KILLFOCUS, 0, 0);
    DestroyWnd();
    CreateWnd();
    if (focused)
        Perform(WM_SETFOCUS, 0, 0);
}

void TCustomControl::ClientResized(int width, int height)
{
    if (!m_handleAllocated || !m_canvas || m_destroying)
        return;
    // An unchanged size does nothing more: no resize and no WM_SIZE.
    if (m_canvas->Width() == width && m_canvas->Height() == height)
        return;
    m_canvas->Resize(width, height);
    m_window->Client()->MarkImageLost();
    Perform(WM_SIZE, 0, SizeLParam(width, height));
}

void TCustomControl::SetBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    if (m_window) {
        m_window->setGeometry(left, top, width, height);
        // The widget keeps to its minimum size.
        m_width = m_window->width();
        m_height = m_window->height();
        // A hidden widget hears of its new size only when shown.
        m_window->Relayout();
    }
}

int TCustomControl::ClientWidth() const
{
    // Before the window exists, the whole stored size stands in for the client size, with no
    // border or bars taken off.
    return m_handleAllocated ? m_window->Client()->width() : m_width;
}

int TCustomControl::ClientHeight() const
{
    return m_handleAllocated ? m_window->Client()->height() : m_height;
}

void TCustomControl::SetMinimumSize(int width, int height)
{
    m_minWidth = width;
    m_minHeight = height;
    if (m_window)
        m_window->setMinimumSize(width, height);
}

void TCustomControl::SetColor(TColor color)
{
    // The same colour changes nothing, not even m_parentColor.
    if (color == m_color)
        return;
    m_color = color;
    m_parentColor = false;
    Invalidate();
}

void TCustomControl::SetTabStop(bool value)
{
    m_tabStop = value;
    // A tab stop takes focus from both Tab and clicks; otherwise only clicks give focus.
    if (m_window)
        m_window->Client()->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TCustomControl::SetCursor(TCursor cursor)
{
    m_cursor = cursor;
    ShowCursor();
}

void TCustomControl::SetClassCursor(TCursor cursor)
{
    m_classCursor = cursor;
    ShowCursor();
}

void TCustomControl::ShowCursor()
{
    if (!m_window)
        return;
    // The control's own cursor wins; crDefault there falls back to the class cursor, and crDefault
    // in both leaves the client showing its parent's cursor.
    const TCursor cursor = m_cursor == TCursor::crDefault ? m_classCursor : m_cursor;
    if (cursor == TCursor::crDefault)
        m_window->Client()->unsetCursor();
    else
        m_window->Client()->setCursor(ToQtCursor(cursor));
}

void TCustomControl::SetFocus()
{
    if (m_window)
        m_window->Client()->setFocus(Qt::OtherFocusReason);
}

bool TCustomControl::Focused() const
{
    // Focus lives on the client area, which is the frame's focus proxy.
    return m_window && m_window->Client()->hasFocus();
}

void TCustomControl::FontChanged()
{
    Perform(CM_FONTCHANGED, 0, 0);
}
