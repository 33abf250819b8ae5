// The application-wide cursor and the pointer's position.
#include "platform/widgets/CursorPos.h"
#include "platform/widgets/Cursors.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

namespace {

TEST(ScreenCursorTest, OneSlotOnQtsOverrideStack)
{
    // Setting the same cursor twice keeps a single entry, so one crDefault later empties the
    // stack.
    SetScreenCursor(TCursor::crDrag);
    SetScreenCursor(TCursor::crDrag);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    EXPECT_EQ(ScreenCursor(), TCursor::crDrag);
    SetScreenCursor(TCursor::crIBeam);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    // crDefault removes the entry instead of pushing an arrow, so overrideCursor becomes null.
    SetScreenCursor(TCursor::crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);

    // Another override stays where it is, under ours and after it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // With only another override on the stack, crDefault leaves that override alone.
    SetScreenCursor(TCursor::crDefault);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenCursor(TCursor::crDrag);
    // Pushing the entry above the wait cursor and then removing it leaves the wait cursor on top.
    SetScreenCursor(TCursor::crDefault);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CursorPosTest, ATestPutsItsOwnPointerInPlace)
{
    // A set source replaces the system pointer, and an empty function restores the system one.
    SetCursorPosSource([] { return TPoint{123, -4}; });
    EXPECT_EQ(GetCursorPos(), (TPoint{123, -4}));
    SetCursorPosSource({});
    QCursor::setPos(40, 30);
    // The expectation reads QCursor::pos back instead of assuming (40, 30), so it holds wherever
    // setPos leaves the pointer.
    const QPoint system = QCursor::pos();
    EXPECT_EQ(GetCursorPos(), (TPoint{system.x(), system.y()}));
}

}  // namespace
