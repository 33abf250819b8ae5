// The main menu's shortcuts from either page of a document: each command runs once, and
// the hidden Edit menu cuts, copies and pastes only in the plain page.

#include "DocumentsFixture.h"

#include "platform/widgets/Clipboard.h"

class Shortcuts : public DocumentsFixture {
protected:
    TMainForm& ActiveMainWindow()
    {
        TMainForm& form = Open();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // The main window active, with one document whose page Page has the focus.
    TMDIChild* DocumentWithFocusOn(int page)
    {
        TMainForm& form = ActiveMainWindow();
        form.FileNewItem->trigger();
        TMDIChild* child = Active();
        child->Memo1->SetText("plain");
        child->Memohun->SetText("coloured");
        child->edtedt.clear();
        child->PageControl1->setCurrentIndex(page);
        if (page == 0)
            child->Memo1->SetFocus();
        else
            child->Memohun->SetFocus();
        EXPECT_NE(QApplication::focusWidget(), nullptr);
        return child;
    }

    static void Press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    }

    static void SelectAll(TMemoComponent& memo)
    {
        memo.SetSelStart(0);
        memo.SetSelLength(memo.TextLength());
    }
};

class ShortcutsOnPage : public Shortcuts, public testing::WithParamInterface<int> {};

TEST_P(ShortcutsOnPage, SaveNewAndOpenRunOnce)
{
    TMDIChild* child = DocumentWithFocusOn(GetParam());

    Press(Qt::Key_S);  // a new document: Save asks for a name
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_TRUE(m_dialogs[0].save);
    EXPECT_EQ(child->Memo1->Text(), "plain");
    EXPECT_EQ(child->Memohun->Text(), "coloured");

    Press(Qt::Key_O);
    ASSERT_EQ(m_dialogs.size(), 2u);
    EXPECT_FALSE(m_dialogs[1].save);

    Press(Qt::Key_N);  // a second New is refused once
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"重复了"}));
    EXPECT_EQ(m_form->MDIChildCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, ShortcutsOnPage, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& row) { return row.param == 0 ? "Plain" : "Coloured"; });

TEST_F(Shortcuts, CutCopyAndPasteActInThePlainPage)
{
    TMDIChild* child = DocumentWithFocusOn(0);
    TMemoComponent& memo = *child->Memo1;

    SelectAll(memo);
    Clipboard().SetAsText("");
    Press(Qt::Key_C);
    EXPECT_EQ(Clipboard().AsText(), "plain");
    EXPECT_EQ(memo.Text(), "plain");

    memo.SetSelStart(2);
    memo.SetSelLength(2);
    Press(Qt::Key_X);
    EXPECT_EQ(Clipboard().AsText(), "ai");
    EXPECT_EQ(memo.Text(), "pln");

    memo.SetSelStart(0);
    Press(Qt::Key_V);
    EXPECT_EQ(memo.Text(), "aipln");
}

TEST_F(Shortcuts, CutAndPasteLeaveAReadOnlyPlainPage)
{
    TMDIChild* child = DocumentWithFocusOn(0);
    m_form->mnureadonly->trigger();
    TMemoComponent& memo = *child->Memo1;
    ASSERT_TRUE(memo.ReadOnly());

    SelectAll(memo);
    Clipboard().SetAsText("clip");
    Press(Qt::Key_X);
    Press(Qt::Key_V);
    EXPECT_EQ(memo.Text(), "plain");
    Press(Qt::Key_C);
    EXPECT_EQ(Clipboard().AsText(), "plain");
}

TEST_F(Shortcuts, CutCopyAndPasteDoNothingInTheColouredPage)
{
    TMDIChild* child = DocumentWithFocusOn(1);
    TMemoComponent& coloured = *child->Memohun;
    SelectAll(coloured);
    Clipboard().SetAsText("clip");

    for (Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V})
        Press(key);
    EXPECT_EQ(Clipboard().AsText(), "clip");
    EXPECT_EQ(coloured.Text(), "coloured");
    EXPECT_EQ(child->Memo1->Text(), "plain");
    EXPECT_EQ(child->edtedt, "");
}

TEST_F(Shortcuts, TypingGoesOnInThePageOfTheDocumentSwitchedTo)
{
    ActiveMainWindow();
    OpenFiles({File("a.txt", "a"), File("b.txt", "b")});
    TMDIChild* a = m_form->MDIChildren(1);
    TMDIChild* b = m_form->MDIChildren(0);
    b->PageControl1->setCurrentIndex(1);
    b->Memohun->SetFocus();
    Clipboard().SetAsText("<");

    // To a by its menu item: its plain page takes the keys.
    m_form->DocumentItems[0].Action->trigger();
    ASSERT_EQ(Active(), a);
    EXPECT_TRUE(a->Memo1->Focused());
    a->Memo1->SetSelStart(0);
    Press(Qt::Key_V);
    EXPECT_EQ(a->Memo1->Text(), "<a");

    // Back to b by its tab: its coloured page has the focus, where Ctrl+V does nothing.
    ClickTab(1);
    ASSERT_EQ(Active(), b);
    EXPECT_TRUE(b->Memohun->Focused());
    Press(Qt::Key_V);
    EXPECT_EQ(b->Memo1->Text(), "b");
    EXPECT_EQ(b->Memohun->Text(), "b");
}
