// The platform caret of a shown memo: made with the focus, shown by the visibility rule,
// placed at the caret end, gone with the focus.
#include "tests/editor_view/ShownMemo.h"

#include "platform/widgets/Caret.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

void Focus(ShownMemo& memo)
{
    QApplication::setActiveWindow(memo.Parent());
    memo->SetFocus();
    ASSERT_TRUE(memo->HasFocus());
}

// A widget beside the memo that can take the focus from it.
class Elsewhere {
public:
    explicit Elsewhere(ShownMemo& memo) : m_widget(memo.Parent())
    {
        m_widget.setFocusPolicy(Qt::StrongFocus);
        m_widget.setGeometry(200, 0, 10, 10);
        m_widget.show();
    }
    void TakeFocus() { m_widget.setFocus(); }

private:
    QWidget m_widget;
};

TEST(CaretWindow, VisibilityRule)
{
    for (int bits = 0; bits < 32; ++bits) {
        const bool focused = bits & 1;
        const bool readOnly = bits & 2;
        const bool hidden = bits & 4;
        const bool alwaysShow = bits & 8;
        const bool selected = bits & 16;
        const std::string what = std::string("focus ") + (focused ? "1" : "0") + " readonly " +
                                 (readOnly ? "1" : "0") + " hidden " + (hidden ? "1" : "0") +
                                 " always " + (alwaysShow ? "1" : "0") + " selected " +
                                 (selected ? "1" : "0");
        ShownMemo memo;
        Elsewhere other(memo);
        memo->SetText("abcdef");
        if (focused)
            Focus(memo);
        else
            other.TakeFocus();
        memo->SetReadOnly(readOnly);
        memo->Selection()->SetHidden(hidden);
        memo->SetAlwaysShowCaret(alwaysShow);
        memo->SetSelStart(1);
        memo->SetSelLength(selected ? 3 : 0);

        const TCaretState caret = CaretState();
        const bool visible = focused && !readOnly && !hidden && (!selected || alwaysShow);
        EXPECT_EQ(memo->CaretCreated(), focused) << what;
        EXPECT_EQ(caret.Owner == memo.Get(), focused) << what;
        EXPECT_EQ(memo->Selection()->CaretShown(), visible) << what;
        if (focused) {
            // Show and hide stay paired: hidden is exactly one hide more than shown.
            EXPECT_EQ(caret.HideCount, visible ? 0 : 1) << what;
            EXPECT_EQ(caret.Width, 2) << what;
            EXPECT_EQ(caret.Height, memo->LineHeight() - 2) << what;
        }
    }
}

TEST(CaretWindow, SettingsApplyTheRuleAtOnceAndStayPaired)
{
    ShownMemo memo;
    memo->SetText("abcdef");
    Focus(memo);
    ASSERT_EQ(CaretState().HideCount, 0);
    for (int round = 0; round < 3; ++round) {
        memo->SetReadOnly(true);
        EXPECT_EQ(CaretState().HideCount, 1);
        memo->SetReadOnly(false);
        EXPECT_EQ(CaretState().HideCount, 0);
        memo->SetSelLength(2);
        EXPECT_EQ(CaretState().HideCount, 1);
        memo->SetAlwaysShowCaret(true);
        EXPECT_EQ(CaretState().HideCount, 0);
        memo->SetAlwaysShowCaret(false);
        EXPECT_EQ(CaretState().HideCount, 1);
        memo->SetSelLength(0);
        EXPECT_EQ(CaretState().HideCount, 0);
        // Scrolling and painting hide the caret for a moment and give it back.
        memo->VisibleRange()->PaintRange();
        memo->Perform(WM_HSCROLL, MakeScrollWParam(SB_LINEDOWN, 0), 0);
        EXPECT_EQ(CaretState().HideCount, 0);
    }
}

