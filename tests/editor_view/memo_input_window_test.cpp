// The editing control driven through Qt as a user drives it: keys, characters, an input
// method, the mouse, the wheel and a popup menu reach it through its window.

#include "editor/MemoComponentUnit.h"
#include "platform/widgets/CanvasFactory.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/RecordingCanvas.h"
#include "tests/editor_view/NumberedLines.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A memo of 20 columns by 10 lines of 8 by 16 cells, with a line edit after it in the
// focus chain, in an active window; the memo has the focus.
class MemoInputWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // Every canvas the control asks for is a RecordingCanvas of the requested size until
        // TearDown puts back an empty factory.
        SetCanvasFactory([](int w, int h) { return std::make_unique<RecordingCanvas>(w, h); });
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(400, 300);
        memo = std::make_unique<TMemoComponent>();
        memo->SetScrollBars(TScrollStyle::ssNone);
        memo->SetBorderStyle(TBorderStyle::bsNone);
        // 2 + 20 * 8 = 162 pixels wide and 10 * 16 = 160 high, with no scroll bars or border
        // taking room; Cell uses the same 2-pixel left offset.
        memo->SetBounds(0, 0, 2 + 20 * 8, 10 * 16);
        memo->Widget()->setParent(m_parent.get());
        edit = new QLineEdit(m_parent.get());
        // At y = 200 the line edit sits below the memo's 160 pixels, so mouse events at any Cell
        // reach only the memo.
        edit->move(0, 200);
        m_parent->show();
        m_parent->activateWindow();
        // Key and focus events reach a widget only when its window is active, so the test stops
        // here if activation never happens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.get()));
        memo->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(memo->HasFocus());
        // Events go to the widget Qt reports as focused rather than to memo->Widget(), because
        // that is where a real keyboard sends them.
        client = QApplication::focusWidget();
        ASSERT_NE(client, nullptr);
    }
    void TearDown() override
    {
        // The memo goes first, while its widget still has a parent; destroying m_parent then
        // deletes the line edit and any actions it owns.
        memo.reset();
        m_parent.reset();
        SetCanvasFactory({});
    }

    // The client pixel of the left edge of view cell (Line, Col), a little inside it.
    static QPoint Cell(int line, int col) { return QPoint(2 + (col - 1) * 8 + 1, (line - 1) * 16 + 8); }

    // A vertical angle delta of 120 is one notch, and a negative dy scrolls down, e.g. -120 moves
    // TopRow from 1 to 4.
    void Wheel(int dy)
    {
        const QPoint at = Cell(2, 2);
        // The pixel delta is empty, so only the angle delta can scroll.
        QWheelEvent event(at, client->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &event);
    }

    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<TMemoComponent> memo;
    QLineEdit* edit = nullptr;
    // Set in SetUp and not owned; it is the target of every key and mouse event.
    QWidget* client = nullptr;
};

TEST_F(MemoInputWindow, TypedKeysEditTheText)
{
    QTest::keyClicks(client, "ab");
    QTest::keyClick(client, Qt::Key_Return);
    QTest::keyClick(client, Qt::Key_Return, Qt::ControlModifier);  // #10 types nothing
    QTest::keyClicks(client, "c");
    // The text is now "ab\r\nc", and Left puts the caret before the 'c', so Backspace removes the
    // whole line break at once.
    QTest::keyClick(client, Qt::Key_Left);
    QTest::keyClick(client, Qt::Key_Backspace);
    EXPECT_EQ(memo->Text(), "abc");
    // Offsets count from 1, so the caret before 'c' in "abc" is 3.
    EXPECT_EQ(memo->Selection()->CaretOffset(), 3);
    // A single undo puts back both bytes of the line break.
    QTest::keyClick(client, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), "ab\r\nc");
}

