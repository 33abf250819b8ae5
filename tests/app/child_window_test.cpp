// A document window's marks, its activation and its popup commands.

#include "ChildFixture.h"

#include "platform/core/Files.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/FontSubstitution.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTabWidget>

using ChildWindow = ChildFixture;

TEST_F(ChildWindow, EitherPageMarksTheDocumentOnlyWhileEditsAreTracked)
{
    // Each page runs the same two steps: a SetText made while TrackEdits is off leaves edtedt
    // empty, and one edit made after it is turned on sets "*". The mark therefore depends on the
    // flag at the time of the change, and the coloured page Memohun marks the document just as
    // Memo1 does.
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain page" : "coloured page");
        // TrackEdits is reset before each load, so the second pass starts untracked even though
        // the first pass left it on.
        TrackEdits = false;
        TMDIChild& child = Loaded("a.txt", "abc");
        TMemoComponent& page = plain ? *child.Memo1 : *child.Memohun;
        page.SetText("loaded again");
        EXPECT_EQ(child.edtedt, "");
        TrackEdits = true;
        page.SetSelStart(1);
        page.Selection()->SetText("x");
        EXPECT_EQ(child.edtedt, "*");
    }
}

TEST_F(ChildWindow, TypingIntoThePlainPageMarksTheDocument)
{
    TMDIChild& child = Loaded("a.txt", "abc");
    child.show();
    child.activateWindow();
    // The window must be active before keys are sent, or focusWidget may be null or another widget
    // and the click would not reach Memo1.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&child));
    child.Memo1->SetFocus();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    TrackEdits = true;
    QTest::keyClicks(QApplication::focusWidget(), "x");
    // The key goes in at the caret, which sits at 0 after the load, so "x" lands before "abc".
    EXPECT_EQ(child.Memo1->Text(), "xabc");
    EXPECT_EQ(child.edtedt, "*");
}

TEST_F(ChildWindow, ThePageTabsShowTheFormFont)
{
    TMDIChild& child = Child();
    // Both the form and its tab bar are checked, since a tab bar can carry a font of its own. The
    // family is compared with SubstituteFontFamily's result rather than the raw name.
    for (const QWidget* widget : {static_cast<const QWidget*>(&child), static_cast<const QWidget*>(child.PageControl1->tabBar())}) {
        EXPECT_EQ(widget->font().family().toStdString(), SubstituteFontFamily(QString::fromUtf8("宋体")).toStdString());
        EXPECT_EQ(widget->font().pixelSize(), 12);
    }
    EXPECT_EQ(child.PageControl1->tabText(0), QString::fromUtf8("正常编辑"));
}

TEST_F(ChildWindow, ActivationCaptionsTheWindowWithItsMark)
{
    struct Case {
        std::string mark;
        bool readOnly;
        const char* suffix;
    };
    // Each row starts the read-only menu check opposite to what activation should give, so the
    // test can see whether FormActivate changed it.
    const std::vector<Case> cases = {
        {"*", true, " 已经被修改"},
        {"", false, " 已经被保存"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        TMDIChild& child = Child(Path("文件.txt"));
        child.SetCaption("文件.txt");
        child.edtedt = c.mark;
        child.Memo1->SetReadOnly(c.readOnly);
        m_form->mnureadonly->setChecked(!c.readOnly);

        // With TrackEdits off, FormActivate leaves both the caption and the menu check as they
        // were.
        TrackEdits = false;
        child.FormActivate(&child);
        EXPECT_EQ(child.Caption(), "文件.txt");
        EXPECT_EQ(m_form->mnureadonly->isChecked(), !c.readOnly);

        // With tracking on, activation appends the suffix chosen by edtedt, copies the caption
        // into windowTitle and sets mnureadonly to Memo1's read-only state.
        TrackEdits = true;
        child.FormActivate(&child);
        EXPECT_EQ(child.Caption(), std::string("文件.txt") + c.suffix);
        EXPECT_EQ(child.windowTitle(), QString::fromUtf8(child.Caption()));
        EXPECT_EQ(m_form->mnureadonly->isChecked(), c.readOnly);
    }
}

TEST_F(ChildWindow, PasteInsertsTheClipboardBeforeTheSelectionInOneEdit)
{
    TMDIChild& child = Loaded("a.txt", "abcdef");
    TrackEdits = true;
    // With "de" selected (start 3, length 2), N3 inserts "xy" at 3 and keeps "de", giving
    // "abcxydef" rather than replacing the selection.
    child.Memohun->SetSelStart(3);
    child.Memohun->SetSelLength(2);
    Clipboard().SetAsText("xy");
    child.N3->trigger();
    EXPECT_EQ(child.Memohun->Text(), "abcxydef");
    EXPECT_EQ(child.edtedt, "*");
    // The plain page is not touched, and one undo takes the paste back.
    EXPECT_EQ(child.Memo1->Text(), "abcdef");
    child.Memohun->Undo();
    EXPECT_EQ(child.Memohun->Text(), "abcdef");
}

TEST_F(ChildWindow, CopyAndCutTakeTheSelectionEvenAnEmptyOne)
{
    TMDIChild& child = Loaded("a.txt", "abcdef");
    TrackEdits = true;
    child.Memohun->SetSelStart(1);
    child.Memohun->SetSelLength(2);
    // N1 copies "bc"; a copy is no edit, so edtedt stays empty.
    child.N1->trigger();
    EXPECT_EQ(Clipboard().AsText(), "bc");
    EXPECT_EQ(child.edtedt, "");

    child.Memohun->SetSelStart(3);
    child.Memohun->SetSelLength(2);
    // N2 cuts "de" from "abcdef", leaving "abcf", and marks the document.
    child.N2->trigger();
    EXPECT_EQ(Clipboard().AsText(), "de");
    EXPECT_EQ(child.Memohun->Text(), "abcf");
    EXPECT_EQ(child.edtedt, "*");

    child.Memohun->SetSelStart(0);
    // The selection is collapsed here, and N1 still copies, so the clipboard becomes "" rather
    // than keeping "de".
    child.N1->trigger();
    EXPECT_EQ(Clipboard().AsText(), "");
}

TEST_F(ChildWindow, PasteRefusesWhatTheCodePageCannotStore)
{
    TMDIChild& child = Loaded("a.txt", "abcdef");
    TrackEdits = true;
    child.Memohun->SetSelStart(3);
    // The clipboard is set through Qt with a character outside the code page. N3 then inserts
    // nothing at all, not even the "x", and leaves the mark unset.
    QApplication::clipboard()->setText(QString::fromUtf8("x\xF0\x9F\x98\x80"));
    child.N3->trigger();
    EXPECT_EQ(child.Memohun->Text(), "abcdef");
    EXPECT_EQ(child.edtedt, "");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].shownText.find("U+1F600"), std::string::npos);
}
