// Temporaries of atomic writes whose writer was killed, and of writers still running.
#include "platform/core/Files.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int g_toParent = -1;
int g_fromParent = -1;

// In the child: tells the parent where the temporary is, then waits for leave to go on.
void StopHalfWay(const std::string& temporary)
{
    const std::string line = temporary + "\n";
    if (::write(g_toParent, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        ::_exit(3);
    char go = 0;
    // The parent gone before saying so: never finish the write on its own.
    if (::read(g_fromParent, &go, 1) != 1)
        ::_exit(3);
}

// A child process that writes Path with WriteFileAtomic and stops once half of the bytes are
// in its temporary file, until it is told to go on or is killed.
class StoppedWriter {
public:
    StoppedWriter(const std::string& path, const std::string& bytes)
    {
        int toParent[2];
        int fromParent[2];
        if (::pipe(toParent) != 0 || ::pipe(fromParent) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(toParent[0]);
            ::close(fromParent[1]);
            g_toParent = toParent[1];
            g_fromParent = fromParent[0];
            SetWriteFileAtomicHook(StopHalfWay);
            try {
                WriteFileAtomic(path, bytes);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(fromParent[0]);
        m_fromChild = toParent[0];
        m_toChild = fromParent[1];
        if (m_pid > 0)
            ReadTemporary();
    }
    ~StoppedWriter()
    {
        if (m_pid > 0)
            Kill();
        ::close(m_fromChild);
        ::close(m_toChild);
    }
    StoppedWriter(const StoppedWriter&) = delete;
    StoppedWriter& operator=(const StoppedWriter&) = delete;

    // Where the child stopped; empty when it never got there.
    const std::string& Temporary() const { return m_temporary; }
    std::string TemporaryName() const { return m_temporary.substr(m_temporary.rfind('/') + 1); }

    // True when the child died of the kill.
    bool Kill()
    {
        ::kill(m_pid, SIGKILL);
        const int status = Reap();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // Lets the child finish; its exit code (0 when the write succeeded).
    int Finish()
    {
        const char go = 1;
        if (::write(m_toChild, &go, 1) != 1)
            return -1;
        const int status = Reap();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void ReadTemporary()
    {
        char c = 0;
        std::string line;
        while (::read(m_fromChild, &c, 1) == 1 && c != '\n')
            line += c;
        if (c == '\n')
            m_temporary = line;
    }
    int Reap()
    {
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        return status;
    }

    pid_t m_pid = -1;
    int m_fromChild = -1;
    int m_toChild = -1;
    std::string m_temporary;
};

// Bytes enough that the kernel takes several writes for them, none alike in a row.
std::string Document()
{
    std::string bytes;
    for (int i = 0; bytes.size() < (1u << 20); ++i)
        bytes += "line " + std::to_string(i) + "\n";
    return bytes;
}

std::string FirstHalf(const std::string& bytes)
{
    return bytes.substr(0, bytes.size() / 2);
}

// The names in Dir other than "." and "..", sorted.
std::vector<std::string> NamesIn(const std::string& dir)
{
    std::vector<DirectoryEntry> entries;
    EXPECT_TRUE(ListDirectory(dir, entries));
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : entries) {
        if (entry.name != "." && entry.name != "..")
            names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class FilesLeftoverTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_temp.Path(name); }
    std::vector<std::string> Names() const { return NamesIn(m_temp.Dir()); }

    TempDir m_temp;
};

TEST_F(FilesLeftoverTest, TheNextWriteRemovesWhatKilledWritersLeft)
{
    WriteRaw(Path("doc"), "old");
    ASSERT_EQ(::chmod(Path("doc").c_str(), 0640), 0);
    const std::string bytes = Document();

    std::string leftover;
    for (int kill = 0; kill < 2; ++kill) {
        StoppedWriter writer(Path("doc"), bytes);
        ASSERT_FALSE(writer.Temporary().empty());
        EXPECT_EQ(writer.TemporaryName().rfind(".doc.atomic.", 0), 0u) << writer.TemporaryName();
        EXPECT_EQ(ReadRaw(writer.Temporary()), FirstHalf(bytes));
        EXPECT_TRUE(writer.Kill());
        // The second writer removed the first one's leftover before it was killed in turn.
        leftover = writer.TemporaryName();
        EXPECT_EQ(Names(), Sorted({"doc", leftover}));
    }
    // A writer killed before its first byte leaves an empty file of its own mode.
    WriteRaw(Path(".doc.atomic.Empty0"), "");
    ASSERT_EQ(::chmod(Path(".doc.atomic.Empty0").c_str(), 0600), 0);
    EXPECT_EQ(Names(), Sorted({"doc", leftover, ".doc.atomic.Empty0"}));
    EXPECT_EQ(ReadRaw(Path("doc")), "old");

    WriteFileAtomic(Path("doc"), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"doc"});
    EXPECT_EQ(ReadRaw(Path("doc")), "new");
    EXPECT_EQ(ModeOf(Path("doc")), 0640u);
}

TEST_F(FilesLeftoverTest, ALiveWritersTemporaryIsLeftAlone)
{
    WriteRaw(Path("doc"), "old");
    const std::string bytes = Document();
    StoppedWriter writer(Path("doc"), bytes);
    ASSERT_FALSE(writer.Temporary().empty());

    // Two programs saving at once: ours goes through, theirs stays as it was.
    WriteFileAtomic(Path("doc"), "ours");
    EXPECT_EQ(ReadRaw(Path("doc")), "ours");
    EXPECT_EQ(Names(), Sorted({"doc", writer.TemporaryName()}));
    EXPECT_EQ(ReadRaw(writer.Temporary()), FirstHalf(bytes));

    // And theirs still completes, leaving nothing behind.
    EXPECT_EQ(writer.Finish(), 0);
    EXPECT_TRUE(ReadRaw(Path("doc")) == bytes);  // not printed when it fails: 1 MB
    EXPECT_EQ(Names(), std::vector<std::string>{"doc"});
}

TEST_F(FilesLeftoverTest, OnlyTheTargetsOwnLeftoversAreRemoved)
{
    // The write goes through a link, so the real folder is the one cleaned.
    ASSERT_EQ(::mkdir(Path("real").c_str(), 0700), 0);
    WriteRaw(Path("real/doc"), "old");
    WriteRaw(Path("outside"), "outside");
    ASSERT_EQ(::symlink("real/doc", Path("link").c_str()), 0);
    WriteRaw(Path(".link.atomic.Dead01"), "the link's name is not the target's");

    const std::vector<std::string> unrelated{
        ".doc",                  // hidden, same name
        ".doc.atomic.",          // no random part
        ".doc.atomic.Abc12",     // too short
        ".doc.atomic.Abc1234",   // too long
        ".doc.atomic.Ab-123",    // not letters and digits
        ".doc.atomic.Abc123~",   // a backup of one
        ".doc.backup",           // a user's hidden copy
        "doc.atomic.Abc123",     // not hidden
        ".Doc.atomic.Abc123",    // another target: names are exact
        ".docx.atomic.Abc123",   // another target that starts alike
        ".do.atomic.Abc123",     // another target that is a prefix
    };
    for (const std::string& name : unrelated)
        WriteRaw(Path("real/" + name), "keep");
    ASSERT_EQ(::mkdir(Path("real/.doc.atomic.Folder").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("../outside", Path("real/.doc.atomic.Link01").c_str()), 0);
    ASSERT_EQ(::mkfifo(Path("real/.doc.atomic.Fifo01").c_str(), 0600), 0);
    WriteRaw(Path("real/.doc.atomic.Dead01"), "left by a killed writer");

    WriteFileAtomic(Path("link"), "new");

    std::vector<std::string> kept = unrelated;
    kept.insert(kept.end(), {"doc", ".doc.atomic.Folder", ".doc.atomic.Link01", ".doc.atomic.Fifo01"});
    EXPECT_EQ(NamesIn(Path("real")), Sorted(kept));
    for (const std::string& name : unrelated)
        EXPECT_EQ(ReadRaw(Path("real/" + name)), "keep") << name;
    EXPECT_EQ(ReadRaw(Path("real/doc")), "new");
    EXPECT_EQ(Names(), Sorted({".link.atomic.Dead01", "link", "outside", "real"}));
    EXPECT_EQ(ReadRaw(Path("outside")), "outside");
}

TEST_F(FilesLeftoverTest, LongNamesThatStartAlikeKeepTheirLeftoversApart)
{
    // Both names are longer than a temporary's name may be once marked, and differ only
    // near their end.
    const std::string first = std::string(250, 'n') + "first";
    const std::string other = std::string(250, 'n') + "other";
    StoppedWriter writer(Path(first), Document());
    ASSERT_FALSE(writer.Temporary().empty());
    EXPECT_TRUE(writer.Kill());
    EXPECT_LE(writer.TemporaryName().size(), 255u);

    WriteFileAtomic(Path(other), "other");
    EXPECT_EQ(Names(), Sorted({writer.TemporaryName(), other}));
    WriteFileAtomic(Path(first), "first");
    EXPECT_EQ(Names(), Sorted({first, other}));
}

}  // namespace

TEST_F(FilesLeftoverTest, WritersSavingTheSameFileAtOnceAllSucceed)
{
    // Each write removes leftovers while the other writes: neither may take the other's
    // temporary, at any step of its write.
    constexpr int writers = 3;
    constexpr int writes = 300;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0; i < writes; ++i) {
                try {
                    WriteFileAtomic(Path("doc"), "writer " + std::to_string(w));
                } catch (...) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"doc"});
    EXPECT_EQ(ReadRaw(Path("doc")).rfind("writer ", 0), 0u);
}
