// Adding a folder tree to the batch window's file list.

#include "BatchListFixture.h"

#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a scope without the power to read what its mode forbids, as a user runs the
// program: a folder of mode 000 then cannot be listed, even in a test run by root.
class Unprivileged {
public:
    Unprivileged()
    {
        if (::geteuid() == 0)
            m_dropped = ::seteuid(65534) == 0;
    }
    ~Unprivileged()
    {
        if (m_dropped)
            (void)::seteuid(0);
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool m_dropped = false;
};

class BatchListScan : public BatchListFixture {
protected:
    // A tree with every kind of entry the scan meets; its root.
    std::string MixedTree()
    {
        const std::string root = Folder("tree");
        File("tree/a.txt");
        File("tree/sub/b.htm");
        File("tree/sub/.profile");            // a dot-file is a file like another
        File("tree/.git/config");             // under a dot-folder: passed over
        File("tree/sub/.cache/deep/c.txt");
        File("tree/locked/hidden.txt");       // under a folder that cannot be listed
        File("outside/o.txt");                // reached only through a folder link
        EXPECT_EQ(::mkfifo(Path("tree/pipe").c_str(), 0644), 0);
        std::filesystem::create_symlink(Path("tree/a.txt"), Path("tree/sub/link.txt"));
        std::filesystem::create_symlink(Path("tree"), Path("tree/sub/loop"));
        std::filesystem::create_directory_symlink(Path("outside"), Path("tree/out"));
        std::filesystem::create_symlink(Path("tree/gone.txt"), Path("tree/broken"));
        // Readable by the unprivileged user but for the locked folder.
        for (const char* folder : {"", "tree", "tree/sub", "tree/sub/.cache", "tree/sub/.cache/deep", "outside"})
            ::chmod(Path(folder).c_str(), 0755);
        ::chmod(Path("tree/locked").c_str(), 0);
        return root;
    }
};

TEST_F(BatchListScan, AddsRegularFilesAndLinksToThemOnly)
{
    const std::string root = MixedTree();
    Tfrmfindtree& batch = OpenBatch();
    {
        const Unprivileged user;
        ScanFolder(batch, root);
    }
    EXPECT_EQ(Sorted(Entries(*batch.clbfile)),
              Sorted({Path("tree/a.txt"), Path("tree/sub/b.htm"), Path("tree/sub/.profile"),
                      Path("tree/sub/link.txt")}));
    EXPECT_EQ(batch.Label5->text(), "4");
    EXPECT_EQ(batch.AddedCount, 0);
    for (int i = 0; i < batch.clbfile->Count(); ++i)
        EXPECT_FALSE(batch.clbfile->Checked(i));
    EXPECT_EQ(batch.clbfile->ItemIndex(), batch.clbfile->Count() - 1);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(BatchListScan, ASecondScanAddsNothingAndKeepsTheCount)
{
    const std::string root = Folder("tree");
    File("tree/a.txt");
    File("tree/b/c.txt");
    Tfrmfindtree& batch = OpenBatch();
    ScanFolder(batch, root);
    ASSERT_EQ(batch.clbfile->Count(), 2);
    batch.Label5->setText("mark");
    ScanFolder(batch, root);
    EXPECT_EQ(batch.clbfile->Count(), 2);
    EXPECT_EQ(batch.Label5->text(), "mark");
}

TEST_F(BatchListScan, NamesDifferingInCaseAreTwoFilesAndSeparatorsAreNotDoubled)
{
    const std::string root = Folder("tree");
    File("tree/A.txt");
    File("tree/a.txt");
    File("tree/sub/x.txt");
    Tfrmfindtree& batch = OpenBatch();
    batch.AddDirectory(root + "/");
    EXPECT_EQ(Sorted(Entries(*batch.clbfile)),
              Sorted({root + "/A.txt", root + "/a.txt", root + "/sub/x.txt"}));
}

TEST_F(BatchListScan, AFolderWithoutEntriesOrMissingAddsNothing)
{
    Tfrmfindtree& batch = OpenBatch();
    batch.AddDirectory(Folder("empty"));
    batch.AddDirectory(Path("missing"));
    EXPECT_EQ(batch.clbfile->Count(), 0);
    EXPECT_TRUE(batch.Label5->text().isEmpty());
}

// Every control that changes the list waits while the scan takes pending messages; a
// click that arrives then is refused, and all is enabled again when the scan ends.
TEST_F(BatchListScan, TheListCannotChangeWhileAScanGoes)
{
    const std::string root = Folder("tree");
    for (int i = 0; i < 2000; ++i)
        File("tree/" + (i < 100 ? std::string() : "d" + std::to_string(i % 20) + "/") + "f" + std::to_string(i) + ".txt");
    SetExtensions({".txt"});
    Tfrmfindtree& batch = OpenBatch();
    ASSERT_TRUE(batch.dlb1->SetDirectory(root));
    ASSERT_EQ(batch.flb1->Count(), 100);
    batch.flb1->selectAll();

    bool sawBusy = false;
    std::vector<bool> enabledWhileBusy;
    QTimer::singleShot(0, &batch, [&] {
        sawBusy = batch.Busy();
        for (QWidget* control : std::initializer_list<QWidget*>{batch.clbfile, batch.Button5, batch.Button6, batch.cb3})
            enabledWhileBusy.push_back(control->isEnabled());
        for (QAction* command : {batch.N2, batch.N3, batch.N4, batch.N5, batch.N6})
            enabledWhileBusy.push_back(command->isEnabled());
        // The handlers refuse even when called past their disabled controls.
        const int count = batch.clbfile->Count();
        batch.N2Click(&batch);
        batch.N6Click(&batch);
        batch.Button5Click(&batch);
        batch.cb3Click(&batch);
        batch.Button6Click(&batch);
        EXPECT_EQ(batch.clbfile->Count(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_FALSE(batch.clbfile->Checked(i));
    });
    QTest::mouseClick(batch.Button6, Qt::LeftButton);

    ASSERT_TRUE(sawBusy);
    EXPECT_EQ(enabledWhileBusy, std::vector<bool>(9, false));
    EXPECT_FALSE(batch.Busy());
    EXPECT_EQ(batch.clbfile->Count(), 2000);
    for (QWidget* control : std::initializer_list<QWidget*>{batch.clbfile, batch.Button5, batch.Button6, batch.cb3})
        EXPECT_TRUE(control->isEnabled());
    for (QAction* command : {batch.N2, batch.N3, batch.N4, batch.N5, batch.N6})
        EXPECT_TRUE(command->isEnabled());
}

}  // namespace
