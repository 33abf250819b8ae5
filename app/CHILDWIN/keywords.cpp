// The line numbers of the plain page and the keyword list of the document's extension.

#include "app/CHILDWIN.h"

#include "app/DocumentFile.h"
#include "app/MAIN.h"

#include "common/Unitpub1.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "platform/core/StringRoutines.h"
#include "platform/core/UpdateGuard.h"

#include <array>
#include <string_view>

namespace {

// Extensions whose keywords match with regard to case; compared with regard to case, so
// ".C" is not one of them.
bool HasCaseSensitiveKeywords(std::string_view ext)
{
    constexpr std::array<std::string_view, 6> exts{".c", ".cpp", ".h", ".hpp", ".bpr", ".class"};
    for (std::string_view e : exts)
        if (ext == e)
            return true;
    return false;
}

}  // namespace

void TMDIChild::LoadKeywords()
{
    const TIniFile keywordFile(GetExeDir() + "reservedword.txt");
    edtfilename = Trim(edtfilename);
    std::string ext;
    if (IsExistingFile(edtfilename))
        ext = ExtractFileExt(edtfilename);
    memohang.Clear();
    memohang.Fill(PlainLineCount());
    if (ext.empty() || ext == ".txt")
        return;

    const int count = keywordFile.ReadListCount(ext, "");
    const int present = keywordFile.ListKeysEnd(ext, "", count);
    TSyntaxColoring& coloring = *Memohun->SyntaxColoring();
    // Every keyword added would rescan the whole text: one rescan when the hold ends.
    const UpdateGuard<TSyntaxColoring> hold(coloring);
    TWordList& list = *coloring.WordLists()->GetItem(0);
    list.Words()->Clear();
    list.SetCaseSensitive(HasCaseSensitiveKeywords(ext));
    for (int i = 0; i < present; ++i) {
        const std::string word = keywordFile.ReadString(ext, IntToStr(i), "");
        if (MainForm)
            MainForm->SetStatusText(word);
        list.Words()->Add(word);
    }
    // The missing keys after the last one present are empty keywords; the status bar would
    // show the same empty text for each of them.
    if (present < count) {
        if (MainForm)
            MainForm->SetStatusText("");
        for (int i = present; i < count; ++i)
            list.Words()->Add("");
    }
}
