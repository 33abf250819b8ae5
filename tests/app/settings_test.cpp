// The settings the main window reads when it is first shown and writes when the program
// ends, through the real settings file of a temporary program folder, and extention.txt.

#include "AppFixture.h"

#include "../support/FifoWatchdog.h"

#include "common/Unitpub1.h"
#include "platform/core/IniFile.h"

#include <QScreen>
#include <QWindow>

#include <filesystem>

namespace {

class Settings : public AppFixture {
protected:
    std::string IniPath() const { return Path("plovrant.ini"); }
    void WriteIni(const std::string& text) const { WriteRaw(IniPath(), text); }
    std::string Read(const char* section, const std::string& key) const
    {
        return TIniFile(IniPath()).ReadString(section, key, "<missing>");
    }
    // A file of the folder that exists, so that it is reopened or kept in the recent list.
    std::string File(const std::string& name) const
    {
        WriteRaw(Path(name), "text of " + name + "\r\n");
        return Path(name);
    }
    std::vector<std::string> OpenPaths() const
    {
        std::vector<std::string> paths;
        for (const TOpenPath& entry : m_form->lbfile)
            paths.push_back(entry.Path);
        return paths;
    }
    std::vector<std::string> RecentHints() const
    {
        std::vector<std::string> hints;
        for (const TRunTimeItem& item : m_form->RecentItems)
            hints.push_back(item.Hint);
        return hints;
    }
};

TEST_F(Settings, WithoutAnyFileTheWindowStartsEmptyAndPlacedAndReportsNothing)
{
    FileFilter = "left by an earlier window";
    TMainForm& form = Open();
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_EQ(form.frameGeometry(), QRect(screen.x() + 3, screen.y() + 1, screen.width() - 10, screen.height() - 30))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height() << " on "
        << screen.width() << "x" << screen.height();
    EXPECT_EQ(form.windowTitle().toStdString(), PlovrantTitle);
    EXPECT_TRUE(form.lbfile.empty());
    EXPECT_TRUE(form.RecentItems.empty());
    ASSERT_TRUE(ExtensionList && FilterList);
    EXPECT_EQ(ExtensionList->Count(), 0);
    EXPECT_EQ(FilterList->Count(), 0);
    EXPECT_EQ(FileFilter, "");
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(Settings, AFrameKnownOnlyAfterTheWindowShowsIsFittedOnTheScreenOnce)
{
    // As under a window manager, which frames the window only once it is mapped and then
    // tells where it stands: the window is placed while it has no frame yet, and the
    // window system reports one afterwards (the offscreen platform adds it at the next
    // geometry it is given).
    m_form = std::make_unique<TMainForm>();
    m_form->setWindowFlag(Qt::FramelessWindowHint);
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->setWindowFlag(Qt::FramelessWindowHint, false);
    m_form->show();
    QApplication::processEvents();
    m_form->windowHandle()->setGeometry(m_form->windowHandle()->geometry().translated(1, 1));
    QApplication::processEvents();

    const QRect screen = m_form->screen()->availableGeometry();
    const QRect frame = m_form->frameGeometry();
    ASSERT_NE(frame, m_form->geometry()) << "the platform draws no frame";
    EXPECT_TRUE(screen.contains(frame));
    EXPECT_EQ(frame, QRect(screen.x() + 3, screen.y() + 1, screen.width() - 10, screen.height() - 30))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();

    // Placed once: the window the user sizes and moves keeps what the user gave it.
    m_form->resize(400, 300);
    m_form->move(50, 60);
    QApplication::processEvents();
    EXPECT_EQ(m_form->size(), QSize(400, 300));
    EXPECT_EQ(m_form->frameGeometry().topLeft(), QPoint(50, 60));
}

TEST_F(Settings, OnlyTxtDocumentsAreReopenedAndTheWrittenCountLeavesOlderKeys)
{
    const std::string a = File("a.txt");
    std::filesystem::create_directory(Path("notes.txt"));
    const std::string inFolder = File("notes.txt/readme");
    WriteIni("[lastopened]\r\ncount=5\r\n0.opened=" + a + "\r\n1.opened=" + File("b.htm")
             + "\r\n2.opened=" + File("c.TXT") + "\r\n3.opened=NONAME\r\n4.opened=" + inFolder + "\r\n");
    TMainForm& form = Open();
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{a});
    // A reopened document is no recent item of its own.
    EXPECT_TRUE(form.RecentItems.empty());

    form.close();
    EXPECT_EQ(Read("lastopened", "count"), "1");
    EXPECT_EQ(Read("lastopened", "0.opened"), a);
    EXPECT_EQ(Read("lastopened", "1.opened"), Path("b.htm"));
    EXPECT_EQ(Read("lastopened", "4.opened"), inFolder);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(Settings, RecentItemsWhoseFileIsGoneAreDroppedAndTheRestKeepTheirOrder)
{
    std::string ini = "[MenuMenu]\r\ncount=5\r\n";
    const std::vector<std::string> names = {"one.txt", "two.txt", "three.cpp", "four.htm", "five.txt"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string key = std::to_string(i);
        // Captions are taken as stored, an accelerator mark included.
        ini += key + ".CC=&" + names[i] + "\r\n" + key + ".HH=" + File(names[i]) + "\r\n";
    }
    WriteIni(ini);
    std::filesystem::remove(Path("two.txt"));

    TMainForm& form = Open();
    const std::vector<std::string> kept = {Path("one.txt"), Path("three.cpp"), Path("four.htm"), Path("five.txt")};
    EXPECT_EQ(RecentHints(), kept);
    ASSERT_EQ(form.RecentItems.size(), 4u);
    EXPECT_EQ(form.RecentItems[1].Caption, "&three.cpp");

    form.close();
    EXPECT_EQ(Read("MenuMenu", "count"), "4");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Read("MenuMenu", std::to_string(i) + ".HH"), kept[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Read("MenuMenu", std::to_string(i) + ".CC"), "&" + GetFileName(kept[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(Read("MenuMenu", "4.CC"), "&five.txt");
    EXPECT_EQ(Read("MenuMenu", "4.HH"), Path("five.txt"));
}

TEST_F(Settings, TheExtensionListGivesTheListsAndTheDialogFilter)
{
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> extensions;
        std::vector<std::string> filters;
        std::string fileFilter;
    };
    const std::vector<Case> cases = {
        {"two", "[real]\r\ncount=2\r\n0=.txt\r\n1=.htm\r\n[disp]\r\n0=T|*\r\n1=W|*\r\n",
         {".txt", ".htm"}, {"T|*.txt", "W|*.htm"}, "T|*.txt|W|*.htm"},
        {"a key missing", "[real]\r\ncount=3\r\n0=.txt\r\n2=.htm\r\n[disp]\r\n0=T|*\r\n1=X|*\r\n2=W|*\r\n",
         {".txt", "", ".htm"}, {"T|*.txt", "X|*", "W|*.htm"}, "T|*.txt|X|*|W|*.htm"},
        // Keys missing after the last one are empty entries too, as far as the section
        // could hold keys.
        {"keys missing at the end", "[real]\r\ncount=4\r\n0=.txt\r\n[disp]\r\n0=T|*\r\n3=Z|*\r\n",
         {".txt", "", "", ""}, {"T|*.txt", "", "", "Z|*"}, "T|*.txt|||Z|*"},
        // A count the section could not hold keys for ends after the last key present.
        {"a count the file cannot hold", "[real]\r\ncount=2147483647\r\n0=.htm\r\n[disp]\r\n0=W|*\r\n5=V|*\r\n",
         {".htm"}, {"W|*.htm"}, "W|*.htm"},
        {"count 0", "[real]\r\ncount=0\r\n0=.txt\r\n[disp]\r\n0=T|*\r\n", {}, {}, ""},
        {"no count", "[real]\r\n0=.txt\r\n", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(Path("extention.txt"), c.list);
        FileFilter = "stale";
        Open();
        ASSERT_TRUE(ExtensionList && FilterList);
        std::vector<std::string> extensions, filters;
        for (int i = 0; i < ExtensionList->Count(); ++i)
            extensions.push_back(ExtensionList->Strings(i));
        for (int i = 0; i < FilterList->Count(); ++i)
            filters.push_back(FilterList->Strings(i));
        EXPECT_EQ(extensions, c.extensions);
        EXPECT_EQ(filters, c.filters);
        EXPECT_EQ(FileFilter, c.fileFilter);
    }
}

TEST_F(Settings, AHugeCountReadsOnlyTheEntriesTheFileHolds)
{
    const std::string a = File("a.txt");
    const std::string recent = File("recent.htm");
    WriteIni("[lastopened]\r\ncount=2147483647\r\n0.opened=" + a + "\r\n"
             "[MenuMenu]\r\ncount=2147483647\r\n0.CC=recent.htm\r\n0.HH=" + recent + "\r\n");
    const std::string list = "[real]\r\ncount=2147483647\r\n0=.htm\r\n[disp]\r\n0=W|*\r\n";
    WriteRaw(Path("extention.txt"), list);

    TMainForm& form = Open();
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{a});
    EXPECT_EQ(RecentHints(), std::vector<std::string>{recent});
    ASSERT_TRUE(ExtensionList);
    EXPECT_EQ(ExtensionList->Count(), 1);
    EXPECT_EQ(FileFilter, "W|*.htm");

    form.close();
    EXPECT_EQ(Read("lastopened", "count"), "1");
    EXPECT_EQ(Read("MenuMenu", "count"), "1");
    EXPECT_EQ(Read("MenuMenu", "1.HH"), "<missing>");
    EXPECT_EQ(ReadRaw(Path("extention.txt")), list);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(Settings, SettingsAndListFilesThatAreFifosReadAsEmptyAtOnce)
{
    FifoWatchdog fifos({IniPath(), Path("extention.txt"), Path("reservedword.txt")});
    ASSERT_TRUE(fifos.Made());
    const std::string page = File("page.htm");
    const bool free = fifos.RunsFreely([&] {
        TMainForm& form = Open();
        form.OpenDocument(page);
        EXPECT_EQ(form.lbfile.size(), 1u);
        EXPECT_EQ(FileFilter, "");
        form.close();
        m_form.reset();
    });
    EXPECT_TRUE(free) << "a read waited for a writer";
    EXPECT_TRUE(fifos.StillFifos());
    // As for a settings file that cannot be read: it is not replaced, and the user hears so once.
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("not a regular file"), std::string::npos) << m_errors[0];
}

TEST_F(Settings, ShowingTheWindowAgainReadsNothingAgain)
{
    WriteIni("[lastopened]\r\ncount=1\r\n0.opened=" + File("a.txt") + "\r\n");
    TMainForm& form = Open();
    ASSERT_EQ(form.lbfile.size(), 1u);
    form.move(40, 50);

    form.showMinimized();
    QApplication::processEvents();
    form.showNormal();
    QApplication::processEvents();
    form.hide();
    form.show();
    QApplication::processEvents();

    // A second run would have met a.txt open already ("重复了") and placed the window anew.
    EXPECT_EQ(form.lbfile.size(), 1u);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(form.pos(), QPoint(40, 50));
}

TEST_F(Settings, AFailedWriteIsReportedOnceAndTheProgramStillEnds)
{
    // A folder where the settings file should be: it can be neither read nor replaced.
    std::filesystem::create_directory(IniPath());
    TMainForm& form = Open();
    form.close();
    EXPECT_FALSE(form.isVisible());
    m_form.reset();  // the destruction writes them a second time
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find(IniPath()), std::string::npos) << m_errors[0];
    EXPECT_TRUE(m_boxes.empty());
}

}  // namespace
