/*
 * Starts programs and opens addresses through Qt. Bytes are turned into Unicode first. A static
 * hook, empty until SetShellHook is called, takes each request in place of doing it.
 */
#include "platform/widgets/Shell.h"

#include "platform/core/QtCodePage.h"
#include "platform/core/QtFileName.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <utility>

namespace {

ShellHook& CurrentHook()
{
    static ShellHook hook;
    return hook;
}

}  // namespace

void StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // The call runs on a copy, so a hook that calls SetShellHook still finishes running.
    const ShellHook hook = CurrentHook();
    if (hook) {
        hook(ShellRequest{ShellRequest::Kind::StartProgram, program, arguments});
        return;
    }
    QStringList qtArguments;
    for (const std::string& argument : arguments)
        qtArguments << CodePage::ToUnicode(argument);
    // Each argument reaches the program as one word: no shell sees them.
    QProcess::startDetached(FileNameToUnicode(program), qtArguments);
}

void OpenAddress(const std::string& address)
{
    const ShellHook hook = CurrentHook();
    if (hook) {
        hook(ShellRequest{ShellRequest::Kind::OpenAddress, address, {}});
        return;
    }
    // TolerantMode lets Qt accept a loosely written address, such as one with spaces, instead of
    // rejecting it.
    QDesktopServices::openUrl(QUrl(CodePage::ToUnicode(address), QUrl::TolerantMode));
}

void SetShellHook(ShellHook hook)
{
    CurrentHook() = std::move(hook);
}
