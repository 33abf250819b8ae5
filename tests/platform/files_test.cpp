/*
 * Exercises the file helpers in Files.h inside a fresh scratch folder. ReadFileBytes must return
 * every byte unchanged or throw EFOpenError naming the path. WriteFileAtomic must write through
 * links, keep an existing file's mode or take the umask for a new one, and throw EFCreateError on
 * failure while keeping the old file. ListDirectory must report each entry's kind, including "."
 * and "..", and fail on anything that is not a folder. After each write, Names checks that no
 * temporary file is left beside the target.
 */
#include "platform/core/Files.h"

#include "platform/core/QtCodePage.h"
#include "platform/core/Exceptions.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

class FilesTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_temp.Path(name); }

    static mode_t ModeOf(const std::string& path)
    {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
        // bits, so a regular file made 0640 compares equal to 0640u.
        return info.st_mode & 07777;
    }

    // The names in the folder other than "." and "..", to see that no temporary file is left.
    std::vector<std::string> Names() const
    {
        std::vector<DirectoryEntry> entries;
        // ListDirectory reports "." and ".." as well, so they are filtered out; sorting makes the
        // comparison independent of directory order.
        EXPECT_TRUE(ListDirectory(m_temp.Dir(), entries));
        std::vector<std::string> names;
        for (const DirectoryEntry& entry : entries) {
            if (entry.name != "." && entry.name != "..")
                names.push_back(entry.name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir m_temp;
};

std::string EveryByte()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    // The s suffix makes the literal a std::string, so its embedded NULs survive: 256 bytes plus 4
    // gives 260, with CR LF in the middle to catch any line-ending translation.
    return bytes + "\0\r\n\0"s;
}

TEST_F(FilesTest, ReadFileBytesKeepsEveryByte)
{
    WriteRaw(Path("all"), EveryByte());
    EXPECT_EQ(ReadFileBytes(Path("all")), EveryByte());
    WriteRaw(Path("empty"), "");
    EXPECT_EQ(ReadFileBytes(Path("empty")), "");
}

TEST_F(FilesTest, ReadFileBytesRaisesWhenTheFileCannotBeRead)
{
    try {
        ReadFileBytes(Path("missing"));
        FAIL() << "no exception";
    } catch (const EFOpenError& error) {
        // The message is the fixed prefix with the quoted path, then the system's text for a
        // missing file.
        EXPECT_EQ(error.Message(), "Cannot open file \"" + Path("missing") + "\". No such file or directory");
    }
    EXPECT_THROW(ReadFileBytes(m_temp.Dir()), EFOpenError);
    // A folder and an empty path must both throw rather than yield empty bytes.
    EXPECT_THROW(ReadFileBytes(""), EFOpenError);
}

TEST_F(FilesTest, MessagesNameThePathAsTheFileSystemDoes)
{
    // The folder's name is UTF-8 on the file system; the message is code-page text.
    const std::string path = Path("\xE7\x9B\xAE\xE5\xBD\x95/missing.txt");
    try {
        ReadFileBytes(path);
        FAIL() << "no error";
    } catch (const EFOpenError& error) {
        // The message is code-page text, so it is converted back to Unicode before it is compared
        // with the same name read as UTF-8.
        EXPECT_TRUE(CodePage::ToUnicode(error.Message()).contains(QString::fromUtf8("\xE7\x9B\xAE\xE5\xBD\x95/missing.txt")))
            << error.Message();
    }
}

TEST_F(FilesTest, WriteFileAtomicCreatesWithTheUmask)
{
    const mode_t old = ::umask(027);
    WriteFileAtomic(Path("new"), "fresh\0bytes"s);
    ::umask(old);
    EXPECT_EQ(ReadRaw(Path("new")), "fresh\0bytes"s);
    EXPECT_EQ(ModeOf(Path("new")), 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"new"});
}