TEST_F(MemoInputWindow, TabTypesATabAndKeepsTheFocus)
{
    QTest::keyClick(client, Qt::Key_Tab);
    EXPECT_EQ(memo->Text(), "\t");
    EXPECT_TRUE(memo->HasFocus());
    // Shift+Tab arrives as Tab with Shift, which this control takes and does nothing with.
    QTest::keyClick(client, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(memo->Text(), "\t");
    EXPECT_TRUE(memo->HasFocus());
    EXPECT_FALSE(edit->hasFocus());
}

TEST_F(MemoInputWindow, AltWithALetterTypesNothing)
{
    unsigned short seen = 0;
    TShiftState seenShift;
    memo->OnKeyDown = [&](TObject*, unsigned short& key, TShiftState shift) {
        // Only the F key is recorded, so any other key the handler sees cannot overwrite it.
        if (key == 'F') {
            seen = key;
            seenShift = shift;
        }
    };
    QTest::keyClick(client, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(seen, 'F');
    // The handler sees the key with Alt alone in the shift state, yet the text stays empty.
    EXPECT_EQ(seenShift, TShiftState(TShiftFlag::ssAlt));
    EXPECT_EQ(memo->Text(), "");
}

TEST_F(MemoInputWindow, AnInputMethodCommitTypesBothBytesOfEachCharacter)
{
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("中文"));
    QApplication::sendEvent(client, &commit);
    // The two committed characters become four bytes, two per character.
    EXPECT_EQ(memo->Text(), "\xD6\xD0\xCE\xC4");
    // The caret sits after the fourth byte, at offset 5.
    EXPECT_EQ(memo->Selection()->CaretOffset(), 5);
    // The caret steps over a whole character.
    QTest::keyClick(client, Qt::Key_Left);
    // From 5 to 3 in one press, past both bytes of the second character; Backspace then removes
    // the first character's two bytes.
    EXPECT_EQ(memo->Selection()->CaretOffset(), 3);
    QTest::keyClick(client, Qt::Key_Backspace);
    EXPECT_EQ(memo->Text(), "\xCE\xC4");
}

TEST_F(MemoInputWindow, AWindowShortcutKeepsCtrlC)
{
    memo->SetText("hello");
    memo->SetSelStart(0);
    memo->SetSelLength(5);
    // With known clipboard text, a copy by the control itself would show up as a change.
    Clipboard().SetAsText("before");
    int fired = 0;
    auto* copy = new QAction(m_parent.get());
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_parent->addAction(copy);
    QObject::connect(copy, &QAction::triggered, [&] { ++fired; });
    auto* home = new QAction(m_parent.get());
    home->setShortcut(QKeySequence(Qt::Key_Home));
    m_parent->addAction(home);
    int homeFired = 0;
    QObject::connect(home, &QAction::triggered, [&] { ++homeFired; });

    QTest::keyClick(client, Qt::Key_C, Qt::ControlModifier);
    // The window's action takes Ctrl+C exactly once, and the clipboard still holding "before"
    // shows the control copied nothing.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Clipboard().AsText(), "before");
    // Keys the control claims reach it even when the window has a shortcut for them.
    QTest::keyClick(client, Qt::Key_Home);
    EXPECT_EQ(homeFired, 0);
    // Offset 1 is the start of "hello", where Home moved the caret.
    EXPECT_EQ(memo->Selection()->CaretOffset(), 1);
}

TEST_F(MemoInputWindow, PastingWhatGbkCannotHoldChangesNothingAndTellsWhy)
{
    memo->SetText("keep");
    memo->SetSelStart(0);
    memo->SetSelLength(4);
    std::vector<MessageBoxRequest> told;
    // Returning IDOK answers each message at once, so no real dialog blocks the test.
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        told.push_back(request);
        return IDOK;
    });
    // The clipboard holds a character that GBK cannot encode, so the paste is refused whole and
    // nothing in the selected "keep" changes.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a\xF0\x9F\x98\x80" "b\xE4\xB8\xAD"));
    QTest::keyClick(client, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), "keep");
    EXPECT_EQ(memo->SelLength(), 4);
    ASSERT_EQ(told.size(), 1u);
    // The message names the code point that could not be held.
    EXPECT_NE(told[0].text.find("U+1F600"), std::string::npos);

    // What it can hold comes in whole.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("b\xE4\xB8\xAD"));
    QTest::keyClick(client, Qt::Key_V, Qt::ControlModifier);
    // The paste replaces the selected "keep" with the 'b' plus the two GBK bytes of the second
    // character, with no further message.
    EXPECT_EQ(memo->Text(), "b\xD6\xD0");
    EXPECT_EQ(told.size(), 1u);
    // The hook captures told by reference, so it is cleared before told goes out of scope.
    SetMessageBoxHook({});
}

TEST_F(MemoInputWindow, DoubleClickSelectsTheWord)
{
    memo->SetText("one tw#o$ three");
    // A click, a double-click and a release make the event sequence of a real double-click.
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, Cell(1, 7));
    QTest::mouseDClick(client, Qt::LeftButton, Qt::NoModifier, Cell(1, 7));
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, Cell(1, 7));
    // Column 7 is the '#', and the selection starts at offset 5, the 't'.
    EXPECT_EQ(memo->Selection()->RStart(), 5);
    EXPECT_EQ(memo->Selection()->REnd(), 9);
    EXPECT_FALSE(memo->MouseSelecting());
    // After the release no selection tracking or double-click state is left behind.
    EXPECT_FALSE(memo->InDblClick());
}

