#pragma once
// The main window with documents opened the way a user opens them, and what its
// registrations show.

#include "AppFixture.h"

#include "common/Unitpub1.h"
#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/widgets/TabControl.h"

#include <QAction>
#include <QMenu>

#include <filesystem>

class DocumentsFixture : public AppFixture {
protected:
    ~DocumentsFixture() override { FileFilter.clear(); }

    // A file of the temporary folder with these bytes; its path.
    std::string File(const std::string& name, const std::string& bytes = "text\r\n")
    {
        const std::string path = Path(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteRaw(path, bytes);
        return path;
    }

    // "打开" with these files chosen in the dialog.
    void OpenFiles(const std::vector<std::string>& paths)
    {
        AnswerDialogs({paths});
        m_form->FileOpenItem->trigger();
    }

    TMDIChild* Active() const { return m_form->ActiveMDIChild(); }

    std::vector<std::string> PathList() const
    {
        std::vector<std::string> paths;
        for (const TOpenPath& entry : m_form->lbfile)
            paths.push_back(entry.Path);
        return paths;
    }

    std::vector<std::string> TabNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_form->pg1->Tabs()->Count(); ++i)
            names.push_back(m_form->pg1->Tabs()->Strings(i));
        return names;
    }

    // The document items of the processing menu as it shows them, "*" before the checked.
    std::vector<std::string> DocumentMenu() const
    {
        std::vector<std::string> items;
        for (const TRunTimeItem& item : m_form->DocumentItems)
            items.push_back((item.Action->isChecked() ? "*" : "") + item.Action->text().toStdString() + "#" + item.Hint);
        return items;
    }

    std::vector<std::string> RecentPaths() const
    {
        std::vector<std::string> paths;
        for (const TRunTimeItem& item : m_form->RecentItems)
            paths.push_back(item.Hint);
        return paths;
    }

    // The document windows' files, in MDI order.
    std::vector<std::string> WindowOrder() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_form->MDIChildCount(); ++i)
            names.push_back(m_form->MDIChildren(i)->Caption());
        return names;
    }

    void ClickTab(int index)
    {
        QTest::mouseClick(m_form->pg1, Qt::LeftButton, {}, m_form->pg1->tabRect(index).center());
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : m_boxes)
            texts.push_back(box.shownText);
        return texts;
    }
};
