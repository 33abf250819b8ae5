#pragma once
// Peak memory is measured in a fresh process of the benchmark program, since the peak of the
// running one holds every benchmark before it: this program started again for one benchmark,
// and the resident sizes the kernel reports for the process it runs in.

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A field of /proc/self/status ("VmHWM", "VmRSS") in KiB.
inline long StatusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// Runs this program again with only the benchmarks whose names begin with Benchmark and with
// Environment ("NAME=value") as its whole environment, its output thrown away, and waits for
// it to end; false when it could not be started.
inline bool RunThisProgramAgain(const std::string& benchmark, std::vector<std::string> environment)
{
    std::string self = "/proc/self/exe";
    std::string filter = "--benchmark_filter=^" + benchmark;
    char* argv[] = {self.data(), filter.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return true;
}
