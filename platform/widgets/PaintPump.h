#pragma once
// Keeps the windows painting through a long step that runs without returning to the event
// loop, such as the load of a big file. While a TPaintPump lives, each Pump lets the
// pending paint, expose, resize and timer events through, at most once per interval, so a
// step over within one never pumps. The user's input meanwhile waits in the window
// system's queue and comes after the step; nothing the user does can start a command in
// the middle of it: a request to close a window is kept and carried out once the pump is
// gone, and what gets past that queue (a drop, an input method's text, a posted key) is
// refused.
//
//     TPaintPump pump;
//     LongStep([&pump] { pump.Pump(); });

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <vector>

class TPaintPump : public QObject {
public:
    TPaintPump();
    // The closes asked meanwhile go to the event loop, which runs them after the step.
    ~TPaintPump() override;
    TPaintPump(const TPaintPump&) = delete;
    TPaintPump& operator=(const TPaintPump&) = delete;

    // Cheap when the interval has not passed: a step may call it as often as it likes.
    void Pump();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a close asked of Watched closes: its widget, or nil for a window of no widget.
    static QWidget* ClosedWidget(QObject* watched);

    std::chrono::steady_clock::time_point m_lastPump;
    bool m_pumping = false;
    std::vector<QPointer<QWidget>> m_closes;
};
