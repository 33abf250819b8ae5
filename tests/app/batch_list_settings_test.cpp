// The batch window's history and folder choice in the settings file.

#include "BatchListFixture.h"

namespace {

class BatchListSettings : public BatchListFixture {
protected:
    // Writes the bytes as they are to the settings file; calling it before OpenBatch means the
    // window reads them.
    void WriteSettings(const std::string& text) { WriteRaw(GetIniFileName(), text); }

    // Replaces a box's items, just as a remembered history would fill it.
    static void SetItems(QComboBox* box, std::initializer_list<const char*> items)
    {
        box->clear();
        for (const char* item : items)
            box->addItem(QString::fromUtf8(item));
    }

    static std::vector<std::string> Items(const QComboBox* box)
    {
        std::vector<std::string> items;
        for (int i = 0; i < box->count(); ++i)
            items.push_back(box->itemText(i).toStdString());
        return items;
    }

    // The main window's own sections, which the batch window must leave as they are.
    static constexpr const char* MainSections =
        "[lastopened]\r\ncount=1\r\n0.opened=/x/a.txt\r\n"
        "[MenuMenu]\r\ncount=1\r\n0.CC=a.txt\r\n0.HH=/x/a.txt\r\n";
};

TEST_F(BatchListSettings, AShorterHistoryLeavesTheOldKeysAndIsReadBackAlone)
{
    // Seven stored find entries, o0 to o6, preceded by the main window's sections.
    WriteSettings(std::string(MainSections) +
                  "[findstr]\r\ncount=7\r\n0.vvalue=o0\r\n1.vvalue=o1\r\n2.vvalue=o2\r\n3.vvalue=o3\r\n"
                  "4.vvalue=o4\r\n5.vvalue=o5\r\n6.vvalue=o6\r\n");
    const std::string folder = Folder("work");
    Tfrmfindtree& first = OpenBatch();
    ASSERT_NE(first.cb1, nullptr);
    EXPECT_EQ(first.cb1->count(), 7);
    // The history is loaded but nothing is preselected: the edit text stays empty.
    EXPECT_TRUE(first.cb1->currentText().isEmpty());
    SetItems(first.cb1, {"one", "two", "三", "four", "five"});
    SetItems(first.cb4, {"r1", "r2"});
    ASSERT_TRUE(first.dlb1->SetDirectory(folder));
    // Closing saves the settings, and the reads below check them.
    first.close();

    {
        const TIniFile ini(GetIniFileName());
        // Only five items are written, so keys 0 to 4 are overwritten while 5 and 6 keep o5 and
        // o6. Count 5 keeps them from being read back.
        EXPECT_EQ(ini.ReadInteger("findstr", "count", -1), 5);
        EXPECT_EQ(ini.ReadString("findstr", "4.vvalue", ""), "five");
        EXPECT_EQ(ini.ReadString("findstr", "5.vvalue", ""), "o5");
        EXPECT_EQ(ini.ReadString("findstr", "6.vvalue", ""), "o6");
        // Non-ASCII history is stored GBK-encoded.
        EXPECT_EQ(ini.ReadString("findstr", "2.vvalue", ""), Gbk("三"));
        EXPECT_EQ(ini.ReadInteger("replacestr", "count", -1), 2);
        EXPECT_EQ(ini.ReadString("replacestr", "1.vvalue", ""), "r2");
        EXPECT_EQ(ini.ReadString("dlb1", "path", ""), folder);
        // The drive entry holds the root that RootOf derives from the chosen folder.
        EXPECT_EQ(ini.ReadString("dcb1", "path", ""), TDriveComboBox::RootOf(folder));
    }
    // The main window's sections must still open the file byte for byte.
    EXPECT_EQ(SettingsBytes().substr(0, std::string(MainSections).size()), MainSections);

    Tfrmfindtree& second = OpenBatch();
    EXPECT_EQ(Items(second.cb1), (std::vector<std::string>{"one", "two", "三", "four", "five"}));
    EXPECT_EQ(Items(second.cb4), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(second.dlb1->Directory(), folder);
    EXPECT_EQ(second.dcb1->Drive(), TDriveComboBox::RootOf(folder));
    EXPECT_EQ(second.flb1->Directory(), folder);
}

TEST_F(BatchListSettings, MissingEntriesAreEmptyAsFarAsTheSectionCouldHoldThem)
{
    // replacestr is 35 bytes, room for 3 keys of at least 10 bytes ("0.vvalue=" and a break).
    WriteSettings("[findstr]\r\ncount=2147483647\r\n0.vvalue=word\r\n"
                  "[replacestr]\r\ncount=3\r\n0.vvalue=r\r\n");
    Tfrmfindtree& batch = OpenBatch();
    // The huge find count yields only the stored word. The replace count of 3 is honoured, giving
    // two empty items after "r".
    EXPECT_EQ(Items(batch.cb1), std::vector<std::string>{"word"});
    EXPECT_EQ(Items(batch.cb4), (std::vector<std::string>{"r", "", ""}));
}

TEST_F(BatchListSettings, WithoutSettingsTheWindowStartsInTheProgramFolder)
{
    Tfrmfindtree& batch = OpenBatch();
    // With no settings file, the window starts in the temporary program folder and its root, with
    // both histories empty.
    EXPECT_EQ(batch.dlb1->Directory(), m_temp.Dir());
    EXPECT_EQ(batch.dcb1->Drive(), TDriveComboBox::RootOf(m_temp.Dir()));
    EXPECT_EQ(batch.cb1->count(), 0);
    EXPECT_EQ(batch.cb4->count(), 0);
}

// A stored folder that has gone, or a stored root that is not mounted, is passed over
// without a word.
TEST_F(BatchListSettings, AStoredFolderThatIsGoneFallsBackToTheProgramFolder)
{
    struct Case {
        std::string directory;
        std::string drive;
    };
    const std::string kept = Folder("kept");
    // A gone folder with a valid root, a gone folder with an unmounted root, a relative path with
    // no root, and an existing folder with an unmounted root. Only the last keeps its folder.
    const std::vector<Case> cases = {
        {Path("gone"), "/"},
        {Path("gone"), "/no/such/root"},
        {"relative/path", ""},
        {kept, "/no/such/root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory + " " + c.drive);
        WriteSettings("[dlb1]\r\npath=" + c.directory + "\r\n[dcb1]\r\npath=" + c.drive + "\r\n");
        Tfrmfindtree& batch = OpenBatch();
        const std::string expected = c.directory == kept ? kept : m_temp.Dir();
        EXPECT_EQ(batch.dlb1->Directory(), expected);
        EXPECT_EQ(batch.dcb1->Drive(), TDriveComboBox::RootOf(expected));
        // Closed before the next case, whose WriteSettings replaces whatever this close saved.
        batch.close();
    }
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(BatchListSettings, TheFilterBoxTakesTheProgramFilterAndGivesTheFileBoxItsMask)
{
    File("docs/a.txt");
    File("docs/b.htm");
    SetExtensions({".txt", ".htm"});
    Tfrmfindtree& batch = OpenBatch();
    ASSERT_TRUE(batch.dlb1->SetDirectory(Path("docs")));
    // Each extension becomes a "Files|*.ext" pair, and the file box starts with the first pattern
    // as its mask.
    EXPECT_EQ(batch.fcb1->Filter(), "Files|*.txt|Files|*.htm");
    EXPECT_EQ(batch.flb1->Mask(), "*.txt");
    auto names = [&] {
        std::vector<std::string> listed;
        for (int i = 0; i < batch.flb1->Count(); ++i)
            listed.push_back(batch.flb1->Items(i));
        return listed;
    };
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
    // Down selects the next filter, and the file box relists under *.htm.
    QTest::keyClick(batch.fcb1, Qt::Key_Down);
    EXPECT_EQ(batch.flb1->Mask(), "*.htm");
    EXPECT_EQ(names(), std::vector<std::string>{"b.htm"});
}

}  // namespace
