// Saving: the bytes written, Save As and its names, Save all, and saves that fail or are
// cancelled.

#include "DocumentsFixture.h"

#include "platform/core/Files.h"

#include <cstdio>

namespace {

// Makes the next writes fail at the last step, whoever runs them: the temporary file goes
// before it can be renamed over the target.
void LoseTemporaries(const std::string& temporary)
{
    std::remove(temporary.c_str());
}

class FailingWrites {
public:
    FailingWrites() { SetWriteFileAtomicHook(&LoseTemporaries); }
    ~FailingWrites() { SetWriteFileAtomicHook(nullptr); }
};

}  // namespace

class Saving : public DocumentsFixture {
protected:
    // Types Text at the start of the active document's plain page, as a user types.
    void TypeIntoPlainPage(const char* text)
    {
        TMDIChild* child = Active();
        child->PageControl1->setCurrentIndex(0);
        child->Memo1->SetFocus();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
};

TEST_F(Saving, AnUnchangedDocumentIsWrittenBackByteForByte)
{
    TMainForm& form = Open();
    const std::string bytes = std::string("one\ntwo\rthree\r\n\0four\xB0", 20);
    const std::string path = File("a.txt", bytes);
    OpenFiles({path});
    WriteRaw(path, "changed on disk");

    form.FileSaveItem->trigger();
    EXPECT_EQ(ReadRaw(path), bytes);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"已经保存了"}));
    EXPECT_EQ(m_boxes[0].caption, "*_*");
    EXPECT_TRUE(m_dialogs.size() == 1u) << "only the open dialog ran";
}

TEST_F(Saving, AnEditedDocumentIsWrittenAsLinesEndingInCrLf)
{
    TMainForm& form = Open();
    const std::string path = File("a.txt", "one\ntwo");
    OpenFiles({path});
    TypeIntoPlainPage("x");
    ASSERT_EQ(Active()->edtedt, "*");

    form.FileSaveItem->trigger();
    EXPECT_EQ(ReadRaw(path), "xone\r\ntwo\r\n");
    EXPECT_EQ(Active()->edtedt, "");
}

TEST_F(Saving, SaveAsOfANewDocumentWithoutExtensionGivesTxt)
{
    TMainForm& form = Open();
    form.FileNewItem->trigger();
    TypeIntoPlainPage("hello");
    AnswerDialogs({{Path("doc")}});
    form.FileSaveAsItem->trigger();

    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_TRUE(m_dialogs[0].save);
    EXPECT_EQ(m_dialogs[0].defaultExt, ".txt");
    EXPECT_TRUE(m_dialogs[0].overwritePrompt);
    const std::string saved = Path("doc.txt");
    EXPECT_EQ(ReadRaw(saved), "hello\r\n");
    EXPECT_EQ(Active()->edtfilename, saved);
    EXPECT_EQ(Active()->Caption(), "doc.txt");
    EXPECT_EQ(Active()->edtedt, "");
    EXPECT_TRUE(TabNames().empty());
    EXPECT_TRUE(form.DocumentItems.empty());
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"已经保存了"}));

    // The path list follows the name: the file cannot be opened twice, and New is free again.
    EXPECT_EQ(PathList(), (std::vector<std::string>{saved}));
    form.OpenDocument(saved);
    EXPECT_EQ(form.MDIChildCount(), 1);
    form.FileNewItem->trigger();
    EXPECT_EQ(form.MDIChildCount(), 2);
}

TEST_F(Saving, SaveAsRenamesTheTabButNotTheMenuItemOrTheRecentList)
{
    TMainForm& form = Open();
    const std::string a = File("a.txt", "body\r\n");
    OpenFiles({a});
    const std::string b = Path("b.htm");
    AnswerDialogs({{b}});
    form.FileSaveAsItem->trigger();

    EXPECT_EQ(ReadRaw(b), "body\r\n");
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"b.htm"}));
    EXPECT_EQ(DocumentMenu(), (std::vector<std::string>{"*a.txt#1"}));
    EXPECT_EQ(RecentPaths(), (std::vector<std::string>{a}));
    EXPECT_EQ(PathList(), (std::vector<std::string>{b}));
    EXPECT_EQ(Active()->Caption(), "b.htm");

    // Save now goes to the new name.
    TypeIntoPlainPage("x");
    form.FileSaveItem->trigger();
    EXPECT_EQ(ReadRaw(b), "xbody\r\n");
    EXPECT_EQ(ReadRaw(a), "body\r\n");
}

