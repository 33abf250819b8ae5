/*
 * Tests the caret that the whole application shares: one owner at a time, with a hide count that
 * creation starts at 1. Its position survives re-creation, even by another control. It is drawn as
 * an overlay that inverts the screen without touching the canvas image or causing a paint. Its
 * blink timer runs only while a windowed owner shows it. The caret goes when its owner goes. Each
 * test gets flashing switched off and a destroyed caret afterwards, and the previous flash time is
 * put back.
 */
#include "platform/widgets/Caret.h"

#include "platform/widgets/CustomControl.h"
#include "platform/widgets/QtCanvas.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The white background makes the caret's inversion read as black. Paints shows whether caret
// changes caused a repaint.
class PaintCounter : public TCustomControl {
public:
    PaintCounter() { SetColor(clWhite); }
    ~PaintCounter() override { BeginDestruction(); }
    int Paints = 0;

protected:
    void Paint() override
    {
        ++Paints;
        TCustomControl::Paint();
    }
};

// The caret is one for the application: every test leaves none behind, and none blinks
// unless a test asks for it.
class CaretTest : public testing::Test {
protected:
    CaretTest() : m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    ~CaretTest() override
    {
        DestroyCaret();
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
    }

    void Show(PaintCounter& control)
    {
        // Showing the control in a window gives it a handle, and waiting for exposure lets the
        // grabs below see real pixels.
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(200, 100);
        control.Widget()->setParent(m_parent.get());
        control.SetBounds(0, 0, 100, 50);
        m_parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_parent.get()));
        QApplication::processEvents();
    }

    static QImage Screen(PaintCounter& control)
    {
        // Grabs what the widget shows on screen, which includes the caret overlay.
        return control.Widget()->focusProxy()->grab().toImage();
    }

    int m_flashTime;
    std::unique_ptr<QWidget> m_parent;
};

TEST_F(CaretTest, ShowAndHideCountsBelongToTheOwner)
{
    PaintCounter a;
    PaintCounter b;
    enum Op { Create, Show, Hide, ShowB, HideB, Move, CreateB, Destroy };
    struct Step {
        Op Do;
        bool Result;
        TCustomControl* Owner;
        int HideCount;
        bool Visible;
    };
    // Each row gives the call's expected result and the state after it. Calls fail with no caret
    // or from a control that is not the owner. A show at count 0 fails. Two hides need two shows.
    // A second destroy fails.
    const Step steps[] = {
        {Show, false, nullptr, 0, false},     // no caret yet
        {Move, false, nullptr, 0, false},
        {Create, true, &a, 1, false},         // made hidden
        {Show, true, &a, 0, true},
        {Show, false, &a, 0, true},           // a show at 0 changes nothing
        {ShowB, false, &a, 0, true},          // not the owner
        {HideB, false, &a, 0, true},
        {Hide, true, &a, 1, false},
        {Hide, true, &a, 2, false},
        {Move, true, &a, 2, false},           // placed while hidden
        {Show, true, &a, 1, false},
        {Show, true, &a, 0, true},
        {Create, true, &a, 1, false},         // made anew: hidden again, same place
        {CreateB, true, &b, 1, false},        // taken over by another control
        {Show, false, &b, 1, false},
        {ShowB, true, &b, 0, true},
        {Destroy, true, nullptr, 0, false},
        {Destroy, false, nullptr, 0, false},
        {HideB, false, nullptr, 0, false},
    };
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << step++);
        bool result = false;
        switch (s.Do) {
        case Create: result = CreateCaret(&a, 2, 13); break;
        case CreateB: result = CreateCaret(&b, 3, 11); break;
        case Show: result = ShowCaret(&a); break;
        case Hide: result = HideCaret(&a); break;
        case ShowB: result = ShowCaret(&b); break;
        case HideB: result = HideCaret(&b); break;
        case Move: result = SetCaretPos(7, 9); break;
        case Destroy: result = DestroyCaret(); break;
        }
        EXPECT_EQ(result, s.Result);
        const TCaretState state = CaretState();
        EXPECT_EQ(state.Owner, s.Owner);
        EXPECT_EQ(state.HideCount, s.HideCount);
        EXPECT_EQ(state.Visible, s.Visible);
    }

    // The position survives a re-creation; a caret made after none starts at (0, 0).
    ASSERT_TRUE(CreateCaret(&a, 2, 13));
    SetCaretPos(4, 5);
    ASSERT_TRUE(CreateCaret(&b, 3, 11));
    EXPECT_EQ(CaretState().X, 4);
    EXPECT_EQ(CaretState().Y, 5);
    EXPECT_EQ(CaretState().Width, 3);
    EXPECT_EQ(CaretState().Height, 11);
    DestroyCaret();
    // After a destroy, no position carries over.
    ASSERT_TRUE(CreateCaret(&a, 2, 13));
    EXPECT_EQ(CaretState().X, 0);
    EXPECT_EQ(CaretState().Y, 0);
    // A caret with no owner is refused.
    EXPECT_FALSE(CreateCaret(nullptr, 2, 13));
}

