#pragma once
// The client area of a control window: it takes the focus and shows the control's backing
// image, with the caret drawn over it. Drawing outside a paint event only marks the image's
// changed parts; the paint event copies them to the screen.
//
// It also turns Qt's input into the control's messages: keys and characters (input-method
// commits included), mouse buttons, moves and the wheel, the control's timers and the
// context menu.

#include "platform/widgets/Rect.h"

#include <QBasicTimer>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class TCustomControl;

class ClientArea : public QWidget {
public:
    ClientArea(TCustomControl* control, QWidget* parent);

    // The control is going or gone: events no longer reach it.
    void Detach() { m_control = nullptr; }

    // A drawing call changed R of the backing image.
    void ImageDrawn(const TRect& r);
    // Moves Area (client pixels) of the backing image by (DX, DY) through Move, and the
    // screen's pixels with it where the screen shows the image: only what the screen did not
    // show of the image (parts not copied yet, the caret) is copied again at the next paint.
    void MoveImage(const TRect& moved, int dx, int dy, const std::function<void()>& move);
    // The image no longer holds the control's picture: the next paint asks for Paint first.
    void MarkImageLost();
    void Invalidate();
    // Paints what is pending now; nothing inside a paint.
    void UpdateNow();
    // R changed on screen only (the caret).
    void UpdateScreen(const TRect& r);

    // The control's timers, by its own identifiers.
    void StartTimer(unsigned id, int ms);
    bool StopTimer(unsigned id);
    bool TimerRunning(unsigned id) const;
    // The window goes: so do its timers.
    void StopTimers() { m_timers.clear(); }

    // The buttons held since they went down over the control (Qt::MouseButtons bits).
    int HeldButtons() const { return m_heldButtons; }
    // The mouse is taken away: every held button is released to the control at the last
    // point it saw, as if the user had let go (but not as a click). Later real releases of
    // those buttons send nothing. A button whose press is still being delivered (its handler
    // moved the focus) is released right after that delivery returns, so that the control
    // never hears the release before the press.
    void ReleaseMouse();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool Live() const;
    // Performs a message on the control through the application's error handling. False
    // when the control can take no more input afterwards (its window went, or this widget
    // was deleted inside the handler: the caller then touches nothing of itself).
    bool Deliver(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t* result = nullptr);
    // One character message per byte, while the control lives.
    bool DeliverBytes(const std::string& bytes, std::intptr_t keyData);
    // The control claims the key for itself (CM_WANTSPECIALKEY). The caller checks whether
    // it is still there.
    bool WantsKey(unsigned short key, std::intptr_t keyData);
    // A key whose press the control takes before the window's shortcuts.
    bool ClaimsShortcut(const QKeyEvent& event);
    // The input method's candidate window follows the caret.
    void CaretMayHaveMoved();
    // The MK_ key state of a mouse event: the buttons the control holds and Qt still
    // reports down, and the modifiers.
    unsigned MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const;
    // Delivers the press (or double click) Msg of Button, then the release that was taken
    // away from it meanwhile. False as for Deliver.
    bool DeliverPress(unsigned msg, Qt::MouseButton button, const QMouseEvent& event);
    // The up message of a button the control no longer holds, at the last point it saw.
    bool DeliverRelease(unsigned up, Qt::MouseButton button);

    TCustomControl* m_control;
    bool m_imageLost = true;
    bool m_invalid = false;
    bool m_painting = false;
    // Parts of the image that changed since they were last copied to the screen.
    QRegion m_pending;
    // Where the screen shows the caret over the image.
    QRegion m_caretShown;
    // Drawing calls mark nothing while the image is moved.
    bool m_moving = false;
    std::map<unsigned, QBasicTimer> m_timers;
    int m_heldButtons = 0;
    // The buttons whose press is being delivered, and those of them whose release was taken
    // away meanwhile and waits for the delivery to return.
    int m_pressing = 0;
    int m_deferredReleases = 0;
    // The last client point a mouse event gave.
    QPoint m_lastMousePos;
    // Wheel movement short of a notch, in eighths of a degree, signed by its direction.
    int m_wheelRest = 0;
    // The control took the last notch: wheel movement short of a notch is its too.
    bool m_wheelTaken = false;
};
