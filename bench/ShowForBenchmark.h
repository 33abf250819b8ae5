#pragma once
// Shows a benchmark's window at a size and waits until it is on screen, and when asked until
// it is the active window: a window that is not on screen gets no paint events, so nothing of
// a repaint would be measured.

#include <QTest>
#include <QWidget>

inline void ShowForBenchmark(QWidget& window, int width, int height, bool activate = false)
{
    window.resize(width, height);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the benchmark's window was never exposed");
    if (!activate)
        return;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the benchmark's window never became active");
}
