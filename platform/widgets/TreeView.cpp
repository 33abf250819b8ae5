/*
 * Keeps the nodes as owned TTreeNode objects under a hidden root, and shows them through a model
 * that exposes only each node's first m_shown children. AddChild and Select change the nodes at
 * once and queue the work; Flush, called directly or from one posted zero-delay timer, announces
 * the queued rows and then makes the view's current item match m_selected. Each node's m_index
 * must equal its position among its siblings, because the model builds indexes from it.
 */
#include "platform/widgets/TreeView.h"

#include "platform/core/ValueScope.h"

#include <QAbstractItemModel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include <algorithm>

// The view's picture of the nodes: only the children each node has announced.
class TTreeModel : public QAbstractItemModel {
public:
    explicit TTreeModel(TTreeNode& root) : m_root(root) {}

    TTreeNode* NodeOf(const QModelIndex& index) const
    {
        // An invalid index stands for the hidden root, so top nodes are the root's rows.
        return index.isValid() ? static_cast<TTreeNode*>(index.internalPointer()) : &m_root;
    }
    QModelIndex IndexOf(const TTreeNode* node) const
    {
        if (!node || node == &m_root)
            return {};
        // The row is read from m_index, which Renumber keeps equal to the node's position.
        return createIndex(node->m_index, 0, const_cast<TTreeNode*>(node));
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        const TTreeNode* node = NodeOf(parent);
        // Rows at or past m_shown are children the view has not been told of yet, so they get no
        // index until Publish.
        if (column != 0 || row < 0 || row >= node->m_shown)
            return {};
        return createIndex(row, 0, node->Item(row));
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        return child.isValid() ? IndexOf(NodeOf(child)->m_parent) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.column() > 0 ? 0 : NodeOf(parent)->m_shown;
    }
    int columnCount(const QModelIndex& /*parent*/) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return NodeOf(index)->m_text;
    }

    // Announces the children of Node added since it last did.
    void Publish(TTreeNode& node)
    {
        const int count = node.Count();
        // Example: a node with 3 shown of 5 children announces rows 3 to 4 and then shows 5; with
        // no new children nothing is sent.
        if (count > node.m_shown) {
            beginInsertRows(IndexOf(&node), node.m_shown, count - 1);
            node.m_shown = count;
            endInsertRows();
        }
    }
    void Changed(TTreeNode& node)
    {
        const TTreeNode* parent = node.m_parent;
        // A row the view does not know of yet sends nothing; its new text is read when Publish
        // announces it.
        if (parent && node.m_index < parent->m_shown) {
            const QModelIndex index = IndexOf(&node);
            emit dataChanged(index, index, {Qt::DisplayRole});
        }
    }
    void BeginRemove(TTreeNode& node)
    {
        beginRemoveRows(IndexOf(node.m_parent), node.m_index, node.m_index);
    }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }

private:
    TTreeNode& m_root;
};

int TTreeNode::Level() const
{
    int level = 0;
    // The loop stops below the hidden root, which has no parent: a top node counts 0, its child 1.
    for (const TTreeNode* up = m_parent; up && up->m_parent; up = up->m_parent)
        ++level;
    return level;
}

