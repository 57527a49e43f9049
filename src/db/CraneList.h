#pragma once
// What the crane tree and the crane list show: the tree's nodes (all cranes,
// the fleet with its folders, the manufacturers), the rows of a node's cranes
// with the text filter or the load search, the sort order of a column and
// the picture folder of a crane. The crane selection dialog and the crane
// overview page show them through app/widgets/CraneListViews.h.
#include "db/cSqliteDB.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace velmarond {

// kind 0: crane database (all cranes or one manufacturer's), 1: fleet folder;
// id -1 for a root, else the manufacturer's or the fleet folder's id.
struct CraneNodeData
{
    int kind = 0;
    int id = -1;
    bool operator==(const CraneNodeData&) const = default;
};

struct CraneTreeNode
{
    CraneNodeData data;
    QString textKey;  // language key of a root; empty for the others
    QString text;     // the manufacturer's name or the folder's text
    int image = -1;
    int selectedImage = -1;
    std::vector<CraneTreeNode> children;
};

// The three roots with their children, in tree order.
std::vector<CraneTreeNode> ReadCraneTree(cSqliteDB& db);
// The fleet root with its folders, as ReadCraneTree gives it.
CraneTreeNode ReadFleetRoot(cSqliteDB& db);
// A fleet folder's node without children.
CraneTreeNode FleetFolderNode(int folderId, const QString& text);

enum CraneListColumn {
    ColCraneId,       // the item's caption
    ColManufacturer,
    ColCraneType,     // drawn as a picture
    ColDesignation,
    ColCapacity,      // "0.0##", display form
    ColBoomLength,    // "0.0##", display form
    ColSourceType,    // drawn as a picture
    ColSource,
    ColSerialNumber,
    ColLicencePlate,  // fleet rows only
    ColFleetId,       // fleet rows only
    CraneListColumnCount
};
using CraneListRow = QStringList;  // CraneListColumnCount cells

// The cranes of a node, ordered by capacity, designation and boom length.
std::vector<CraneListRow> ReadCraneListRows(cSqliteDB& db, const CraneNodeData& node);
// Whether the node lists at least one row (a node lists only what is filed
// in it, not what lies in its folders).
bool CraneNodeListsRows(cSqliteDB& db, const CraneNodeData& node);
// The node a crane chooser opens on, never one that lists nothing: `kept`
// (the node shown before) when it lists a row; else the fleet root when it
// does, else the first of its folders in tree order that does, else all
// cranes.
CraneNodeData OpeningCraneNode(cSqliteDB& db, const std::optional<CraneNodeData>& kept = std::nullopt);
// An empty filter keeps every row; otherwise the filter, without regard to
// case, must occur in the manufacturer, the designation or the capacity text.
bool CraneRowMatches(const CraneListRow& row, const QString& filter);
std::vector<CraneListRow> FilterCraneRows(const std::vector<CraneListRow>& rows, const QString& filter);

// Called after each row of a load search with the row's index and the row
// when it is listed (null when not); returning false ends the search.
using LoadSearchStep = std::function<bool(int index, const CraneListRow* listed)>;
// The rows whose crane can lift the load at the radius (texts as the user
// typed them; a load or radius that is no number lists none). Returns the
// rows listed up to the end or the stop.
std::vector<CraneListRow> SearchCraneRowsByLoad(cSqliteDB& db, const std::vector<CraneListRow>& rows,
                                                const QString& load, const QString& radius,
                                                const LoadSearchStep& step = {});

// Three-way order of two cells of one column, ascending: numbers (display
// form) by value and before texts, texts by the locale's case-sensitive
// order. The crane id column compares as text, so "10" comes before "9".
int CompareCraneListCells(int column, const QString& a, const QString& b);

// Picture indexes of the two picture columns: the cell read as an integer,
// -1 (no picture) or 10 when it is none.
int CraneTypeImageIndex(const QString& cell);
int SourceTypeImageIndex(const QString& cell);

// databaseFolder + "Data/" + manufacturer + "/" + designation, each name
// made a valid file name of its own; empty when the result would not lie
// inside the Data folder.
QString CranePictureFolder(const QString& databaseFolder, const QString& manufacturer,
                           const QString& designation);

} // namespace velmarond
