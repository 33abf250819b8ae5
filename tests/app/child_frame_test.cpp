// A document window in the main window's frame: it opens maximised, its activation brings
// the main window in line with it, and it asks before it closes when modified.

#include "AppFixture.h"

#include "editor/MemoComponentUnit.h"
#include "platform/core/Files.h"
#include "platform/widgets/TabControl.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Each test starts with the main window open. TrackEdits is switched off at teardown so the next
// test starts with it off.
class ChildInFrame : public AppFixture {
protected:
    ChildInFrame() { Open(); }
    ~ChildInFrame() override { TrackEdits = false; }

    // A document opened through the main window, then modified.
    TMDIChild& Modified(const std::string& path)
    {
        m_form->OpenDocument(path);
        TMDIChild* child = m_form->ActiveMDIChild();
        EXPECT_NE(child, nullptr);
        // A non-empty edtedt marks the document as modified, and that is what makes closing ask.
        child->edtedt = "*";
        return *child;
    }
    // Closes the window as its close box does; true when it went.
    bool CloseBox(TMDIChild& child)
    {
        // QPointer turns null once the window is deleted. Delivering the posted DeferredDelete
        // events makes any deleteLater happen before the check.
        QPointer<TMDIChild> watched = &child;
        // Closes the sub-window frame around the child, as its close box does.
        child.parentWidget()->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watched.isNull();
    }
};

}  // namespace

// The question text is the caption with a suffix, the title is the caption, and Cancel is the
// default. The file list, tab hints and menu items each still hold one entry.
TEST_F(ChildInFrame, CancelKeepsTheDocumentAndItsRegistrations)
{
    WriteRaw(Path("a.txt"), "old\n");
    TMDIChild& child = Modified(Path("a.txt"));
    child.SetCaption("a.txt 已经被修改");
    AnswerBoxes({IDCANCEL});
    EXPECT_FALSE(CloseBox(child));

    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, Gbk("a.txt 已经被修改 被修改了，是否保存?"));
    EXPECT_EQ(m_boxes[0].caption, Gbk("a.txt 已经被修改"));
    EXPECT_EQ(m_boxes[0].buttons, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
    EXPECT_EQ(m_boxes[0].defaultButton, IDCANCEL);
    EXPECT_EQ(m_form->lbfile.size(), 1u);
    EXPECT_EQ(m_form->TabHints.size(), 1u);
    EXPECT_EQ(m_form->DocumentItems.size(), 1u);
    EXPECT_EQ(child.edtedt, "*");
    EXPECT_TRUE(m_form->FileSaveItem->isEnabled());
}

// The caption shows the GBK form of the non-ASCII file name.
TEST_F(ChildInFrame, TheQuestionShowsAFileNameAsTheFileSystemNamesIt)
{
    const std::string name = "文件.txt";
    WriteRaw(Path(name), "x");
    TMDIChild& child = Modified(Path(name));
    AnswerBoxes({IDCANCEL});
    CloseBox(child);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].caption, Gbk("文件.txt"));
}

TEST_F(ChildInFrame, NoClosesWithoutWritingAndDropsEveryRegistration)
{
    WriteRaw(Path("a.txt"), "old\n");
    TMDIChild& child = Modified(Path("a.txt"));
    child.Memo1->SetText("new");
    // The helper widget is tied to the document through lstdaohang, and the QPointer shows that it
    // is deleted along with the window.
    auto* dialog = new QWidget;
    QPointer<QWidget> linked = dialog;
    child.lstdaohang.push_back({child.Edit1, dialog});
    AnswerBoxes({IDNO});
    EXPECT_TRUE(CloseBox(child));

    // No leaves the file on disk as it was, even though the text was changed.
    EXPECT_EQ(ReadRaw(Path("a.txt")), "old\n");
    EXPECT_TRUE(linked.isNull());
    EXPECT_TRUE(m_form->lbfile.empty());
    EXPECT_TRUE(m_form->TabHints.empty());
    EXPECT_TRUE(m_form->DocumentItems.empty());
    EXPECT_EQ(m_form->MDIChildCount(), 0);
    // The last document went: the document commands go off.
    EXPECT_FALSE(m_form->FileSaveItem->isEnabled());
}

