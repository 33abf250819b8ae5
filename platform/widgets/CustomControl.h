#pragma once
// The base of controls that paint themselves and answer window messages by number.
//
// The object lives without a window. Widget() makes the Qt widget that stands for it; "the
// window exists" (HandleAllocated) from the moment that widget is first shown inside a
// parent. Until then painting, the caret, scroll bars and timers of a control do nothing,
// so its model runs without a display.
//
// The window is a frame (an optional border), the control's own vertical and horizontal
// scroll bars, and the client area between them. All drawing goes through Canvas() into a
// backing image of the client area and reaches the screen at the next paint; Invalidate
// asks for a whole Paint() first. Scrolling moves pixels inside the backing image.
//
// Input arrives as messages: WM_KEYDOWN, WM_KEYUP, WM_CHAR (one per code-page byte), the
// mouse button and move messages, CM_MOUSEWHEEL (one per notch), WM_TIMER and
// WM_CONTEXTMENU. The base handlers turn them into the dynamic methods (KeyDown, KeyPress,
// MouseDown, ...), which fire the published events. While a button is held the control has
// the mouse: moves and the release come to it wherever the pointer is, and when the mouse is
// taken away (a popup opens, the focus goes) the held buttons are released to it there.

#include "platform/core/Persistent.h"
#include "platform/widgets/CaretOwner.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/MouseMessages.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/ScrollBars.h"
#include "platform/widgets/ShiftState.h"

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;
class ControlWindow;
class ClientArea;
class ScrollBarGlue;

// Window styles the controls ask for in CreateParams.
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_VSCROLL = 0x00200000;
constexpr std::uint32_t WS_HSCROLL = 0x00100000;
constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200;

struct TCreateParams {
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
};

using TKeyEvent = std::function<void(TObject* sender, unsigned short& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

class TCustomControl : public TPersistent, public TCaretOwner {
public:
    TCustomControl();
    ~TCustomControl() override;
    TCustomControl(const TCustomControl&) = delete;
    TCustomControl& operator=(const TCustomControl&) = delete;

    // Sends a message straight to the control's own handling and gives its result.
    // Needs no window. Once destruction has begun nothing is dispatched: the result is 0.
    std::intptr_t Perform(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);

    // The widget of the control, made on the first call (a QApplication must exist). Put it
    // into a parent widget or layout and show it to make the window.
    QWidget* Widget();
    bool HandleAllocated() const { return m_handleAllocated; }
    // The widget sits inside a parent widget.
    bool HasParent() const;
    bool Destroying() const { return m_destroying; }
    // Makes the window again with the current CreateParams; the object keeps its state.
    void RecreateWnd();

    // The outer size, border and bars included. 129 by 129 until set.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int width) { SetBounds(m_left, m_top, width, m_height); }
    void SetHeight(int height) { SetBounds(m_left, m_top, m_width, height); }
    // The client area: the client widget's size while the window exists, Width and Height
    // before (border and bars are known only once the window is made).
    int ClientWidth() const;
    int ClientHeight() const;
    TRect ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }
    // Constraints: the smallest outer size.
    void SetMinimumSize(int width, int height);
    int MinWidth() const { return m_minWidth; }
    int MinHeight() const { return m_minHeight; }

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value) { m_parentColor = value; }
    // Changes of the font reach the control as CM_FONTCHANGED.
    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool value);
    bool Ctl3D() const { return m_ctl3D; }
    void SetCursor(TCursor cursor);
    TCursor Cursor() const { return m_cursor; }
    // What the window shows while Cursor is crDefault (the cursor of its window class).
    void SetClassCursor(TCursor cursor);

    void SetFocus();
    bool Focused() const;

    // The menu that opens when the right button is released over the control (after
    // MouseUp) or the menu key is pressed. Not owned; a menu that is deleted is forgotten.
    void SetPopupMenu(QMenu* menu);
    QMenu* PopupMenu() const;

    // Timer Id sends WM_TIMER (WParam Id) every Ms milliseconds until killed or until the
    // window goes. Setting a running one restarts it. False without a window.
    bool SetTimer(unsigned id, int ms);
    bool KillTimer(unsigned id);
    bool TimerRunning(unsigned id) const;

    // Client pixels to screen pixels and back; unchanged without a window.
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;
    // A mouse button went down over the control and is still held.
    bool MouseCapture() const;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // Drawing: the canvas of the client area's backing image. Valid while the window exists.
    TCanvas& Canvas();
    // The whole client area is painted anew (Paint) at the next paint.
    void Invalidate();
    // Paints what is invalid now, before returning.
    void Update();
    // Moves the pixels of Scroll by (DX, DY), within Clip; reports the part of Clip that
    // the movement uncovered and paints nothing. False without a window.
    bool ScrollWindowEx(int dx, int dy, const TRect& scroll, const TRect& clip, TRect* uncovered);

    // The window's own bars, SB_HORZ and SB_VERT. Their state is kept whether or not they
    // are shown (and before the window exists). Page clamps to 0 .. Max - Min + 1, the
    // position to Min .. Max - Page + 1. A bar with nothing to scroll is hidden, or shown
    // disabled when the last change of its range or page said SIF_DISABLENOSCROLL; a new
    // window shows the bars of its style disabled until then.
    void SetScrollInfo(int bar, const TScrollInfo& info, bool redraw);
    TScrollInfo GetScrollInfo(int bar) const;
    int SetScrollPos(int bar, int pos, bool redraw);
    int GetScrollPos(int bar) const;
    // What the user sees of a bar.
    bool ScrollBarShown(int bar) const;
    bool ScrollBarEnabled(int bar) const;

