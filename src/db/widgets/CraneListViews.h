#pragma once
// The crane tree and the crane list of the crane selection dialog and the
// crane overview page: filling them from the crane database, drawing the
// picture columns, the sort order and the crane's picture folder. The rows
// themselves come from app/CraneList.h.
#include "db/CraneList.h"

#include <QStyledItemDelegate>
#include <QTreeWidgetItem>

#include <array>

class TImageList;
class cLanguage;
class cSqliteDB;
class QProgressBar;
class QTreeWidget;

namespace velmarond {

// The node data a tree item carries; {0, -1} for an item without any.
CraneNodeData NodeDataOf(const QTreeWidgetItem* item);

// Rebuilds the tree; the node selected before (by kind and id, the last
// match in tree order) is selected again. images: the 16-pixel icon list.
void FillCraneTree(QTreeWidget* tree, cSqliteDB& db, const cLanguage& language, const TImageList* images);

// The fleet root with its folders alone, expanded; nothing selected.
void FillFleetTree(QTreeWidget* tree, cSqliteDB& db, const cLanguage& language, const TImageList* images);

// A node with its data and pictures, the last child of `parent` (at the top
// level without one); its children are not added.
QTreeWidgetItem* AddCraneTreeItem(QTreeWidget* tree, QTreeWidgetItem* parent, const CraneTreeNode& node,
                                  const cLanguage& language, const TImageList* images);

// Columns, header texts, picture drawing and sorting of a crane list.
void SetupCraneList(QTreeWidget* list, const cLanguage& language, const TImageList* craneTypes,
                    const TImageList* sourceTypes);

// One column of a page's crane list: its header (a language key, a fixed
// text when `fixedText`, none when null) and its width (0 hides it).
struct CraneListColumnHeader
{
    const char* text;
    bool fixedText;
    int width;
};
using CraneListHeaders = std::array<CraneListColumnHeader, CraneListColumnCount>;
void SetCraneListColumns(QTreeWidget* list, const cLanguage& language, const CraneListHeaders& headers);

// The cranes of the node whose manufacturer, designation or capacity
// contains the filter. A load search running on the list stops.
void FillCraneList(QTreeWidget* list, cSqliteDB& db, const CraneNodeData& node, const QString& filter);

// The cranes of the node that can lift the load at the radius, found one
// crane at a time while the window keeps reacting. A second search on the
// same list while one runs is refused (false) and leaves the list alone.
// The list shows these rows. A load search running on the list stops.
void ShowCraneRows(QTreeWidget* list, const std::vector<CraneListRow>& rows);

bool FillCraneListByLoad(QTreeWidget* list, cSqliteDB& db, const CraneNodeData& node, const QString& load,
                         const QString& radius, QProgressBar* progress);

// Three-way comparison of two rows for the list's sort.
int CompareListItems(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, bool ascending, int column);

// Opens the selected crane's picture folder below the database folder,
// offering to create it when missing; beeps without a selected row.
void OpenCranePictureFolder(QTreeWidget* list, const QString& databaseFolder, const cLanguage& language);

// One row of a crane list; sorts by CompareCraneListCells.
class CraneListItem : public QTreeWidgetItem
{
public:
    explicit CraneListItem(const CraneListRow& row);
    bool operator<(const QTreeWidgetItem& other) const override;
};

// Draws the crane-type and source-type columns as pictures.
class CraneListDelegate : public QStyledItemDelegate
{
public:
    CraneListDelegate(const TImageList* craneTypes, const TImageList* sourceTypes, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TImageList* m_craneTypes;
    const TImageList* m_sourceTypes;
};

} // namespace velmarond
