// The find and replace dialog as a window: how the commands make, link and reuse it, its
// check-box pairs and the options they give, its keys, and closing either side.

#include "FindDialogFixture.h"

#include <QFile>
#include <QWindow>

#include <map>
#include <sstream>

using FindDialogWindow = FindDialogFixture;

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

TEST_F(FindDialogWindow, TheFindCommandMakesOneLinkedDialogInTheFindLayout)
{
    TMDIChild* child = OpenText("a.txt", "abc\r\n");
    Tfrmdaohangtest* dialog = FindCommand();
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(child->PageControl1->currentIndex(), 1);
    ASSERT_EQ(child->lstdaohang.size(), 1u);
    EXPECT_EQ(child->lstdaohang[0].Id, child->Edit1);
    ASSERT_EQ(dialog->lstChild.size(), 1u);
    EXPECT_EQ(dialog->lstChild[0].Id, child->Edit1);
    EXPECT_EQ(dialog->lstChild[0].Child.data(), child);

    // A window of its own above the main window, shown without blocking it.
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), m_form.get());
    EXPECT_EQ(dialog->size(), QSize(474, 335));
    EXPECT_LE((dialog->geometry().center() - m_form->geometry().center()).manhattanLength(), 2);
    EXPECT_EQ(dialog->windowTitle(), Utf8("查找 ") + QFile::decodeName(QByteArray::fromStdString(child->Caption())));
    EXPECT_TRUE(dialog->Panel3->isHidden());
    EXPECT_TRUE(dialog->Button1->isHidden());
    EXPECT_TRUE(dialog->Button2->isHidden());
    EXPECT_TRUE(dialog->Edit1->text().isEmpty());
    EXPECT_EQ(dialog->focusWidget(), dialog->Edit1);
    EXPECT_TRUE(dialog->BitBtn1->isDefault());

    // The initial options: downwards, all text, entire text.
    EXPECT_FALSE(dialog->CheckBox1->isChecked());
    EXPECT_FALSE(dialog->CheckBox6->isChecked());
    EXPECT_EQ((std::vector<bool>{dialog->CheckBox4->isChecked(), dialog->CheckBox5->isChecked(),
                                 dialog->CheckBox7->isChecked(), dialog->CheckBox8->isChecked(),
                                 dialog->CheckBox10->isChecked(), dialog->CheckBox11->isChecked()}),
              (std::vector<bool>{false, true, true, false, false, true}));
}

