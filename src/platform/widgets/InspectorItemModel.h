#pragma once
// The inspector model as Qt's item views read it: one item per row in its
// tree, two columns (caption, value). It follows the model: every change of
// a row's state is told as a change of that row's two cells, so that an
// open editor follows what the code writes.
#include <QAbstractItemModel>
#include <QStringList>

#include <vector>

namespace velmarond {
class InspectorModel;

class InspectorItemModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    static constexpr int kRowNameRole = Qt::UserRole + 1;

    explicit InspectorItemModel(InspectorModel& model, QObject* parent = nullptr);

    InspectorModel& Inspector() const { return m_model; }
    QString RowName(const QModelIndex& index) const;
    QModelIndex IndexOf(const QString& row, int column) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The model's rows again, after rows were added.
    void Rebuild();
    // Tells the views of a change of the row's state.
    void RowUpdated(const QString& row);

signals:
    void VisibilityChanged(const QString& row);

private:
    struct Node
    {
        QString name;
        int parent = -1;
        std::vector<int> children;
    };
    int NodeOf(const QString& row) const;
    int PositionInParent(int node) const;
    const std::vector<int>& ChildrenOf(int node) const;

    InspectorModel& m_model;
    std::vector<Node> m_nodes;
    std::vector<int> m_top;
};

} // namespace velmarond
