// Opening documents: the window, its id and its registrations in the path list, the tab
// strip, the processing menu and the recent files.

#include "DocumentsFixture.h"

#include "platform/core/Files.h"

#include <QMdiSubWindow>

#include <unistd.h>

using Documents = DocumentsFixture;

TEST_F(Documents, OpenRegistersEachChosenFileInOrder)
{
    TMainForm& form = Open();
    FileFilter = "T|*.txt|W|*.htm";
    const std::string a = File("a.txt");
    const std::string b = File("b.htm");
    // One dialog answers both paths, so exactly one open dialog is recorded, with multi-select on
    // and the filter passed through unchanged.
    OpenFiles({a, b});

    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_FALSE(m_dialogs[0].save);
    EXPECT_TRUE(m_dialogs[0].multiSelect);
    EXPECT_EQ(m_dialogs[0].filter, "T|*.txt|W|*.htm");

    // lbfile keeps open order while MDIChildren lists the newest window first, so entry 0 (a) is
    // MDIChildren(1) and entry 1 (b) is MDIChildren(0).
    EXPECT_EQ(PathList(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(form.lbfile[0].Child, form.MDIChildren(1));
    EXPECT_EQ(form.lbfile[1].Child, form.MDIChildren(0));
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a.txt", "b.htm"}));
    EXPECT_EQ(form.TabHints, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(form.pg1->TabIndex(), 1);
    // The active document's item carries a leading "*", and each item ends with "#" and the
    // window's id.
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"a.txt#1", "*b.htm#2"}));
    EXPECT_EQ(RecentPaths(), (std::vector<std::string>{a, b}));

    // The new window is the active one and, opened without tracking, shows the bare name.
    ASSERT_EQ(form.MDIChildCount(), 2);
    // Edit1 holds the window's id as text.
    EXPECT_EQ(Active()->edtfilename, b);
    EXPECT_EQ(Active()->Edit1, "2");
    // The caption is the bare file name with no suffix because edits are untracked during the
    // open. TrackEdits is on again afterwards.
    EXPECT_EQ(Active()->Caption(), "b.htm");
    EXPECT_EQ(Active()->edtedt, "");
    EXPECT_TRUE(Active()->parentWidget()->isMaximized());
    EXPECT_EQ(form.StatusText(), Gbk("加载完毕!"));
    EXPECT_TRUE(TrackEdits);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_errors.empty());
}

// Ids count every window made, including a FileNew window, which gets no tab or item. After both
// windows close, the next open gets 3, not 1.
TEST_F(Documents, IdsCountEveryWindowAndAreNeverReused)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt")});
    form.FileNewItem->trigger();  // id 2, without tab or item
    ASSERT_EQ(Active()->Edit1, "2");
    form.FileCloseItem->trigger();
    form.FileCloseItem->trigger();
    ASSERT_EQ(form.MDIChildCount(), 0);

    OpenFiles({File("b.txt")});
    EXPECT_EQ(Active()->Edit1, "3");
    EXPECT_EQ(form.TabHints.back(), "3");
    EXPECT_EQ(form.DocumentItems.back().Hint, "3");
}

// A row of the parameterised test: name labels the instance, first and second go to OpenDocument
// in turn, and opens says whether the second call adds a window.
struct SecondOpen {
    const char* name;
    const char* first;
    const char* second;
    bool opens;
};

class OpeningTwice : public DocumentsFixture, public testing::WithParamInterface<SecondOpen> {};

TEST_P(OpeningTwice, RefusesOnlyTheSamePath)
{
    TMainForm& form = Open();
    File("a.txt");
    File("A.txt");
    // "NONAME" is passed as it stands, while any other name is joined to the temporary folder.
    const auto path = [this](const char* name) { return std::string(name) == "NONAME" ? name : Path(name); };
    form.OpenDocument(path(GetParam().first));
    form.OpenDocument(path(GetParam().second));

    // The duplicate check compares paths exactly: "A.txt" beside "a.txt" opens, while a second
    // "a.txt" or a second "NONAME" is refused.
    EXPECT_EQ(form.MDIChildCount(), GetParam().opens ? 2 : 1);
    EXPECT_EQ(form.lbfile.size(), GetParam().opens ? 2u : 1u);
    if (GetParam().opens) {
        EXPECT_TRUE(m_boxes.empty());
    } else {
        // A refusal shows one error box with fixed text and caption.
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].shownText, "重复了");
        EXPECT_EQ(m_boxes[0].caption, "**_*");
        EXPECT_EQ(m_boxes[0].icon, MessageIcon::Error);
    }
    // TrackEdits is back on even after a refused open.
    EXPECT_TRUE(TrackEdits);
}