TEST_F(CaretTest, TheOverlayInvertsTheScreenAndNeverTheImage)
{
    PaintCounter control;
    Show(control);
    ASSERT_TRUE(control.HandleAllocated());
    const int paints = control.Paints;
    ASSERT_TRUE(CreateCaret(&control, 2, 10));
    SetCaretPos(5, 4);
    ASSERT_TRUE(ShowCaret(&control));
    QApplication::processEvents();

    // A caret 2 by 10 at (5, 4) turns the white client black there, and nothing around it.
    auto shows = [&](const QImage& screen) {
        std::string result;
        // Two points lie at opposite corners inside the 2 by 10 caret, and three lie just left,
        // right and below it.
        for (const QPoint p : {QPoint(5, 4), QPoint(6, 13), QPoint(4, 4), QPoint(7, 4), QPoint(5, 14)})
            result += screen.pixel(p) == qRgb(0, 0, 0) ? 'X' : '.';
        return result;
    };
    EXPECT_EQ(shows(Screen(control)), "XX...");

    // Drawing over it leaves it whole on screen; the image never holds it.
    control.Canvas().SetBrushColor(clWhite);
    // Repainting under the caret must not wipe it from the screen, and the image at (5, 4) stays
    // white.
    control.Canvas().FillRect(Rect(0, 0, 20, 20));
    control.Update();
    EXPECT_EQ(shows(Screen(control)), "XX...");
    const QImage& image = dynamic_cast<const QtCanvas&>(control.Canvas()).Image();
    EXPECT_EQ(image.pixel(5, 4), qRgb(255, 255, 255));

    // Moved while hidden: it shows at the new place only when shown again.
    HideCaret(&control);
    // Moving a hidden caret draws nothing at either place until it is shown again.
    SetCaretPos(30, 20);
    QApplication::processEvents();
    EXPECT_EQ(shows(Screen(control)), ".....");
    EXPECT_NE(Screen(control).pixel(30, 20), qRgb(0, 0, 0));
    ShowCaret(&control);
    QApplication::processEvents();
    EXPECT_EQ(Screen(control).pixel(30, 20), qRgb(0, 0, 0));
    EXPECT_EQ(shows(Screen(control)), ".....");

    // None of it asked the control to paint.
    EXPECT_EQ(control.Paints, paints);
}

TEST_F(CaretTest, ItBlinksAtThePlatformRateOnlyWithAWindow)
{
    QGuiApplication::styleHints()->setCursorFlashTime(800);
    // A control with no window can still own and show a caret, and its Visible state changes with
    // no timer.
    PaintCounter windowless;
    ASSERT_TRUE(CreateCaret(&windowless, 2, 10));
    ShowCaret(&windowless);
    EXPECT_TRUE(CaretState().Visible);

    PaintCounter control;
    Show(control);
    ASSERT_TRUE(CreateCaret(&control, 2, 10));
    // The blink timer is a child of the owner's widget. Creating the caret makes it, but it starts
    // only on a show.
    auto* timer = control.Widget()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    ShowCaret(&control);
    EXPECT_TRUE(timer->isActive());
    // A flash time of 800 gives an interval of 400, since each timeout switches between shown and
    // hidden.
    EXPECT_EQ(timer->interval(), 400);
    QMetaObject::invokeMethod(timer, "timeout");
    // A blink changes Visible but not HideCount.
    EXPECT_FALSE(CaretState().Visible);
    EXPECT_EQ(CaretState().HideCount, 0);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_TRUE(CaretState().Visible);
    HideCaret(&control);
    EXPECT_FALSE(timer->isActive());
    DestroyCaret();
    // Hiding stops the timer, and destroying the caret deletes it.
    EXPECT_EQ(control.Widget()->findChild<QTimer*>(), nullptr);
}

TEST_F(CaretTest, AControlGivesUpItsCaretWhenItGoes)
{
    {
        PaintCounter control;
        ASSERT_TRUE(CreateCaret(&control, 2, 10));
    }
    // Destroying the owner releases the caret.
    EXPECT_EQ(CaretState().Owner, nullptr);

    // Another's caret stays when a control goes.
    PaintCounter owner;
    ASSERT_TRUE(CreateCaret(&owner, 2, 10));
    {
        PaintCounter other;
    }
    // Destroying a control that does not own the caret leaves it alone.
    EXPECT_EQ(CaretState().Owner, &owner);

    // The caret goes with a window that Qt deletes.
    auto control = std::make_unique<PaintCounter>();
    Show(*control);
    ASSERT_TRUE(CreateCaret(control.get(), 2, 10));
    ShowCaret(control.get());
    // Deleting the parent window also deletes the control's widget, and that releases the caret.
    // After that, the control can no longer show it.
    m_parent.reset();
    EXPECT_EQ(CaretState().Owner, nullptr);
    EXPECT_FALSE(ShowCaret(control.get()));
}

}  // namespace
