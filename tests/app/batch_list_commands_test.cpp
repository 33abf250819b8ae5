// The file list's popup commands, and the window's place among the program's windows.

#include "BatchListFixture.h"

#include <QMenu>
#include <QWindow>
#include <QTimer>

namespace {

class BatchListCommands : public BatchListFixture {
protected:
    // Entries a to e, b and d ticked.
    Tfrmfindtree& WithEntries()
    {
        // Each call opens a fresh batch window. Adding a to e in order and ticking b and d gives
        // the list a, +b, c, +d, e.
        Tfrmfindtree& batch = OpenBatch();
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            const int index = batch.clbfile->Add(Path(name));
            batch.clbfile->SetChecked(index, std::string(name) == "b" || std::string(name) == "d");
        }
        return batch;
    }

    std::vector<std::string> Marks(const TCheckListBox& list) const
    {
        // Keeps the leading '+' that Ticks puts before a ticked path and reduces the path to its
        // file name. For example, a ticked path ending in /b becomes "+b" and an unticked one
        // ending in /a becomes "a".
        std::vector<std::string> marks;
        for (const std::string& mark : Ticks(list))
            marks.push_back(mark.substr(0, mark.front() == '+' ? 1 : 0) + ExtractFileName(mark));
        return marks;
    }
};

TEST_F(BatchListCommands, EachCommandTicksOrDeletesAsItSays)
{
    struct Case {
        const char* caption;
        std::vector<std::string> after;
    };
    // Expected lists, starting from a, +b, c, +d, e: all ticked; all cleared; b and d deleted;
    // only b and d kept; nothing left.
    const std::vector<Case> cases = {
        {"全选", {"+a", "+b", "+c", "+d", "+e"}},
        {"反选", {"a", "b", "c", "d", "e"}},
        {"删除所选", {"a", "c", "e"}},
        {"删除未选", {"+b", "+d"}},
        {"清空", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Tfrmfindtree& batch = WithEntries();
        QAction* command = nullptr;
        // The command is found by its caption in the popup, so a renamed caption makes the ASSERT
        // fail instead of testing the wrong action.
        for (QAction* action : batch.PopupMenu2->actions()) {
            if (action->text() == QString::fromUtf8(c.caption))
                command = action;
        }
        ASSERT_NE(command, nullptr);
        // The labels are preset, so the checks after the command show that no list command
        // rewrites them.
        batch.Label3->setText("3");
        batch.Label5->setText("5");
        command->trigger();
        EXPECT_EQ(Marks(*batch.clbfile), c.after);
        EXPECT_EQ(batch.Label3->text(), "3");
        EXPECT_EQ(batch.Label5->text(), "5");
        // Closed so that the next case's WithEntries works on a new window.
        batch.close();
    }
}

TEST_F(BatchListCommands, DeletingAllTickedEmptiesTheListAndAnEmptyListStaysEmpty)
{
    Tfrmfindtree& batch = WithEntries();
    // These two commands leave the list empty. Then every command runs on the empty list and must
    // leave it at zero entries without failing.
    batch.N2->trigger();
    batch.N4->trigger();
    EXPECT_EQ(batch.clbfile->Count(), 0);
    for (QAction* command : {batch.N2, batch.N3, batch.N4, batch.N5, batch.N6})
        command->trigger();
    EXPECT_EQ(batch.clbfile->Count(), 0);
}

// After a deletion the list still knows which paths it holds: a deleted one may come back,
// the others are refused, and each index is the entry's own.
TEST_F(BatchListCommands, TheListKnowsItsEntriesAfterDeletions)
{
    Tfrmfindtree& batch = WithEntries();
    // N4 removes the ticked b and d, as the assert shows. So e sits at index 2, and removing a at
    // index 0 moves c to 0.
    batch.N4->trigger();
    ASSERT_EQ(Marks(*batch.clbfile), (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(batch.clbfile->IndexOf(Path("b")), -1);
    EXPECT_EQ(batch.clbfile->IndexOf(Path("e")), 2);
    batch.clbfile->Delete(0);
    EXPECT_EQ(batch.clbfile->IndexOf(Path("c")), 0);
    EXPECT_EQ(batch.clbfile->IndexOf(Path("a")), -1);
    // Add appends after c and e, so the re-added b lands at index 2.
    EXPECT_EQ(batch.clbfile->Add(Path("b")), 2);
    EXPECT_EQ(batch.clbfile->IndexOf(Path("b")), 2);
}

TEST_F(BatchListCommands, EachCommandMakesANewWindowThatCloseHidesAndTheOwnerFrees)
{
    Tfrmfindtree& first = OpenBatch();
    EXPECT_EQ(first.windowTitle(), QString::fromUtf8("查找并形成树结果"));
    EXPECT_TRUE(first.isWindow());
    EXPECT_TRUE(first.isVisible());
    QPointer<Tfrmfindtree> kept(&first);
    first.clbfile->Add(Path("a"));
    // Closing only hides the window: the pointer survives and its one entry is kept.
    first.close();
    QApplication::processEvents();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.clbfile->Count(), 1);

    // A second open builds a new empty window, and the global frmfindtree points at the newest
    // one.
    Tfrmfindtree& second = OpenBatch();
    EXPECT_NE(&second, kept.data());
    EXPECT_EQ(frmfindtree, &second);
    EXPECT_EQ(second.clbfile->Count(), 0);

    // Destroying the main window frees the hidden window and resets the global pointer to null.
    m_form.reset();
    EXPECT_FALSE(kept);
    EXPECT_EQ(frmfindtree, nullptr);
}

TEST_F(BatchListCommands, TheWindowIsATopLevelWindowOfItsOwnThatTheMainWindowCanCover)
{
    Tfrmfindtree& batch = OpenBatch();
    // There is neither a parent widget nor a transient parent, so raising the main window over the
    // batch window leaves the batch window visible.
    EXPECT_EQ(batch.parentWidget(), nullptr);
    ASSERT_NE(batch.windowHandle(), nullptr);
    EXPECT_EQ(batch.windowHandle()->transientParent(), nullptr);
    batch.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&batch));
    m_form->activateWindow();
    m_form->raise();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    EXPECT_TRUE(batch.isVisible());

    // Freed with the program's windows, whether open or closed.
    QPointer<Tfrmfindtree> open(&batch);
    // A second window is opened and closed so that both an open and a hidden one are checked for
    // freeing with the main window.
    Tfrmfindtree& closed = OpenBatch();
    QPointer<Tfrmfindtree> hidden(&closed);
    closed.close();
    m_form.reset();
    EXPECT_FALSE(open);
    EXPECT_FALSE(hidden);
}

