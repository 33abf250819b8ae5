#pragma once
// The widget of a custom control: an optional border, the control's own scroll bars and the
// client area between them. Qt owns it once it has a parent; whichever of the widget and
// the control goes first tells the other.

#include "platform/widgets/CustomControl.h"
#include "platform/widgets/CustomControl/ScrollBarGlue.h"

#include <QWidget>

class ClientArea;

class ControlWindow : public QWidget {
public:
    explicit ControlWindow(TCustomControl* control);
    ~ControlWindow() override;

    // The control is going: nothing reaches it from now on.
    void Detach();
    ClientArea* Client() const { return m_client; }
    QScrollBar* Bar(int bar) const { return m_bars[bar].Bar(); }
    bool BarShown(int bar) const { return m_bars[bar].Shown(); }

    // Takes the window styles (bars, border) and lays out.
    void ApplyParams(const TCreateParams& params);
    const TCreateParams& Params() const { return m_params; }
    // Puts a bar's state on screen; lays out when it appears or goes.
    void SyncBar(int bar, bool wanted);
    // Places the client area and the bars in the current size.
    void Relayout();
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int BorderWidth() const;

    TCustomControl* m_control;
    ClientArea* m_client;
    ScrollBarGlue m_bars[2];
    TCreateParams m_params;
};
