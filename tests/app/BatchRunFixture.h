#pragma once
// The batch window beside plovrant's main window, over the fixture's temporary program
// folder: files are listed and ticked in its file list, and the tree is read as text.

#include "DocumentsFixture.h"

#include "app/HitRecord.h"
#include "app/Unitfindtree.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/TreeView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <sys/stat.h>
#include <utime.h>

class BatchRunFixture : public DocumentsFixture {
protected:
    BatchRunFixture()
    {
        Open();
        m_batch = std::make_unique<Tfrmfindtree>();
        m_batch->show();
        QApplication::processEvents();
    }
    ~BatchRunFixture() override { m_batch.reset(); }

    Tfrmfindtree& Batch() { return *m_batch; }

    // Lists the files, ticking those named in Ticked (all when empty).
    void List(const std::vector<std::string>& paths, const std::vector<std::string>& unticked = {})
    {
        for (const std::string& path : paths) {
            const int index = m_batch->clbfile->Add(path);
            const bool tick = std::find(unticked.begin(), unticked.end(), path) == unticked.end();
            m_batch->clbfile->SetChecked(index, tick);
        }
    }

    void Word(const char* utf8) { m_batch->cb1->setCurrentText(QString::fromUtf8(utf8)); }
    void Replacement(const char* utf8) { m_batch->cb4->setCurrentText(QString::fromUtf8(utf8)); }

    void Find() { m_batch->Button2->click(); }
    void Replace(int answer = IDYES)
    {
        AnswerBoxes({answer});
        m_batch->Button3->click();
    }

    // The tree as text: a file node's text, its hit nodes' texts indented, in order.
    std::vector<std::string> Tree() const
    {
        std::vector<std::string> texts;
        const TTreeView& tree = *m_batch->tv1;
        for (int i = 0; i < tree.TopCount(); ++i) {
            const TTreeNode* file = tree.Top(i);
            texts.push_back(file->Text().toStdString());
            for (int j = 0; j < file->Count(); ++j)
                texts.push_back("  " + file->Item(j)->Text().toStdString());
        }
        return texts;
    }
    static const THitRecord& Record(const TTreeNode* node) { return std::any_cast<const THitRecord&>(node->Data()); }

    // A file's time set well in the past, so that a write shows.
    static void Age(const std::string& path)
    {
        const utimbuf times{1000000000, 1000000000};
        ::utime(path.c_str(), &times);
    }
    static long long ModifiedAt(const std::string& path)
    {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return static_cast<long long>(info.st_mtime);
    }

    std::unique_ptr<Tfrmfindtree> m_batch;
};
