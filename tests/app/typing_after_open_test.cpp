// Where typing goes right after a document opens: by each command, through its menu item
// and its shortcut, and at start-up, the keys reach the plain page of the new document.

#include "DocumentsFixture.h"

#include <QTabWidget>

namespace {

class TypingAfterOpen : public DocumentsFixture {
protected:
    TMainForm& ActiveMainWindow()
    {
        TMainForm& form = m_form ? *m_form : Open();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // Ctrl+Key as the user presses it: to whatever has the focus, or the window.
    void Shortcut(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_form.get(), key, Qt::ControlModifier);
    }

    // Types "abc" at once, as the user does; then the active document is Expected, on its
    // plain page, and holds the keys at its start.
    void TypeAndExpectIn(const std::string& expectedPath, const std::string& textAfter)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
        QTest::keyClicks(focus, "abc");
        TMDIChild* child = Active();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->edtfilename, expectedPath);
        EXPECT_EQ(child->PageControl1->currentIndex(), 0);
        EXPECT_TRUE(child->Memo1->Widget()->isAncestorOf(focus) || focus == child->Memo1->Widget());
        EXPECT_EQ(child->Memo1->Text(), textAfter);
        EXPECT_EQ(QApplication::activeWindow(), m_form.get());
    }
};

TEST_F(TypingAfterOpen, NewByItsMenuItemAndByItsShortcut)
{
    for (const bool byShortcut : {false, true}) {
        SCOPED_TRACE(byShortcut ? "Ctrl+N" : "新建");
        TMainForm& form = ActiveMainWindow();
        if (byShortcut)
            Shortcut(Qt::Key_N);
        else
            form.FileNewItem->trigger();
        TypeAndExpectIn("NONAME", "abc");
        AnswerBoxes({IDNO});
        form.mnucloseall->trigger();
        ASSERT_EQ(form.MDIChildCount(), 0);
    }
}

TEST_F(TypingAfterOpen, OpenOfOneFileAndOfSeveralGoesToTheLastOpened)
{
    const std::string a = File("a.txt", "one\r\n");
    const std::string b = File("b.txt", "two\r\n");
    const std::string c = File("c.htm", "three\r\n");

    TMainForm& form = ActiveMainWindow();
    OpenFiles({a});  // through the menu item
    TypeAndExpectIn(a, "abcone\r\n");

    AnswerDialogs({{b, c}});
    Shortcut(Qt::Key_O);
    ASSERT_EQ(form.MDIChildCount(), 3);
    TypeAndExpectIn(c, "abcthree\r\n");
    EXPECT_EQ(form.MDIChildren(1)->Memo1->Text(), "two\r\n");
    EXPECT_EQ(form.MDIChildren(2)->Memo1->Text(), "abcone\r\n");
}

TEST_F(TypingAfterOpen, OpenFromTheFocusedColouredPageGoesToTheNewPlainPage)
{
    const std::string a = File("a.txt", "one\r\n");
    const std::string b = File("b.txt", "two\r\n");
    TMainForm& form = ActiveMainWindow();
    OpenFiles({a});
    TMDIChild* first = Active();
    first->PageControl1->setCurrentIndex(1);
    first->Memohun->SetFocus();

    AnswerDialogs({{b}});
    Shortcut(Qt::Key_O);
    TypeAndExpectIn(b, "abctwo\r\n");
    EXPECT_EQ(form.MDIChildren(1)->Memohun->Text(), "one\r\n");
}

TEST_F(TypingAfterOpen, AReopenedRecentFile)
{
    const std::string a = File("a.txt", "one\r\n");
    TMainForm& form = ActiveMainWindow();
    form.AppendRecentItem("a.txt", a);
    form.RecentItems[0].Action->trigger();
    TypeAndExpectIn(a, "abcone\r\n");
}

TEST_F(TypingAfterOpen, TheLastDocumentReopenedAtStart)
{
    const std::string a = File("a.txt", "one\r\n");
    const std::string b = File("b.txt", "two\r\n");
    WriteRaw(Path("plovrant.ini"), "[lastopened]\r\ncount=2\r\n0.opened=" + a + "\r\n1.opened=" + b + "\r\n");
    TMainForm& form = ActiveMainWindow();
    ASSERT_EQ(form.MDIChildCount(), 2);
    TypeAndExpectIn(b, "abctwo\r\n");
    EXPECT_EQ(form.MDIChildren(1)->Memo1->Text(), "one\r\n");
}

}  // namespace
