#pragma once
// A FIFO in the place of a file, for readers that must not wait for a writer. Should a
// reader block on it all the same, a watchdog opens it for writing after a generous wait
// and closes it again, so that the reader sees an end of file: the test then fails instead
// of hanging.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class FifoWatchdog {
public:
    // Makes FIFOs at these paths.
    explicit FifoWatchdog(std::vector<std::string> paths) : m_paths(std::move(paths))
    {
        for (const std::string& path : m_paths)
            m_made = ::mkfifo(path.c_str(), 0600) == 0 && m_made;
    }

    bool Made() const { return m_made; }

    // Runs Work on this thread; true when it never had to be freed from a FIFO.
    template <class Work>
    bool RunsFreely(Work&& work, std::chrono::seconds patience = std::chrono::seconds(60))
    {
        std::atomic<bool> done{false};
        std::atomic<bool> freed{false};
        std::thread watchdog([&] {
            const auto deadline = std::chrono::steady_clock::now() + patience;
            while (!done && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // A reader waiting in open() lets a writer in; one waiting in read() then sees
            // the end of the file once the writer is gone. Again for every later read.
            while (!done) {
                for (const std::string& path : m_paths) {
                    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        freed = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        work();
        done = true;
        watchdog.join();
        return !freed;
    }

    // Each path is still a FIFO: nothing was written in its place.
    bool StillFifos() const
    {
        for (const std::string& path : m_paths) {
            struct stat info {};
            if (::lstat(path.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode))
                return false;
        }
        return true;
    }

private:
    std::vector<std::string> m_paths;
    bool m_made = true;
};
