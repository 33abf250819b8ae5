// The mouse, the wheel and the popup menu reach a custom control as messages.
#include "tests/widgets/InputProbe.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QWheelEvent>

#include <functional>
#include <utility>

namespace {

using MouseInputTest = InputTest;

// kLeft is the shift flag of a held left button. The two constants below are log markers that
// handlers in these tests push, so that their place among the control's messages can be checked.
constexpr TShiftState kLeft = TShiftFlag::ssLeft;
// The popup menu's showing in the log.
constexpr unsigned kMenuShown = 0xFFFF0201;
// A press handler's end in the log.
constexpr unsigned kPressHandled = 0xFFFF0202;

// The mouse methods of the log, as they read.
std::vector<unsigned> Methods(const ProbeControl& control)
{
    // Keeps only the TControl method calls, in log order, and drops the WM_ messages logged
    // alongside them.
    std::vector<unsigned> result;
    for (const Input& e : control.Only({kMouseDown, kMouseUp, kClick, kDblClick}))
        result.push_back(e.Msg);
    return result;
}

// Each row is a press at (10, 20), a move to (30, 40) and a release at (31, 41). The control must
// hold the mouse capture between press and release.
TEST_F(MouseInputTest, ButtonsAndMovesCarryTheKeyStateAndTheClientPoint)
{
    struct Case {
        Qt::MouseButton Button;
        Qt::KeyboardModifiers Modifiers;
        unsigned Down, Up;
        unsigned Keys;  // while held
        TMouseButton Method;
    };
    const Case cases[] = {
        {Qt::LeftButton, {}, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, TMouseButton::mbLeft},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, WM_LBUTTONDOWN, WM_LBUTTONUP,
         MK_LBUTTON | MK_SHIFT | MK_CONTROL, TMouseButton::mbLeft},
        {Qt::RightButton, Qt::AltModifier, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON | MK_ALT, TMouseButton::mbRight},
        {Qt::MiddleButton, {}, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, TMouseButton::mbMiddle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.Button);
        m_control->Log.clear();
        QTest::mousePress(m_client, c.Button, c.Modifiers, QPoint(10, 20));
        EXPECT_TRUE(m_control->MouseCapture());
        QTest::mouseMove(m_client, QPoint(30, 40));
        QTest::mouseRelease(m_client, c.Button, c.Modifiers, QPoint(31, 41));
        EXPECT_FALSE(m_control->MouseCapture());
        const std::vector<Input> got = m_control->Only({c.Down, WM_MOUSEMOVE, c.Up});
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0].Msg, c.Down);
        EXPECT_EQ(got[0].WParam, c.Keys);
        EXPECT_EQ(got[0].LParam, MakePointLParam(10, 20));
        // QTest's move carries no modifiers, so only the button bits are left. For example, the
        // Shift+Ctrl row's move has MK_LBUTTON alone.
        EXPECT_EQ(got[1].WParam, c.Keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON));  // QTest moves bare
        EXPECT_EQ(got[1].LParam, MakePointLParam(30, 40));
        EXPECT_EQ(got[2].Msg, c.Up);
        // The released button's bit is gone, but the keys stay. For example, the Shift+Ctrl row's
        // WM_LBUTTONUP has MK_SHIFT | MK_CONTROL.
        EXPECT_EQ(got[2].WParam, c.Keys & ~(MK_LBUTTON | MK_RBUTTON | MK_MBUTTON));
        EXPECT_EQ(got[2].LParam, MakePointLParam(31, 41));
        // The OnMouseUp call gets the button of its row and the release point in client
        // coordinates.
        const std::vector<Input> ups = m_control->Only({kMouseUp});
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(ups[0].Button, c.Method);
        EXPECT_EQ(ups[0].X, 31);
        EXPECT_EQ(ups[0].Y, 41);
    }

    // Moves without a button arrive too; a release of a button never pressed here does not.
    m_control->Log.clear();
    // This move is built by hand with no button, and it must log both WM_MOUSEMOVE with wParam 0
    // and the kMouseMove call. The stray left release after it adds nothing, so the log holds
    // exactly two entries.
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), m_client->mapToGlobal(QPointF(7, 8)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_client, &move);
    QTest::mouseRelease(m_client, Qt::LeftButton, {}, QPoint(9, 9));
    ASSERT_EQ(m_control->Log.size(), 2u);
    EXPECT_EQ(m_control->Log[0].Msg, static_cast<unsigned>(WM_MOUSEMOVE));
    EXPECT_EQ(m_control->Log[0].WParam, 0u);
    EXPECT_EQ(m_control->Log[1].Msg, kMouseMove);
}

