// Closing the current document and closing all of them: the questions, what stays after a
// Cancel, and the registrations a closed window drops.

#include "DocumentsFixture.h"

#include <QMdiSubWindow>

using Closing = DocumentsFixture;

TEST_F(Closing, CloseCurrentDropsTheDocumentsRegistrations)
{
    TMainForm& form = Open();
    const std::string a = File("a.txt");
    const std::string b = File("b.txt");
    OpenFiles({a, b});
    form.FileCloseItem->trigger();

    EXPECT_EQ(form.MDIChildCount(), 1);
    EXPECT_EQ(PathList(), (std::vector<std::string>{a}));
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(form.TabHints, (std::vector<std::string>{"1"}));
    EXPECT_EQ(form.DocumentItems.size(), 1u);
    EXPECT_EQ(form.DocumentItems[0].Hint, "1");
    EXPECT_EQ(RecentPaths(), (std::vector<std::string>{a, b}));
    EXPECT_TRUE(m_boxes.empty());

    // A closed file opens again.
    OpenFiles({b});
    EXPECT_EQ(form.MDIChildCount(), 2);
    EXPECT_EQ(Active()->Edit1, "3");
}

TEST_F(Closing, CloseAllStopsAtTheFirstCancel)
{
    TMainForm& form = Open();
    const std::string a = File("a.txt");
    const std::string b = File("b.txt");
    const std::string c = File("c.txt");
    OpenFiles({a, b, c});
    // In window order c, b, a: b is modified and its question is answered Cancel.
    form.MDIChildren(1)->edtedt = "*";
    QPointer<TMDIChild> first = form.MDIChildren(0);
    AnswerBoxes({IDCANCEL});
    form.mnucloseall->trigger();

    // c was closed and destroyed at once; b stays with everything it had, and so does a.
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(form.MDIChildCount(), 2);
    EXPECT_EQ(PathList(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(form.DocumentItems.size(), 2u);
    EXPECT_EQ(form.MDIChildren(0)->edtfilename, b);

    // Answered No, the rest close.
    AnswerBoxes({IDNO});
    form.mnucloseall->trigger();
    EXPECT_EQ(form.MDIChildCount(), 0);
    EXPECT_TRUE(form.lbfile.empty());
    EXPECT_TRUE(TabNames().empty());
    EXPECT_TRUE(form.DocumentItems.empty());
    EXPECT_FALSE(form.mnucloseall->isEnabled());
    EXPECT_EQ(ReadRaw(b), "text\r\n");
}

TEST_F(Closing, AYesToTheQuestionOfANewDocumentSavesThroughTheDialog)
{
    TMainForm& form = Open();
    form.FileNewItem->trigger();
    Active()->edtedt = "*";
    AnswerBoxes({IDYES});
    AnswerDialogs({{Path("kept")}});
    form.FileCloseItem->trigger();

    EXPECT_EQ(form.MDIChildCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("kept.txt")));

    // With the dialog cancelled the window stays.
    form.FileNewItem->trigger();
    Active()->edtedt = "*";
    AnswerBoxes({IDYES});
    form.FileCloseItem->trigger();
    EXPECT_EQ(form.MDIChildCount(), 1);
    EXPECT_EQ(PathList(), (std::vector<std::string>{"NONAME"}));
}

TEST_F(Closing, TheWindowActiveBeforeTakesThePlaceOfAClosedOne)
{
    TMainForm& form = Open();
    OpenFiles({File("a.txt"), File("b.txt"), File("c.txt")});
    ClickTab(0);  // a, then c, then b
    form.FileCloseItem->trigger();

    EXPECT_EQ(Active()->edtfilename, Path("c.txt"));
    EXPECT_EQ(form.pg1->TabIndex(), 1);
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"b.txt#2", "*c.txt#3"}));
    EXPECT_EQ(Active()->Caption(), "c.txt 已经被保存");
}
