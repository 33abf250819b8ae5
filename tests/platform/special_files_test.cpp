// Settings and list files that are not regular files: a FIFO or a device in their place
// reads as an unreadable file does, at once, and is never replaced.

#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "tests/support/FifoWatchdog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A FIFO in place of the ini file must not block the read; per its message, free is false when the
// read waited for a writer. Reading yields defaults, storing is refused with a message giving both
// reasons, and the FIFO must still be there afterwards.
TEST(SpecialFiles, AFifoInPlaceOfAnIniFileReadsAsEmptyAtOnceAndIsNeverReplaced)
{
    TempDir temp;
    FifoWatchdog fifo({temp.Path("plovrant.ini")});
    ASSERT_TRUE(fifo.Made());
    std::string stored;
    const bool free = fifo.RunsFreely([&] {
        try {
            TIniFile ini(temp.Path("plovrant.ini"));
            EXPECT_EQ(ini.ReadInteger("lastopened", "count", -1), -1);
            EXPECT_FALSE(ini.SectionExists("lastopened"));
            ini.WriteInteger("lastopened", "count", 0);
            ini.UpdateFile();
            stored = "stored";
        } catch (const EIniFileException& error) {
            // The message is kept instead of failing at once, so the checks below can say which
            // part is missing.
            stored = error.Message();
        }
    });
    EXPECT_TRUE(free) << "the read waited for a writer";
    EXPECT_NE(stored.find("could not be read"), std::string::npos) << stored;
    EXPECT_NE(stored.find("not a regular file"), std::string::npos) << stored;
    EXPECT_TRUE(fifo.StillFifos());
}

// ReadRegularFileBytes raises EFOpenError for a FIFO, a device, a directory and a missing path,
// and gives a plain file's bytes unchanged.
TEST(SpecialFiles, ReadingARegularFileRefusesEverythingElse)
{
    TempDir temp;
    FifoWatchdog fifo({temp.Path("list.txt")});
    ASSERT_TRUE(fifo.Made());
    const bool free = fifo.RunsFreely([&] {
        EXPECT_THROW(ReadRegularFileBytes(temp.Path("list.txt")), EFOpenError);
    });
    EXPECT_TRUE(free) << "the read waited for a writer";
    EXPECT_THROW(ReadRegularFileBytes("/dev/null"), EFOpenError);
    EXPECT_THROW(ReadRegularFileBytes(temp.Dir()), EFOpenError);
    EXPECT_THROW(ReadRegularFileBytes(temp.Path("missing")), EFOpenError);
    // The length 5 is given because the literal holds a NUL that would otherwise end the string
    // after 'a'.
    WriteRaw(temp.Path("plain"), std::string("a\0b\r\n", 5));
    EXPECT_EQ(ReadRegularFileBytes(temp.Path("plain")), std::string("a\0b\r\n", 5));
}

}  // namespace
