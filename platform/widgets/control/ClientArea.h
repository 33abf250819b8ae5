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

#include <map>

class TCustomControl;

class ClientArea : public QWidget {
public:
    ClientArea(TCustomControl* control, QWidget* parent);

    // The control is going or gone: events no longer reach it.
    void Detach() { m_control = nullptr; }

    // A drawing call changed R of the backing image.
    void ImageDrawn(const TRect& r);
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

    // The buttons held since they went down over the control (Qt::MouseButtons bits).
    int HeldButtons() const { return m_heldButtons; }
    // The mouse is taken away: every held button is released to the control at the last
    // point it saw, as if the user had let go.
    void ReleaseMouse();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool Live() const;

    TCustomControl* m_control;
    bool m_imageLost = true;
    bool m_invalid = false;
    bool m_painting = false;
    // Parts of the image that changed since they were last copied to the screen.
    QRegion m_pending;
    std::map<unsigned, QBasicTimer> m_timers;
    int m_heldButtons = 0;
    // The last client point a mouse event gave.
    QPoint m_lastMousePos;
};
