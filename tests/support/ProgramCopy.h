#pragma once
// A program started from a copy of its binary in a temporary folder, under the offscreen
// platform, with a runtime folder of its own (where its single-instance socket lives), and
// a watch of the files it opens.

#include "TempDir.h"
#include "platform/widgets/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

// Generous: a sanitized build on a busy machine starts slowly.
constexpr int StartTimeoutMs = 60000;

class ProgramCopy : public testing::Test {
protected:
    // Binary: the built program; Name: its file name in the folder; Title: its window title.
    ProgramCopy(const std::string& binary, const std::string& name, const QString& title)
        : m_program(m_temp.Path(name))
    {
        std::filesystem::copy_file(binary, m_program);
        std::filesystem::permissions(m_program, std::filesystem::perms::owner_all);
        ::mkdir(m_temp.Path("run").c_str(), 0700);
        m_runDir = QString::fromStdString(m_temp.Path("run"));
        m_socketPath = TSingleInstance(title, m_runDir).SocketPath();
    }
    ~ProgramCopy() override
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
        process->setProgram(QString::fromStdString(m_program));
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

    // Waits until Process, while it runs, has a file of that name mapped into its memory
    // (as the toolkit maps the translation files it loads).
    static bool Maps(QProcess& process, const std::string& fileName)
    {
        const std::string maps = "/proc/" + std::to_string(process.processId()) + "/maps";
        const QDeadlineTimer deadline(StartTimeoutMs);
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            std::ifstream in(maps);
            for (std::string line; std::getline(in, line);) {
                if (line.size() >= fileName.size() + 1
                    && line.compare(line.size() - fileName.size() - 1, std::string::npos, "/" + fileName) == 0)
                    return true;
            }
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
    std::string m_program;
    QString m_runDir;
    QString m_socketPath;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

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
