#pragma once
// The main window with a batch window made by its command, shown, over a temporary program
// folder that also holds the trees the batch window scans.

#include "AppFixture.h"

#include "app/Unitfindtree.h"
#include "common/Unitpub1.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringRoutines.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/DirectoryListBox.h"
#include "platform/widgets/DriveComboBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/FilterComboBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

class BatchListFixture : public AppFixture {
protected:
    ~BatchListFixture() override
    {
        ExtensionList.reset();
        FileFilter.clear();
    }

    // The batch window as the processing menu's command makes it.
    Tfrmfindtree& OpenBatch()
    {
        if (!m_form)
            Open();
        m_form->piliangfind->trigger();
        QApplication::processEvents();
        return *frmfindtree;
    }

    // extention.txt with these extensions, each with the filter entry "Files|*" + it; the
    // main window reads it when it opens.
    void SetExtensions(std::initializer_list<const char*> extensions)
    {
        std::string text = "[real]\r\ncount=" + std::to_string(extensions.size()) + "\r\n";
        std::string disp = "[disp]\r\n";
        int i = 0;
        for (const char* extension : extensions) {
            text += std::to_string(i) + "=" + extension + "\r\n";
            disp += std::to_string(i++) + "=Files|*\r\n";
        }
        WriteRaw(Path("extention.txt"), text + disp);
    }

    // A file of the temporary folder with these bytes; its path.
    std::string File(const std::string& name, const std::string& bytes = "text\r\n")
    {
        const std::string path = Path(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteRaw(path, bytes);
        return path;
    }

    std::string Folder(const std::string& name)
    {
        const std::string path = Path(name);
        std::filesystem::create_directories(path);
        return path;
    }

    static std::vector<std::string> Entries(const TCheckListBox& list)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < list.Count(); ++i)
            paths.push_back(list.Items(i));
        return paths;
    }

    static std::vector<std::string> Sorted(std::vector<std::string> paths)
    {
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // The entries as "path" or "+path" for a ticked one, in list order.
    static std::vector<std::string> Ticks(const TCheckListBox& list)
    {
        std::vector<std::string> marks;
        for (int i = 0; i < list.Count(); ++i)
            marks.push_back((list.Checked(i) ? "+" : "") + list.Items(i));
        return marks;
    }

    // Points the directory box at Folder and presses "从目录中添加添加".
    static void ScanFolder(Tfrmfindtree& batch, const std::string& folder)
    {
        ASSERT_TRUE(batch.dlb1->SetDirectory(folder));
        QTest::mouseClick(batch.Button6, Qt::LeftButton);
    }

    std::string SettingsBytes() const { return ReadRaw(GetIniFileName()); }
};
