#pragma once
// A read-only tree of text nodes, each owning a record of its own. Nodes are added and
// selected at once in the tree's own structure; the view learns of them in batches (at
// Flush, or when the event loop next runs), so adding thousands of nodes never makes the
// view lay itself out or repaint per node.

#include <QTreeView>

#include <any>
#include <functional>
#include <memory>
#include <vector>

class TTreeModel;

class TTreeNode {
public:
    const QString& Text() const { return m_text; }
    // 0 for a node at the top.
    int Level() const;
    // Null for a node at the top.
    TTreeNode* Parent() const;
    int Count() const { return static_cast<int>(m_children.size()); }
    TTreeNode* Item(int index) const { return m_children[static_cast<std::size_t>(index)].get(); }
    bool HasChildren() const { return !m_children.empty(); }
    // The node's record, released with the node.
    std::any& Data() { return m_data; }
    const std::any& Data() const { return m_data; }

private:
    friend class TTreeModel;
    friend class TTreeView;

    QString m_text;
    std::any m_data;
    TTreeNode* m_parent = nullptr;  // the hidden root for a node at the top
    int m_index = 0;                // among its parent's children
    int m_shown = 0;                // children the view knows of: the first ones
    bool m_pending = false;         // has children the view does not know of yet
    bool m_expanded = false;
    std::vector<std::unique_ptr<TTreeNode>> m_children;
};

class TTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit TTreeView(QWidget* parent = nullptr);
    ~TTreeView() override;

    // Appends a node to Parent's children, or at the top for a null Parent.
    TTreeNode* AddChild(TTreeNode* parent, const QString& text, std::any record = {});
    void SetText(TTreeNode* node, const QString& text);
    // Frees the node with its children and their records.
    void Delete(TTreeNode* node);
    // Frees every node at the top for which Doomed holds, in one change of the view.
    void DeleteTopNodes(const std::function<bool(const TTreeNode&)>& doomed);
    void Clear();

    // Nodes of every level.
    int Count() const { return m_count; }
    int TopCount() const;
    TTreeNode* Top(int index) const;

    TTreeNode* Selected() const { return m_selected; }
    // Selects Node (null for none); OnChange comes when the selection changes.
    void Select(TTreeNode* node);
    // Fires with the newly selected node, for a selection by code or by the user.
    std::function<void(TTreeNode*)> OnChange;

    // Tells the view of every node added since the last time, and shows the selected
    // node, its parents expanded.
    void Flush();
    QModelIndex IndexOf(const TTreeNode* node) const;
    TTreeNode* NodeOf(const QModelIndex& index) const;

protected:
    // A right click opens the popup menu without moving the selection.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PostFlush();
    void ForgetSelectionUnder(const TTreeNode* node);
    void Renumber(TTreeNode* parent, int from);
    void RestoreExpansion();
    void CurrentChanged(const QModelIndex& current);
    static int CountUnder(const TTreeNode& node);

    std::unique_ptr<TTreeNode> m_root;
    std::unique_ptr<TTreeModel> m_model;
    std::vector<TTreeNode*> m_pending;  // nodes with children to announce, parents first
    TTreeNode* m_selected = nullptr;
    int m_count = 0;
    bool m_selectionShown = true;
    bool m_flushPosted = false;
    bool m_syncing = false;  // the view's current node is being set by code
};