TEST_F(BatchListCommands, TheFileSideStartsAtItsWidthAndTheListFillsItsPanel)
{
    Tfrmfindtree& batch = OpenBatch();
    EXPECT_EQ(batch.size(), QSize(626, 466));
    EXPECT_EQ(batch.Panel5->width(), 286);
    EXPECT_EQ(batch.Panel2->height(), 23);
    batch.resize(700, 600);
    QApplication::processEvents();
    const int listBottom = batch.clbfile->mapTo(batch.Panel5, QPoint(0, batch.clbfile->height())).y();
    // After resizing, the list's bottom edge must lie within 4 pixels of its panel's bottom, so
    // the list grows with the window.
    EXPECT_NEAR(listBottom, batch.Panel5->height(), 4);
    EXPECT_GT(batch.clbfile->y(), batch.cb3->y());
}

// A find run takes pending messages as it goes; the list and what changes it wait for it.
TEST_F(BatchListCommands, TheListCannotChangeWhileARunGoes)
{
    std::string lines;
    // 30000 lines make the run last long enough for the zero-delay timer to fire while it is still
    // going.
    for (int i = 0; i < 30000; ++i)
        lines += "foo\r\n";
    const std::string big = File("big.txt", lines);
    File("other/x.txt");
    Tfrmfindtree& batch = OpenBatch();
    batch.clbfile->SetChecked(batch.clbfile->Add(big), true);
    ASSERT_TRUE(batch.dlb1->SetDirectory(Path("other")));
    batch.flb1->selectAll();
    batch.cb1->setEditText("foo");

    bool sawBusy = false;
    std::vector<bool> enabledWhileBusy;
    // The timer fires only because the run takes pending messages; the lambda sees the window in
    // its busy state.
    QTimer::singleShot(0, &batch, [&] {
        sawBusy = batch.Busy();
        for (QWidget* control : std::initializer_list<QWidget*>{batch.clbfile, batch.Button5, batch.Button6, batch.cb3})
            enabledWhileBusy.push_back(control->isEnabled());
        for (QAction* command : {batch.N2, batch.N3, batch.N4, batch.N5, batch.N6})
            enabledWhileBusy.push_back(command->isEnabled());
        // The handlers are called directly, past their disabled controls, and must still leave the
        // list untouched.
        batch.N3Click(&batch);
        batch.N4Click(&batch);
        batch.N6Click(&batch);
        batch.Button5Click(&batch);
        batch.Button6Click(&batch);
        batch.cb3Click(&batch);
    });
    // Button2 starts the run; mouseClick returns only once the run, and the timer inside it, has
    // finished.
    QTest::mouseClick(batch.Button2, Qt::LeftButton);

    ASSERT_TRUE(sawBusy);
    // Nine values: four controls and five commands, each of which must be disabled during the run.
    EXPECT_EQ(enabledWhileBusy, std::vector<bool>(9, false));
    EXPECT_EQ(Ticks(*batch.clbfile), std::vector<std::string>{"+" + big});
    // Once the run ends, each command is enabled again.
    for (QAction* command : {batch.N2, batch.N3, batch.N4, batch.N5, batch.N6})
        EXPECT_TRUE(command->isEnabled());
    EXPECT_TRUE(batch.Button6->isEnabled());
}

}  // namespace
