// The program itself, started from a copy of its binary in a temporary folder.

#include "../support/ProgramCopy.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TessickProgram : public ProgramCopy {
protected:
    TessickProgram() : ProgramCopy(TESSICK_PROGRAM, "tessick", QStringLiteral("Tarnveld"))
    {
        WriteRaw(m_temp.Path("extention.txt"), "[real]\r\ncount=2\r\n0=.cpp\r\n1=.htm\r\n");
    }
};

TEST_F(TessickProgram, ASecondStartEndsAtOnceAndTheFirstRunsOn)
{
    QProcess& first = Start();
    ASSERT_TRUE(Answers(first)) << first.readAllStandardError().toStdString();

    QProcess& second = Start();
    ExpectEndsAtOnce(second);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(Answers(first));
}

TEST_F(TessickProgram, ItLoadsTheToolkitsChineseTexts)
{
    QProcess& program = Start();
    EXPECT_TRUE(Maps(program, "qtbase_zh_CN.qm")) << program.readAllStandardError().toStdString();
}

TEST_F(TessickProgram, ItMakesItsTabsFromTheFoldersExtensionList)
{
    // The keyword file is read only for the current tab, so its opening after the extension
    // list shows that the tabs came from that list.
    WriteRaw(m_temp.Path("reservedword.txt"), "[.cpp]\r\ncount=1\r\n0=int\r\n");
    OpenedFiles opened(m_temp.Dir());
    ASSERT_TRUE(opened.Watching());
    QProcess& program = Start();
    const std::vector<std::string> names = opened.Until("reservedword.txt", StartTimeoutMs);
    const auto list = std::find(names.begin(), names.end(), "extention.txt");
    const auto keywords = std::find(names.begin(), names.end(), "reservedword.txt");
    ASSERT_NE(keywords, names.end()) << program.readAllStandardError().toStdString();
    EXPECT_LT(list, keywords);
}

TEST_F(TessickProgram, AStartAfterACrashRunsAndAnswersInItsPlace)
{
    QProcess& crashed = Start();
    ASSERT_TRUE(Answers(crashed));
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(StartTimeoutMs));
    // Killed, it could not remove its socket: the next start finds it there, answering no one.
    EXPECT_TRUE(QFile::exists(m_socketPath));

    QProcess& next = Start();
    ASSERT_TRUE(Answers(next)) << next.readAllStandardError().toStdString();
    QProcess& later = Start();
    ExpectEndsAtOnce(later);
    EXPECT_EQ(next.state(), QProcess::Running);
}

}  // namespace
