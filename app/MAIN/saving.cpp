// Saving a document under its path or under a new name.

#include "app/MAIN.h"

#include "app/CHILDWIN.h"
#include "app/DocumentFile.h"
#include "common/Unitpub1.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/FromUtf8.h"
#include "platform/core/StringRoutines.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/TabControl.h"

#include <algorithm>

namespace {

void ReportSaved()
{
    ShowMsg(CodePage::FromUtf8("已经保存了"), "*_*", 2);
}

}  // namespace

bool TMainForm::WriteDocument(TMDIChild* child, const std::string& path)
{
    try {
        child->SaveTo(path);
    } catch (const std::exception& error) {
        // The error names the file and says why; the document keeps its mark.
        HandleException(error);
        return false;
    }
    return true;
}

bool TMainForm::RunSaveDialog(std::string& name)
{
    sd1->Filter = FileFilter;
    // The dialog adds the suffix before it asks about overwriting, so the question is
    // about the file that is written.
    sd1->DefaultExt = ".txt";
    if (!sd1->Execute())
        return false;
    name = sd1->FileName;
    return true;
}

bool TMainForm::HeldByOtherDocument(const TMDIChild* child, const std::string& path) const
{
    return std::any_of(lbfile.begin(), lbfile.end(),
                       [&](const TOpenPath& entry) { return entry.Child != child && entry.Path == path; });
}

bool TMainForm::SaveDocument(TMDIChild* child)
{
    const std::string path = child->edtfilename;
    if (!IsExistingFile(path))
        return SaveDocumentAs(child);
    if (!WriteDocument(child, path))
        return false;
    child->MarkSaved();
    ReportSaved();
    return true;
}

bool TMainForm::SaveDocumentAs(TMDIChild* child)
{
    std::string chosen;
    if (!RunSaveDialog(chosen) || chosen.empty())
        return false;
    std::string newExt = ExtractFileExt(chosen);
    if (newExt.empty() && ExtractFileExt(child->edtfilename).empty())
        newExt = ".txt";
    const std::string name = AddDefaultExt(chosen, newExt);
    // Two windows on one file would overwrite each other's saves.
    if (HeldByOtherDocument(child, name)) {
        ShowMsg(CodePage::FromUtf8("重复了"), "**_*", 2);
        return false;
    }
    if (!WriteDocument(child, name))
        return false;

    // The path list follows the new name, so that the file cannot be opened a second time.
    for (TOpenPath& entry : lbfile) {
        if (entry.Child == child)
            entry.Path = name;
    }
    child->edtfilename = name;
    const int tab = TabIndex(child->Edit1);
    if (tab >= 0)
        pg1->Tabs()->SetStrings(tab, GetFileName(name));
    child->SetCaption(GetFileName(name));
    child->edtedt.clear();
    ReportSaved();
    return true;
}

void TMainForm::FileSaveItemClick(TObject* /*Sender*/)
{
    if (TMDIChild* child = ActiveMDIChild())
        SaveDocument(child);
}

void TMainForm::FileSaveAsItemClick(TObject* /*Sender*/)
{
    if (TMDIChild* child = ActiveMDIChild())
        SaveDocumentAs(child);
}