// The first press and release make a click. QTest's double-click event must then call DblClick
// before the second MouseDown, whose shift state gains ssDouble, and no second Click follows. Of
// the messages, only the double click is WM_LBUTTONDBLCLK.
TEST_F(MouseInputTest, ADoubleClickIsDblClickBeforeTheSecondMouseDown)
{
    const QPoint at(12, 14);
    QTest::mousePress(m_client, Qt::LeftButton, {}, at);
    QTest::mouseRelease(m_client, Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_client, Qt::LeftButton, {}, at);
    QTest::mouseRelease(m_client, Qt::LeftButton, {}, at);
    // Only the first release is a click.
    const std::vector<unsigned> want = {kMouseDown, kClick, kMouseUp, kDblClick, kMouseDown, kMouseUp};
    EXPECT_EQ(Methods(*m_control), want);
    const std::vector<Input> downs = m_control->Only({kMouseDown});
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].Shift, kLeft);
    EXPECT_EQ(downs[1].Shift, kLeft + TShiftFlag::ssDouble);
    EXPECT_EQ(m_control->Count(WM_LBUTTONDBLCLK), 1);
    EXPECT_FALSE(m_control->MouseCapture());

    // The right button's double click is another press.
    m_control->Log.clear();
    // The right button has no double-click form: its double-click event arrives as one more
    // WM_RBUTTONDOWN.
    QTest::mouseDClick(m_client, Qt::RightButton, {}, at);
    QTest::mouseRelease(m_client, Qt::RightButton, {}, at);
    EXPECT_EQ(m_control->Count(WM_RBUTTONDOWN), 1);
    EXPECT_EQ(m_control->Count(WM_RBUTTONUP), 1);
}

// Each expected point subtracts (50, 40), the control's offset in the window as these expectations
// assume. For example, the release at window (5, 3) must reach OnMouseUp as client (-45, -37). The
// button is still reported held on the moves, and a release outside the control is no click.
TEST_F(MouseInputTest, AHeldButtonCapturesTheMouseOutsideTheControl)
{
    // Through the window, as the system delivers it: Qt's grab keeps the control's.
    QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(QPoint(20, 20)));
    ASSERT_TRUE(m_control->MouseCapture());
    QTest::mouseMove(Window(), QPoint(10, 5));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(5, 3));
    // Qt moves the pointer to the release point first.
    const std::vector<Input> moves = m_control->Only({kMouseMove});
    ASSERT_GE(moves.size(), 2u);
    // Only the last two moves are checked: QTest's move to (10, 5) and the move Qt makes to the
    // release point (5, 3). Any moves before them are left unchecked.
    for (std::size_t i = moves.size() - 2; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].X, i + 1 == moves.size() ? 5 - 50 : 10 - 50);
        EXPECT_EQ(moves[i].Y, i + 1 == moves.size() ? 3 - 40 : 5 - 40);
        EXPECT_EQ(moves[i].Shift, kLeft);
    }
    const std::vector<Input> ups = m_control->Only({kMouseUp});
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].X, 5 - 50);
    EXPECT_EQ(ups[0].Y, 3 - 40);
    EXPECT_EQ(m_control->Count(kClick), 0);
    EXPECT_FALSE(m_control->MouseCapture());
}

