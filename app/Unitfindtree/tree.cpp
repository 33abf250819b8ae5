// The result tree: file nodes, hit nodes, failures and the prune after a find.

#include "app/Unitfindtree.h"

#include "app/HitRecord.h"
#include "common/Unitpub1.h"
#include "platform/core/QtCodePage.h"
#include "platform/core/QtFileName.h"
#include "platform/widgets/TreeView.h"

#include <QLabel>

TTreeNode* Tfrmfindtree::AddFileNode(const std::string& path)
{
    TTreeNode* node = tv1->AddChild(nullptr, FileNameToUnicode(path), THitRecord{path, 0, 0, FindWord});
    tv1->Select(node);
    return node;
}

void Tfrmfindtree::AddHitNode(TTreeNode* fileNode, const QString& text, const std::string& fileName, int line,
                              int col, const std::string& word)
{
    tv1->Select(tv1->AddChild(fileNode, text, THitRecord{fileName, line, col, word}));
}

void Tfrmfindtree::MarkFailed(TTreeNode* fileNode, const char* utf8What, const std::string& reason)
{
    MarkFailed(fileNode, QString::fromUtf8("%1：%2").arg(QString::fromUtf8(utf8What), CodePage::ToUnicode(reason)));
}

void Tfrmfindtree::MarkFailed(TTreeNode* fileNode, const QString& mark)
{
    // The file node says what went wrong, and is kept when the find prunes.
    auto& record = std::any_cast<THitRecord&>(fileNode->Data());
    record.Failed = true;
    tv1->SetText(fileNode, FileNameToUnicode(record.FileName) + QString::fromUtf8("  【%1】").arg(mark));
}

void Tfrmfindtree::PruneFileNodes()
{
    // The walk counts the nodes it steps over; over an empty tree it takes no step.
    if (tv1->Count() == 0)
        return;
    tv1->DeleteTopNodes([](const TTreeNode& node) {
        return !node.HasChildren() && !std::any_cast<const THitRecord&>(node.Data()).Failed;
    });
    Label6->setText(QString::number(tv1->Count()));
}

void Tfrmfindtree::ShowProgress(int count, const std::string& path)
{
    Label6->setText(QString::number(count));
    Label7->setText(FileNameToUnicode(GetFileName(path)));
}
