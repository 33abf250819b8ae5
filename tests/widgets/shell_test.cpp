/*
 * Tests that StartProgram and OpenAddress hand a ShellRequest to a hook set by SetShellHook, in
 * call order and with the program's arguments intact. Without a hook, StartProgram runs the
 * program directly and passes each argument as one word. ShellTest clears the hook after each
 * test.
 */
#include "platform/widgets/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ShellTest : public testing::Test {
protected:
    void TearDown() override { SetShellHook(nullptr); }
};

TEST_F(ShellTest, HookGetsTheRequestsInsteadOfTheDesktop)
{
    const std::string marker = "/nonexistent/ran";
    std::vector<ShellRequest> seen;
    // The hook only records, so nothing is started or opened.
    SetShellHook([&](const ShellRequest& request) { seen.push_back(request); });

    StartProgram("/usr/bin/touch", {marker, "two words"});
    OpenAddress("mailto:a@b.c");

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, ShellRequest::Kind::StartProgram);
    EXPECT_EQ(seen[0].target, "/usr/bin/touch");
    EXPECT_EQ(seen[0].arguments, (std::vector<std::string>{marker, "two words"}));
    EXPECT_EQ(seen[1].kind, ShellRequest::Kind::OpenAddress);
    EXPECT_EQ(seen[1].target, "mailto:a@b.c");
    // An address request carries no arguments.
    EXPECT_TRUE(seen[1].arguments.empty());
}

// A real start: every argument arrives as one word and no shell interprets it.
TEST_F(ShellTest, StartsTheProgramWithEachArgumentAsOneWord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // These names contain a separator and a command substitution. A shell parsing them would
    // create files named injected or injected2.
    const QString plain = dir.filePath("a b; touch injected");
    const QString substituted = dir.filePath("$(touch injected2)");
    StartProgram("/usr/bin/touch",
                 {QFile::encodeName(plain).toStdString(), QFile::encodeName(substituted).toStdString()});
    // The program runs without blocking the test, so the test polls up to ten seconds for both
    // files to appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(plain) && QFile::exists(substituted); }, 10000));
    EXPECT_FALSE(QFile::exists(dir.filePath("injected")));
    // The working directory is checked too, because a command run through a shell would create its
    // file there.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("injected")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("injected2")));
}

}  // namespace
