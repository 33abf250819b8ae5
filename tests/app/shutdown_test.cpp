// The ways the program ends: the main window's close asks the modified documents and
// writes the settings, "退出" goes the same way, and the destruction writes them again.

#include "AppFixture.h"

#include "common/Unitpub1.h"
#include "platform/core/IniFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>

#include <filesystem>

namespace {

class Shutdown : public AppFixture {
protected:
    std::string IniPath() const { return Path("plovrant.ini"); }
    std::string File(const std::string& name)
    {
        WriteRaw(Path(name), "text of " + name + "\r\n");
        return Path(name);
    }
    // Opens the files as modified documents.
    TMainForm& OpenModified(const std::vector<std::string>& names)
    {
        TMainForm& form = Open();
        for (const std::string& name : names) {
            form.OpenDocument(File(name));
            form.ActiveMDIChild()->edtedt = "*";
        }
        return form;
    }
    std::string Read(const char* section, const std::string& key) const
    {
        return TIniFile(IniPath()).ReadString(section, key, "<missing>");
    }
};

TEST_F(Shutdown, ACancelAfterANoKeepsTheProgramRunningWithNothingWritten)
{
    TMainForm& form = OpenModified({"a.txt", "b.txt"});
    AnswerBoxes({IDNO, IDCANCEL});
    form.close();

    EXPECT_EQ(m_boxes.size(), 2u);  // the two questions, no save
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.MDIChildCount(), 2);
    EXPECT_EQ(form.lbfile.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
    EXPECT_EQ(ReadRaw(Path("a.txt")), "text of a.txt\r\n");
    EXPECT_EQ(ReadRaw(Path("b.txt")), "text of b.txt\r\n");
    ASSERT_TRUE(ExtensionList);  // still there for the program that runs on
}

TEST_F(Shutdown, WhenAllAgreeTheCloseAndTheDestructionWriteTheSameSettings)
{
    TMainForm& form = OpenModified({"a.txt", "b.txt"});
    AnswerBoxes({IDNO, IDNO});
    form.close();
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(ExtensionList);
    EXPECT_FALSE(FilterList);
    // The documents are not closed one by one: every one of them is remembered.
    EXPECT_EQ(Read("lastopened", "count"), "2");
    EXPECT_EQ(Read("lastopened", "0.opened"), Path("a.txt"));
    EXPECT_EQ(Read("lastopened", "1.opened"), Path("b.txt"));
    const std::string written = ReadRaw(IniPath());

    std::filesystem::remove(IniPath());
    m_form.reset();
    EXPECT_EQ(ReadRaw(IniPath()), written);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(Shutdown, ExitAsksAboutAModifiedDocumentAndEndsOnlyWhenAllowed)
{
    TMainForm& form = OpenModified({"a.txt"});
    AnswerBoxes({IDCANCEL});
    form.FileExitItem->trigger();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].text.find("a.txt"), std::string::npos);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(std::filesystem::exists(IniPath()));

    AnswerBoxes({IDNO});
    form.FileExitItem->trigger();
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Read("lastopened", "0.opened"), Path("a.txt"));
    EXPECT_EQ(ReadRaw(Path("a.txt")), "text of a.txt\r\n");
}

// A window that will not close, as a window busy with a run might.
class Stubborn : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(Shutdown, ClosingTheMainWindowEndsTheLoopWhileAnotherWindowIsOpen)
{
    TMainForm& form = Open();
    Stubborn other;
    other.show();
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    // Only when the close does not end the loop: then the run ends with another code.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    fallback.start(60000);
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
