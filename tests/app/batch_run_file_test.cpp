// A file as the batch runs read it: its lines, the lines written back, and the search of
// the whole buffer, which must give the hits of the line-by-line rules.

#include "app/BatchSearch.h"
#include "app/BatchSearch/CandidateLines.h"
#include "platform/core/AtomicWriteBatch.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

#include "../support/TempDir.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using BatchSearch::TLineSpan;
using namespace std::string_literals;

// Cuts each span that SplitLines gives out of the buffer. End is exclusive and stops before the
// break, so "a\r\nb" yields "a" and "b" with no break bytes.
std::vector<std::string> Lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (const TLineSpan& span : BatchSearch::SplitLines(bytes))
        lines.emplace_back(bytes.substr(span.Begin, span.End - span.Begin));
    return lines;
}

// The cases show that CRLF, a lone LF and a lone CR each end one line, and that a break at the
// very end adds no empty line. "\r\r\n" is a CR followed by a CRLF, so it leaves an empty line
// between. "\n\r" is two breaks. NUL and bytes of 0x80 and above are plain line content.
TEST(BatchRunLines, SplitAtEveryKindOfBreakWithoutALineAfterTheLast)
{
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\0b\r\n\0"s, {"a\0b"s, "\0"s}},
        {"abc\xB0", {"abc\xB0"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
        // Numbers start at 1 and rise by one for each span, empty lines included.
        int no = 0;
        for (const TLineSpan& span : BatchSearch::SplitLines(c.bytes))
            EXPECT_EQ(span.No, ++no);
    }
}

// Every line is ended with CRLF, the last one too. Splitting "a\nb\rc" and joining it therefore
// unifies the breaks and adds a final one. An empty list joins to nothing.
TEST(BatchRunLines, JoinEndsEveryLineWithCrLf)
{
    EXPECT_EQ(BatchSearch::JoinLines({}), "");
    EXPECT_EQ(BatchSearch::JoinLines({"a", "", "\0"s}), "a\r\n\r\n\0\r\n"s);
    EXPECT_EQ(BatchSearch::JoinLines(Lines("a\nb\rc")), "a\r\nb\r\nc\r\n");
}

// (line, column) of every hit, by the line-by-line rules.
using Hits = std::vector<std::pair<int, int>>;

// The reference search: each line is cut out on its own and given to FindColumns. Every column is
// recorded with the line's number.
Hits FindLineByLine(std::string_view bytes, const std::string& word, const TBatchOptions& options)
{
    Hits hits;
    for (const TLineSpan& span : BatchSearch::SplitLines(bytes)) {
        for (const int col : BatchSearch::FindColumns(word, bytes.substr(span.Begin, span.End - span.Begin), options))
            hits.emplace_back(span.No, col);
    }
    return hits;
}

// The same through the candidate lines, as the run does it, looking Budget bytes at a time.
Hits FindThroughCandidates(std::string_view bytes, const std::string& word, const TBatchOptions& options,
                           std::size_t budget, std::vector<int>* given = nullptr)
{
    // The run's path: the candidate scan offers only lines that may hold the word, and FindColumns
    // then judges each offered line as the reference does.
    Hits hits;
    TCandidateLines lines(bytes, word, options.MatchCase);
    TLineSpan line;
    for (;;) {
        // Next fills line and looks at no more than budget bytes per call.
        const TCandidateLines::TResult result = lines.Next(line, budget);
        if (result == TCandidateLines::TResult::End)
            break;
        // Any result other than Line or End means the budget ran out before a line was settled.
        // The loop calls Next again and goes on from where it stopped.
        if (result != TCandidateLines::TResult::Line)
            continue;
        // Records the number of each offered line, so a test can check the order and that no line
        // comes twice.
        if (given)
            given->push_back(line.No);
        for (const int col : BatchSearch::FindColumns(word, bytes.substr(line.Begin, line.End - line.Begin), options))
            hits.emplace_back(line.No, col);
    }
    return hits;
}

// (line, new line, node count) of every line that a replace changes or lists.
using Replaced = std::vector<std::tuple<int, std::string, std::size_t>>;

// The reference replace keeps every line that ReplaceLine changes or lists, with the number of its
// hit nodes. A line holding only the replacement counts, because ReplaceLine lists it.
Replaced ReplaceLineByLine(std::string_view bytes, const std::string& word, const std::string& replacement,
                           const TBatchOptions& options)
{
    Replaced result;
    for (const TLineSpan& span : BatchSearch::SplitLines(bytes)) {
        const auto replaced = BatchSearch::ReplaceLine(word, replacement, bytes.substr(span.Begin, span.End - span.Begin), options);
        if (replaced.Changed || !replaced.Hits.empty())
            result.emplace_back(span.No, replaced.Line, replaced.Hits.size());
    }
    return result;
}

Replaced ReplaceThroughCandidates(std::string_view bytes, const std::string& word, const std::string& replacement,
                                  const TBatchOptions& options, std::size_t budget)
{
    Replaced result;
    // Without WholeWord, ReplaceLine lists lines that hold only the replacement, so the scan must
    // also look for the replacement to offer them. With WholeWord an empty string is passed
    // instead.
    TCandidateLines lines(bytes, word, options.MatchCase, options.WholeWord ? std::string() : replacement);
    TLineSpan line;
    for (;;) {
        const TCandidateLines::TResult found = lines.Next(line, budget);
        if (found == TCandidateLines::TResult::End)
            break;
        if (found != TCandidateLines::TResult::Line)
            continue;
        const auto replaced = BatchSearch::ReplaceLine(word, replacement, bytes.substr(line.Begin, line.End - line.Begin), options);
        if (replaced.Changed || !replaced.Hits.empty())
            result.emplace_back(line.No, replaced.Line, replaced.Hits.size());
    }
    return result;
}

// The eight combinations of the three flags, in the field order whole word, blanks, case.
const TBatchOptions AllOptions[] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
    {true, true, false},   {true, false, true},  {false, true, true},  {true, true, true},
};

