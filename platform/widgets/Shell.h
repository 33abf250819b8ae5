#pragma once
// Starting programs and opening addresses, the way the desktop does it.

#include <functional>
#include <string>
#include <vector>

// Starts Program (a file-system path) with its arguments, detached and never through a
// shell, so no argument can change what runs. The outcome is not reported.
void StartProgram(const std::string& program, const std::vector<std::string>& arguments);

// Opens an address ("mailto:..." or a web address; code-page bytes) with the desktop's handler.
void OpenAddress(const std::string& address);

// What a test sees instead of a started program or an opened address.
struct ShellRequest {
    enum class Kind { StartProgram, OpenAddress } kind;
    std::string target;                 // the program, or the address
    std::vector<std::string> arguments; // for StartProgram
};
using ShellHook = std::function<void(const ShellRequest&)>;
// While set, nothing is started or opened: the hook gets each request.
void SetShellHook(ShellHook hook);