// Both buttons are held, then the mouse is taken away in three ways. Each way must end the capture
// and send one mouse up per button, left first. The left one still shows ssRight, because the
// right button is held. The right one has an empty shift state and its own press point (11, 12).
// There is no click and no context menu. WM_KILLFOCUS comes only where the focus really leaves, so
// not for the popup.
TEST_F(MouseInputTest, TakingTheMouseAwayReleasesTheHeldButtonsOnce)
{
    QMenu menu;
    menu.addAction("x");
    struct Case {
        const char* What;
        std::function<void()> Take;
        std::function<void()> Undo;
        bool LosesFocus;  // the control hears WM_KILLFOCUS
    };
    const Case cases[] = {
        {"focus elsewhere", [&] { m_other->setFocus(); }, [&] { m_control->SetFocus(); }, true},
        {"a popup opens", [&] { menu.popup(m_client->mapToGlobal(QPoint(60, 60))); },
         [&] { menu.close(); }, false},
        {"the control is hidden", [&] { m_control->Widget()->hide(); },
         [&] { m_control->Widget()->show(); m_control->SetFocus(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        m_control->Log.clear();
        QTest::mousePress(m_client, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mousePress(m_client, Qt::RightButton, {}, QPoint(11, 12));
        c.Take();
        // Lets the focus, popup and hide events that Take queued reach the control before the
        // checks.
        QApplication::processEvents();
        EXPECT_FALSE(m_control->MouseCapture());
        const std::vector<Input> ups = m_control->Only({kMouseUp});
        ASSERT_EQ(ups.size(), 2u);
        EXPECT_EQ(ups[0].Button, TMouseButton::mbLeft);
        EXPECT_EQ(ups[0].Shift, TShiftState(TShiftFlag::ssRight));
        EXPECT_EQ(ups[1].Button, TMouseButton::mbRight);
        EXPECT_TRUE(ups[1].Shift.Empty());
        EXPECT_EQ(ups[1].X, 11);
        EXPECT_EQ(ups[1].Y, 12);
        // Let go by the user: no click, no menu.
        EXPECT_EQ(m_control->Count(kClick), 0);
        EXPECT_EQ(m_control->Count(WM_CONTEXTMENU), 0);
        EXPECT_EQ(m_control->Count(WM_KILLFOCUS), c.LosesFocus ? 1 : 0);

        // The real releases that follow send nothing.
        c.Undo();
        QApplication::processEvents();
        QTest::mouseRelease(m_client, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(m_client, Qt::RightButton, {}, QPoint(11, 12));
        EXPECT_EQ(m_control->Count(kMouseUp), 2);
        EXPECT_EQ(m_control->Count(WM_LBUTTONUP), 1);
    }
}

TEST_F(MouseInputTest, ARightReleaseOpensThePopupMenuAfterMouseUp)
{
    QMenu menu;
    menu.addAction("x");
    m_control->SetPopupMenu(&menu);
    // The menu's showing is logged, so its order against MouseUp and WM_CONTEXTMENU can be
    // checked. The capture must already be released by then.
    QObject::connect(&menu, &QMenu::aboutToShow, [&] {
        m_control->Log.push_back(Input::Method(kMenuShown));
        EXPECT_FALSE(m_control->MouseCapture());
    });
    // Through the window, where Qt makes its context menu event on the press.
    const QPoint at(30, 35);
    QTest::mousePress(Window(), Qt::RightButton, {}, InWindow(at));
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseRelease(Window(), Qt::RightButton, {}, InWindow(at));
    EXPECT_TRUE(menu.isVisible());
    const std::vector<Input> order = m_control->Only({kMouseDown, kMouseUp, WM_CONTEXTMENU, kMenuShown});
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0].Msg, kMouseDown);
    EXPECT_EQ(order[1].Msg, kMouseUp);
    // lParam holds the release point in screen coordinates, from mapToGlobal. Closing the menu
    // must leave the control focused with no WM_KILLFOCUS or WM_SETFOCUS.
    EXPECT_EQ(order[2].Msg, static_cast<unsigned>(WM_CONTEXTMENU));
    const QPoint screen = m_client->mapToGlobal(at);
    EXPECT_EQ(order[2].LParam, MakePointLParam(screen.x(), screen.y()));
    EXPECT_EQ(order[3].Msg, kMenuShown);
    EXPECT_FALSE(m_control->MouseCapture());
    EXPECT_EQ(m_control->Count(WM_KILLFOCUS), 0);
    menu.close();
    QApplication::processEvents();
    EXPECT_TRUE(m_control->Focused());
    EXPECT_EQ(m_control->Count(WM_SETFOCUS), 0);
}

// Every 120 units sends one CM_MOUSEWHEEL of ±120. Smaller steps are kept until they add up, and a
// change of direction drops what was kept. Tracing {60, -60, -60}: 60 is kept, -60 starts again at
// -60, and the next -60 makes -120, which is one notch. Tracing {100, 100, 100, 60}: 100, then 200
// sends one notch and keeps 80, then 180 sends one and keeps 60, then 120 sends the third.
TEST_F(MouseInputTest, EveryNotchOfTheWheelIsOneMessage)
{
    struct Case {
        std::vector<int> Deltas;  // one wheel event each
        std::vector<int> Notches;  // the messages' deltas
    };
    const Case cases[] = {
        {{120}, {120}},
        {{-120}, {-120}},
        {{240}, {120, 120}},
        {{-360}, {-120, -120, -120}},
        // A touchpad's small steps add up; a turn of direction starts again.
        {{40, 40, 40}, {120}},
        {{60, -60, -60}, {-120}},
        {{100, 100, 100, 60}, {120, 120, 120}},
    };
    const QPoint at(15, 25);
    const QPoint screen = m_client->mapToGlobal(at);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first delta " << c.Deltas.front());
        // Start from no remainder.
        m_control = std::make_unique<ProbeControl>();
        m_control->Widget()->setParent(m_parent.get());
        m_control->SetBounds(50, 40, 200, 150);
        m_control->Widget()->show();
        // Wheel events go to the focus proxy, the client widget that the other tests reach as
        // m_client.
        QWidget* client = m_control->Widget()->focusProxy();
        for (int delta : c.Deltas) {
            QWheelEvent event(QPointF(at), QPointF(screen), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::ShiftModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(client, &event);
        }
        std::vector<int> notches;
        // The delta and the shift state are unpacked from wParam. lParam must hold the screen
        // point.
        for (const Input& e : m_control->Only({CM_MOUSEWHEEL})) {
            notches.push_back(WheelDelta(e.WParam));
            EXPECT_EQ(WheelShiftState(e.WParam), TShiftState(TShiftFlag::ssShift));
            EXPECT_EQ(e.LParam, MakePointLParam(screen.x(), screen.y()));
        }
        EXPECT_EQ(notches, c.Notches);
    }

    // Sideways only: nothing, and the event goes on. Unanswered notches go on too.
    m_control->Log.clear();
    QWheelEvent sideways(QPointF(at), QPointF(screen), QPoint(), QPoint(120, 0), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_control->Widget()->focusProxy(), &sideways);
    EXPECT_FALSE(sideways.isAccepted());
    EXPECT_EQ(m_control->Count(CM_MOUSEWHEEL), 0);
    m_control->WheelResult = 0;
    QWheelEvent unanswered(QPointF(at), QPointF(screen), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_control->Widget()->focusProxy(), &unanswered);
    EXPECT_EQ(m_control->Count(CM_MOUSEWHEEL), 1);
    EXPECT_FALSE(unanswered.isAccepted());
    m_control->WheelResult = 1;
    QWheelEvent answered(QPointF(at), QPointF(screen), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_control->Widget()->focusProxy(), &answered);
    EXPECT_TRUE(answered.isAccepted());
}

// The window is destroyed in the right release's handler, and the popup step that would follow it
// must not run.
TEST_F(MouseInputTest, AWindowThatGoesInsideAMouseHandlerHearsNoMore)
{
    m_control->OnMessage = [&](TMessage& m) {
        if (m.Msg == WM_RBUTTONUP)
            m_parent.reset();
    };
    QTest::mousePress(m_client, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(m_client, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(m_control->HandleAllocated());
    EXPECT_EQ(m_control->Count(WM_CONTEXTMENU), 0);
}

// A press handler takes the mouse away in one of three ways. The mouse up that this causes must
// wait until the handler returns. So the order is the down message, MouseDown, the handler's
// marker, WM_LBUTTONUP, then MouseUp. The same must hold when the press is the second half of a
// double click.
TEST_F(MouseInputTest, APressHandlerThatTakesTheMouseHearsTheReleaseAfterThePress)
{
    QMenu menu;
    menu.addAction("x");
    // The box a handler shows is answered once it has the focus.
    const QMetaObject::Connection answer =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [](QWindow*) {
            if (QWidget* box = QApplication::activeModalWidget())
                QMetaObject::invokeMethod(box, "close", Qt::QueuedConnection);
        });
    struct Case {
        const char* What;
        std::function<void()> Take;
        std::function<void()> Undo;
    };
    const Case cases[] = {
        {"focus elsewhere", [&] { m_other->setFocus(); }, [&] { m_control->SetFocus(); }},
        {"a popup opens", [&] { menu.popup(m_client->mapToGlobal(QPoint(60, 60))); }, [&] { menu.close(); }},
        {"a modal box", [&] {
             SetMessageBoxHook({});
             MessageBox("x", "y", MB_OK);
         },
         [&] {
             m_parent->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.get()));
             m_control->SetFocus();
         }},
    };
    const QPoint at(10, 10);
    for (const bool twice : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.What << (twice ? ", double click" : ""));
            // armed lets the handler act only on the first press after it is set, and
            // std::exchange clears it. So the click before a double click does nothing, and Take
            // runs once.
            bool armed = false;
            m_control->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
                if (!std::exchange(armed, false))
                    return;
                c.Take();
                m_control->Log.push_back(Input::Method(kPressHandled));
            };
            if (twice) {
                // In the double-click case a whole click comes first, and the log is cleared after
                // it, so only the double click's messages are checked.
                QTest::mouseClick(m_client, Qt::LeftButton, {}, at);
                m_control->Log.clear();
                armed = true;
                QTest::mouseDClick(m_client, Qt::LeftButton, {}, at);
            } else {
                m_control->Log.clear();
                armed = true;
                QTest::mousePress(m_client, Qt::LeftButton, {}, at);
            }
            QApplication::processEvents();
            EXPECT_FALSE(m_control->MouseCapture());
            const unsigned down = twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
            std::vector<unsigned> order;
            for (const Input& e : m_control->Only({down, kMouseDown, kPressHandled, WM_LBUTTONUP, kMouseUp}))
                order.push_back(e.Msg);
            const std::vector<unsigned> want = {down, kMouseDown, kPressHandled, WM_LBUTTONUP, kMouseUp};
            EXPECT_EQ(order, want);
            const std::vector<Input> ups = m_control->Only({kMouseUp});
            ASSERT_EQ(ups.size(), 1u);
            EXPECT_TRUE(ups[0].Shift.Empty());
            EXPECT_EQ(QPoint(ups[0].X, ups[0].Y), at);
            EXPECT_EQ(m_control->Count(kClick), 0);

            // The real release that follows sends nothing.
            c.Undo();
            QApplication::processEvents();
            QTest::mouseRelease(m_client, Qt::LeftButton, {}, at);
            EXPECT_EQ(m_control->Count(WM_LBUTTONUP), 1);
            EXPECT_EQ(m_control->Count(kMouseUp), 1);
            EXPECT_EQ(m_control->Count(kClick), 0);
        }
    }
    // Later focus changes must not close anything. The handler is also cleared, so the following
    // part installs its own.
    QObject::disconnect(answer);
    m_control->OnMouseDown = nullptr;

    // A handler that takes the mouse and then destroys the window: nothing follows the press.
    m_control->Log.clear();
    // The handler takes the focus and then destroys the window, and nothing may follow the press.
    m_control->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        m_other->setFocus();
        m_parent.reset();
    };
    QTest::mousePress(m_client, Qt::LeftButton, {}, at);
    EXPECT_FALSE(m_control->HandleAllocated());
    EXPECT_EQ(m_control->Count(WM_LBUTTONUP), 0);
    EXPECT_EQ(m_control->Count(kMouseUp), 0);
    // The user lets go elsewhere, so that the next press starts from no button held.
    QWidget elsewhere;
    // The release goes to a separate widget, so that QTest's record of held buttons ends clear.
    QTest::mouseRelease(&elsewhere, Qt::LeftButton, {}, at);
}

