#pragma once
// One of a control window's own scroll bars: shows the control's state of the bar, and turns
// what the user does on it into WM_VSCROLL or WM_HSCROLL. The control alone decides where
// the thumb stands: after each message the bar goes back to the control's position, except
// that a dragged thumb follows the mouse until it is released.

#include <optional>

class QScrollBar;
class QWidget;
class TCustomControl;

class ScrollBarGlue {
public:
    ScrollBarGlue(TCustomControl* control, int bar, QWidget* parent);
    ~ScrollBarGlue();
    ScrollBarGlue(const ScrollBarGlue&) = delete;
    ScrollBarGlue& operator=(const ScrollBarGlue&) = delete;

    void Detach() { m_control = nullptr; }
    QScrollBar* Bar() const { return m_scrollBar; }
    // Puts the control's state on the bar: range, page, position, enabled, shown (when
    // Wanted). True when the bar was shown or hidden by this.
    bool Sync(bool wanted);
    bool Shown() const { return m_shown; }

private:
    void Action(int action);
    void Released();
    void Send(int code, int pos);

    // What Sync last put on the bar.
    struct SyncedState {
        int Min = 0;
        int Max = 0;
        int Page = 0;
        int Pos = 0;
        bool Enabled = false;
        bool operator==(const SyncedState&) const = default;
    };

    TCustomControl* m_control;
    int m_bar;
    QScrollBar* m_scrollBar;
    bool m_shown = false;
    std::optional<SyncedState> m_synced;
};
