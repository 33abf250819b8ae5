// Switching documents by tab and by the processing menu, the order of the windows, and the
// document commands' enabled state.

#include "DocumentsFixture.h"

#include <QTabWidget>
#include <QToolButton>

#include <functional>

using Switching = DocumentsFixture;

// MDIChildren counts from the most recently active window, so b, opened last, is 0 and a is 1.
// Setting edtedt to "*" marks b as modified, and the caption after a tab click shows this.
TEST_F(Switching, ATabClickActivatesItsDocumentAndShowsItsMark)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt"), File("b.txt")});
    TMDIChild* a = form.MDIChildren(1);
    TMDIChild* b = form.MDIChildren(0);
    b->edtedt = "*";

    ClickTab(0);
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(a->Caption(), "a.txt 已经被保存");
    // The active document carries a leading * in the menu, and each name has its number in opening
    // order.
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"*a.txt#1", "b.txt#2"}));
    EXPECT_TRUE(TrackEdits);

    ClickTab(1);
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(b->Caption(), "b.txt 已经被修改");
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"a.txt#1", "*b.txt#2"}));
}

TEST_F(Switching, AMenuItemActivatesItsDocumentAndLeavesTheCaption)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt"), File("b.txt")});
    TMDIChild* a = form.MDIChildren(1);

    // Item 0 is a, the first one opened; unlike a tab click, it leaves the caption at the bare
    // name.
    form.DocumentItems[0].Action->trigger();
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(a->Caption(), "a.txt");
    EXPECT_EQ(form.pg1->TabIndex(), 0);
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"*a.txt#1", "b.txt#2"}));
    EXPECT_TRUE(TrackEdits);
}

TEST_F(Switching, TheReadOnlyMarkFollowsTheDocumentOfTheTab)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt"), File("b.txt")});
    TMDIChild* a = form.MDIChildren(1);
    TMDIChild* b = form.MDIChildren(0);

    // Read-only acts on the active document b only, and its check mark is taken from each document
    // as the tab changes.
    form.mnureadonly->trigger();
    EXPECT_TRUE(b->Memo1->ReadOnly());
    EXPECT_FALSE(a->Memo1->ReadOnly());
    EXPECT_TRUE(form.mnureadonly->isChecked());

    ClickTab(0);
    EXPECT_FALSE(form.mnureadonly->isChecked());
    ClickTab(1);
    EXPECT_TRUE(form.mnureadonly->isChecked());
    form.mnureadonly->trigger();
    EXPECT_FALSE(b->Memo1->ReadOnly());
    // The coloured page stays read-only in any case.
    EXPECT_TRUE(b->Memohun->ReadOnly());
}

TEST_F(Switching, WindowsAreOrderedByHowRecentlyTheyWereActive)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt"), File("b.txt"), File("c.txt")});
    EXPECT_EQ(WindowOrder(), (std::vector<std::string>{"c.txt", "b.txt", "a.txt"}));

    // Activating a moves it to the front, so c,b,a becomes a,c,b; the tab click below then puts b
    // first, giving b,a,c.
    form.DocumentItems[0].Action->trigger();
    EXPECT_EQ(WindowOrder(), (std::vector<std::string>{"a.txt", "c.txt", "b.txt"}));
    ClickTab(1);
    EXPECT_EQ(form.MDIChildren(0)->edtfilename, Path("b.txt"));
    EXPECT_EQ(form.MDIChildren(1)->edtfilename, Path("a.txt"));
    EXPECT_EQ(form.MDIChildren(2)->edtfilename, Path("c.txt"));
}

TEST_F(Switching, AClosedWindowNoLongerCountsBeforeItIsDeleted)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt"), File("b.txt")});
    QPointer<TMDIChild> b = Active();

    // b is active, so Close removes it. The QPointer shows b still exists, yet the count and
    // MDIChildren already skip it, and a becomes active.
    form.FileCloseItem->trigger();
    ASSERT_TRUE(b);
    EXPECT_EQ(form.MDIChildCount(), 1);
    EXPECT_EQ(form.MDIChildren(0)->edtfilename, Path("a.txt"));
    EXPECT_EQ(Active()->edtfilename, Path("a.txt"));
}

TEST_F(Switching, DocumentCommandsAreOnOnlyWhileADocumentIsOpen)
{
    TMainForm& form = Open();
    const std::vector<QAction*> actions = {form.findcurrent, form.FileCloseItem, form.mnucloseall,
                                           form.FileSaveItem, form.FileSaveAsItem, form.menusaveall,
                                           form.mnureadonly, form.replacecurrent};
    const std::vector<QToolButton*> buttons = {form.btnsave, form.btnfindcrr, form.btnreplacecrr};
    // Every listed command is checked against the expected state, and a failing one is named by
    // its text.
    const auto expectEnabled = [&](bool enabled) {
        for (QAction* action : actions)
            EXPECT_EQ(action->isEnabled(), enabled) << action->text().toStdString();
        for (QToolButton* button : buttons)
            EXPECT_EQ(button->isEnabled(), enabled) << button->text().toStdString();
        // The others are always on.
        EXPECT_TRUE(form.FileNewItem->isEnabled());
        EXPECT_TRUE(form.FileOpenItem->isEnabled());
        EXPECT_TRUE(form.btnreplaceall->isEnabled());
    };

    // The commands are off with no document, on after New, and off again once the only document is
    // closed.
    expectEnabled(false);
    form.FileNewItem->trigger();
    expectEnabled(true);
    form.FileCloseItem->trigger();
    expectEnabled(false);
}

TEST_F(Switching, FindAndReplaceCurrentShowTheColouredPage)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt"), File("b.txt")});
    TMDIChild* a = form.MDIChildren(1);
    TMDIChild* b = form.MDIChildren(0);
    // The menu items and toolbar buttons for find and replace current each run with b first set
    // back to its plain page.
    const std::vector<std::function<void()>> commands = {
        [&] { form.findcurrent->trigger(); },
        [&] { form.replacecurrent->trigger(); },
        [&] { form.btnfindcrr->click(); },
        [&] { form.btnreplacecrr->click(); },
    };
    for (const auto& command : commands) {
        b->PageControl1->setCurrentIndex(0);
        command();
        // Only the active document b is switched to the coloured page; a stays on page 0.
        EXPECT_EQ(b->PageControl1->currentIndex(), 1);
        EXPECT_EQ(a->PageControl1->currentIndex(), 0);
    }
}
