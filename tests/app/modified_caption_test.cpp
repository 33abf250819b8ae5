// The caption's mark follows the document's: whatever marks a document modified (typing on
// its plain page, the replace commands of its dialog) shows in the caption at once, and
// the close question, built from the caption, says the same.

#include "FindDialogFixture.h"

namespace {

class ModifiedCaption : public FindDialogFixture {
protected:
    // gbk.txt opened; its caption as opening leaves it, or with the saved suffix that its
    // activation gives.
    TMDIChild* Opened(bool activated)
    {
        TMDIChild* child = OpenText("gbk.txt", "one two\r\n");
        if (activated) {
            child->FormActivate(child);
            EXPECT_EQ(child->Caption(), "gbk.txt 已经被保存");
        } else {
            EXPECT_EQ(child->Caption(), "gbk.txt");
        }
        return child;
    }

    // The caption, then the question that 关闭全部 asks (answered Cancel).
    void ExpectMarkedEverywhere(TMDIChild* child)
    {
        EXPECT_EQ(child->edtedt, "*");
        EXPECT_EQ(child->Caption(), "gbk.txt 已经被修改");
        EXPECT_EQ(child->windowTitle().toStdString(), "gbk.txt 已经被修改");
        m_boxes.clear();
        AnswerBoxes({IDCANCEL});
        m_form->mnucloseall->trigger();
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].shownText, "gbk.txt 已经被修改 被修改了，是否保存?");
        EXPECT_EQ(m_boxes[0].caption, Gbk("gbk.txt 已经被修改"));
        EXPECT_EQ(m_form->MDIChildCount(), 1);
    }
};

TEST_F(ModifiedCaption, TypingOnThePlainPage)
{
    for (const bool activated : {false, true}) {
        SCOPED_TRACE(activated ? "after an activation" : "as opened");
        QApplication::setActiveWindow(m_form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
        TMDIChild* child = Opened(activated);
        child->Memo1->SetFocus();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), "x");
        ASSERT_EQ(child->Memo1->Text(), "xone two\r\n");
        ExpectMarkedEverywhere(child);
        AnswerBoxes({IDNO});
        m_form->mnucloseall->trigger();
        ASSERT_EQ(m_form->MDIChildCount(), 0);
    }
}

TEST_F(ModifiedCaption, ReplaceReplaceNextAndReplaceAll)
{
    struct Case {
        const char* name;
        bool next;
        bool all;
    };
    for (const Case& c : {Case{"替换", false, false}, Case{"替换下一个", true, false}, Case{"替换全部", false, true}}) {
        SCOPED_TRACE(c.name);
        TMDIChild* child = Opened(true);
        Tfrmdaohangtest* dialog = ReplaceCommand();
        ASSERT_NE(dialog, nullptr);
        TypeInto(dialog->Edit1, "two");
        TypeInto(dialog->Edit2, "2");
        if (c.all)
            Click(dialog->CheckBox6);
        if (c.next) {
            Click(dialog->BitBtn1);  // finds the word: Replace next then has one
            ASSERT_EQ(child->edtedt, "");
            Click(dialog->Button2);
        } else {
            Click(dialog->Button1);
        }
        ExpectMarkedEverywhere(child);
        AnswerBoxes({IDNO});
        m_form->mnucloseall->trigger();
        ASSERT_EQ(m_form->MDIChildCount(), 0);
        FreeClosed();
    }
}

TEST_F(ModifiedCaption, ASaveShowsTheSavedMarkAndTheCloseAsksNothing)
{
    struct Case {
        const char* name;
        QAction* TMainForm::*command;
        std::vector<int> answers;  // the boxes the command shows
    };
    for (const Case& c : {Case{"保存当前", &TMainForm::FileSaveItem, {}},
                          Case{"全部保存", &TMainForm::menusaveall, {IDOK}}}) {
        SCOPED_TRACE(c.name);
        TMDIChild* child = Opened(true);
        child->Memo1->SetFocus();
        QTest::keyClicks(QApplication::focusWidget(), "x");
        ASSERT_EQ(child->Caption(), "gbk.txt 已经被修改");
        AnswerBoxes(c.answers);
        (m_form.get()->*c.command)->trigger();
        EXPECT_EQ(child->edtedt, "");
        EXPECT_EQ(child->Caption(), "gbk.txt 已经被保存");
        EXPECT_EQ(child->windowTitle().toStdString(), "gbk.txt 已经被保存");
        m_boxes.clear();
        m_form->mnucloseall->trigger();
        EXPECT_TRUE(m_boxes.empty());
        ASSERT_EQ(m_form->MDIChildCount(), 0);
        FreeClosed();
    }
}

}  // namespace