// Every fixture is searched under every option set with three budgets: a byte at a time, an odd
// small step, and the whole buffer in one call. Both the find and the replace with "Foo" must
// equal the line-by-line results.
TEST(BatchRunCandidates, FixturesGiveTheHitsOfTheLineByLineRules)
{
    const struct {
        std::string bytes;
        std::string word;
    } fixtures[] = {
        {"foo\r\nbar foo\r\n\r\nFOO", "foo"},
        {"x\ry foo\nfoo\r\n", "foo"},
        {"a\0foo\0\r\nfoo"s, "foo"},
        {"ab ab\nxab\nabc\n x ab ", "ab"},
        {"aaa\naaaa", "aa"},
        {"\xB0\xA1\xB0\xA1\xB0\xA1\r\na\xB0\xA1" "a\xB0\xA1", "\xB0\xA1"},
        {"a\xB0\xA1" "a\xB0\xA1\na\xB0\xA1\xB0" "a\xB0\xA1", "a\xB0\xA1"},
        {"\xB0" "A\xB0" "a A a\n\xB0", "a"},
        {"   foo\n\tfoo\t\nfoo", "foo"},
        {"abc\xB0", "c"},
        {"\r\n\r\n\r\n", "x"},
        {"foo", "foo"},
        {"x \xB0" "A y\r\n", "\xB0" "A"},
        {"x \x81" "A y\r\n\x82" "Z\x82" "z", "\x81" "A"},
        {"\x82" "Z\r\n", "\x82" "Z"},
    };
    for (const auto& f : fixtures) {
        for (const TBatchOptions& options : AllOptions) {
            // Normalised as the run does it, so both paths search the same bytes. Under blanks the
            // word is trimmed, and without case it is folded.
            const std::string word = BatchSearch::Normalise(f.word, options);
            const Hits expected = FindLineByLine(f.bytes, word, options);
            for (const std::size_t budget : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
                EXPECT_EQ(FindThroughCandidates(f.bytes, word, options, budget), expected)
                    << testing::PrintToString(f.bytes) << " word " << f.word << " budget " << budget;
                EXPECT_EQ(ReplaceThroughCandidates(f.bytes, word, "Foo", options, budget),
                          ReplaceLineByLine(f.bytes, word, "Foo", options))
                    << testing::PrintToString(f.bytes) << " word " << f.word << " budget " << budget;
            }
        }
    }
}