TTreeNode* TTreeNode::Parent() const
{
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

TTreeView::TTreeView(QWidget* parent)
    : QTreeView(parent), m_root(std::make_unique<TTreeNode>()), m_model(std::make_unique<TTreeModel>(*m_root))
{
    setModel(m_model.get());
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(19);
    // The selection stays visible when the tree loses the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { CurrentChanged(current); });
    // m_expanded follows the view, so Flush expands only collapsed ancestors and RestoreExpansion
    // can reopen nodes after a reset.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { NodeOf(index)->m_expanded = true; });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { NodeOf(index)->m_expanded = false; });
}

TTreeView::~TTreeView()
{
    // The view lets go of the model before the nodes go.
    setModel(nullptr);
}

TTreeNode* TTreeView::AddChild(TTreeNode* parent, const QString& text, std::any record)
{
    TTreeNode& owner = parent ? *parent : *m_root;
    auto node = std::make_unique<TTreeNode>();
    node->m_text = text;
    node->m_data = std::move(record);
    node->m_parent = &owner;
    // Read before the push, so the new node's index is its position.
    node->m_index = owner.Count();
    owner.m_children.push_back(std::move(node));
    ++m_count;
    // An owner is queued once, however many children it gets before the next Flush.
    if (!owner.m_pending) {
        owner.m_pending = true;
        m_pending.push_back(&owner);
    }
    PostFlush();
    return owner.m_children.back().get();
}

void TTreeView::SetText(TTreeNode* node, const QString& text)
{
    node->m_text = text;
    m_model->Changed(*node);
}

void TTreeView::PostFlush()
{
    // At most one flush is queued; the timer is tied to the view, so it does not run if the view
    // goes first.
    if (m_flushPosted)
        return;
    m_flushPosted = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
}

void TTreeView::Flush()
{
    m_flushPosted = false;
    // Parents come before their children in the list, so each index is known when used.
    for (TTreeNode* node : m_pending) {
        node->m_pending = false;
        m_model->Publish(*node);
    }
    m_pending.clear();
    // The view's selection is set only after Select or a deletion has marked it stale; otherwise
    // Flush only publishes rows.
    if (m_selectionShown)
        return;
    m_selectionShown = true;
    // CurrentChanged ignores the signal that this setCurrentIndex causes, so OnChange, already
    // fired by Select, does not fire twice.
    const ValueScope<bool> syncing(m_syncing, true);
    if (!m_selected) {
        selectionModel()->clear();
        return;
    }
    for (TTreeNode* up = m_selected->Parent(); up; up = up->Parent()) {
        if (!up->m_expanded)
            expand(IndexOf(up));
    }
    selectionModel()->setCurrentIndex(IndexOf(m_selected), QItemSelectionModel::ClearAndSelect);
}

void TTreeView::Select(TTreeNode* node)
{
    if (node == m_selected)
        return;
    m_selected = node;
    // OnChange fires now, before the view shows the node, which may not even be published yet.
    m_selectionShown = false;
    PostFlush();
    if (OnChange)
        OnChange(node);
}

void TTreeView::CurrentChanged(const QModelIndex& current)
{
    if (m_syncing)
        return;
    TTreeNode* node = current.isValid() ? NodeOf(current) : nullptr;
    // A click on the node already selected fires nothing.
    if (node == m_selected)
        return;
    m_selected = node;
    if (OnChange)
        OnChange(node);
}

void TTreeView::ForgetSelectionUnder(const TTreeNode* node)
{
    // Walks up from the selection to the hidden root, so the selection is dropped when Node is the
    // selected node or any ancestor of it.
    for (const TTreeNode* up = m_selected; up; up = up->m_parent) {
        if (up == node) {
            m_selected = nullptr;
            m_selectionShown = false;
            return;
        }
    }
}

void TTreeView::Renumber(TTreeNode* parent, int from)
{
    for (int i = from; i < parent->Count(); ++i)
        parent->m_children[static_cast<std::size_t>(i)]->m_index = i;
}

int TTreeView::CountUnder(const TTreeNode& node)
{
    // Node itself counts, so a leaf gives 1 and a node with two leaves gives 3.
    int count = 1;
    for (const auto& child : node.m_children)
        count += CountUnder(*child);
    return count;
}

void TTreeView::Delete(TTreeNode* node)
{
    // Publishing first makes the parent's m_shown equal its Count, so the removed row and the
    // m_shown decrement match what the view holds.
    Flush();
    ForgetSelectionUnder(node);
    TTreeNode* parent = node->m_parent;
    const int index = node->m_index;
    m_count -= CountUnder(*node);
    // The removal is announced before the vector changes; erasing the unique_ptr frees the subtree
    // and its records.
    m_model->BeginRemove(*node);
    parent->m_children.erase(parent->m_children.begin() + index);
    --parent->m_shown;
    Renumber(parent, index);
    m_model->EndRemove();
    Flush();
}

void TTreeView::DeleteTopNodes(const std::function<bool(const TTreeNode&)>& doomed)
{
    Flush();
    auto& tops = m_root->m_children;
    // With nothing doomed, the view is left as it is instead of being reset.
    if (std::none_of(tops.begin(), tops.end(), [&](const auto& node) { return doomed(*node); }))
        return;
    // One reset replaces a row removal per doomed node; the doomed nodes are freed when kept
    // replaces tops.
    m_model->BeginReset();
    std::vector<std::unique_ptr<TTreeNode>> kept;
    for (auto& node : tops) {
        if (doomed(*node)) {
            ForgetSelectionUnder(node.get());
            m_count -= CountUnder(*node);
        } else {
            kept.push_back(std::move(node));
        }
    }
    tops = std::move(kept);
    // The Flush above published every child, so all of them are shown.
    m_root->m_shown = m_root->Count();
    Renumber(m_root.get(), 0);
    m_model->EndReset();
    // The reset drops the view's expansion, so top nodes marked expanded are reopened.
    RestoreExpansion();
    // The reset also drops the view's selection, so Flush selects m_selected again if it was kept.
    m_selectionShown = false;
    Flush();
}

void TTreeView::RestoreExpansion()
{
    for (const auto& node : m_root->m_children) {
        if (node->m_expanded)
            setExpanded(IndexOf(node.get()), true);
    }
}

void TTreeView::Clear()
{
    m_model->BeginReset();
    m_root->m_children.clear();
    m_root->m_shown = 0;
    m_root->m_pending = false;
    // The queue would otherwise keep pointers to the nodes just freed.
    m_pending.clear();
    m_count = 0;
    // The selection drops to null without OnChange.
    m_selected = nullptr;
    m_selectionShown = true;
    m_model->EndReset();
}

int TTreeView::TopCount() const
{
    return m_root->Count();
}

TTreeNode* TTreeView::Top(int index) const
{
    return m_root->Item(index);
}

QModelIndex TTreeView::IndexOf(const TTreeNode* node) const
{
    return m_model->IndexOf(node);
}

TTreeNode* TTreeView::NodeOf(const QModelIndex& index) const
{
    TTreeNode* node = m_model->NodeOf(index);
    // The hidden root maps to null, so an invalid index gives no node.
    return node == m_root.get() ? nullptr : node;
}

void TTreeView::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted and goes no further, so a right click never moves the current item;
    // other buttons reach the base view.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}