TEST_F(FilesTest, WriteFileAtomicReplacesAndKeepsTheMode)
{
    // The old content is longer than the new, so any tail left by an in-place overwrite without
    // truncation would show.
    WriteRaw(Path("doc"), "a much longer old content than the new one");
    ASSERT_EQ(::chmod(Path("doc").c_str(), 0640), 0);
    WriteFileAtomic(Path("doc"), "new");
    EXPECT_EQ(ReadRaw(Path("doc")), "new");
    EXPECT_EQ(ModeOf(Path("doc")), 0640u);

    // Empty content must still replace the file, leaving it empty.
    WriteFileAtomic(Path("doc"), "");
    EXPECT_EQ(ReadRaw(Path("doc")), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"doc"});
}

// The rename would need only the folder's permission; a read-only file is refused instead.
TEST_F(FilesTest, WriteFileAtomicRefusesAReadOnlyFileAndKeepsIt)
{
    WriteRaw(Path("doc"), "old");
    ASSERT_EQ(::chmod(Path("doc").c_str(), 0444), 0);
    EXPECT_THROW(WriteFileAtomic(Path("doc"), "new"), EFCreateError);
    EXPECT_EQ(ReadRaw(Path("doc")), "old");
    EXPECT_EQ(ModeOf(Path("doc")), 0444u);
    EXPECT_EQ(Names(), std::vector<std::string>{"doc"});
}