TEST(BatchRunCandidates, EachLineIsGivenOnceInOrder)
{
    std::vector<int> given;
    FindThroughCandidates("foo foo\r\nx\r\nfoofoo\nfoo", "foo", {}, 2, &given);
    EXPECT_EQ(given, (std::vector<int>{1, 3, 4}));
}

// Random files of the bytes that matter (blanks, breaks, letters of both cases, lead and
// trail bytes, NUL) searched both ways.
TEST(BatchRunCandidates, RandomFilesGiveTheHitsOfTheLineByLineRules)
{
    // Blanks, breaks, letters of both cases, a lead and a trail byte, and trail-like letters, with
    // NUL added below.
    const std::string alphabet("aAb \t\r\n\xB0\xA1\x61\x41", 12);
    const std::string alphabetWithNul = alphabet + std::string(1, '\0');
    const std::vector<std::string> words = {"a", "ab", "A b", "\xB0\xA1", "a\xB0\xA1", "\xB0\x61", " a ", "aa"};
    // A fixed seed makes every round, and any failure, repeat.
    std::mt19937 random(19);
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        // Files of 0 to 59 bytes.
        const int size = static_cast<int>(random() % 60);
        for (int i = 0; i < size; ++i)
            bytes += alphabetWithNul[random() % alphabetWithNul.size()];
        const std::string& typed = words[random() % words.size()];
        const TBatchOptions& options = AllOptions[random() % std::size(AllOptions)];
        const std::string word = BatchSearch::Normalise(typed, options);
        // Budgets of 1 to 8 bytes, often shorter than the word.
        const std::size_t budget = 1 + random() % 8;
        ASSERT_EQ(FindThroughCandidates(bytes, word, options, budget), FindLineByLine(bytes, word, options))
            << testing::PrintToString(bytes) << " word " << testing::PrintToString(typed);
        ASSERT_EQ(ReplaceThroughCandidates(bytes, word, "b", options, budget), ReplaceLineByLine(bytes, word, "b", options))
            << testing::PrintToString(bytes) << " word " << testing::PrintToString(typed);
    }
}

// GBK text whose trail bytes are mostly capitals, lower-case letters and other bytes a
// lead byte can pair with: the search of the whole buffer must fold only what the line
// rules fold, under every combination of the options.
TEST(BatchRunCandidates, TrailBytesThatLookLikeCapitalsAreFoldedAsTheLineRulesFoldThem)
{
    // Lead bytes, bytes that are letters alone and trail bytes after a lead, blanks and
    // breaks; 0x7F is never a trail byte.
    const std::string alphabet("\x81\x82\xB0\xFE" "AZMaz" " \t\r\n\x7F" "x", 15);
    // A fixed seed, so a failing buffer can be found again from its printed bytes.
    std::mt19937 random(23);
    const auto draw = [&](std::size_t size) {
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i)
            bytes += alphabet[random() % alphabet.size()];
        return bytes;
    };
    // Words that pair a lead byte with a capital letter, plus single letters, where a wrong fold
    // of a trail byte would show.
    const std::vector<std::string> fixed = {"\xB0" "A", "\x81" "A", "\x82" "Z", "A", "a", "Z\xB0" "A", "x \xB0" "A"};
    for (int round = 0; round < 600; ++round) {
        const std::string bytes = draw(random() % 80);
        // Even rounds take a fixed word, and odd rounds draw one to three random bytes from the
        // same alphabet.
        const std::string typed = round % 2 == 0 ? fixed[random() % fixed.size()] : draw(1 + random() % 3);
        // Budgets of 1 to 16 bytes.
        const std::size_t budget = 1 + random() % 16;
        for (const TBatchOptions& options : AllOptions) {
            const std::string word = BatchSearch::Normalise(typed, options);
            ASSERT_EQ(FindThroughCandidates(bytes, word, options, budget), FindLineByLine(bytes, word, options))
                << testing::PrintToString(bytes) << " word " << testing::PrintToString(typed);
            ASSERT_EQ(ReplaceThroughCandidates(bytes, word, "q", options, budget),
                      ReplaceLineByLine(bytes, word, "q", options))
                << testing::PrintToString(bytes) << " word " << testing::PrintToString(typed);
        }
    }
}

}  // namespace

