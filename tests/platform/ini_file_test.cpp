/*
 * Checks TIniFile against the exact bytes on disk. Each test writes a file, builds a TIniFile on
 * its path, then checks what it reads, the bytes left after writes and the errors raised. The
 * object reads the file once, when it is made, and keeps writes pending until UpdateFile or its
 * release stores them. It stores only when something is pending. Names match with ASCII case
 * folding that leaves double-byte trail bytes alone, and writes change single lines in place so
 * the rest of the file's layout stays as it was.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringRoutines.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// A settings file as it comes from Windows: CR LF, comments, blank lines, names in
// other case, blanks around '=', a key beyond the count, and GBK names and values.
const std::string WindowsFile =
    "; Written by hand\r\n"
    "Orphan=before any section\r\n"
    "\r\n"
    "[Editor]\r\n"
    "FontName=Courier New\r\n"
    "  fontsize \t=  12  \r\n"
    "; Commented=yes\r\n"
    "FONTNAME=second spelling\r\n"
    "TabWidth=$1F\r\n"
    "HexWidth=0x1F\r\n"
    "UpperHex=0X1F\r\n"
    "Bad=abc\r\n"
    "Spaced= 12 \r\n"
    "Empty=\r\n"
    "Blanks=   \r\n"
    "Equals=a=b\r\n"
    "Nul=a\0b\r\n"
    "NoEquals line\r\n"
    "=no name\r\n"
    "\r\n"
    "[ Files ]\r\n"
    "Count=2\r\n"
    "File0=/home/a.txt\r\n"
    "File1=/home/b.txt\r\n"
    "File5=/beyond/count.txt\r\n"
    "\r\n"
    "[\xB1\xEA]\r\n"
    "Title=\xD6\xD0\xCE\xC4\r\n"
    "\x81" "ax=trail letter\r\n"  // 'a' is the trail byte of 0x81 0x61
    "\r\n"
    "[\x81]x]\r\n"  // 0x81 0x5D is one character: the name is "\x81]x"
    "Key=bracket trail\r\n"
    "[\x82" "a]\r\n"
    "Key=trail section\r\n"
    "[editor]\r\n"
    "FontName=duplicate section\r\n"
    "Extra=only in the duplicate\r\n"s;

// Fixture that gives each test its own temporary directory, so file names used by one test never
// meet those of another.
class IniFileTest : public ::testing::Test {
protected:
    // Joins a name to the test's directory; a name with a slash such as "sub/a.ini" gives a path
    // in a subdirectory.
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    TempDir m_temp;
    // Initialised from m_temp, so it has to stay declared after m_temp: members are built in
    // declaration order.
    fs::path m_dir{m_temp.Dir()};
};

// One row of the read table: expected is what ReadString gives with defaultValue as the fallback,
// and exists is what ValueExists must say for the same names.
struct ReadCase {
    std::string section;
    std::string ident;
    std::string defaultValue;
    std::string expected;
    bool exists;
};

TEST_F(IniFileTest, ReadsAWindowsFile)
{
    // The object reads the file while it is being constructed, so the bytes have to be on disk
    // before it is made.
    WriteRaw(Path("a.ini"), WindowsFile);
    const TIniFile ini(Path("a.ini"));

    // Rows cover blanks trimmed round name and value ("  fontsize \t=  12  " reads as FontSize
    // "12"), a split at the first '=' only ("a=b" stays whole), a NUL kept inside a value, lines
    // without '=' or with an empty name being skipped, and keys before the first header belonging
    // to no section, not even the empty one.
    const std::vector<ReadCase> cases = {
        {"Editor", "FontName", "-", "Courier New", true},
        // Names fold ASCII case; the first matching key wins over a later spelling.
        {"EDITOR", "fontNAME", "-", "Courier New", true},
        {"Editor", "FontSize", "-", "12", true},
        {"Editor", "Commented", "-", "-", false},
        {"Editor", "; Commented", "-", "-", false},
        {"Editor", "Empty", "-", "", true},
        {"Editor", "Blanks", "-", "", true},
        {"Editor", "Equals", "-", "a=b", true},
        {"Editor", "Nul", "-", "a\0b"s, true},
        {"Editor", "NoEquals line", "-", "-", false},
        {"Editor", "", "-", "-", false},
        // A later section of the same name is never read.
        {"Editor", "Extra", "-", "-", false},
        {"Editor", "Orphan", "-", "-", false},
        {"", "Orphan", "-", "-", false},
        {"files", "Count", "0", "2", true},
        {"Files", "File5", "", "/beyond/count.txt", true},
        {"Files", "File2", "none", "none", false},
        {"\xB1\xEA", "Title", "-", "\xD6\xD0\xCE\xC4", true},
        {"\xB1\xEA", "\x81" "aX", "-", "trail letter", true},
        // A trail byte is no letter: it never folds.
        {"\xB1\xEA", "\x81" "Ax", "-", "-", false},
        {"\x81]X", "key", "-", "bracket trail", true},
        {"\x82" "a", "KEY", "-", "trail section", true},
        {"\x82" "A", "Key", "-", "-", false},
        {"Missing", "FontName", "dflt", "dflt", false},
    };
    // Each row checks both calls, since a missing key can still make ReadString return something
    // that looks like a value, as File2 does with "none".
    for (const ReadCase& c : cases) {
        SCOPED_TRACE("[" + c.section + "] " + c.ident);
        EXPECT_EQ(ini.ReadString(c.section, c.ident, c.defaultValue), c.expected);
        EXPECT_EQ(ini.ValueExists(c.section, c.ident), c.exists);
    }

    // Section names fold case too; "[ Files ]" is found as "Files", so blanks inside the brackets
    // are trimmed, but a name asked for with blanks is not. "\x81]" is absent because the header
    // holds the longer name "\x81]x".
    EXPECT_TRUE(ini.SectionExists("editor"));
    EXPECT_TRUE(ini.SectionExists("Files"));
    EXPECT_TRUE(ini.SectionExists("\xB1\xEA"));
    EXPECT_TRUE(ini.SectionExists("\x81]x"));
    EXPECT_FALSE(ini.SectionExists("\x81]"));
    EXPECT_FALSE(ini.SectionExists(" Files "));
    EXPECT_FALSE(ini.SectionExists("Missing"));
}

// ReadInteger reads decimal and the hex forms "$1F", "0x1F" and "0X1F" (31 each), trims blanks
// round the number, and falls back to the default for text, empty, missing and "a=b" values.
TEST_F(IniFileTest, ReadsIntegers)
{
    WriteRaw(Path("a.ini"), WindowsFile);
    const TIniFile ini(Path("a.ini"));

    const struct {
        const char* ident;
        int defaultValue;
        int expected;
    } cases[] = {
        {"TabWidth", -1, 31}, {"HexWidth", -1, 31}, {"UpperHex", -1, 31},
        {"Bad", -1, -1},      {"Spaced", -1, 12},   {"FontSize", -1, 12},
        {"Empty", 7, 7},      {"Missing", 7, 7},    {"Equals", 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ident);
        EXPECT_EQ(ini.ReadInteger("Editor", c.ident, c.defaultValue), c.expected);
    }
    // Count is an ordinary key; nothing ties it to the FileN keys, which is why File5 beyond it
    // was readable above.
    EXPECT_EQ(ini.ReadInteger("Files", "Count", 0), 2);
}

// Values longer than 2047 bytes are cut to 2047, but never between a lead and a trail byte.
// "Split" has 2046 'a' then a two-byte character: keeping 2047 bytes would end on the lead byte,
// so the whole character goes and 2046 remain. "Whole" has 2045 'a' plus two bytes, exactly 2047,
// so the character stays. "Exact" has 2047 'a' plus three blanks and gives 2047 'a' either way.
TEST_F(IniFileTest, LongValuesAreCutAt2047BytesWithoutSplittingACharacter)
{
    const std::string a2045(2045, 'a');
    const std::string a2046(2046, 'a');
    const std::string a2047(2047, 'a');
    WriteRaw(Path("a.ini"), "[S]\r\n"
                              "Long=" + std::string(3000, 'a') + "\r\n"
                              "Exact=" + a2047 + "   \r\n"
                              "Split=" + a2046 + "\xB1\xEA" "bbb\r\n"
                              "Whole=" + a2045 + "\xB1\xEA" "bbb\r\n");
    const TIniFile ini(Path("a.ini"));

    EXPECT_EQ(ini.ReadString("S", "Long", ""), a2047);
    EXPECT_EQ(ini.ReadString("S", "Exact", ""), a2047);
    EXPECT_EQ(ini.ReadString("S", "Split", ""), a2046);
    EXPECT_EQ(ini.ReadString("S", "Whole", ""), a2045 + "\xB1\xEA");
}

// One WriteString call of a write case.
struct Write {
    std::string section;
    std::string ident;
    std::string value;
};

// A write case: the file's bytes before, the writes in order on one object, and the exact bytes
// the file must hold after that object is released.
struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // nothing: the file does not exist
    std::vector<Write> writes;
    std::string after;
};

// The rules shown: an update in place keeps the key's spelling, its line break and its neighbours,
// but drops blanks round the name and value. A new key goes after its section's last non-blank
// line, and a new section goes at the end. New lines take the first line's break, with a lone CR
// giving CR LF. An empty or missing file gets CR LF.
TEST_F(IniFileTest, WritesGiveTheseBytes)
{
    // In the LF-only case, y=2 goes after x=1, [C] with z=3 is appended, then x=0 replaces x=1 in
    // place, all with LF since the first line ends in LF.
    const std::vector<WriteCase> cases = {
        {"an update in place keeps the break and the neighbours",
         "[A]\r\nx=1\r\n  Y  =  2  \r\nz=3\r\n", {{"A", "y", "new"}},
         "[A]\r\nx=1\r\nY=new\r\nz=3\r\n"},
        {"the key keeps its spelling in the file",
         "[Editor]\r\nFontName=Arial\r\n", {{"EDITOR", "FONTNAME", "Courier New"}},
         "[Editor]\r\nFontName=Courier New\r\n"},
        {"an update in place keeps a lone LF and a lone CR",
         "[A]\r\nx=1\ny=2\rz=3\r\n", {{"A", "x", "9"}, {"A", "y", "8"}},
         "[A]\r\nx=9\ny=8\rz=3\r\n"},
        {"a new key goes after the section's last non-blank line",
         "[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n", {{"A", "n", "v"}},
         "[A]\r\nx=1\r\nn=v\r\n\r\n\r\n[B]\r\ny=2\r\n"},
        {"comments and unknown lines count as the section's lines",
         "[A]\r\nx=1\r\n; about B\r\n\r\n[B]\r\n", {{"A", "n", "v"}},
         "[A]\r\nx=1\r\n; about B\r\nn=v\r\n\r\n[B]\r\n"},
        {"a new key in a section that has only its header",
         "[A]\r\n\r\n[B]\r\ny=2\r\n", {{"a", "n", "v"}},
         "[A]\r\nn=v\r\n\r\n[B]\r\ny=2\r\n"},
        {"a new key in the last section goes before the trailing blank lines",
         "[A]\r\nx=1\r\n\r\n\r\n", {{"A", "n", "v"}},
         "[A]\r\nx=1\r\nn=v\r\n\r\n\r\n"},
        {"a new section goes at the end of the file",
         "[A]\r\nx=1\r\n\r\n", {{"B", "y", "2"}},
         "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"an LF-only file stays LF",
         "[A]\nx=1\n", {{"A", "y", "2"}, {"C", "z", "3"}, {"A", "x", "0"}},
         "[A]\nx=0\ny=2\n[C]\nz=3\n"},
        {"the first line's break decides the break of new lines",
         "[A]\r\nx=1\n", {{"A", "y", "2"}},
         "[A]\r\nx=1\ny=2\r\n"},
        {"a lone CR on the first line gives CR LF",
         "[A]\rx=1\r", {{"A", "y", "2"}},
         "[A]\rx=1\ry=2\r\n"},
        {"a last line without a break gets one before a new key",
         "[A]\r\nx=1", {{"A", "y", "2"}},
         "[A]\r\nx=1\r\ny=2\r\n"},
        {"a last line without a break gets one before a new section",
         "[A]\nx=1", {{"B", "y", "2"}},
         "[A]\nx=1\n[B]\ny=2\n"},
        {"a header alone without a break",
         "[A]", {{"A", "x", "1"}},
         "[A]\r\nx=1\r\n"},
        {"an insertion elsewhere leaves the unterminated last line alone",
         "[A]\r\nx=1\r\n[B]\r\ny=2", {{"A", "n", "v"}},
         "[A]\r\nx=1\r\nn=v\r\n[B]\r\ny=2"},
        {"writing the value already there changes nothing",
         "[A]\r\nx=1", {{"a", "X", "1"}},
         "[A]\r\nx=1"},
        {"an empty file", "", {{"A", "x", "1"}}, "[A]\r\nx=1\r\n"},
        {"a missing file is created", std::nullopt, {{"A", "x", "1"}, {"A", "y", "2"}},
         "[A]\r\nx=1\r\ny=2\r\n"},
        {"the first of duplicate sections takes the writes",
         "[A]\r\nx=1\r\n[a]\r\nx=2\r\n", {{"A", "x", "3"}, {"a", "new", "4"}},
         "[A]\r\nx=3\r\nnew=4\r\n[a]\r\nx=2\r\n"},
        {"the first of duplicate keys is updated",
         "[A]\r\nx=1\r\nX=2\r\n", {{"A", "x", "3"}},
         "[A]\r\nx=3\r\nX=2\r\n"},
        {"lines before the first section, comments and unknown lines stay",
         "x=0\r\n; c\r\n[A]\r\n;x=1\r\nnoequals\r\n", {{"A", "x", "2"}},
         "x=0\r\n; c\r\n[A]\r\n;x=1\r\nnoequals\r\nx=2\r\n"},
        {"GBK names: trail bytes never fold and 0x5D pairs stay in the name",
         "[\xB1\xEA]\r\n\x81" "ax=1\r\n",
         {{"\xB1\xEA", "\x81" "aX", "2"}, {"\xB1\xEA", "\x81" "Ax", "3"},
          {"\x81]x", "k]", "\xD6\xD0"}},
         "[\xB1\xEA]\r\n\x81" "ax=2\r\n\x81" "Ax=3\r\n[\x81]x]\r\nk]=\xD6\xD0\r\n"},
        {"values are stored as given, blanks and NUL included",
         "", {{"A", "x", " v "}, {"A", "e", ""}, {"A", "n", "a\0b"s}},
         "[A]\r\nx= v \r\ne=\r\nn=a\0b\r\n"s},
    };

    // Each case gets its own file name, so the missing-file case cannot find a file left by an
    // earlier case.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const WriteCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string path = Path("case" + std::to_string(i) + ".ini");
        // Without before nothing is written, so the case starts with no file at all.
        if (c.before)
            WriteRaw(path, *c.before);
        {
            TIniFile ini(path);
            for (const Write& w : c.writes)
                ini.WriteString(w.section, w.ident, w.value);
        }
        EXPECT_EQ(ReadRaw(path), c.after);

        // A fresh object reads the stored file; values come back with blanks trimmed, which is why
        // " v " is compared through Trim.
        const TIniFile check(path);
        for (const Write& w : c.writes)
            EXPECT_EQ(check.ReadString(w.section, w.ident, "<missing>"), Trim(w.value))
                << "[" << w.section << "] " << w.ident;
    }
}

// Writing Count=2 and two FileN keys over a list of four leaves File2 and File3 in the file. The
// second round writes the same values and must leave the bytes exactly as the first round did.
TEST_F(IniFileTest, AShorterListLeavesTheOldHigherKeysInPlace)
{
    WriteRaw(Path("a.ini"), "[Files]\r\nCount=4\r\nFile0=a\r\nFile1=b\r\nFile2=c\r\nFile3=d\r\n"
                              "[Other]\r\nx=1\r\n");
    for (int round = 0; round < 2; ++round) {
        TIniFile ini(Path("a.ini"));
        const std::vector<std::string> files = {"/x", "/y"};
        ini.WriteInteger("Files", "Count", static_cast<int>(files.size()));
        for (std::size_t i = 0; i < files.size(); ++i)
            ini.WriteString("Files", "File" + std::to_string(i), files[i]);
    }
    EXPECT_EQ(ReadRaw(Path("a.ini")),
              "[Files]\r\nCount=2\r\nFile0=/x\r\nFile1=/y\r\nFile2=c\r\nFile3=d\r\n"
              "[Other]\r\nx=1\r\n");
    const TIniFile ini(Path("a.ini"));
    EXPECT_EQ(ini.ReadInteger("Files", "Count", -1), 2);
    // File3 still reads back, so a reader of such a list has to go by Count, not by which keys
    // exist.
    EXPECT_EQ(ini.ReadString("Files", "File3", ""), "d");
}

// The object creates the missing file with CR LF breaks; WriteInteger always writes plain decimal
// with a leading '-' for negatives.
TEST_F(IniFileTest, WriteIntegerWritesDecimal)
{
    {
        TIniFile ini(Path("a.ini"));
        ini.WriteInteger("A", "neg", -7);
        // -2147483647 - 1 spells the lowest int without a literal that is too large for int; all
        // ten digits must come out.
        ini.WriteInteger("A", "min", -2147483647 - 1);
    }
    EXPECT_EQ(ReadRaw(Path("a.ini")), "[A]\r\nneg=-7\r\nmin=-2147483648\r\n");
}

// Each rejected write raises EIniFileException whose message names the problem and the file's
// path, and leaves both the object's view and the file untouched. Each rule keeps a write that
// would read back differently: blanks at either end of a name would be trimmed on reading, '=' in
// a key would split there, and a leading '[' or ';' would read as a header or a comment.
TEST_F(IniFileTest, RejectsWritesThatWouldNotReadBack)
{
    const std::string before = "[A]\r\nk=old\r\n";
    WriteRaw(Path("a.ini"), before);

    const struct {
        std::string section;
        std::string ident;
        std::string value;
        // Text that must appear in the message.
        std::string problem;
    } cases[] = {
        {"A", "k", "1\r\n2", "line break"},
        {"A", "k", "1\n", "line break"},
        {"A", "k", "1\r", "line break"},
        {"A\rB", "k", "v", "line break"},
        {"A", "k\n", "v", "line break"},
        {"A]B", "k", "v", "']'"},
        {"", "k", "v", "empty"},
        {"A", "", "v", "empty"},
        {" A", "k", "v", "blank"},
        {"A\t", "k", "v", "blank"},
        {"A", " k", "v", "blank"},
        {"A", "k ", "v", "blank"},
        {"A", "k=v", "v", "'='"},
        {"A", "[k", "v", "'['"},
        {"A", ";k", "v", "';'"},
        // The lone lead byte would pair with the closing ']'.
        {"\xB1\xEA\x81", "k", "v", "double-byte"},
    };
    {
        // All the refusals go through one object, so the check that follows shows none of them
        // left a change behind, in memory or on release.
        TIniFile ini(Path("a.ini"));
        for (const auto& c : cases) {
            SCOPED_TRACE("[" + c.section + "] " + c.ident + "=" + c.value);
            try {
                ini.WriteString(c.section, c.ident, c.value);
                ADD_FAILURE() << "no EIniFileException";
            } catch (const EIniFileException& error) {
                EXPECT_NE(error.Message().find(c.problem), std::string::npos) << error.Message();
                EXPECT_NE(error.Message().find(Path("a.ini")), std::string::npos)
                    << error.Message();
            }
        }
        EXPECT_EQ(ini.ReadString("A", "k", ""), "old");
    }
    EXPECT_EQ(ReadRaw(Path("a.ini")), before);
}

// Renaming the directory away gives the store nowhere to go. The old file keeps its bytes, and the
// change stays pending, so a later UpdateFile stores it once the directory is back.
TEST_F(IniFileTest, AFailedWriteRaisesKeepsTheOldFileAndStaysPending)
{
    fs::create_directory(m_dir / "sub");
    const std::string path = Path("sub/a.ini");
    const std::string before = "[A]\r\nx=1\r\n";
    WriteRaw(path, before);

    TIniFile ini(path);
    ini.WriteString("A", "x", "2");
    // The directory goes away under the object: the write has nowhere to go.
    fs::rename(m_dir / "sub", m_dir / "moved");
    // UpdateFile has to raise here, with the file's path in the message.
    try {
        ini.UpdateFile();
        ADD_FAILURE() << "no EIniFileException";
    } catch (const EIniFileException& error) {
        EXPECT_NE(error.Message().find(path), std::string::npos) << error.Message();
    }
    // The old file, now under "moved", still holds exactly its old bytes.
    EXPECT_EQ(ReadRaw(m_dir / "moved/a.ini"), before);
    // The failed store did not create the directory again.
    EXPECT_FALSE(fs::exists(m_dir / "sub"));

    // The change is still pending and reaches the file once it can be written.
    fs::rename(m_dir / "moved", m_dir / "sub");
    ini.UpdateFile();
    EXPECT_EQ(ReadRaw(path), "[A]\r\nx=2\r\n");
}

// A path whose directories do not exist reads as an empty file, and writes stay in the object, so
// ReadString sees them. Storing raises, whether it comes from UpdateFile or from the release of an
// object with a change still pending.
TEST_F(IniFileTest, APathInAMissingDirectoryRaisesOnStoring)
{
    const std::string path = Path("no/such/a.ini");
    {
        // Reading alone is fine: nothing is pending, so releasing raises nothing.
        const TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("A", "x", "dflt"), "dflt");
        EXPECT_FALSE(ini.SectionExists("A"));
    }

    // The raise comes from the object's release at the end of the lambda, after the ReadString
    // check has already passed.
    const auto writeAndRelease = [&] {
        TIniFile ini(path);
        ini.WriteString("A", "x", "1");
        EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
    };
    EXPECT_THROW(writeAndRelease(), EIniFileException);

    // UpdateFile raises inside, yet the release raises again: the write is still pending when the
    // object goes.
    const auto updateThenRelease = [&] {
        TIniFile ini(path);
        ini.WriteString("A", "x", "1");
        EXPECT_THROW(ini.UpdateFile(), EIniFileException);
    };
    // UpdateFile failed, so the change is still pending when the object is released.
    EXPECT_THROW(updateThenRelease(), EIniFileException);
    // None of the attempts created the missing directories.
    EXPECT_FALSE(fs::exists(m_dir / "no"));
}

// A directory in the file's place exists but cannot be read. The object must treat that as
// unreadable, not as empty, and refuse to store, so the directory and what it holds are never
// replaced.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    // A directory in the file's place: it exists, but reading it fails.
    fs::create_directory(m_dir / "a.ini");
    WriteRaw(m_dir / "a.ini/inside", "kept");

    const auto writeAndRelease = [&] {
        TIniFile ini(Path("a.ini"));
        // The failed read gives ReadString its default, as a missing file would.
        EXPECT_EQ(ini.ReadString("A", "x", "dflt"), "dflt");
        ini.WriteString("A", "x", "1");
        try {
            ini.UpdateFile();
            ADD_FAILURE() << "no EIniFileException";
        } catch (const EIniFileException& error) {
            EXPECT_NE(error.Message().find("could not be read"), std::string::npos)
                << error.Message();
        }
    };
    // The release raises as well, since the write is still pending after UpdateFile failed.
    EXPECT_THROW(writeAndRelease(), EIniFileException);
    EXPECT_TRUE(fs::is_directory(m_dir / "a.ini"));
    EXPECT_EQ(ReadRaw(m_dir / "a.ini/inside"), "kept");
}

// The object is released while "first" is unwinding the stack, with a write it cannot store. A
// destructor throwing then would end the program through std::terminate, so reaching the check
// shows that the release stayed quiet and the caller got the first exception.
TEST_F(IniFileTest, ReleasingWhileAnotherExceptionUnwindsKeepsThatException)
{
    std::string caught;
    try {
        TIniFile ini(Path("no/such/a.ini"));
        ini.WriteString("A", "x", "1");
        throw std::runtime_error("first");
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
    EXPECT_EQ(caught, "first");
}

// When the object's scope is left by an exception, none of its pending writes are stored.
// Otherwise count=3 with only entries 0 and 1 could reach the file.
TEST_F(IniFileTest, AnOperationCutShortByAnExceptionStoresNothing)
{
    WriteRaw(Path("list.ini"), "[.cpp]\r\ncount=2\r\n0=int\r\n1=char\r\n");
    try {
        TIniFile ini(Path("list.ini"));
        ini.WriteInteger(".cpp", "count", 3);
        ini.WriteString(".cpp", "0", "void");
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadRaw(Path("list.ini")), "[.cpp]\r\ncount=2\r\n0=int\r\n1=char\r\n");
}

// After UpdateFile nothing is pending, so the release must not overwrite a change made to the file
// by someone else. Writing the value already there, even under another case of the name, is no
// change either.
TEST_F(IniFileTest, OnlyPendingChangesAreStored)
{
    const std::string path = Path("a.ini");
    // No final break: the update in place keeps it that way, giving "x=2" with no break.
    WriteRaw(path, "[A]\r\nx=1");
    {
        TIniFile ini(path);
        ini.WriteString("A", "x", "2");
        ini.UpdateFile();
        EXPECT_EQ(ReadRaw(path), "[A]\r\nx=2");
        // Nothing is pending any more: releasing the object must not write again.
        WriteRaw(path, "changed elsewhere");
    }
    EXPECT_EQ(ReadRaw(path), "changed elsewhere");

    WriteRaw(path, "[A]\r\nx=1");
    {
        TIniFile ini(path);
        // "X" finds "x" by case folding, and the value "1" equals the stored one, so nothing
        // becomes pending.
        ini.WriteString("A", "X", "1");
        WriteRaw(path, "changed elsewhere");
    }
    EXPECT_EQ(ReadRaw(path), "changed elsewhere");
}

// Each object holds its own copy of the file, read when it is made. Another object's writes reach
// it only through a new object made after they are stored.
TEST_F(IniFileTest, TwoObjectsSeeEachOthersWritesOnlyAfterStoring)
{
    const std::string path = Path("a.ini");
    WriteRaw(path, "[A]\r\nx=1\r\n");

    TIniFile writer(path);
    const TIniFile earlier(path);
    writer.WriteString("A", "x", "2");
    EXPECT_EQ(earlier.ReadString("A", "x", ""), "1");
    // A temporary object reads the file as it is now: the pending write is not on disk yet.
    EXPECT_EQ(TIniFile(path).ReadString("A", "x", ""), "1");

    writer.UpdateFile();
    EXPECT_EQ(TIniFile(path).ReadString("A", "x", ""), "2");
    // The file is read once, when the object is made.
    EXPECT_EQ(earlier.ReadString("A", "x", ""), "1");

    {
        // Released here, it stores y=3 on top of the file as it was when made, which already held
        // x=2.
        TIniFile other(path);
        other.WriteString("A", "y", "3");
    }
    const TIniFile later(path);
    EXPECT_EQ(later.ReadString("A", "x", ""), "2");
    EXPECT_EQ(later.ReadString("A", "y", ""), "3");
}

}  // namespace
