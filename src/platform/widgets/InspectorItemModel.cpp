/*
 * Turns the inspector's flat list of named rows into the tree that Qt's views walk. Rebuild copies
 * names and parent links into m_nodes, and a node's position there is the internalId of its
 * indexes; index, parent and rowCount work from that id. Captions, values and flags are not copied
 * but read from the inspector on each request. So a changed row needs only RowUpdated, while added
 * rows need Rebuild.
 */
#include "platform/widgets/InspectorItemModel.h"

#include "platform/InspectorModel.h"

#include <algorithm>

namespace velmarond {

InspectorItemModel::InspectorItemModel(InspectorModel& model, QObject* parent) : QAbstractItemModel(parent), m_model(model)
{
    Rebuild();
}

void InspectorItemModel::Rebuild()
{
    // The reset makes views drop their indexes, whose ids are positions in the list about to be
    // cleared.
    beginResetModel();
    m_nodes.clear();
    m_top.clear();
    for (const QString& row : m_model.Rows()) {
        Node node;
        node.name = row;
        // Only rows already added are found, so a row listed ahead of its parent lands at the top
        // level.
        node.parent = NodeOf(m_model.Parent(row));
        m_nodes.push_back(node);
        const int at = int(m_nodes.size()) - 1;
        if (node.parent < 0)
            m_top.push_back(at);
        else
            m_nodes[size_t(node.parent)].children.push_back(at);
    }
    endResetModel();
}

int InspectorItemModel::NodeOf(const QString& row) const
{
    // A linear search in which the first of equal names wins.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i].name == row)
            return int(i);
    }
    return -1;
}

const std::vector<int>& InspectorItemModel::ChildrenOf(int node) const
{
    return node < 0 ? m_top : m_nodes[size_t(node)].children;
}

int InspectorItemModel::PositionInParent(int node) const
{
    const std::vector<int>& siblings = ChildrenOf(m_nodes[size_t(node)].parent);
    // The place among the siblings, not the node number: node 7 as third child gives 2.
    return int(std::find(siblings.begin(), siblings.end(), node) - siblings.begin());
}

QString InspectorItemModel::RowName(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    return m_nodes[size_t(index.internalId())].name;
}

QModelIndex InspectorItemModel::IndexOf(const QString& row, int column) const
{
    const int node = NodeOf(row);
    return node < 0 ? QModelIndex() : createIndex(PositionInParent(node), column, quintptr(node));
}

QModelIndex InspectorItemModel::index(int row, int column, const QModelIndex& parent) const
{
    const int parentNode = parent.isValid() ? int(parent.internalId()) : -1;
    const std::vector<int>& children = ChildrenOf(parentNode);
    if (row < 0 || row >= int(children.size()) || column < 0 || column > 1)
        return {};
    return createIndex(row, column, quintptr(children[size_t(row)]));
}

QModelIndex InspectorItemModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const int parentNode = m_nodes[size_t(child.internalId())].parent;
    // Parents are given in column 0, the only column for which rowCount reports children.
    return parentNode < 0 ? QModelIndex() : createIndex(PositionInParent(parentNode), 0, quintptr(parentNode));
}

int InspectorItemModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return int(ChildrenOf(parent.isValid() ? int(parent.internalId()) : -1).size());
}

int InspectorItemModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant InspectorItemModel::data(const QModelIndex& index, int role) const
{
    const QString row = RowName(index);
    // Covers the invalid index too, for which RowName returns an empty name.
    if (row.isEmpty())
        return {};
    if (role == kRowNameRole)
        return row;
    const bool check = m_model.Kind(row) == InspectorItemKind::Check;
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(m_model.Caption(row))
                                       : role == Qt::ToolTipRole ? QVariant(m_model.Hint(row)) : QVariant();
    if (role == Qt::CheckStateRole && check)
        return m_model.Checked(row) ? Qt::Checked : Qt::Unchecked;
    // Check rows show their state alone, without text.
    if (role == Qt::DisplayRole && !check) {
        const QString suffix = m_model.Suffix(row);
        // The suffix is for display only: value 5 with suffix mm shows as "5 mm", while EditRole
        // gives "5".
        return suffix.isEmpty() ? m_model.Value(row) : m_model.Value(row) + QLatin1Char(' ') + suffix;
    }
    if (role == Qt::EditRole)
        return m_model.Value(row);
    return {};
}

Qt::ItemFlags InspectorItemModel::flags(const QModelIndex& index) const
{
    const QString row = RowName(index);
    if (row.isEmpty())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const InspectorItemKind kind = m_model.Kind(row);
    // Toolbar and check rows stay not editable so that no editor opens over them; the delegate
    // handles their clicks.
    if (index.column() == 1 && !m_model.ReadOnly(row) && kind != InspectorItemKind::Toolbar
        && kind != InspectorItemKind::Check)
        flags |= Qt::ItemIsEditable;
    return flags;
}

void InspectorItemModel::RowUpdated(const QString& row)
{
    const QModelIndex caption = IndexOf(row, 0);
    // A name without a node sends no signal at all.
    if (!caption.isValid())
        return;
    emit dataChanged(caption, caption);
    const QModelIndex value = IndexOf(row, 1);
    emit dataChanged(value, value);
    // Sent on every update, whether or not the visibility changed.
    emit VisibilityChanged(row);
}

} // namespace velmarond