namespace {

// Both files are written at the commit, and a second Finish still reports success. The replaced
// a.txt keeps its 0640 mode. The abandoned temporary of a.txt is removed, while the one of c.txt,
// which the batch does not write, stays.
TEST(BatchRunWrites, ABatchReplacesEachFileWholeAndClearsOnlyItsAbandonedTemporaries)
{
    TempDir dir;
    const std::string a = dir.Path("a.txt");
    const std::string b = dir.Path("b.txt");
    WriteRaw(a, "old a");
    WriteRaw(b, "old b");
    ::chmod(a.c_str(), 0640);
    // Left by writers that died: one of a.txt, one of a file the batch does not write.
    WriteRaw(dir.Path(".a.txt.atomic.Ab12Cd"), "half");
    // The c.txt temporary must survive, so the cleanup has to be limited to the files this batch
    // writes.
    WriteRaw(dir.Path(".c.txt.atomic.Ef34Gh"), "half");
    {
        TAtomicWriteBatch writes;
        writes.Write(a, "new a");
        writes.Write(b, "new b");
        EXPECT_TRUE(writes.Finish());
        // Finish again after everything is committed has nothing left to do and still returns
        // true.
        EXPECT_TRUE(writes.Finish());
    }
    EXPECT_EQ(ReadRaw(a), "new a");
    EXPECT_EQ(ReadRaw(b), "new b");
    struct stat info {};
    ::stat(a.c_str(), &info);
    // Only the permission bits are compared, against the 0640 set before the write.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path(".a.txt.atomic.Ab12Cd")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path(".c.txt.atomic.Ef34Gh")));

    TAtomicWriteBatch failing;
    // A file in a missing folder fails at Write itself, not later at Finish.
    EXPECT_THROW(failing.Write(dir.Path("missing/x.txt"), "x"), EFCreateError);
}

// A file is replaced only once its new bytes are durable: the writes wait as temporaries
// until a commit, which a full group or Finish makes.
TEST(BatchRunWrites, FilesWaitAsTemporariesUntilTheirGroupIsCommitted)
{
    // Seventy files, more than one group of 64, so one group is committed during the writes and
    // the rest at Finish.
    TempDir dir;
    std::vector<std::string> files;
    for (int i = 0; i < 70; ++i) {
        files.push_back(dir.Path("f" + std::to_string(i) + ".txt"));
        WriteRaw(files.back(), "old");
    }
    TAtomicWriteBatch writes;
    writes.Write(files[0], "new");
    // A single waiting write has not touched the file yet.
    EXPECT_EQ(ReadRaw(files[0]), "old");
    for (std::size_t i = 1; i < files.size(); ++i)
        writes.Write(files[i], "new");
    // The first 64 made a group; the rest wait for Finish.
    EXPECT_EQ(ReadRaw(files[63]), "new");
    EXPECT_EQ(ReadRaw(files[64]), "old");
    EXPECT_TRUE(writes.Finish());
    for (const std::string& file : files)
        EXPECT_EQ(ReadRaw(file), "new") << file;
    EXPECT_TRUE(writes.TakeFailures().empty());
    // Only the seventy files remain, so no temporary is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("")), {}), 70);
}

// The rename over a.txt fails because a.txt is now a non-empty folder. Finish still returns true,
// since the failure is listed per file with its path and a reason. b.txt is replaced and the
// folder is left as it was.
TEST(BatchRunWrites, AFileThatCannotBeReplacedAtTheCommitIsListedAndTheOthersAreReplaced)
{
    TempDir dir;
    const std::string a = dir.Path("a.txt");
    const std::string b = dir.Path("b.txt");
    WriteRaw(a, "old a");
    WriteRaw(b, "old b");
    TAtomicWriteBatch writes;
    writes.Write(a, "new a");
    writes.Write(b, "new b");
    // a.txt turns into a folder before the commit: the rename over it fails.
    std::filesystem::remove(a);
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(a + "/inside");
    EXPECT_TRUE(writes.Finish());
    const auto failures = writes.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Path, a);
    EXPECT_FALSE(failures[0].Reason.empty());
    EXPECT_EQ(ReadRaw(b), "new b");
    EXPECT_TRUE(std::filesystem::is_directory(a + "/inside"));
    // Its temporary is gone with it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("")), {}), 2);
}

}  // namespace

