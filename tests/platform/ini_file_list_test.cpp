// How far a reader walks a numbered list: the count as the file gives it while the
// section could hold that many keys, else up to the last key present.

#include "platform/core/IniFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

class IniFileListTest : public ::testing::Test {
protected:
    // A file whose first section is exactly Size bytes, header and breaks included, made of
    // Lines and a comment that pads it; another section follows, which must not count.
    std::string WithSectionOfSize(const std::string& header, const std::vector<std::string>& lines,
                                  std::size_t size)
    {
        std::string section = "[" + header + "]\n";
        for (const std::string& line : lines)
            section += line + "\n";
        EXPECT_LE(section.size() + 2, size);
        section += ";" + std::string(size - section.size() - 2, 'x') + "\n";
        EXPECT_EQ(section.size(), size);
        const std::string path = m_temp.Path("list.ini");
        WriteRaw(path, section + "[other]\n;" + std::string(1000, 'y') + "\n");
        return path;
    }

    TempDir m_temp;
};

TEST_F(IniFileListTest, TheCountHoldsUpToWhatTheSectionCouldHoldAndNoFurther)
{
    const struct {
        const char* suffix;
        std::size_t size;   // of the section
        const char* count;  // same width on both sides, so the size stays
        int entries;
    } cases[] = {
        // A key line takes at least one digit, the suffix, '=' and a break: 3 bytes here.
        {"", 60, "20", 20},
        {"", 60, "21", 3},
        {"", 60, "19", 19},
        // With ".vvalue" it takes 10.
        {".vvalue", 60, "6", 6},
        {".vvalue", 60, "7", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + " count " + c.count);
        const std::string suffix = c.suffix;
        // Keys 0 and 2 are present, 1 is missing.
        const TIniFile ini(WithSectionOfSize(
            "list", {std::string("count=") + c.count, "0" + suffix + "=a", "2" + suffix + "=c"}, c.size));
        EXPECT_EQ(ini.ReadListCount("list", suffix), c.entries);
        EXPECT_EQ(ini.ListKeysEnd("list", suffix, c.entries), 3);
    }
}

TEST_F(IniFileListTest, AHugeCountEndsAfterTheLastKeyPresentWithinTheBound)
{
    const std::string path = m_temp.Path("list.ini");
    WriteRaw(path,
             "[real]\r\ncount=2147483647\r\n0=.htm\r\n"
             "[far]\r\ncount=2147483647\r\n0=a\r\n2147483646=z\r\n"
             "[none]\r\ncount=2147483647\r\n"
             "[hex]\r\ncount=$7FFFFFFF\r\n1.opened=b\r\n"
             "[negative]\r\ncount=-5\r\n0=a\r\n"
             "[word]\r\ncount=many\r\n0=a\r\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadListCount("real", ""), 1);
    // A key numbered beyond what the section could hold is not read: it would cost a walk
    // as long as its number.
    EXPECT_EQ(ini.ReadListCount("far", ""), 1);
    EXPECT_EQ(ini.ReadListCount("none", ""), 0);
    EXPECT_EQ(ini.ReadListCount("HEX", ".OPENED"), 2);
    EXPECT_EQ(ini.ReadListCount("negative", ""), 0);
    EXPECT_EQ(ini.ReadListCount("word", ""), 0);
    EXPECT_EQ(ini.ReadListCount("missing", ""), 0);
}

TEST_F(IniFileListTest, TheKeysEndIsOnePastTheHighestIndexAReaderWouldFind)
{
    const std::string path = m_temp.Path("list.ini");
    WriteRaw(path,
             "[s]\r\ncount=100\r\n"
             "0.CC=a\r\n0.hh=/a\r\n3.HH=/d\r\n"
             // Names a reader never asks for: leading zero, sign, other suffix, no number.
             "07.HH=x\r\n+8.HH=x\r\n9.HHX=x\r\n.HH=x\r\n12345678901.HH=x\r\n"
             // Blanks around a name are not part of it.
             "  5.hh  =e\r\n"
             "[t]\r\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ListKeysEnd("s", ".HH", 100), 6);
    EXPECT_EQ(ini.ListKeysEnd("s", ".HH", 5), 4);
    EXPECT_EQ(ini.ListKeysEnd("s", ".HH", 1), 1);
    EXPECT_EQ(ini.ListKeysEnd("s", ".HH", 0), 0);
    EXPECT_EQ(ini.ListKeysEnd("s", ".CC", 100), 1);
    EXPECT_EQ(ini.ListKeysEnd("s", "", 100), 0);
    EXPECT_EQ(ini.ListKeysEnd("t", ".HH", 100), 0);
    EXPECT_EQ(ini.ListKeysEnd("missing", ".HH", 100), 0);
    EXPECT_EQ(ini.ReadString("s", "5.HH", "-"), "e");
}

}  // namespace
