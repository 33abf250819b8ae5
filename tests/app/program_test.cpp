// The program itself, started from a copy of its binary in a temporary folder.

#include "../support/ProgramCopy.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each test runs a ProgramCopy built from PLOVRANT_PROGRAM under the name plovrant; the
// constructor adds the two shipped lists to its temporary folder.
class PlovrantProgram : public ProgramCopy {
protected:
    PlovrantProgram() : ProgramCopy(PLOVRANT_PROGRAM, "plovrant", QStringLiteral("Quillmere"))
    {
        for (const char* list : {"extention.txt", "reservedword.txt"})
            std::filesystem::copy_file(std::string(SHIPPED_DATA_DIR) + "/" + list, m_temp.Path(list));
    }
};

TEST_F(PlovrantProgram, ASecondStartEndsAtOnceAndTheFirstRunsOn)
{
    QProcess& first = Start();
    ASSERT_TRUE(Answers(first)) << first.readAllStandardError().toStdString();

    QProcess& second = Start();
    // The second start must end on its own within StartTimeoutMs, with a normal exit and code 0,
    // while the first still runs and answers.
    ASSERT_TRUE(second.waitForFinished(StartTimeoutMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(Answers(first));
}

TEST_F(PlovrantProgram, ItLoadsTheToolkitsChineseTexts)
{
    QProcess& program = Start();
    EXPECT_TRUE(Maps(program, "qtbase_zh_CN.qm")) << program.readAllStandardError().toStdString();
}

TEST_F(PlovrantProgram, TheTxtDocumentsOfTheLastRunComeBackInTheirOrder)
{
    // Documents are read in the order they were open; the last of them ends the watch, and
    // a skipped one would have been read before it.
    std::filesystem::create_directory(m_temp.Path("docs"));
    // page.htm and upper.TXT are listed but absent from the expected reads, so only the names
    // ending in lowercase .txt come back.
    const std::vector<std::string> names = {"first.txt", "page.htm", "second.txt", "upper.TXT", "last.txt"};
    std::string ini = "[lastopened]\r\ncount=" + std::to_string(names.size()) + "\r\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        WriteRaw(m_temp.Path("docs/" + names[i]), "text\r\n");
        // With five names the ini holds count=5 and the keys 0.opened through 4.opened, each a
        // full path inside docs.
        ini += std::to_string(i) + ".opened=" + m_temp.Path("docs/" + names[i]) + "\r\n";
    }
    WriteRaw(m_temp.Path("plovrant.ini"), ini);

    // The watch starts before the program does, so its first read is seen.
    OpenedFiles opened(m_temp.Path("docs"));
    ASSERT_TRUE(opened.Watching());
    QProcess& program = Start();
    std::vector<std::string> read = opened.Until("last.txt", StartTimeoutMs);
    // std::unique drops only adjacent repeats: first, first, second, last becomes first, second,
    // last.
    read.erase(std::unique(read.begin(), read.end()), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"first.txt", "second.txt", "last.txt"}))
        << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

}  // namespace