// The client area is 200 by 150, so the points from 0 through 199 and 0 through 149 open the menu.
// (200, 35) is one past the width and does not. Every release still reaches OnMouseUp at its
// client point, and only releases inside the area send WM_CONTEXTMENU.
TEST_F(MouseInputTest, OnlyARightReleaseOverTheClientAreaOpensThePopupMenu)
{
    QMenu menu;
    menu.addAction("x");
    m_control->SetPopupMenu(&menu);
    struct Case {
        QPoint Release;  // client point; the press is at (30, 35)
        bool Opens;
    };
    const Case cases[] = {
        {{30, 35}, true},
        {{199, 149}, true},
        {{0, 0}, true},
        {{200, 35}, false},
        {{-1, 35}, false},
        {{30, 150}, false},
        {{30, -20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "release at " << c.Release.x() << ", " << c.Release.y());
        m_control->Log.clear();
        // Through the window: the drag out keeps the control's capture.
        QTest::mousePress(Window(), Qt::RightButton, {}, InWindow(QPoint(30, 35)));
        // The drag goes outside the control and back, and the capture from the press must keep the
        // release coming to the control.
        QTest::mouseMove(Window(), InWindow(QPoint(-30, -30)));
        QTest::mouseRelease(Window(), Qt::RightButton, {}, InWindow(c.Release));
        const std::vector<Input> ups = m_control->Only({kMouseUp});
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(QPoint(ups[0].X, ups[0].Y), c.Release);
        EXPECT_EQ(m_control->Count(WM_CONTEXTMENU), c.Opens ? 1 : 0);
        EXPECT_EQ(menu.isVisible(), c.Opens);
        // Each row closes the menu and lets the close be processed before the next press.
        menu.close();
        QApplication::processEvents();
    }
}

// With the left button held, a keyboard context menu first sends WM_CONTEXTMENU and then the mouse
// up. The OnMouseUp handler destroys the window, and the menu must then stay shut.
TEST_F(MouseInputTest, TheKeyboardsPopupMenuStaysShutWhenTheReleaseDestroysTheWindow)
{
    QMenu menu;
    menu.addAction("x");
    m_control->SetPopupMenu(&menu);
    // Asked for with a button held, the menu releases it first.
    m_control->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { m_parent.reset(); };
    QTest::mousePress(m_client, Qt::LeftButton, {}, QPoint(10, 10));
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), m_client->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_client, &fromKeyboard);
    EXPECT_EQ(m_control->Count(WM_CONTEXTMENU), 1);
    EXPECT_EQ(m_control->Count(kMouseUp), 1);
    EXPECT_FALSE(m_control->HandleAllocated());
    EXPECT_FALSE(menu.isVisible());
}

