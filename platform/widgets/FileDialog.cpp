// The open and save dialogs on the toolkit's file dialog, or on the hook of the tests.

#include "platform/widgets/FileDialog.h"

#include "platform/core/QtCodePage.h"
#include "platform/core/QtFileName.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <string_view>

namespace {

FileDialogHook& Hook()
{
    static FileDialogHook hook;
    return hook;
}

// "Text|*.txt|Web|*.htm;*.html" as the toolkit's "Text (*.txt)" and "Web (*.htm *.html)":
// the toolkit separates patterns by blanks, and a pattern list joined by ';' would match
// no file.
QStringList NameFilters(const std::string& filter)
{
    QStringList parts;
    std::string_view rest = filter;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        parts.push_back(CodePage::ToUnicode(rest.substr(0, bar)));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back(parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')');
    return filters;
}

std::string FromPath(const QString& path)
{
    return FileNameFromUnicode(path);
}

// The list shows each description as written, without the patterns added to it.
void SetFilters(QFileDialog& dialog, const std::string& filter)
{
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFilters(filter));
}

bool HasExtension(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

}  // namespace

void SetFileDialogHook(FileDialogHook hook)
{
    Hook() = std::move(hook);
}

bool TOpenDialog::Execute()
{
    Files.clear();
    FileName.clear();
    if (Hook()) {
        FileDialogRequest request;
        request.filter = Filter;
        request.multiSelect = AllowMultiSelect;
        Files = Hook()(request);
    } else {
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        SetFilters(dialog, Filter);
        if (dialog.exec() == QDialog::Accepted) {
            for (const QString& file : dialog.selectedFiles())
                Files.push_back(FromPath(file));
        }
    }
    if (Files.empty())
        return false;
    FileName = Files.front();
    return true;
}

bool TSaveDialog::Execute()
{
    FileName.clear();
    if (Hook()) {
        FileDialogRequest request;
        request.save = true;
        request.filter = Filter;
        request.defaultExt = DefaultExt;
        request.overwritePrompt = OverwritePrompt;
        const std::vector<std::string> files = Hook()(request);
        if (files.empty())
            return false;
        FileName = files.front();
        // The toolkit's dialog takes the suffix with or without its dot, and so does this.
        if (!FileName.empty() && !DefaultExt.empty() && !HasExtension(FileName))
            FileName += DefaultExt.front() == '.' ? DefaultExt : '.' + DefaultExt;
        return true;
    }
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    SetFilters(dialog, Filter);
    if (!DefaultExt.empty())
        dialog.setDefaultSuffix(QString::fromStdString(DefaultExt.substr(DefaultExt.front() == '.' ? 1 : 0)));
    if (!OverwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = FromPath(dialog.selectedFiles().front());
    return true;
}