TEST_F(MemoInputWindow, PressMoveAndReleaseSelect)
{
    memo->SetText(Lines(5, 15));
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, Cell(2, 3));
    EXPECT_TRUE(memo->MouseSelecting());
    QTest::mouseMove(client, Cell(4, 6));
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, Cell(4, 6));
    EXPECT_EQ(memo->Selection()->RStart(), memo->PointToOffset(MakePoint(2, 3)));
    EXPECT_EQ(memo->Selection()->CaretOffset(), memo->PointToOffset(MakePoint(4, 6)));
    EXPECT_FALSE(memo->MouseSelecting());
    // Releasing the button also stops timer 1.
    EXPECT_FALSE(memo->TimerRunning(1));
}

TEST_F(MemoInputWindow, EachWheelNotchScrollsThreeLines)
{
    memo->SetText(Lines(100, 10));
    Wheel(-120);
    EXPECT_EQ(memo->VisibleRange()->TopRow(), 4);
    // Two notches move six lines, from row 4 to 10.
    Wheel(-240);
    EXPECT_EQ(memo->VisibleRange()->TopRow(), 10);
    Wheel(120);
    EXPECT_EQ(memo->VisibleRange()->TopRow(), 7);
    // A wheel that only moves sideways scrolls nothing.
    const QPoint at = Cell(2, 2);
    QWheelEvent sideways(at, client->mapToGlobal(at), QPoint(), QPoint(120, 0), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &sideways);
    // A purely horizontal delta of 120 changes neither the top row nor the left column.
    EXPECT_EQ(memo->VisibleRange()->TopRow(), 7);
    EXPECT_EQ(memo->VisibleRange()->LeftCol(), 1);
}

TEST_F(MemoInputWindow, ARightClickOpensThePopupMenuAndLeavesNoTracking)
{
    memo->SetText(Lines(5, 15));
    QMenu menu;
    menu.addAction("x");
    memo->SetPopupMenu(&menu);
    QTest::mousePress(client, Qt::RightButton, Qt::NoModifier, Cell(2, 4));
    // The menu does not open on the press, only on the release.
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseRelease(client, Qt::RightButton, Qt::NoModifier, Cell(2, 4));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(memo->MouseSelecting());
    EXPECT_FALSE(memo->TimerRunning(1));
    EXPECT_FALSE(memo->MouseCapture());
    // The right press still moves the caret to the clicked cell.
    EXPECT_EQ(memo->Selection()->CaretOffset(), memo->PointToOffset(MakePoint(2, 4)));
    // The offscreen platform activates the menu's window only from the event loop.
    QApplication::processEvents();
    menu.close();
    QApplication::processEvents();
    // Closing the menu gives the focus back to the memo.
    EXPECT_TRUE(memo->HasFocus());
}

TEST_F(MemoInputWindow, APopupOpenedDuringASelectionEndsIt)
{
    memo->SetText(Lines(5, 15));
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, Cell(2, 3));
    ASSERT_TRUE(memo->MouseSelecting());
    QMenu menu;
    menu.addAction("x");
    // Opening a popup while the left button is still down ends the selection tracking.
    menu.popup(client->mapToGlobal(Cell(3, 3)));
    QApplication::processEvents();
    EXPECT_FALSE(memo->MouseSelecting());
    EXPECT_FALSE(memo->TimerRunning(1));
    menu.close();
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, Cell(3, 3));
    // The later release extends nothing, and the caret stays where the button went down.
    EXPECT_EQ(memo->Selection()->CaretOffset(), memo->PointToOffset(MakePoint(2, 3)));
}

TEST_F(MemoInputWindow, DraggingAWordMovesItAndRestoresTheCursor)
{
    memo->SetText("one two three");
    memo->SetDragDropEditing(true);
    memo->SetSelStart(4);
    memo->SetSelLength(4);  // "two "
    // Column 6 is inside the selected "two ", so pressing there and moving to column 11 starts a
    // move rather than a new selection.
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, Cell(1, 6));
    QTest::mouseMove(client, Cell(1, 11));
    EXPECT_TRUE(memo->DragMoving());
    EXPECT_EQ(ScreenCursor(), TCursor::crDrag);
    QTest::mouseMove(client, Cell(1, 14));
    // Column 14 is just past the end of the 13-character text, so the word is dropped at the end.
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, Cell(1, 14));
    // Each move carries the shorter stretch across the word.
    EXPECT_EQ(memo->Text(), "one threetwo ");
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
    // After the drop the cursor is back to default, with no override cursor left on the
    // application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A single undo reverses the whole move.
    memo->Undo();
    EXPECT_EQ(memo->Text(), "one two three");
}

}  // namespace