TEST_F(FilesTest, WriteFileAtomicWritesThroughLinks)
{
    ASSERT_EQ(::mkdir(Path("real").c_str(), 0700), 0);
    WriteRaw(Path("real/target"), "old");
    ASSERT_EQ(::chmod(Path("real/target").c_str(), 0604), 0);
    // A relative link to a link: both resolve against their own folder.
    ASSERT_EQ(::symlink("real/target", Path("link1").c_str()), 0);
    // link2 holds an absolute target and link1 a relative one, so the chain mixes both forms.
    ASSERT_EQ(::symlink(Path("link1").c_str(), Path("link2").c_str()), 0);

    WriteFileAtomic(Path("link2"), "through");

    struct stat info {};
    // lstat, not stat: both links must still be links, so only the real target was replaced.
    ASSERT_EQ(::lstat(Path("link1").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::lstat(Path("link2").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadRaw(Path("real/target")), "through");
    EXPECT_EQ(ModeOf(Path("real/target")), 0604u);
    // The temporary file was made beside the real target, and is gone.
    EXPECT_EQ(Names(), (std::vector<std::string>{"link1", "link2", "real"}));
    std::vector<DirectoryEntry> inner;
    ASSERT_TRUE(ListDirectory(Path("real"), inner));
    // Three entries are ".", ".." and "target", so no temporary remains in the real folder either.
    EXPECT_EQ(inner.size(), 3u);
}

TEST_F(FilesTest, WriteFileAtomicThroughADanglingLinkCreatesItsTarget)
{
    ASSERT_EQ(::symlink("made", Path("link").c_str()), 0);
    // The link's relative target "made" does not exist yet and must be created beside the link.
    WriteFileAtomic(Path("link"), "x");
    struct stat info {};
    ASSERT_EQ(::lstat(Path("link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadRaw(Path("made")), "x");
}

TEST_F(FilesTest, WriteFileAtomicRaisesAndLeavesNothingBehind)
{
    ASSERT_EQ(::mkdir(Path("sub").c_str(), 0700), 0);
    WriteRaw(Path("sub/keep"), "keep");
    ASSERT_EQ(::symlink("loop", Path("loop").c_str()), 0);

    const std::string failing[] = {
        Path("no/such/dir/file"),  // the parent does not exist
        Path("sub"),               // the target is a folder
        Path("loop"),              // a link to itself
    };
    for (const std::string& path : failing) {
        try {
            WriteFileAtomic(path, "bytes");
            ADD_FAILURE() << "no exception for " << path;
        } catch (const EFCreateError& error) {
            // Only the prefix is checked; the system reason after it differs for each case.
            EXPECT_EQ(error.Message().rfind("Cannot create file \"" + path + "\". ", 0), 0u) << error.Message();
        }
    }
    // The failed writes left nothing in the top folder, and "sub" keeps its contents.
    EXPECT_EQ(Names(), (std::vector<std::string>{"loop", "sub"}));
    EXPECT_EQ(ReadRaw(Path("sub/keep")), "keep");
}

TEST_F(FilesTest, WriteFileAtomicInAReadOnlyFolderKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    WriteRaw(Path("doc"), EveryByte());
    ASSERT_EQ(::chmod(m_temp.Dir().c_str(), 0500), 0);
    EXPECT_THROW(WriteFileAtomic(Path("doc"), "new"), EFCreateError);
    // Write permission is given back before the checks so the scratch folder can still be cleaned
    // up.
    ASSERT_EQ(::chmod(m_temp.Dir().c_str(), 0700), 0);
    EXPECT_EQ(ReadRaw(Path("doc")), EveryByte());
    EXPECT_EQ(Names(), std::vector<std::string>{"doc"});
}

TEST_F(FilesTest, WriteFileAtomicFailingMidWriteKeepsTheOldFile)
{
    // A file-size limit makes the write fail after the temporary file exists; it binds root too.
    WriteRaw(Path("doc"), EveryByte());
    // With SIGXFSZ ignored, writing past the limit fails with "File too large" instead of killing
    // the test process.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // 4096 bytes is far below the 100000 bytes being written.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    bool raised = false;
    try {
        WriteFileAtomic(Path("doc"), std::string(100000, 'n'));
    } catch (const EFCreateError& error) {
        raised = true;
        EXPECT_NE(error.Message().find("File too large"), std::string::npos) << error.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_TRUE(raised);
    EXPECT_EQ(ReadRaw(Path("doc")), EveryByte());
    EXPECT_EQ(Names(), std::vector<std::string>{"doc"});
}

TEST_F(FilesTest, WriteFileAtomicHandlesLongNames)
{
    // 255 bytes is the usual limit for a single name on Linux file systems, so a temporary named
    // by adding to it would not fit; the write must still succeed and leave only this name.
    const std::string name(255, 'n');
    WriteFileAtomic(Path(name), "long");
    EXPECT_EQ(ReadRaw(Path(name)), "long");
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

TEST_F(FilesTest, ListDirectoryTellsKinds)
{
    ASSERT_EQ(::mkdir(Path("folder").c_str(), 0700), 0);
    WriteRaw(Path("file"), "x");
    ASSERT_EQ(::symlink("file", Path("link").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", Path("dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);

    // The stale entry checks, through the size comparison below, that ListDirectory clears the
    // vector rather than appending to it.
    std::vector<DirectoryEntry> entries{{"stale", FileKind::Other}};
    ASSERT_TRUE(ListDirectory(m_temp.Dir(), entries));
    std::map<std::string, FileKind> kinds;
    for (const DirectoryEntry& entry : entries)
        kinds[entry.name] = entry.kind;
    // Links are reported as links whether or not their target exists, and a fifo counts as Other.
    const std::map<std::string, FileKind> expected{
        {".", FileKind::Directory},  {"..", FileKind::Directory}, {"folder", FileKind::Directory},
        {"file", FileKind::Regular}, {"link", FileKind::Link},    {"dangling", FileKind::Link},
        {"fifo", FileKind::Other},
    };
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(entries.size(), expected.size());
}

TEST_F(FilesTest, ListDirectoryFailsOnWhatIsNoFolder)
{
    WriteRaw(Path("file"), "x");
    std::vector<DirectoryEntry> entries;
    EXPECT_FALSE(ListDirectory(Path("missing"), entries));
    EXPECT_FALSE(ListDirectory(Path("file"), entries));
    // A failed listing leaves the vector empty.
    EXPECT_TRUE(entries.empty());
}

}  // namespace
