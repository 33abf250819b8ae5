// The result tree: nodes own their records, the view learns of added nodes in batches,
// and the selection by code and by the user both reach OnChange.

#include "platform/widgets/TreeView.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Fixture for the tree tests. The constructor logs each OnChange call and shows a sized window, so
// the rows have screen geometry for the click tests.
class BatchRunTree : public testing::Test {
protected:
    BatchRunTree()
    {
        // Logs every node handed to OnChange, in order, so tests can check both how many changes
        // there were and which nodes they were.
        m_tree.OnChange = [this](TTreeNode* node) { m_changes.push_back(node); };
        m_tree.resize(300, 400);
        m_tree.show();
        QApplication::processEvents();
    }

    // Counts the rows that the Qt model holds under the node, not the nodes themselves. This shows
    // how much of the tree the view has been told about; a nullptr parent gives the top-level
    // rows.
    int ShownRows(const TTreeNode* parent) const { return m_tree.model()->rowCount(m_tree.IndexOf(parent)); }

    TTreeView m_tree;
    std::vector<TTreeNode*> m_changes;
};

// Adds 1000 children and selects each one as it comes in. The node counts and the OnChange calls
// are current at once, but the model shows no rows until Flush.
TEST_F(BatchRunTree, AddedNodesReachTheViewAtTheNextFlush)
{
    TTreeNode* file = m_tree.AddChild(nullptr, "file");
    for (int i = 0; i < 1000; ++i)
        m_tree.Select(m_tree.AddChild(file, QString::number(i)));
    EXPECT_EQ(m_tree.Count(), 1001);
    EXPECT_EQ(file->Count(), 1000);
    EXPECT_EQ(m_changes.size(), 1000u);
    EXPECT_EQ(ShownRows(nullptr), 0);

    // A single Flush gives the view both levels. The current index follows the last selection, and
    // the parent of that selection is expanded.
    m_tree.Flush();
    EXPECT_EQ(ShownRows(nullptr), 1);
    EXPECT_EQ(ShownRows(file), 1000);
    EXPECT_EQ(m_tree.currentIndex(), m_tree.IndexOf(file->Item(999)));
    EXPECT_TRUE(m_tree.isExpanded(m_tree.IndexOf(file)));
    EXPECT_EQ(file->Item(999)->Level(), 1);
    EXPECT_EQ(file->Item(999)->Parent(), file);

    // Without a flush of its own the event loop brings the view up to date.
    m_tree.AddChild(nullptr, "second");
    QApplication::processEvents();
    EXPECT_EQ(ShownRows(nullptr), 2);
}

// Each node gets a copy of one shared record. Once every node is gone, only the test's own pointer
// is left, which shows that no node keeps its record.
TEST_F(BatchRunTree, RecordsGoWithTheirNodes)
{
    const auto record = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = record;
    TTreeNode* file = m_tree.AddChild(nullptr, "file", record);
    TTreeNode* hit = m_tree.AddChild(file, "hit", record);
    TTreeNode* other = m_tree.AddChild(nullptr, "other", record);
    m_tree.Select(hit);

    // Deleting file also deletes its child hit, which was the selection, so the selection is
    // cleared and only other is left.
    m_tree.Delete(file);
    EXPECT_EQ(m_tree.Count(), 1);
    EXPECT_EQ(m_tree.Selected(), nullptr);
    EXPECT_EQ(m_tree.Top(0), other);
    EXPECT_EQ(ShownRows(nullptr), 1);

    m_tree.AddChild(nullptr, "kept");
    // The predicate is called on each top node, and only other matches, so "kept" survives.
    m_tree.DeleteTopNodes([&](const TTreeNode& node) { return &node == other; });
    EXPECT_EQ(m_tree.TopCount(), 1);
    EXPECT_EQ(m_tree.Top(0)->Text(), "kept");
    EXPECT_EQ(watch.use_count(), 1);
    m_tree.Clear();
    EXPECT_EQ(m_tree.Count(), 0);
}

TEST_F(BatchRunTree, AClickSelectsAndARightClickDoesNot)
{
    TTreeNode* first = m_tree.AddChild(nullptr, "first");
    TTreeNode* second = m_tree.AddChild(nullptr, "second");
    // Flushed so that the rows exist and visualRect gives a real spot to click.
    m_tree.Flush();
    const auto click = [this](TTreeNode* node, Qt::MouseButton button) {
        QTest::mouseClick(m_tree.viewport(), button, {}, m_tree.visualRect(m_tree.IndexOf(node)).center());
    };
    click(second, Qt::LeftButton);
    EXPECT_EQ(m_tree.Selected(), second);
    click(first, Qt::RightButton);
    EXPECT_EQ(m_tree.Selected(), second);
    // The right click and the repeated Select added nothing, so the single entry is the left
    // click's.
    EXPECT_EQ(m_changes, (std::vector<TTreeNode*>{second}));
    // Selecting the selected node again is no change.
    m_tree.Select(second);
    EXPECT_EQ(m_changes.size(), 1u);
}

}  // namespace
