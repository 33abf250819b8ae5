#include "common/Unitpub1.h"

#include "platform/core/FromUtf8.h"
#include "platform/widgets/Shell.h"

namespace {

constexpr std::string_view EmptyNotice = "是空的";  // "it is empty"
constexpr std::string_view EmptyCaption = "^^";

// Mode 0 hands Argument to Program as its one argument, so no address can add words or
// commands; mode 1 opens Address through the desktop, or says there is nothing to open;
// any other mode gives Program.
std::string Launch(int mode, const std::string& program, std::string_view argument, std::string_view address)
{
    switch (mode) {
    case 0:
        StartProgram(program, {std::string(argument)});
        return "";
    case 1:
        if (argument.empty())
            ShowMsg(CodePage::FromUtf8(EmptyNotice), EmptyCaption, 0);
        else
            OpenAddress(std::string(address));
        return "";
    default:
        return program;
    }
}

}  // namespace

std::string OpenMailClient(int mode, std::string_view address)
{
    return Launch(mode, GetWindowsDir() + "xdg-email", address, "mailto:" + std::string(address));
}

std::string OpenWebBrowser(int mode, std::string_view url)
{
    return Launch(mode, GetWindowsDir() + "xdg-open", url, url);
}