TEST(CaretWindow, CaretPixels)
{
    ShownMemo memo;
    memo->SetTabSize(4);
    // Line 2 is 40 cells wide, and there are 12 lines: the view can move both ways.
    memo->SetText("ab\r\nc\tdefghijklmnopqrstuvwxyz0123456789\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"
                  "9\r\n10\r\n11\r\n12");
    Focus(memo);
    const int left = memo->LeftMargin();

    // Right after a CR LF the caret stands at the left of the next line.
    memo->SetSelStart(4);
    EXPECT_EQ(CaretState().X, left - 1);
    EXPECT_EQ(CaretState().Y, 16 + 1);

    // After the tab: display column 4 of line 2.
    memo->SetSelStart(6);
    EXPECT_EQ(CaretState().X, left + 4 * 8 - 1);

    // A backwards selection has its caret at its start.
    memo->Selection()->SetCaret(9);
    memo->Selection()->ExtendTo(8);
    ASSERT_TRUE(memo->Selection()->Backwards());
    EXPECT_EQ(CaretState().X, left + 5 * 8 - 1);

    // The view scrolled to LeftCol 3: display column 0 lies two cells left of the margin;
    // scrolled down a line, the caret's line is the top one.
    memo->SetSelStart(4);
    memo->VisibleRange()->SetLeftCol(3);
    ASSERT_EQ(memo->VisibleRange()->LeftCol(), 3);
    EXPECT_EQ(CaretState().X, left - 2 * 8 - 1);
    EXPECT_EQ(CaretState().Y, 16 + 1);
    memo->Perform(WM_VSCROLL, MakeScrollWParam(SB_LINEDOWN, 0), 0);
    ASSERT_EQ(memo->VisibleRange()->TopRow(), 2);
    EXPECT_EQ(CaretState().X, left - 2 * 8 - 1);
    EXPECT_EQ(CaretState().Y, 1);
}

TEST(CaretWindow, FocusLossDestroysTheCaretAndRegainingMakesANewOne)
{
    ShownMemo memo;
    Elsewhere other(memo);
    memo->SetText("abcdef");
    Focus(memo);
    memo->SetSelStart(2);
    ASSERT_EQ(CaretState().Owner, memo.Get());

    other.TakeFocus();
    EXPECT_FALSE(memo->HasFocus());
    EXPECT_FALSE(memo->CaretCreated());
    EXPECT_EQ(CaretState().Owner, nullptr);

    // With a selection the new caret stays hidden.
    memo->SetSelLength(2);
    memo->SetFocus();
    EXPECT_TRUE(memo->CaretCreated());
    EXPECT_EQ(CaretState().Owner, memo.Get());
    EXPECT_EQ(CaretState().HideCount, 1);
    // It is placed at once: after the selection's end, offset 5.
    EXPECT_EQ(CaretState().X, memo->LeftMargin() + 4 * 8 - 1);

    other.TakeFocus();
    memo->SetSelLength(0);
    memo->SetFocus();
    EXPECT_EQ(CaretState().HideCount, 0);
}

TEST(CaretWindow, FontChangeRemakesTheCaretWithTheNewHeight)
{
    ShownMemoOptions options;
    options.Recording = false;
    ShownMemo memo(options);
    memo->SetText("abc\r\ndef");
    Focus(memo);
    memo->SetSelStart(5);
    const int before = memo->LineHeight();
    ASSERT_EQ(CaretState().Height, before - 2);

    memo->Font().SetSize(memo->Font().Size() * 2);
    ASSERT_GT(memo->LineHeight(), before);
    const TCaretState caret = CaretState();
    EXPECT_EQ(caret.Owner, memo.Get());
    EXPECT_EQ(caret.Height, memo->LineHeight() - 2);
    EXPECT_EQ(caret.HideCount, 0);
    // Placed by the new cells: the start of line 2.
    EXPECT_EQ(caret.Y, memo->LineHeight() + 1);
}

