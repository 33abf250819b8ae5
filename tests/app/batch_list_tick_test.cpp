// Adding the files chosen in the file box, and ticking the list by extension.

#include "BatchListFixture.h"

namespace {

class BatchListTick : public BatchListFixture {
protected:
    // Entries a.txt, b.TXT, c.htm and d added by a scan of "old", with c.htm ticked; the
    // file box on "new", holding e.txt, f.TXT, g.htm and h.
    Tfrmfindtree& Prepared(std::initializer_list<const char*> extensions)
    {
        for (const char* name : {"old/a.txt", "old/b.TXT", "old/c.htm", "old/d", "new/e.txt", "new/f.TXT", "new/g.htm", "new/h"})
            File(name);
        SetExtensions(extensions);
        Tfrmfindtree& batch = OpenBatch();
        ScanFolder(batch, Path("old"));
        EXPECT_EQ(batch.clbfile->Count(), 4);
        batch.clbfile->SetChecked(batch.clbfile->IndexOf(Path("old/c.htm")), true);
        EXPECT_TRUE(batch.dlb1->SetDirectory(Path("new")));
        batch.flb1->SetMask("*.*");
        return batch;
    }

    static void Select(Tfrmfindtree& batch, std::initializer_list<const char*> names)
    {
        batch.flb1->clearSelection();
        for (const char* name : names) {
            for (int i = 0; i < batch.flb1->Count(); ++i) {
                if (batch.flb1->Items(i) == name)
                    batch.flb1->SetSelected(i, true);
            }
        }
    }

    static std::vector<std::string> TickedNames(const TCheckListBox& list)
    {
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i) {
            if (list.Checked(i))
                names.push_back(ExtractFileName(list.Items(i)));
        }
        return Sorted(names);
    }
};

TEST_F(BatchListTick, AddingFromTheFileBoxTicksTheChosenExtensionExactly)
{
    Tfrmfindtree& batch = Prepared({".txt", ".htm"});
    ASSERT_EQ(batch.cb3->currentText(), ".txt");
    Select(batch, {"e.txt", "f.TXT", "h"});
    QTest::mouseClick(batch.Button5, Qt::LeftButton);

    const std::vector<std::string> entries = Entries(*batch.clbfile);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(entries.begin() + 4, entries.end()),
              (std::vector<std::string>{Path("new/e.txt"), Path("new/f.TXT"), Path("new/h")}));
    EXPECT_EQ(batch.Label5->text(), "3");
    EXPECT_EQ(batch.clbfile->ItemIndex(), 6);
    // c.htm, ticked before, is unticked; the earlier a.txt is ticked; ".TXT" is not ".txt".
    EXPECT_EQ(TickedNames(*batch.clbfile), (std::vector<std::string>{"a.txt", "e.txt"}));
}

TEST_F(BatchListTick, AddingFilesAlreadyListedCountsNothing)
{
    Tfrmfindtree& batch = Prepared({".txt"});
    Select(batch, {"e.txt", "g.htm"});
    QTest::mouseClick(batch.Button5, Qt::LeftButton);
    ASSERT_EQ(batch.Label5->text(), "2");
    batch.Label5->setText("mark");
    Select(batch, {"e.txt"});
    QTest::mouseClick(batch.Button5, Qt::LeftButton);
    EXPECT_EQ(batch.clbfile->Count(), 6);
    EXPECT_EQ(batch.Label5->text(), "mark");
}

TEST_F(BatchListTick, WithoutExtensionsOnlyEntriesWithoutOneAreTicked)
{
    Tfrmfindtree& batch = Prepared({});
    EXPECT_EQ(batch.cb3->count(), 0);
    EXPECT_TRUE(batch.cb3->currentText().isEmpty());
    Select(batch, {"e.txt", "h"});
    QTest::mouseClick(batch.Button5, Qt::LeftButton);
    EXPECT_EQ(TickedNames(*batch.clbfile), (std::vector<std::string>{"d", "h"}));
}

// Choosing an extension in cb3 (the user's key press) ticks exactly its entries and counts
// them; a choice that matches nothing unticks all and leaves the count as it was.
TEST_F(BatchListTick, ChoosingAnExtensionTicksExactlyItsEntries)
{
    struct Case {
        int keyDowns;  // from ".txt"
        std::vector<std::string> ticked;
        const char* label;
    };
    const std::vector<Case> cases = {
        {1, {"c.htm"}, "1"},
        {1, {"b.TXT"}, "1"},
        {1, {}, "1"},             // ".doc": nothing matches, the count stays
        {-3, {"a.txt"}, "1"},
    };
    Tfrmfindtree& batch = Prepared({".txt", ".htm", ".TXT", ".doc"});
    batch.Label3->setText("before");
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(step++);
        for (int i = 0; i < std::abs(c.keyDowns); ++i)
            QTest::keyClick(batch.cb3, c.keyDowns > 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(TickedNames(*batch.clbfile), c.ticked);
        EXPECT_EQ(batch.Label3->text().toStdString(), c.label);
    }
}

TEST_F(BatchListTick, AChoiceWithoutAMatchFirstLeavesTheCountEmpty)
{
    Tfrmfindtree& batch = Prepared({".txt", ".doc"});
    QTest::keyClick(batch.cb3, Qt::Key_Down);
    EXPECT_EQ(TickedNames(*batch.clbfile), std::vector<std::string>{});
    EXPECT_TRUE(batch.Label3->text().isEmpty());
}

}  // namespace