namespace {

// The identity handed to Write is taken from stat, so the commit can tell whether the file changed
// after it was read.
TFileIdentity IdentityOf(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return TFileIdentity::Of(info);
}

// The access time is fixed, and the modification time is second 1000000000 plus the given
// nanoseconds. The tests set 500 and then 501, so two states differ by one nanosecond only.
void SetModified(const std::string& path, long nanoseconds)
{
    const timespec times[2] = {{1000000000, 0}, {1000000000, nanoseconds}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Counts the entries of a folder, used to prove that no temporary was left.
std::size_t EntriesIn(const std::string& dir)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// What another program does to a file between its reading and the commit: the commit
// leaves the file as that program left it, drops its temporary and says so.
TEST(BatchRunWrites, AFileChangedSinceItWasReadIsLeftAsItIs)
{
    // Each change happens after both Writes and before Finish, in a fresh folder per case.
    const struct {
        const char* what;
        void (*change)(const std::string& path);
        const char* left;  // the bytes the file ends with; null when it is gone
    } cases[] = {
        {"appended", [](const std::string& path) { std::ofstream(path, std::ios::app | std::ios::binary) << "more\n"; },
         "old amore\n"},
        {"rewritten in place, same size, time a nanosecond later",
         [](const std::string& path) {
             // "OLD A" has the five bytes of "old a", so the size stays. Only the nanosecond of
             // the modification time, 501 against 500, shows the rewrite.
             std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << "OLD A";
             SetModified(path, 501);
         },
         "OLD A"},
        {"truncated", [](const std::string& path) { std::filesystem::resize_file(path, 2); }, "ol"},
        {"replaced by another file",
         [](const std::string& path) {
             // Renaming another file over a.txt gives it a new identity even though the path
             // stays.
             WriteRaw(path + ".other", "other");
             std::filesystem::rename(path + ".other", path);
         },
         "other"},
        {"removed", [](const std::string& path) { std::filesystem::remove(path); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string a = dir.Path("a.txt");
        const std::string b = dir.Path("b.txt");
        WriteRaw(a, "old a");
        WriteRaw(b, "old b");
        SetModified(a, 500);
        TAtomicWriteBatch writes;
        writes.Write(a, "new a", IdentityOf(a));
        writes.Write(b, "new b", IdentityOf(b));
        c.change(a);
        // A changed file is a listed failure, not a failed commit, so Finish still returns true.
        EXPECT_TRUE(writes.Finish());

        if (c.left)
            EXPECT_EQ(ReadRaw(a), c.left);
        else
            EXPECT_FALSE(std::filesystem::exists(a));
        EXPECT_EQ(ReadRaw(b), "new b");
        const auto failures = writes.TakeFailures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].Path, a);
        // Changed marks the failure as a change by another program.
        EXPECT_TRUE(failures[0].Changed);
        // a.txt and b.txt remain, or b.txt alone after the removal; the temporary of a.txt is gone
        // in every case.
        EXPECT_EQ(EntriesIn(dir.Dir()), c.left ? 2u : 1u);
    }
}

// The write seam's state: the temporaries whose writes fail, how often, and what the
// other files held at each attempt.
struct {
    // Only temporaries whose name contains this text are failed.
    std::string failing;  // part of the temporary's name
    // How many more attempts return ENOSPC before the writes succeed.
    int failures = 0;
    // Attempts on the failing temporary, counted whether they fail or not.
    int attempts = 0;
    // The bytes of the watched file at each attempt, showing whether the waiting writes were
    // committed in between.
    std::vector<std::string> seen;
    std::string watched;
} Full;

// Installed through SetWriteFileAtomicFailure and called with each temporary's name. Other
// temporaries get 0 and are untouched. A matching one is counted and the watched file read; ENOSPC
// is returned while failures remain, and 0 after that.
int FailWhileFull(const std::string& temporary)
{
    if (temporary.find(Full.failing) == std::string::npos)
        return 0;
    ++Full.attempts;
    Full.seen.push_back(ReadRaw(Full.watched));
    if (Full.failures == 0)
        return 0;
    --Full.failures;
    return ENOSPC;
}

// With one failure, the first ENOSPC makes the batch commit a and b, as seen shows "new a" at the
// second attempt, and the retry succeeds. With two, the retry fails too. Write then throws
// EFCreateError carrying ENOSPC and its strerror text, and c.txt keeps "old".
TEST(BatchRunWrites, OnAFullDiskTheWaitingFilesAreCommittedAndTheFileTriedAgain)
{
    for (const int failures : {1, 2}) {
        SCOPED_TRACE(failures);
        TempDir dir;
        const std::string a = dir.Path("a.txt");
        const std::string b = dir.Path("b.txt");
        const std::string c = dir.Path("c.txt");
        for (const std::string& path : {a, b, c})
            WriteRaw(path, "old");
        // Reset for each pass, so counts and seen start empty.
        Full = {};
        Full.failing = ".c.txt.atomic.";
        Full.failures = failures;
        Full.watched = a;
        SetWriteFileAtomicFailure(FailWhileFull);
        TAtomicWriteBatch writes;
        writes.Write(a, "new a");
        writes.Write(b, "new b");
        if (failures == 1) {
            writes.Write(c, "new c");
        } else {
            try {
                writes.Write(c, "new c");
                ADD_FAILURE() << "a write that finds the disk full twice is refused";
            } catch (const EFCreateError& error) {
                EXPECT_EQ(error.Error(), ENOSPC);
                EXPECT_NE(error.Message().find(std::strerror(ENOSPC)), std::string::npos) << error.Message();
            }
        }
        // Removed before the checks, so Finish and later tests write without the seam.
        SetWriteFileAtomicFailure(nullptr);
        // Tried once as the others waited, and once more after they were committed.
        EXPECT_EQ(Full.attempts, 2);
        EXPECT_EQ(Full.seen, (std::vector<std::string>{"old", "new a"}));
        EXPECT_TRUE(writes.Finish());
        EXPECT_TRUE(writes.TakeFailures().empty());
        EXPECT_EQ(ReadRaw(a), "new a");
        EXPECT_EQ(ReadRaw(b), "new b");
        EXPECT_EQ(ReadRaw(c), failures == 1 ? "new c" : "old");
        // Three files and no temporary, in both passes.
        EXPECT_EQ(EntriesIn(dir.Dir()), 3u);
    }

    // With nothing waiting there is nothing to make room: the write is refused at once.
    TempDir dir;
    const std::string c = dir.Path("c.txt");
    WriteRaw(c, "old");
    Full = {};
    Full.failing = ".c.txt.atomic.";
    Full.failures = 1;
    Full.watched = c;
    SetWriteFileAtomicFailure(FailWhileFull);
    TAtomicWriteBatch writes;
    // Nothing waits to be committed, so the first ENOSPC is final and no second attempt is made.
    EXPECT_THROW(writes.Write(c, "new c"), EFCreateError);
    SetWriteFileAtomicFailure(nullptr);
    EXPECT_EQ(Full.attempts, 1);
    EXPECT_EQ(ReadRaw(c), "old");
    EXPECT_EQ(EntriesIn(dir.Dir()), 1u);
}

// With folder x removed, the new a.txt cannot be made durable, so Finish returns false. The
// failure carries the ENOENT text and is not marked Changed. b.txt in the other folder is still
// replaced.
TEST(BatchRunWrites, AFolderRemovedBeforeTheCommitIsReportedWithTheRealReason)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("x"));
    std::filesystem::create_directory(dir.Path("y"));
    const std::string a = dir.Path("x/a.txt");
    const std::string b = dir.Path("y/b.txt");
    WriteRaw(a, "old a");
    WriteRaw(b, "old b");
    TAtomicWriteBatch writes;
    writes.Write(a, "new a");
    writes.Write(b, "new b");
    std::filesystem::remove_all(dir.Path("x"));
    // The new a.txt could not be made durable: the run is told so.
    EXPECT_FALSE(writes.Finish());
    const auto failures = writes.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Path, a);
    EXPECT_EQ(failures[0].Reason, std::strerror(ENOENT));
    EXPECT_FALSE(failures[0].Changed);
    EXPECT_EQ(ReadRaw(b), "new b");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x")));
}

}  // namespace
