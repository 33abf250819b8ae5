#pragma once
// The open and save dialogs. A filter is pairs of a description and a pattern joined by
// '|' ("Text|*.txt|Web|*.htm"), in the code page. File names are file-system bytes.
//
// While a hook is set, no dialog is shown: the hook gets each request and answers as the
// user would, with the chosen names, or with none for a cancel.

#include <functional>
#include <string>
#include <vector>

struct FileDialogRequest {
    bool save = false;
    std::string filter;
    std::string defaultExt;  // as the dialog's DefaultExt holds it
    bool multiSelect = false;
    bool overwritePrompt = false;
};

// The chosen names; empty for a cancel.
using FileDialogHook = std::function<std::vector<std::string>(const FileDialogRequest&)>;
void SetFileDialogHook(FileDialogHook hook);

class TOpenDialog {
public:
    std::string Filter;
    bool AllowMultiSelect = false;

    // Runs the dialog; true when a file was chosen. The hidden read-only box and a
    // resizable window are the dialog's own.
    bool Execute();
    // The first chosen file, and every chosen file in the order the dialog lists them.
    std::string FileName;
    std::vector<std::string> Files;
};

class TSaveDialog {
public:
    std::string Filter;
    // Added to a chosen name without an extension, before the overwrite question; with or
    // without its dot.
    std::string DefaultExt;
    // Asks before a chosen file that exists is taken.
    bool OverwritePrompt = true;

    bool Execute();
    std::string FileName;
};