TEST_F(FindDialogWindow, TheDialogHasTheCloseBoxAloneAndStaysAboveOtherWindows)
{
    OpenText("a.txt", "abc\r\n");
    Tfrmdaohangtest* dialog = FindCommand();
    ASSERT_NE(dialog, nullptr);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Fixed: a window manager offers no maximising of a window that cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // Above every window, not only above the main window that owns it.
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(dialog->windowHandle() && dialog->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(FindDialogWindow, TheReplaceCommandReusesTheDialogInTheReplaceLayoutWithTheLastWord)
{
    TMDIChild* child = OpenText("a.txt", "abc\r\n");
    Tfrmdaohangtest* dialog = FindCommand();
    TypeInto(dialog->Edit1, "ab");
    Click(dialog->BitBtn1);
    TypeInto(dialog->Edit1, "zz");
    child->PageControl1->setCurrentIndex(0);

    EXPECT_EQ(ReplaceCommand(), dialog);
    EXPECT_EQ(child->PageControl1->currentIndex(), 1);
    EXPECT_EQ(child->lstdaohang.size(), 1u);
    EXPECT_TRUE(dialog->windowTitle().startsWith(Utf8("替换 ")));
    EXPECT_FALSE(dialog->Panel3->isHidden());
    EXPECT_FALSE(dialog->Button1->isHidden());
    EXPECT_FALSE(dialog->Button2->isHidden());
    // The box shows the word last searched, selected so that typing replaces it.
    EXPECT_EQ(dialog->Edit1->text(), Utf8("ab"));
    EXPECT_EQ(dialog->Edit1->selectedText(), Utf8("ab"));
    EXPECT_TRUE(dialog->Edit2->text().isEmpty());

    // And back to the find layout.
    EXPECT_EQ(FindCommand(), dialog);
    EXPECT_TRUE(dialog->Panel3->isHidden());
    EXPECT_TRUE(dialog->windowTitle().startsWith(Utf8("查找 ")));
}

TEST_F(FindDialogWindow, ANewDialogShowsTheLastWordOfAnyDialog)
{
    OpenText("a.txt", "abc\r\n");
    TypeInto(FindCommand()->Edit1, "中文");
    Click(DialogOf(Active())->BitBtn1);
    EXPECT_EQ(SearchText, Gbk("中文"));

    OpenText("b.txt", "abc\r\n");
    Tfrmdaohangtest* second = ReplaceCommand();
    EXPECT_EQ(second->Edit1->text(), Utf8("中文"));
}

// Clicking either box of a pair leaves exactly one of the two checked; the options a Find
// builds follow the boxes read: 1 case, 32 up / 64 down, 2 selected / 4 all text,
// 16 entire text / 8 from the caret.
TEST_F(FindDialogWindow, ThePairsKeepOneBoxCheckedAndGiveTheOptions)
{
    struct Row {
        const char* clicks;  // the boxes clicked, by their numbers
        std::vector<bool> pairs;  // 4, 5, 7, 8, 10, 11 afterwards
        unsigned options;
    };
    const Row rows[] = {
        {"", {false, true, true, false, false, true}, 64 + 4 + 16},
        {"1", {false, true, true, false, false, true}, 1 + 64 + 4 + 16},
        {"4", {true, false, true, false, false, true}, 32 + 4 + 16},
        {"5", {true, false, true, false, false, true}, 32 + 4 + 16},
        {"5 5", {false, true, true, false, false, true}, 64 + 4 + 16},
        {"4 5", {false, true, true, false, false, true}, 64 + 4 + 16},
        {"8", {false, true, false, true, false, true}, 64 + 2 + 16},
        {"7", {false, true, false, true, false, true}, 64 + 2 + 16},
        {"10", {false, true, true, false, true, false}, 64 + 4 + 8},
        {"11", {false, true, true, false, true, false}, 64 + 4 + 8},
        {"11 10", {false, true, true, false, false, true}, 64 + 4 + 16},
        {"1 4 8 10", {true, false, false, true, true, false}, 1 + 32 + 2 + 8},
    };
    TMDIChild* child = OpenText("a.txt", "abc\r\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicks);
        Tfrmdaohangtest* dialog = FindCommand();
        const std::map<std::string, QCheckBox*> boxes = {
            {"1", dialog->CheckBox1}, {"4", dialog->CheckBox4}, {"5", dialog->CheckBox5},
            {"7", dialog->CheckBox7}, {"8", dialog->CheckBox8}, {"10", dialog->CheckBox10},
            {"11", dialog->CheckBox11}};
        std::istringstream clicks(row.clicks);
        for (std::string box; clicks >> box;)
            Click(boxes.at(box));
        EXPECT_EQ((std::vector<bool>{dialog->CheckBox4->isChecked(), dialog->CheckBox5->isChecked(),
                                     dialog->CheckBox7->isChecked(), dialog->CheckBox8->isChecked(),
                                     dialog->CheckBox10->isChecked(), dialog->CheckBox11->isChecked()}),
                  row.pairs);
        TypeInto(dialog->Edit1, "b");
        Click(dialog->BitBtn1);
        EXPECT_EQ(child->Memohun->SearchOptions().Bits(), row.options);
        // A fresh dialog for the next row.
        dialog->close();
        FreeClosed();
    }
}

TEST_F(FindDialogWindow, TheReplaceAllCaptionStandsLeftOfItsBox)
{
    OpenText("a.txt", "abc\r\n");
    Tfrmdaohangtest* dialog = ReplaceCommand();
    EXPECT_EQ(dialog->CheckBox6->layoutDirection(), Qt::RightToLeft);
    Click(dialog->CheckBox6);
    EXPECT_TRUE(dialog->CheckBox6->isChecked());
}

TEST_F(FindDialogWindow, EnterFindsAndEscFindsTheNext)
{
    TMDIChild* child = OpenText("a.txt", "ab ab ab\r\n");
    Tfrmdaohangtest* dialog = FindCommand();
    TypeInto(dialog->Edit1, "ab");
    QTest::keyClick(dialog->Edit1, Qt::Key_Return);
    EXPECT_EQ(SearchText, "ab");
    EXPECT_EQ(SelectionOf(child), (Selection{0, "ab"}));

    // Esc goes to Find next and leaves the dialog open.
    QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
    EXPECT_EQ(SelectionOf(child), (Selection{3, "ab"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(DialogOf(child), dialog);

    // Enter on a check box is the default button's too: Find starts over.
    QTest::keyClick(dialog->CheckBox1, Qt::Key_Return);
    EXPECT_EQ(SelectionOf(child), (Selection{0, "ab"}));
    EXPECT_FALSE(dialog->CheckBox1->isChecked());
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(FindDialogWindow, ClosingTheDialogUnlinksItAndTheNextCommandMakesANewOne)
{
    TMDIChild* child = OpenText("a.txt", "abc\r\n");
    QPointer<Tfrmdaohangtest> first = FindCommand();
    first->close();
    FreeClosed();

    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(child->lstdaohang.empty());
    Tfrmdaohangtest* second = ReplaceCommand();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->lstChild[0].Child.data(), child);

    // Then the document closes: it has only the new dialog to free.
    QPointer<Tfrmdaohangtest> last = second;
    m_form->FileCloseItem->trigger();
    FreeClosed();
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(m_form->MDIChildCount(), 0);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(FindDialogWindow, ClosingTheDocumentFreesItsOpenDialogOnly)
{
    TMDIChild* a = OpenText("a.txt", "abc\r\n");
    QPointer<Tfrmdaohangtest> dialogA = FindCommand();
    OpenText("b.txt", "abc\r\n");
    QPointer<Tfrmdaohangtest> dialogB = FindCommand();
    ASSERT_NE(dialogA.data(), dialogB.data());

    m_form->ActivateChild(a);
    m_form->FileCloseItem->trigger();
    FreeClosed();
    EXPECT_TRUE(dialogA.isNull());
    ASSERT_FALSE(dialogB.isNull());
    EXPECT_TRUE(dialogB->isVisible());
    EXPECT_EQ(DialogOf(Active()), dialogB.data());
}

TEST_F(FindDialogWindow, AClosedMainWindowTakesItsOpenDialogsWithIt)
{
    OpenText("a.txt", "abc\r\n");
    QPointer<Tfrmdaohangtest> dialog = FindCommand();
    m_form.reset();
    EXPECT_TRUE(dialog.isNull());
}
