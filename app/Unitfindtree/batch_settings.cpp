// The batch window's history and folder choice in the settings file, beside the sections
// that the main window keeps there.

#include "app/Unitfindtree.h"

#include "common/Unitpub1.h"
#include "platform/core/IniFile.h"
#include "platform/core/QtCodePage.h"
#include "platform/core/StringRoutines.h"
#include "platform/widgets/DirectoryListBox.h"
#include "platform/widgets/DriveComboBox.h"

#include <QComboBox>

namespace {

constexpr const char* Suffix = ".vvalue";

void ReadHistory(const TIniFile& ini, const char* section, QComboBox* box)
{
    if (!box)
        return;
    box->clear();
    const int count = ini.ReadListCount(section, Suffix);
    // A missing key is an empty entry; those after the last key present are not looked up.
    const int present = ini.ListKeysEnd(section, Suffix, count);
    for (int i = 0; i < count; ++i) {
        const std::string entry = i < present ? ini.ReadString(section, IntToStr(i) + Suffix, "") : "";
        box->addItem(CodePage::ToUnicode(entry));
    }
    // The typed text stays empty: only the drop-down list is filled.
    box->setCurrentIndex(-1);
}

void WriteHistory(TIniFile& ini, const char* section, const QComboBox* box)
{
    if (!box)
        return;
    const int count = box->count();
    ini.WriteInteger(section, "count", count);
    for (int i = 0; i < count; ++i)
        ini.WriteString(section, IntToStr(i) + Suffix, CodePage::FromUnicode(box->itemText(i)));
}

// The program's folder without its trailing separator.
std::string DefaultDirectory()
{
    return TDirectoryListBox::Normalized(GetExeDir());
}

}  // namespace

void Tfrmfindtree::LoadBatchSettings()
{
    const TIniFile ini(GetIniFileName());
    ReadHistory(ini, "findstr", cb1);
    ReadHistory(ini, "replacestr", cb4);
    const std::string fallback = DefaultDirectory();
    std::string directory = ini.ReadString("dlb1", "path", fallback);
    std::string drive = ini.ReadString("dcb1", "path", TDriveComboBox::RootOf(fallback));
    // A folder that has gone since (a removed tree, an unmounted disk) is not an error: the
    // window starts where the program is, on that folder's root.
    if (!dlb1->SetDirectory(directory)) {
        directory = fallback;
        drive = TDriveComboBox::RootOf(fallback);
        dlb1->SetDirectory(directory);
    }
    dcb1->SetDrive(drive);
}

void Tfrmfindtree::SaveBatchSettings()
{
    TIniFile ini(GetIniFileName());
    WriteHistory(ini, "findstr", cb1);
    WriteHistory(ini, "replacestr", cb4);
    ini.WriteString("dlb1", "path", dlb1->Directory());
    ini.WriteString("dcb1", "path", dcb1->Drive());
    ini.UpdateFile();
}