protected:
    // Every message passes here first; the base hands it to Dispatch.
    virtual void WndProc(TMessage& message);
    // Handlers by message number; a derived control handles its own and passes the rest on.
    virtual void Dispatch(TMessage& message);
    // What is left unhandled: result 0.
    virtual void DefaultHandler(TMessage& message);

    // The window to make: styles WS_VSCROLL, WS_HSCROLL, WS_BORDER, WS_EX_CLIENTEDGE.
    virtual void CreateParams(TCreateParams& params);
    // Makes the window; afterwards HandleAllocated is true and WM_SIZE has been sent.
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Paints the whole client area through Canvas(); the base fills it with Color.
    virtual void Paint();

    // Dynamic methods of input. The base versions fire the events; a handler of OnKeyDown,
    // OnKeyUp or OnKeyPress may change the key or set it to 0, and the message then carries
    // that value on.
    virtual void KeyDown(unsigned short& key, TShiftState shift);
    virtual void KeyUp(unsigned short& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // X and Y are client pixels, outside the client area while the mouse is held outside.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // A left press and release over the client area.
    virtual void Click();
    // The second press of a left double click: DblClick comes first, then its MouseDown
    // with ssDouble.
    virtual void DblClick();

    // The base handlers of the input messages; a derived handler calls them first.
    void WMKeyDown(TMessage& message);
    void WMKeyUp(TMessage& message);
    void WMChar(TMessage& message);
    void WMContextMenu(TMessage& message);

    // A derived destructor calls this first, so no message reaches a half-destroyed object.
    // It also gives up the caret and the window.
    void BeginDestruction();

private:
    friend class ControlWindow;
    friend class ClientArea;
    friend class ScrollBarGlue;

    void FontChanged();
    // The button and move messages become MouseDown, MouseMove, MouseUp, Click, DblClick.
    void MouseMessage(TMessage& message);
    void ShowCursor();
    // Qt deleted the widget before the control.
    void WindowDestroyed();
    // The client widget has a new size while the window exists.
    void ClientResized(int width, int height);
    // The erase message, then Paint, into the backing image.
    void PaintImage();
    // The bar has something to scroll; it is then shown when the style has it.
    bool BarCanScroll(int bar) const;
    bool BarWanted(int bar) const;
    void SyncBar(int bar);
    // The caret's owner. ScreenChanged schedules the screen update of client pixels without
    // touching the image.
    bool RefusesCaret() const override { return m_destroying; }
    QObject* CaretTimerParent() const override;
    void ScreenChanged(const TRect& r) override;
    ClientArea* Client() const;

    bool m_handleAllocated = false;
    bool m_destroying = false;
    int m_left = 0;
    int m_top = 0;
    int m_width = 129;
    int m_height = 129;
    int m_minWidth = 0;
    int m_minHeight = 0;
    TColor m_color = clBtnFace;
    bool m_parentColor = true;
    TFont m_font;
    bool m_tabStop = false;
    bool m_ctl3D = true;
    TCursor m_cursor = TCursor::crDefault;
    TCursor m_classCursor = TCursor::crDefault;
    // A left press over the control that a release may make a click.
    bool m_clickPending = false;
    // The popup menu, watched so that a deleted menu is forgotten.
    struct PopupMenuRef;
    std::unique_ptr<PopupMenuRef> m_popupMenu;
    TScrollInfo m_scrollInfo[2];
    // Per bar: shown disabled rather than hidden when it cannot scroll.
    bool m_keepDisabledBar[2] = {true, true};
    // The backing image of the client area while the window exists.
    std::unique_ptr<TCanvas> m_canvas;
    // What Canvas() gives while there is no window: it draws nothing.
    std::unique_ptr<TCanvas> m_noWindowCanvas;
    // The widget belongs to its Qt parent once it has one; whichever goes first tells the
    // other (the widget clears this pointer when Qt deletes it).
    ControlWindow* m_window = nullptr;
};
