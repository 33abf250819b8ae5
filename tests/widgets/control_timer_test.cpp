// A custom control's timers arrive as WM_TIMER while its window exists.
#include "tests/widgets/InputProbe.h"

namespace {

using ControlTimerTest = InputTest;

int Ticks(const ProbeControl& control, unsigned id)
{
    int n = 0;
    for (const Input& e : control.Only({WM_TIMER}))
        n += e.WParam == id;
    return n;
}

TEST_F(ControlTimerTest, ATimerTicksUntilKilled)
{
    ASSERT_TRUE(m_control->SetTimer(7, 5));
    EXPECT_TRUE(m_control->TimerRunning(7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks(*m_control, 7) >= 2; }));

    // Killed, it is silent while another of the same period goes on ticking.
    EXPECT_TRUE(m_control->KillTimer(7));
    EXPECT_FALSE(m_control->TimerRunning(7));
    EXPECT_FALSE(m_control->KillTimer(7));
    const int before = Ticks(*m_control, 7);
    ASSERT_TRUE(m_control->SetTimer(8, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks(*m_control, 8) >= 3; }));
    EXPECT_EQ(Ticks(*m_control, 7), before);

    // A handler may kill its own timer.
    m_control->OnMessage = [&](TMessage& m) {
        if (m.Msg == WM_TIMER && m.WParam == 8)
            m_control->KillTimer(8);
    };
    const int ticks = Ticks(*m_control, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_control->TimerRunning(8); }));
    EXPECT_EQ(Ticks(*m_control, 8), ticks + 1);
}

TEST_F(ControlTimerTest, TimersNeedAWindowAndGoWithIt)
{
    ProbeControl alone;
    EXPECT_FALSE(alone.SetTimer(1, 5));
    EXPECT_FALSE(alone.TimerRunning(1));
    EXPECT_FALSE(alone.KillTimer(1));

    ASSERT_TRUE(m_control->SetTimer(1, 5));
    m_control->RecreateWnd();
    EXPECT_FALSE(m_control->TimerRunning(1));
    ASSERT_TRUE(m_control->SetTimer(2, 5));
    m_control->Log.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks(*m_control, 2) >= 2; }));
    EXPECT_EQ(Ticks(*m_control, 1), 0);

    // The window goes with its parent: no timer, and none can be set.
    ASSERT_TRUE(m_control->SetTimer(3, 5));
    m_parent.reset();
    EXPECT_FALSE(m_control->TimerRunning(3));
    EXPECT_FALSE(m_control->SetTimer(3, 5));
}

}  // namespace
