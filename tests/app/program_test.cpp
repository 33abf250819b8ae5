// The program itself, started from a copy of its binary in a temporary folder.

#include "../support/TempDir.h"
#include "platform/widgets/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generous: a sanitized build on a busy machine starts slowly.
constexpr int StartTimeoutMs = 60000;

class PlovrantProgram : public testing::Test {
protected:
    PlovrantProgram()
    {
        std::filesystem::copy_file(PLOVRANT_PROGRAM, m_temp.Path("plovrant"));
        std::filesystem::permissions(m_temp.Path("plovrant"), std::filesystem::perms::owner_all);
        for (const char* list : {"extention.txt", "reservedword.txt"})
            std::filesystem::copy_file(std::string(SHIPPED_DATA_DIR) + "/" + list, m_temp.Path(list));
        ::mkdir(m_temp.Path("run").c_str(), 0700);
        m_runDir = QString::fromStdString(m_temp.Path("run"));
        m_socketPath = TSingleInstance(QStringLiteral("Quillmere"), m_runDir).SocketPath();
    }
    ~PlovrantProgram() override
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
        process->setProgram(QString::fromStdString(m_temp.Path("plovrant")));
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

    TempDir m_temp;
    QString m_runDir;
    QString m_socketPath;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

TEST_F(PlovrantProgram, ASecondStartEndsAtOnceAndTheFirstRunsOn)
{
    QProcess& first = Start();
    ASSERT_TRUE(Answers(first)) << first.readAllStandardError().toStdString();

    QProcess& second = Start();
    ASSERT_TRUE(second.waitForFinished(StartTimeoutMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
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

TEST_F(PlovrantProgram, TheTxtDocumentsOfTheLastRunComeBackInTheirOrder)
{
    // Documents are read in the order they were open; the last of them ends the watch, and
    // a skipped one would have been read before it.
    std::filesystem::create_directory(m_temp.Path("docs"));
    const std::vector<std::string> names = {"first.txt", "page.htm", "second.txt", "upper.TXT", "last.txt"};
    std::string ini = "[lastopened]\r\ncount=" + std::to_string(names.size()) + "\r\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        WriteRaw(m_temp.Path("docs/" + names[i]), "text\r\n");
        ini += std::to_string(i) + ".opened=" + m_temp.Path("docs/" + names[i]) + "\r\n";
    }
    WriteRaw(m_temp.Path("plovrant.ini"), ini);

    OpenedFiles opened(m_temp.Path("docs"));
    ASSERT_TRUE(opened.Watching());
    QProcess& program = Start();
    std::vector<std::string> read = opened.Until("last.txt", StartTimeoutMs);
    read.erase(std::unique(read.begin(), read.end()), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"first.txt", "second.txt", "last.txt"}))
        << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

}  // namespace
