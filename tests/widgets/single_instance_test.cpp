/*
 * Tests TSingleInstance, which claims a local socket per title inside a given directory. The first
 * instance for a title listens for requests. A later instance with the same title connects, asks
 * the first to show itself, and reports this through AnotherInstanceActivated. On a show request,
 * the listening instance restores the window given to SetWindow and calls OnActivationRequest. The
 * listener acts only while events are processed, so tests pump the loop with ProcessEventsUntil.
 */
#include "platform/widgets/SingleInstance.h"

#include "../support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Runs the event loop until Done holds, for at most ten seconds; gives Done.
bool ProcessEventsUntil(const std::function<bool()>& done)
{
    // Each round blocks for at most 20 ms. Checking done() again at the end covers a condition
    // that became true in the last round.
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class SingleInstanceTest : public testing::Test {
protected:
    QString Dir() const { return QString::fromStdString(m_temp.Dir()); }

    TempDir m_temp;  // private to this user, as mkdtemp makes it
};

TEST_F(SingleInstanceTest, ALaterStartBringsTheMinimisedWindowBackAsItWas)
{
    TSingleInstance first(QStringLiteral("Tarnveld"), Dir());
    ASSERT_FALSE(first.AnotherInstanceActivated());
    QWidget window;
    first.SetWindow(&window);
    int requests = 0;
    first.OnActivationRequest = [&] { ++requests; };
    // The window is maximised and then minimised, so activation must restore the maximised state,
    // not a normal one.
    window.showMaximized();
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());

    TSingleInstance second(QStringLiteral("Tarnveld"), Dir());
    EXPECT_TRUE(second.AnotherInstanceActivated());
    // The second instance's constructor returns once it has asked. The first instance handles the
    // request only when the loop runs.
    EXPECT_TRUE(ProcessEventsUntil([&] { return requests == 1; }));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(SingleInstanceTest, TitlesAreSeparateAndTheTitleIsFreeAgainOnceItsInstanceEnds)
{
    auto first = std::make_unique<TSingleInstance>(QStringLiteral("Tarnveld"), Dir());
    ASSERT_FALSE(first->AnotherInstanceActivated());
    TSingleInstance other(QStringLiteral("Quillmere"), Dir());
    EXPECT_FALSE(other.AnotherInstanceActivated());
    // Each title gets its own socket path.
    EXPECT_NE(other.SocketPath(), first->SocketPath());
    // Titles that differ only in what the readable part leaves out.
    TSingleInstance similar(QStringLiteral("Tarn veld"), Dir());
    // The space makes this a distinct title, so this instance also starts first.
    EXPECT_FALSE(similar.AnotherInstanceActivated());

    // Destroying the instance frees its title, so a new instance with that title starts first.
    first.reset();
    TSingleInstance again(QStringLiteral("Tarnveld"), Dir());
    EXPECT_FALSE(again.AnotherInstanceActivated());
}

TEST_F(SingleInstanceTest, OnlyTheSameUserCanReachTheSocket)
{
    TSingleInstance first(QStringLiteral("Tarnveld"), Dir());
    ASSERT_FALSE(first.AnotherInstanceActivated());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(first.SocketPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_uid, ::geteuid());
    // The socket must belong to the effective user, have no group or other permission bits, and
    // carry the user's id in its path.
    EXPECT_EQ(info.st_mode & 077, 0u);
    EXPECT_TRUE(first.SocketPath().contains(QString::number(::geteuid())));
}

// What a crash leaves: the socket file, bound once and answering no one.
TEST_F(SingleInstanceTest, ASocketLeftByACrashIsTakenOver)
{
    TSingleInstance first(QStringLiteral("Tarnveld"), Dir());
    const QByteArray path = QFile::encodeName(first.SocketPath());
    {
        // Binding creates the socket file, and closing without listen leaves a file that accepts
        // no connections.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFile::exists(first.SocketPath()));

    // The first instance replaces the stale file and listens, so the second one then reaches it.
    EXPECT_FALSE(first.AnotherInstanceActivated());
    TSingleInstance second(QStringLiteral("Tarnveld"), Dir());
    EXPECT_TRUE(second.AnotherInstanceActivated());
}

TEST_F(SingleInstanceTest, ARequestThatIsNoShowRequestIsIgnored)
{
    TSingleInstance first(QStringLiteral("Tarnveld"), Dir());
    ASSERT_FALSE(first.AnotherInstanceActivated());
    int requests = 0;
    first.OnActivationRequest = [&] { ++requests; };

    // One text that is not a show request and one overlong run of bytes.
    for (const QByteArray& junk : {QByteArray("hide\n"), QByteArray(200, 'x')}) {
        QLocalSocket socket;
        socket.connectToServer(first.SocketPath());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(junk);
        socket.waitForBytesWritten(2000);
        // The running instance hangs up on it.
        EXPECT_TRUE(ProcessEventsUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    }
    TSingleInstance second(QStringLiteral("Tarnveld"), Dir());
    // After the junk, a genuine request still works and is counted exactly once.
    EXPECT_TRUE(second.AnotherInstanceActivated());
    EXPECT_TRUE(ProcessEventsUntil([&] { return requests == 1; }));
    EXPECT_EQ(requests, 1);
}

}  // namespace