// A font that measures no height gets the fallback line height, and the caret made for it
// has that height too.
TEST(CaretWindow, AFontOfNoHeightStillGivesACaretOfTheLineHeight)
{
    for (const int measured : {0, -4}) {
        SetCanvasFactory([measured](int w, int h) { return std::make_unique<RecordingCanvas>(w, h, 8, measured); });
        ShownMemoOptions options;
        options.Recording = false;
        ShownMemo memo(options);
        Focus(memo);
        memo->Font().SetSize(memo->Font().Size() + 1);
        EXPECT_EQ(memo->LineHeight(), 13) << measured;
        EXPECT_EQ(CaretState().Height, 11) << measured;
    }
}

TEST(CaretWindow, FreeingAFocusedMemoLeavesNoCaret)
{
    {
        ShownMemo memo;
        memo->SetText("abc");
        Focus(memo);
        ASSERT_EQ(CaretState().Owner, memo.Get());
    }
    EXPECT_EQ(CaretState().Owner, nullptr);
}

// The window goes while the memo has the focus, without a focus loss (its widget is freed):
// the memo forgets focus and caret, so it cannot take the caret from the control that has
// the focus later, and once focused again its caret shows.
TEST(CaretWindow, AWindowLostUnderTheFocusTakesFocusAndCaretAlong)
{
    ShownMemo memo;
    memo->SetText("abc");
    Focus(memo);
    ASSERT_EQ(CaretState().HideCount, 0);

    delete memo->Widget();
    EXPECT_FALSE(memo->HandleAllocated());
    EXPECT_FALSE(memo->HasFocus());
    EXPECT_FALSE(memo->CaretCreated());
    EXPECT_EQ(CaretState().Owner, nullptr);

    memo->Widget()->setParent(memo.Parent());
    memo->Widget()->show();
    ASSERT_TRUE(memo->HandleAllocated());
    ShownMemo focused;
    Focus(focused);
    // A font change remakes the caret only where the focus is.
    memo->Font().SetSize(12);
    EXPECT_EQ(CaretState().Owner, focused.Get());

    Focus(memo);
    EXPECT_EQ(CaretState().Owner, memo.Get());
    EXPECT_EQ(CaretState().HideCount, 0);
    EXPECT_TRUE(memo->Selection()->CaretShown());
}

} // namespace

// Qt may hand the focus to a control whose window is not made yet (hidden inside an active
// window); once shown, the control has it as if it had just arrived.
TEST(CaretWindowFocus, FocusGivenBeforeTheWindowExistsArrivesWithTheWindow)
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));

    TMemoComponent memo;
    memo.SetText("abc");
    memo.Widget()->setParent(&parent);
    memo.SetBounds(0, 0, 200, 150);
    memo.SetFocus();
    QApplication::processEvents();
    EXPECT_FALSE(memo.HandleAllocated());
    EXPECT_FALSE(memo.HasFocus());

    memo.Widget()->show();
    QApplication::processEvents();
    ASSERT_TRUE(memo.HandleAllocated());
    EXPECT_TRUE(memo.Focused());
    EXPECT_TRUE(memo.HasFocus());
    EXPECT_TRUE(memo.CaretCreated());
    EXPECT_EQ(CaretState().Owner, &memo);
    EXPECT_GT(CaretState().Height, 0);
}

// A popup menu takes Qt's focus while it is open; the control keeps the input focus and its
// caret, as a menu never takes the focus from the control it opens over.
TEST(CaretWindowFocus, APopupMenuLeavesFocusAndCaretAlone)
{
    QWidget parent;
    parent.resize(400, 300);
    TMemoComponent memo;
    memo.SetText("abc");
    memo.Widget()->setParent(&parent);
    memo.SetBounds(0, 0, 300, 200);
    parent.show();
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    memo.SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(memo.HasFocus());
    const int hideCount = CaretState().HideCount;

    QMenu menu(&parent);
    menu.addAction("x");
    menu.popup(parent.mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    EXPECT_TRUE(memo.HasFocus());
    EXPECT_EQ(CaretState().Owner, &memo);
    menu.close();
    QApplication::processEvents();
    EXPECT_TRUE(memo.HasFocus());
    EXPECT_EQ(CaretState().Owner, &memo);
    EXPECT_EQ(CaretState().HideCount, hideCount);
}