// With Alt held, a sideways delta counts as the wheel, and each notch's shift state holds ssAlt.
// Any vertical delta wins over the sideways one, so {60, -120} gives a single -120. A zero delta,
// or a sideways delta without Alt, sends nothing. The event is accepted just when a notch was
// sent.
TEST_F(MouseInputTest, AltTurnsTheWheelSidewaysButItStaysTheWheel)
{
    struct Case {
        QPoint Delta;  // as Qt reports it
        Qt::KeyboardModifiers Modifiers;
        std::vector<int> Notches;
    };
    const Case cases[] = {
        {{120, 0}, Qt::AltModifier, {120}},
        {{-240, 0}, Qt::AltModifier, {-120, -120}},
        {{120, 0}, Qt::AltModifier | Qt::ControlModifier, {120}},
        // Vertical movement is the wheel whatever comes sideways.
        {{60, -120}, Qt::AltModifier, {-120}},
        {{0, 0}, Qt::AltModifier, {}},
        {{120, 0}, Qt::NoModifier, {}},
        {{120, 0}, Qt::ShiftModifier, {}},
    };
    const QPoint at(15, 25);
    const QPoint screen = m_client->mapToGlobal(at);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.Delta.x() << ", " << c.Delta.y() << " modifiers "
                                        << c.Modifiers.toInt());
        m_control->Log.clear();
        QWheelEvent event(QPointF(at), QPointF(screen), QPoint(), c.Delta, Qt::NoButton, c.Modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_client, &event);
        std::vector<int> notches;
        for (const Input& e : m_control->Only({CM_MOUSEWHEEL})) {
            notches.push_back(WheelDelta(e.WParam));
            EXPECT_TRUE(WheelShiftState(e.WParam).Contains(TShiftFlag::ssAlt));
        }
        EXPECT_EQ(notches, c.Notches);
        EXPECT_EQ(event.isAccepted(), !c.Notches.empty());
    }
}

}  // namespace
