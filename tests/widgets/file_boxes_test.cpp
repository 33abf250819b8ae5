// The drive, directory, file and filter boxes, and how they follow one another.

#include "platform/widgets/DirectoryListBox.h"
#include "platform/widgets/DriveComboBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/FilterComboBox.h"

#include "../support/TempDir.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

// Gathers the file box's items in display order, so a whole listing is checked with one
// comparison.
std::vector<std::string> Names(const TFileListBox& box)
{
    std::vector<std::string> names;
    for (int i = 0; i < box.Count(); ++i)
        names.push_back(box.Items(i));
    return names;
}

// Uses ItemPath rather than the shown text, so the tests compare full paths of the way down and of
// the subfolders.
std::vector<std::string> Paths(const TDirectoryListBox& box)
{
    std::vector<std::string> paths;
    for (int i = 0; i < box.count(); ++i)
        paths.push_back(box.ItemPath(i));
    return paths;
}

class FileBoxes : public testing::Test {
protected:
    // Every entry is named with an extension so that masks decide what shows. The expected
    // listings show what the boxes keep: the symlink to a regular file is listed as a file, while
    // the FIFO, the link to a folder and the broken link are not. The link to a folder,
    // dirlink.txt, is listed as a subfolder in the directory box.
    FileBoxes()
    {
        for (const char* name : {"b.txt", "a.txt", "c.TXT", "d.htm", "e.html", "noext", "sub/inner.txt"}) {
            // Only "sub/inner.txt" needs a new folder here; for the other names the parent is the
            // temp directory itself.
            std::filesystem::create_directories(std::filesystem::path(m_temp.Path(name)).parent_path());
            WriteRaw(m_temp.Path(name), "x");
        }
        ::mkfifo(m_temp.Path("pipe.txt").c_str(), 0644);
        std::filesystem::create_symlink(m_temp.Path("a.txt"), m_temp.Path("link.txt"));
        std::filesystem::create_symlink(m_temp.Path("sub"), m_temp.Path("dirlink.txt"));
        // "gone" is never created, so broken.txt always dangles.
        std::filesystem::create_symlink(m_temp.Path("gone"), m_temp.Path("broken.txt"));
    }

    TempDir m_temp;
};

// The cases show several mask rules. Matching is case-sensitive, so "*.txt" misses c.TXT. ';'
// separates patterns, spaces around them are dropped, and so is an empty trailing piece. "*.htm"
// does not match e.html. Both "*.*" and the empty mask list every regular file, including noext.
// The results are sorted by name.
TEST_F(FileBoxes, TheFileBoxListsRegularFilesThatFitItsMaskSorted)
{
    struct Case {
        const char* mask;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"*.txt", {"a.txt", "b.txt", "link.txt"}},
        {"*.TXT", {"c.TXT"}},
        {"*.htm;*.html", {"d.htm", "e.html"}},
        {" *.htm ; ", {"d.htm"}},
        {"*.*", {"a.txt", "b.txt", "c.TXT", "d.htm", "e.html", "link.txt", "noext"}},
        {"", {"a.txt", "b.txt", "c.TXT", "d.htm", "e.html", "link.txt", "noext"}},
        {"*.doc", {}},
    };
    // One box serves every case, so each SetMask must replace the previous listing rather than add
    // to it.
    TFileListBox box;
    box.SetDirectory(m_temp.Dir());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        box.SetMask(c.mask);
        EXPECT_EQ(Names(box), c.names);
    }
}

TEST_F(FileBoxes, TheFileBoxSelectsSeveral)
{
    TFileListBox box;
    box.SetDirectory(m_temp.Dir());
    box.SetMask("*.txt");
    // With mask "*.txt" the rows are a.txt, b.txt and link.txt. Rows 0 and 2 stay selected
    // together, so selecting one row keeps the others.
    box.SetSelected(0, true);
    box.SetSelected(2, true);
    EXPECT_TRUE(box.Selected(0));
    EXPECT_FALSE(box.Selected(1));
    EXPECT_TRUE(box.Selected(2));
}

TEST_F(FileBoxes, TheDirectoryBoxShowsTheWayDownThenTheSubfolders)
{
    TDirectoryListBox dirs;
    TFileListBox files;
    dirs.SetFileList(&files);
    // The trailing "//" is dropped. Directory() then gives the plain path, and the linked file box
    // follows it.
    ASSERT_TRUE(dirs.SetDirectory(m_temp.Dir() + "//"));
    EXPECT_EQ(dirs.Directory(), m_temp.Dir());
    EXPECT_EQ(files.Directory(), m_temp.Dir());
    const std::vector<std::string> paths = Paths(dirs);
    // The first entry is the root, then the folders down to the temp directory at DirectoryIndex,
    // then its subfolders sorted by name. The subfolders are dirlink.txt, listed by its own path
    // rather than its target, and then sub.
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths.front(), "/");
    EXPECT_EQ(paths[dirs.DirectoryIndex()], m_temp.Dir());
    EXPECT_EQ(std::vector<std::string>(paths.begin() + dirs.DirectoryIndex() + 1, paths.end()),
              (std::vector<std::string>{m_temp.Path("dirlink.txt"), m_temp.Path("sub")}));
    EXPECT_EQ(dirs.currentRow(), dirs.DirectoryIndex());

    // A missing folder and a relative path both return false and leave the current directory as it
    // was.
    EXPECT_FALSE(dirs.SetDirectory(m_temp.Path("gone")));
    EXPECT_FALSE(dirs.SetDirectory("relative"));
    EXPECT_EQ(dirs.Directory(), m_temp.Dir());
}

