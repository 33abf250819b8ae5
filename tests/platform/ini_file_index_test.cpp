// The indexes of TIniFile are kept up to date as writes add lines; these tests hold them
// against the bytes the writes must give and against a fresh parse of the file.
#include "platform/core/IniFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

class IniFileIndexTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_temp.Path(name); }

    TempDir m_temp;
};

TEST_F(IniFileIndexTest, ARunOfNewKeysStaysInTheFirstSectionBeforeItsBlankLines)
{
    const std::string path = Path("a.ini");
    WriteRaw(path, "lead=0\r\n[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n\r\n");
    {
        TIniFile ini(path);
        ini.WriteString("A", "k0", "v0");
        ini.WriteString("B", "n", "b");
        ini.WriteString("A", "K0", "w");  // the key just added, in other case
        ini.WriteString("a", "k1", "v1");
        ini.WriteString("A", "X", "9");
        ini.WriteString("C", "c", "1");
        ini.WriteString("A", "k2", "v2");
        ini.WriteString("c", "D", "2");
        ini.WriteString("b", "Y", "3");
        // Only the duplicate section has z: the first one gets a key of its own.
        ini.WriteString("a", "z", "4");

        EXPECT_EQ(ini.ReadString("A", "Z", ""), "4");
        EXPECT_EQ(ini.ReadString("a", "k0", ""), "w");
        EXPECT_EQ(ini.ReadString("C", "d", ""), "2");
        EXPECT_EQ(ini.ReadString("B", "N", ""), "b");
        EXPECT_FALSE(ini.ValueExists("A", "lead"));
    }
    EXPECT_EQ(ReadRaw(path), "lead=0\r\n"
                             "[A]\r\nx=9\r\nk0=w\r\nk1=v1\r\nk2=v2\r\nz=4\r\n\r\n\r\n"
                             "[B]\r\ny=3\r\nn=b\r\n"
                             "[a]\r\nz=3\r\n\r\n"
                             "[C]\r\nc=1\r\nD=2\r\n");
}

// Random writes interleaved with reads: after each write the object must answer every
// read as a fresh parse of the file does, and the write must give the bytes the same
// write gives on a fresh parse of the file before it.
TEST_F(IniFileIndexTest, WritesKeepTheIndexesAsAFreshParseBuildsThem)
{
    // Names in other ASCII case, GBK pairs whose trail byte is a letter or ']', and a
    // section that is there twice.
    const std::vector<std::string> names = {
        "A", "a", "B", "b", "Ab", "aB", "\xB1\xEA", "\x81" "a", "\x81" "A", "\x81]x", "\x82]",
        "k", "K", "0", "1", "count", "COUNT"};
    const std::string live = Path("live.ini");
    const std::string fresh = Path("fresh.ini");
    WriteRaw(live, "k=before\r\n; c\r\n[a]\r\nK=1\r\n\r\n[\x81]x]\r\n\x81" "a=2\r\n"
                   "\r\n \t\r\n[B]\r\ncount = 3 \r\n[A]\r\nk=duplicate\r\n0=4");

    std::mt19937 rng(2047);
    const auto pick = [&] { return names[rng() % names.size()]; };
    TIniFile ini(live);
    for (int step = 0; step < 300; ++step) {
        const std::string section = pick();
        const std::string ident = pick();
        const std::string value = "v" + std::to_string(rng() % 4);
        SCOPED_TRACE("step " + std::to_string(step) + ": [" + section + "] " + ident);

        WriteRaw(fresh, ReadRaw(live));
        {
            TIniFile reference(fresh);
            reference.WriteString(section, ident, value);
        }
        ini.WriteString(section, ident, value);
        ini.UpdateFile();
        ASSERT_EQ(ReadRaw(live), ReadRaw(fresh));

        const TIniFile reread(live);
        for (const std::string& s : names) {
            ASSERT_EQ(ini.SectionExists(s), reread.SectionExists(s)) << s;
            for (const std::string& k : names) {
                ASSERT_EQ(ini.ReadString(s, k, "<none>"), reread.ReadString(s, k, "<none>"))
                    << "[" << s << "] " << k;
            }
        }
    }
}

}  // namespace
