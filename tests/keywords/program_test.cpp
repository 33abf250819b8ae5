// The program itself, started from a copy of its binary in a temporary folder.

#include "../support/TempDir.h"
#include "platform/widgets/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generous: a sanitized build on a busy machine starts slowly.
constexpr int StartTimeoutMs = 60000;

class TessickProgram : public testing::Test {
protected:
    TessickProgram()
    {
        std::filesystem::copy_file(TESSICK_PROGRAM, m_temp.Path("tessick"));
        std::filesystem::permissions(m_temp.Path("tessick"), std::filesystem::perms::owner_all);
        WriteRaw(m_temp.Path("extention.txt"), "[real]\r\ncount=2\r\n0=.cpp\r\n1=.htm\r\n");
        ::mkdir(m_temp.Path("run").c_str(), 0700);
        m_runDir = QString::fromStdString(m_temp.Path("run"));
        m_socketPath = TSingleInstance(QStringLiteral("Tarnveld"), m_runDir).SocketPath();
    }
    ~TessickProgram() override
    {
        // Never leave a program running, whatever the test did.
        for (const auto& process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(10000);
            }
        }
    }

    QProcess& Start()
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runDir);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProgram(QString::fromStdString(m_temp.Path("tessick")));
        process->start();
        EXPECT_TRUE(process->waitForStarted(StartTimeoutMs));
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    // Waits until an instance answers on the socket, while Process runs.
    bool Answers(QProcess& process) const
    {
        const QDeadlineTimer deadline(StartTimeoutMs);
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            QLocalSocket probe;
            probe.connectToServer(m_socketPath);
            if (probe.waitForConnected(1000))
                return true;
            process.waitForFinished(50);
        }
        return false;
    }

    // A later start must end by itself, at once and cleanly.
    void ExpectEndsAtOnce(QProcess& process)
    {
        ASSERT_TRUE(process.waitForFinished(StartTimeoutMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    TempDir m_temp;
    QString m_runDir;
    QString m_socketPath;
    std::vector<std::unique_ptr<QProcess>> m_processes;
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

// The names of the files opened in Dir, in order, until Wanted is opened or time runs out.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::string& dir)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, dir.c_str(), IN_OPEN);
    }
    ~OpenedFiles()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool Watching() const { return m_fd >= 0; }

    std::vector<std::string> Until(const std::string& wanted, int timeoutMs)
    {
        std::vector<std::string> names;
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    names.emplace_back(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            if (std::find(names.begin(), names.end(), wanted) != names.end())
                break;
        }
        return names;
    }

private:
    int m_fd;
};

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