TEST_F(Saving, SavingOntoAFileOpenInAnotherWindowIsRefused)
{
    TMainForm& form = Open();
    const std::string a = File("a.txt", "a\r\n");
    const std::string b = File("b.txt", "b\r\n");
    OpenFiles({a, b});
    AnswerDialogs({{a}});
    EXPECT_FALSE(form.SaveDocumentAs(Active()));

    EXPECT_EQ(ReadRaw(a), "a\r\n");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"重复了"}));
    EXPECT_EQ(PathList(), (std::vector<std::string>{a, b}));

    // Save all of a new document onto it: refused, and the run does not claim success.
    m_boxes.clear();
    form.FileNewItem->trigger();
    TypeIntoPlainPage("new");
    AnswerDialogs({{a}});
    form.menusaveall->trigger();
    EXPECT_EQ(ReadRaw(a), "a\r\n");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"重复了"}));
    EXPECT_EQ(Active()->edtedt, "*");
}

TEST_F(Saving, ACancelledDialogSavesNothing)
{
    TMainForm& form = Open();
    form.FileNewItem->trigger();
    TypeIntoPlainPage("x");
    TMDIChild* child = Active();

    EXPECT_FALSE(form.SaveDocument(child));
    EXPECT_FALSE(form.SaveDocumentAs(child));
    EXPECT_EQ(m_dialogs.size(), 2u);
    EXPECT_EQ(child->edtedt, "*");
    EXPECT_EQ(child->edtfilename, "NONAME");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(Saving, AFailedWriteIsReportedAndTheDocumentStaysMarked)
{
    TMainForm& form = Open();
    const std::string path = File("a.txt", "body\r\n");
    OpenFiles({path});
    TypeIntoPlainPage("x");
    TMDIChild* child = Active();
    {
        FailingWrites failing;
        EXPECT_FALSE(form.SaveDocument(child));
    }
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find(path), std::string::npos) << m_errors[0];
    EXPECT_EQ(ReadRaw(path), "body\r\n");
    EXPECT_EQ(child->edtedt, "*");
    EXPECT_TRUE(m_boxes.empty());

    // Save As into a folder that does not exist: the name and path stay as they were.
    const std::string nowhere = Path("no/such/folder/b.txt");
    AnswerDialogs({{nowhere}});
    EXPECT_FALSE(form.SaveDocumentAs(child));
    ASSERT_EQ(m_errors.size(), 2u);
    EXPECT_NE(m_errors[1].find(nowhere), std::string::npos) << m_errors[1];
    EXPECT_EQ(child->edtfilename, path);
    EXPECT_EQ(child->Caption(), "a.txt 已经被修改");
    EXPECT_EQ(PathList(), (std::vector<std::string>{path}));
    EXPECT_EQ(child->edtedt, "*");
}

TEST_F(Saving, SaveAllAsksOnlyForTheNewDocument)
{
    TMainForm& form = Open();
    const std::string a = File("a.txt", "body\r\n");
    OpenFiles({a});
    TypeIntoPlainPage("x");
    form.FileNewItem->trigger();
    TypeIntoPlainPage("new");
    AnswerDialogs({{Path("fresh")}});
    form.menusaveall->trigger();

    ASSERT_EQ(m_dialogs.size(), 2u);
    EXPECT_TRUE(m_dialogs[1].save);
    EXPECT_EQ(m_dialogs[1].defaultExt, ".txt");
    EXPECT_EQ(ReadRaw(a), "xbody\r\n");
    EXPECT_EQ(ReadRaw(Path("fresh.txt")), "new\r\n");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"全部——已经保存了"}));
    // Nothing is renamed, and nothing stays marked.
    EXPECT_EQ(PathList(), (std::vector<std::string>{a, "NONAME"}));
    for (int i = 0; i < form.MDIChildCount(); ++i)
        EXPECT_EQ(form.MDIChildren(i)->edtedt, "");
}

TEST_F(Saving, SaveAllPassesOverACancelledDialogAndStopsAtAnEmptyName)
{
    TMainForm& form = Open();
    form.OpenDocument(Path("first.txt"));  // no file: each asks for a name
    TypeIntoPlainPage("1");
    form.OpenDocument(Path("second.txt"));
    TypeIntoPlainPage("2");

    // Order of the windows: second, then first.
    AnswerDialogs({{}, {Path("one.txt")}});
    form.menusaveall->trigger();
    EXPECT_FALSE(std::filesystem::exists(Path("second.txt")));
    EXPECT_EQ(ReadRaw(Path("one.txt")), "1\r\n");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"全部——已经保存了"}));
    EXPECT_EQ(form.MDIChildren(0)->edtedt, "*");

    m_boxes.clear();
    AnswerDialogs({{""}, {Path("never.txt")}});
    form.menusaveall->trigger();
    EXPECT_EQ(m_dialogs.size(), 3u);  // the empty name ended the run
    EXPECT_FALSE(std::filesystem::exists(Path("never.txt")));
    EXPECT_TRUE(m_boxes.empty());
}