INSTANTIATE_TEST_SUITE_P(Paths, OpeningTwice,
                         testing::Values(SecondOpen{"SamePath", "a.txt", "a.txt", false},
                                         SecondOpen{"OtherCase", "a.txt", "A.txt", true},
                                         SecondOpen{"NewTwice", "NONAME", "NONAME", false}),
                         [](const testing::TestParamInfo<SecondOpen>& row) { return std::string(row.param.name); });

TEST_F(Documents, APathWithoutAFileGetsAWindowAlone)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt")});
    // A path with no file behind it gets a window, an id and an lbfile entry, but no tab, document
    // item or recent entry.
    form.OpenDocument(Path("missing.txt"));

    EXPECT_EQ(form.MDIChildCount(), 2);
    EXPECT_EQ(Active()->Caption(), "missing.txt");
    EXPECT_EQ(Active()->Edit1, "2");
    EXPECT_EQ(PathList().back(), Path("missing.txt"));
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"*a.txt#1"}));
    EXPECT_EQ(RecentPaths(), (std::vector<std::string>{Path("a.txt")}));
    EXPECT_EQ(form.StatusText(), Gbk("加载完毕!"));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(Documents, NewNeverTakesAStrayFileOfTheWorkingFolder)
{
    TMainForm& form = Open();
    File("NONAME", "stray\r\n");
    const std::string before = std::filesystem::current_path().string();
    // The working folder is moved to the temporary one so that a relative "NONAME" would resolve
    // to the stray file. It is put back before any check that could end the test early.
    ASSERT_EQ(::chdir(m_temp.Dir().c_str()), 0);
    form.FileNewItem->trigger();
    Active()->Memo1->SetText("typed");
    form.FileSaveItem->trigger();  // asks for a name, cancelled
    ASSERT_EQ(::chdir(before.c_str()), 0);

    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_TRUE(m_dialogs[0].save);
    // The save asked for a name instead of writing "NONAME", so the stray file keeps its bytes,
    // and Memohun shows that nothing was loaded from it.
    EXPECT_EQ(ReadRaw(Path("NONAME")), "stray\r\n");

    ASSERT_EQ(form.MDIChildCount(), 1);
    // Tracking is on after New, so SetText counts as an edit and the modified suffix appears.
    EXPECT_EQ(Active()->Caption(), "NONAME 已经被修改");  // the typing shows in the caption
    EXPECT_EQ(Active()->edtfilename, "NONAME");
    EXPECT_EQ(Active()->Memohun->TextLength(), 0);
    EXPECT_TRUE(TabNames().empty());
    EXPECT_TRUE(form.DocumentItems.empty());
    EXPECT_TRUE(form.RecentItems.empty());
}

TEST_F(Documents, SameNameInTwoFoldersOpensTwiceButIsRecentOnce)
{
    TMainForm& form = Open();
    const std::string first = File("one/a.txt");
    const std::string second = File("two/a.txt");
    OpenFiles({first, second});

    EXPECT_EQ(form.MDIChildCount(), 2);
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a.txt", "a.txt"}));
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"a.txt#1", "*a.txt#2"}));
    // Both windows open because the paths differ, yet the recent list gains only the first.
    EXPECT_EQ(RecentPaths(), (std::vector<std::string>{first}));
}

TEST_F(Documents, AFileOpenedAfterANewDocumentTakesTheActiveTab)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt")});
    form.FileNewItem->trigger();
    OpenFiles({File("b.txt")});

    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(form.pg1->TabIndex(), 1);
    // The New window took id 2 without a tab, so b's tab is index 1 and its hint is "3".
    EXPECT_EQ(form.TabHints, (std::vector<std::string>{"1", "3"}));
}

TEST_F(Documents, FileNamesShowAsTheFileSystemNamesThem)
{
    TMainForm& form = Open();
    const std::string path = File("R&D 文档.txt");
    OpenFiles({path});

    // Menus and tabs keep an '&' as a character.
    EXPECT_EQ(form.DocumentItems[0].Action->text().toStdString(), "R&&D 文档.txt");
    EXPECT_EQ(form.RecentItems[0].Action->text().toStdString(), "R&&D 文档.txt");
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"R&D 文档.txt"}));
    EXPECT_EQ(form.pg1->tabText(0).toStdString(), "R&&D 文档.txt");
    EXPECT_EQ(Active()->windowTitle().toStdString(), "R&D 文档.txt");
    EXPECT_EQ(form.DocumentItems[0].Caption, "R&D 文档.txt");
}

