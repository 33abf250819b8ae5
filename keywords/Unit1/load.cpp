// Filling the tabs from extention.txt and the memo from reservedword.txt.

#include "keywords/Unit1.h"

#include "common/Unitpub1.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringRoutines.h"
#include "platform/core/UpdateGuard.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/TabControl.h"

void TForm1::FormShow(TObject* /*Sender*/)
{
    tc1->Tabs()->Clear();
    {
        const TIniFile extensions(GetExeDir() + "extention.txt");
        const int count = extensions.ReadListCount("real", "");
        // A missing key is an empty tab; those after the last key present are not looked up.
        const int present = extensions.ListKeysEnd("real", "", count);
        for (int i = 0; i < count; ++i)
            tc1->Tabs()->Add(i < present ? extensions.ReadString("real", IntToStr(i), "") : "");
    }
    if (tc1->Tabs()->Count() > 0)
        tc1->SetTabIndex(0);
    tc1Change(tc1);
}

void TForm1::tc1Change(TObject* /*Sender*/)
{
    if (tc1->Tabs()->Count() == 0 || tc1->TabIndex() < 0)
        return;
    const std::string section = tc1->Tabs()->Strings(tc1->TabIndex());
    Memo1->Clear();
    const TIniFile keywords(GetExeDir() + "reservedword.txt");
    const int count = keywords.ReadListCount(section, "");
    // A missing key is an empty line; those after the last key present are not looked up.
    const int present = keywords.ListKeysEnd(section, "", count);
    TStrings& lines = *Memo1->Lines();
    UpdateGuard<TStrings> update(lines);
    for (int i = 0; i < count; ++i)
        lines.Add(i < present ? keywords.ReadString(section, IntToStr(i), "") : "");
}
