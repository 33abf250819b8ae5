// Storing the memo's lines as the current tab's section of reservedword.txt.

#include "keywords/Unit1.h"

#include "common/Unitpub1.h"
#include "platform/core/FromUtf8.h"
#include "platform/core/QtCodePage.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringRoutines.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/TabControl.h"
#include "platform/widgets/UnstorableNotice.h"

#include <QTextBlock>

#include <string>
#include <vector>

namespace {

// The refusal of the first line that the code page cannot store, quoting it as typed.
std::string RefusalText(const TMemo& memo, const TUnencodableChar& bad)
{
    const QString line = memo.document()->findBlockByNumber(bad.line).text();
    return UnstorableNotice(std::u32string(1, bad.character), TRefusal::Saving,
                            TRefusedLine{bad.line + 1, line.toStdString()});
}

}  // namespace

void TForm1::Button1Click(TObject* /*Sender*/)
{
    if (tc1->Tabs()->Count() == 0 || tc1->TabIndex() < 0)
        return;
    const std::string section = tc1->Tabs()->Strings(tc1->TabIndex());

    // Every line is checked before the file is opened: a keyword must never be stored as '?'.
    if (const auto bad = Memo1->FirstUnencodableChar()) {
        MessageBoxUtf8(RefusalText(*Memo1, *bad), TessickTitle, MB_OK | MB_ICONHAND);
        return;
    }
    const TStrings& lines = *Memo1->Lines();
    const int count = lines.Count();
    std::vector<std::string> keywords;
    keywords.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        keywords.push_back(lines[i]);

    try {
        // The writes stay in memory until UpdateFile replaces the file in one step, so a
        // reader never meets a count without its keys. Nothing below can fail half way: a
        // bad section name fails on the first write, before anything is pending, and a
        // memo line holds no line break.
        TIniFile ini(GetExeDir() + "reservedword.txt");
        ini.WriteInteger(section, "count", count);
        for (int i = 0; i < count; ++i)
            ini.WriteString(section, IntToStr(i), keywords[static_cast<std::size_t>(i)]);
        ini.UpdateFile();
    } catch (const std::exception& error) {
        HandleException(error);
        return;
    }
    ShowMsg(CodePage::FromUtf8("已经保存，请手动去检查"), CodePage::FromUtf8("谢谢"), 0);
}