TEST_F(Documents, TabsShowFileNamesTheCodePageCannotHoldAsTheOtherCaptionsDo)
{
    TMainForm& form = Open();
    OpenFiles({File("a\u2603b.txt")});  // a snowman: no GBK character
    EXPECT_EQ(form.pg1->tabText(0).toStdString(), "a\u2603b.txt");
    EXPECT_EQ(form.DocumentItems[0].Action->text().toStdString(), "a\u2603b.txt");
    EXPECT_EQ(Active()->windowTitle().toStdString(), "a\u2603b.txt");

    // Save As renames the tab after the new name, doubling its '&' there but not in the title.
    AnswerDialogs({{Path("c\u2603&d.htm")}});
    form.FileSaveAsItem->trigger();
    EXPECT_EQ(form.pg1->tabText(0).toStdString(), "c\u2603&&d.htm");
    EXPECT_EQ(Active()->windowTitle().toStdString(), "c\u2603&d.htm");
}

TEST_F(Documents, ARecentItemReopensItsPathWithoutAddingAnother)
{
    TMainForm& form = Open();
    const std::string a = File("a.txt");
    // AppendRecentItem stores a caption and a path; triggering the item opens the path without
    // adding a recent item or changing the stored caption.
    form.AppendRecentItem("kept caption", a);
    form.RecentItems[0].Action->trigger();

    ASSERT_EQ(form.MDIChildCount(), 1);
    EXPECT_EQ(Active()->edtfilename, a);
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"*a.txt#1"}));
    ASSERT_EQ(form.RecentItems.size(), 1u);
    EXPECT_EQ(form.RecentItems[0].Caption, "kept caption");
    // ReOpenItem holds one action per recent item.
    EXPECT_EQ(form.ReOpenItem->actions().size(), 1);

    // A recent file that has gone since gives a window alone, and its item stays.
    const std::string gone = Path("gone.txt");
    form.AppendRecentItem("gone.txt", gone);
    form.RecentItems[1].Action->trigger();
    EXPECT_EQ(Active()->edtfilename, gone);
    EXPECT_EQ(TabNames().size(), 1u);
    EXPECT_EQ(form.RecentItems.size(), 2u);
}

TEST_F(Documents, ClearingTheRecentListRemovesItsItems)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt"), File("b.txt")});
    ASSERT_EQ(form.ReOpenItem->actions().size(), 2);
    // clearrepen empties both RecentItems and ReOpenItem's actions.
    form.clearrepen->trigger();

    EXPECT_TRUE(form.RecentItems.empty());
    EXPECT_TRUE(form.ReOpenItem->actions().empty());
    // The documents keep their own registrations.
    EXPECT_EQ(TabNames().size(), 2u);
}

TEST_F(Documents, ALoadThatFailsIsReportedAndTheNextFileStillOpens)
{
    TMainForm& form = Open();
    form.SetStatusText("before");
    // A regular file that cannot be read, even by root.
    const std::string unreadable = "/proc/self/mem";
    const std::string b = File("b.txt");
    // The failure is reported once through m_errors, naming the path, and the loop goes on to b.
    OpenFiles({unreadable, b});

    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find(unreadable), std::string::npos) << m_errors[0];
    // The failed document keeps its window and registrations, as far as they came.
    EXPECT_EQ(form.MDIChildCount(), 2);
    EXPECT_EQ(PathList(), (std::vector<std::string>{unreadable, b}));
    // The tab name is the last path component, "mem".
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"mem", "b.txt"}));
    EXPECT_TRUE(TrackEdits);
    // b loads after the failure, so the final status is the loaded message.
    EXPECT_EQ(form.StatusText(), Gbk("加载完毕!"));
    EXPECT_TRUE(form.FileSaveItem->isEnabled());
}

TEST_F(Documents, ALoadThatFailsPutsTrackingAndTheStatusBack)
{
    TMainForm& form = Open();
    form.SetStatusText("before");
    form.AppendRecentItem("mem", "/proc/self/mem");
    // With only the failing file, nothing overwrites the status, so it goes back to "before", and
    // TrackEdits is restored.
    form.RecentItems[0].Action->trigger();

    EXPECT_EQ(m_errors.size(), 1u);
    EXPECT_TRUE(TrackEdits);
    EXPECT_EQ(form.StatusText(), "before");
    EXPECT_EQ(form.MDIChildCount(), 1);
    // The failed document's window still exists, so saving stays enabled.
    EXPECT_TRUE(form.FileSaveItem->isEnabled());
}