TEST_F(FileBoxes, ActivatingAFolderEntersItAndTheFilesFollow)
{
    TDirectoryListBox dirs;
    TFileListBox files;
    dirs.SetFileList(&files);
    dirs.SetDirectory(m_temp.Dir());
    // Shown and exposed so that the key and mouse events reach a laid-out view.
    dirs.resize(300, 400);
    dirs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dirs));
    int changes = 0;
    // Connected only now, so the SetDirectory calls above are not counted.
    QObject::connect(&dirs, &TDirectoryListBox::DirectoryChanged, [&] { ++changes; });
    dirs.setFocus();
    // The last row is sub, because it sorts after dirlink.txt. Return enters it.
    dirs.setCurrentRow(static_cast<int>(Paths(dirs).size()) - 1);
    QTest::keyClick(&dirs, Qt::Key_Return);
    EXPECT_EQ(dirs.Directory(), m_temp.Path("sub"));
    EXPECT_EQ(Names(files), std::vector<std::string>{"inner.txt"});
    EXPECT_EQ(changes, 1);
    // Up to the parent through its entry on the way down, once the new entries are laid out.
    QApplication::processEvents();
    // The entry just above the current one on the way down is the temp directory. The double-click
    // follows a press and release at the same point.
    const QRect parent = dirs.visualItemRect(dirs.item(dirs.DirectoryIndex() - 1));
    QTest::mousePress(dirs.viewport(), Qt::LeftButton, {}, parent.center());
    QTest::mouseRelease(dirs.viewport(), Qt::LeftButton, {}, parent.center());
    QTest::mouseDClick(dirs.viewport(), Qt::LeftButton, {}, parent.center());
    EXPECT_EQ(dirs.Directory(), m_temp.Dir());
    EXPECT_EQ(changes, 2);
}

TEST_F(FileBoxes, TheDriveBoxListsTheMountedRootsAndFollowsTheDirectory)
{
    TDriveComboBox drives;
    TDirectoryListBox dirs;
    dirs.SetDirectory(m_temp.Dir());
    // Linked after the directory box already has a directory, so the drive box takes its root from
    // it at once.
    drives.SetDirList(&dirs);
    const std::vector<std::string> roots = drives.Drives();
    EXPECT_NE(std::find(roots.begin(), roots.end(), "/"), roots.end());
    EXPECT_EQ(drives.Drive(), TDriveComboBox::RootOf(m_temp.Dir()));

    // A root not mounted changes nothing; the directory's own root keeps the directory.
    drives.SetDrive("/no/such/root");
    // Choosing a root that is not mounted is ignored. Choosing the directory's own root leaves the
    // directory where it is.
    drives.SetDrive(TDriveComboBox::RootOf(m_temp.Dir()));
    EXPECT_EQ(dirs.Directory(), m_temp.Dir());
    // Another root moves the directory box to it.
    if (TDriveComboBox::RootOf(m_temp.Dir()) != "/") {
        // This only runs when the temp directory lies under a mount other than "/".
        drives.SetDrive("/");
        EXPECT_EQ(dirs.Directory(), "/");
        EXPECT_EQ(drives.Drive(), "/");
    }
    // The drive box also follows changes made directly on the directory box.
    dirs.SetDirectory("/");
    EXPECT_EQ(drives.Drive(), "/");
}

TEST_F(FileBoxes, TheFilterBoxSplitsDescriptionsFromPatterns)
{
    struct Case {
        const char* filter;
        std::vector<std::string> shown;
        const char* mask;
    };
    // The filter alternates description and pattern. A description with no pattern after it is
    // dropped, and a filter with no pattern shows nothing and falls back to "*.*". The first
    // pattern becomes the mask of both boxes.
    const std::vector<Case> cases = {
        {"Text|*.txt|Web|*.htm;*.html", {"Text", "Web"}, "*.txt"},
        {"Text|*.txt|dangling", {"Text"}, "*.txt"},
        {"", {}, "*.*"},
        {"only", {}, "*.*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Each case uses a fresh pair, so no earlier filter carries over.
        TFilterComboBox filter;
        TFileListBox files;
        filter.SetFileList(&files);
        filter.SetFilter(c.filter);
        std::vector<std::string> shown;
        for (int i = 0; i < filter.count(); ++i)
            shown.push_back(filter.itemText(i).toStdString());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(filter.Mask(), c.mask);
        EXPECT_EQ(files.Mask(), c.mask);
    }
}

TEST_F(FileBoxes, TheUsersFilterChoiceSetsTheMaskThenTellsTheOwner)
{
    TFilterComboBox filter;
    TFileListBox files;
    files.SetDirectory(m_temp.Dir());
    filter.SetFileList(&files);
    std::string maskSeen;
    // OnChange reads the file box's mask, which shows whether the mask was set before the owner is
    // told.
    filter.OnChange = [&] { maskSeen = files.Mask(); };
    filter.SetFilter("Text|*.txt|Web|*.htm;*.html");
    // SetFilter from code does not call OnChange.
    EXPECT_TRUE(maskSeen.empty());
    // Down moves to "Web". The file box already holds the new mask when OnChange runs, and it
    // lists only d.htm and e.html.
    QTest::keyClick(&filter, Qt::Key_Down);
    EXPECT_EQ(maskSeen, "*.htm;*.html");
    EXPECT_EQ(Names(files), (std::vector<std::string>{"d.htm", "e.html"}));
}

}  // namespace