TEST_F(ChildInFrame, AnUnmodifiedDocumentClosesWithoutAQuestion)
{
    WriteRaw(Path("a.txt"), "old\n");
    TMDIChild& child = Modified(Path("a.txt"));
    child.edtedt.clear();
    EXPECT_TRUE(CloseBox(child));
    EXPECT_TRUE(m_boxes.empty());
}

// An unnamed document asks for a path. The text is saved to it with a \r\n added at the end.
TEST_F(ChildInFrame, YesSavesANewDocumentThroughTheDialogThenCloses)
{
    TMDIChild& child = Modified("NONAME");
    child.Memo1->SetText("typed");
    AnswerBoxes({IDYES});
    AnswerDialogs({{Path("new.txt")}});
    EXPECT_TRUE(CloseBox(child));
    EXPECT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(ReadRaw(Path("new.txt")), "typed\r\n");
}

// One case cancels the dialog and the other names a path in a missing folder. Either way, nothing
// is saved, so the window stays and is still modified.
TEST_F(ChildInFrame, YesKeepsTheWindowWhenNothingWasSaved)
{
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> dialog;
    };
    const std::vector<Case> cases = {
        {"dialog cancelled", {{}}},
        {"write failed", {{Path("missing/new.txt")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMDIChild& child = Modified("NONAME");
        AnswerBoxes({IDYES});
        AnswerDialogs(c.dialog);
        EXPECT_FALSE(CloseBox(child));
        EXPECT_EQ(child.edtedt, "*");
        EXPECT_EQ(m_form->lbfile.size(), 1u);
        // Closed by answering No, so that the next case can open its new document.
        AnswerBoxes({IDNO});
        EXPECT_TRUE(CloseBox(child));
    }
    // Only the failed write logged an error; a cancelled dialog logs none.
    EXPECT_EQ(m_errors.size(), 1u);
}

TEST_F(ChildInFrame, AnActivatedWindowCaptionsItselfAndChecksItsItemAndTab)
{
    WriteRaw(Path("a.txt"), "a");
    WriteRaw(Path("b.txt"), "b");
    TMDIChild& a = Modified(Path("a.txt"));
    m_form->OpenDocument(Path("b.txt"));
    TMDIChild* b = m_form->ActiveMDIChild();
    ASSERT_NE(b, &a);
    EXPECT_TRUE(b->parentWidget()->isMaximized());
    // Opened while edits were not tracked: the bare file name.
    EXPECT_EQ(b->Caption(), "b.txt");

    // Read-only is set before activation, so the check on mnureadonly shows that the menu follows
    // the activated memo.
    a.Memo1->SetReadOnly(true);
    m_form->ActivateChild(&a);
    QApplication::processEvents();
    // The caption suffix follows edtedt: modified here and saved for b, which is not modified.
    EXPECT_EQ(a.Caption(), "a.txt 已经被修改");
    EXPECT_TRUE(m_form->mnureadonly->isChecked());
    EXPECT_EQ(m_form->pg1->TabIndex(), 0);
    // Of the two document items, only the active document's is checked.
    EXPECT_TRUE(m_form->DocumentItems[0].Action->isChecked());
    EXPECT_FALSE(m_form->DocumentItems[1].Action->isChecked());

    m_form->ActivateChild(b);
    QApplication::processEvents();
    EXPECT_EQ(b->Caption(), "b.txt 已经被保存");
    EXPECT_FALSE(m_form->mnureadonly->isChecked());
    EXPECT_EQ(m_form->pg1->TabIndex(), 1);
}
