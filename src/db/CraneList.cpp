/*
 * Reads the crane tree and the crane lists from the database and filters, searches and compares
 * the rows read. A node's kind and id alone choose the SQL statement, which the list reader and
 * the test for a listed row both step through. That statement is kept prepared on the connection
 * and shared, so each of them resets it when done. Rows are plain text cells in the order of
 * CraneListColumn; the text filter and the comparison need nothing but those cells, while the load
 * search goes back to the database with the crane id.
 */
#include "db/CraneList.h"

#include "app/CommandLinks.h"
#include "db/CraneQueries.h"
#include "app/Folders.h"
#include "core/NumberText.h"
#include "crane/core/CraneLookups.h"

#include <QHash>

namespace velmarond {

namespace {

constexpr int kImageAllCranes = 17;
constexpr int kImageFleet = 34;
constexpr int kImageFolder = 38;
constexpr int kImageFolderOpen = 39;
constexpr int kNoSourceImage = 10;

// These follow kran.id in every node statement and are read by position, so a change of order here
// must be made in CraneColumn too.
const QString kCraneColumns = QStringLiteral(
    "kran.idhersteller, kran.seriennr, kran.quelltyp, kran.quelle, kran.krantyp, kran.bezeichnung,"
    " kran.tragfaehigkeit, kran.auslegerlaenge");
const QString kOrder = QStringLiteral(" ORDER BY kran.tragfaehigkeit, kran.bezeichnung, kran.auslegerlaenge;");

CraneTreeNode Node(CraneNodeData data, const QString& key, const QString& text, int image, int selected)
{
    CraneTreeNode node;
    node.data = data;
    node.textKey = key;
    node.text = text;
    node.image = image;
    node.selectedImage = selected;
    return node;
}

// Without recursion, like the folders were read: a level is added whole
// before its folders' levels are queued, so the queued pointers stay valid.
void AddFolders(std::vector<CraneTreeNode>& into, const std::vector<FleetFolder>& folders)
{
    // Each entry pairs the list to fill with the folders to fill it from. Taking entries from the
    // back changes only which level is filled first, not the order within a level.
    std::vector<std::pair<std::vector<CraneTreeNode>*, const std::vector<FleetFolder>*>> pending{{&into, &folders}};
    while (!pending.empty()) {
        const auto [nodes, level] = pending.back();
        pending.pop_back();
        // The new nodes start here, so folder i of the level belongs to node first + i even if the
        // list already held nodes.
        const size_t first = nodes->size();
        for (const FleetFolder& folder : *level)
            nodes->push_back(FleetFolderNode(folder.id, folder.text));
        for (size_t i = 0; i < level->size(); ++i)
            pending.emplace_back(&(*nodes)[first + i].children, &(*level)[i].children);
    }
}

// The statement of a node, prepared once per connection; null when it does
// not prepare. Its columns in the order of CraneColumn.
cSqliteDB::Statement* NodeStatement(cSqliteDB& db, const CraneNodeData& node)
{
    // There are three statements: a fleet folder's entries joined to their cranes, all cranes, and
    // one manufacturer's cranes. The fleet statement adds two columns at the end, so the shared
    // columns keep their positions.
    QString sql;
    if (node.kind == 1)
        sql = QStringLiteral("SELECT kran.id AS kranid, ") + kCraneColumns
            + QStringLiteral(", fuhrpark.kennzeichen, fuhrpark.id AS fuhrparkid"
                             " FROM fuhrpark JOIN kran ON fuhrpark.idkran = kran.id WHERE fuhrpark.idfleettree = ?");
    else if (node.id == -1)
        sql = QStringLiteral("SELECT kran.id AS kranid, ") + kCraneColumns + QStringLiteral(" FROM kran");
    else
        sql = QStringLiteral("SELECT kran.id AS kranid, ") + kCraneColumns
            + QStringLiteral(" FROM kran WHERE kran.idhersteller = ?");
    cSqliteDB::Statement* statement = db.Cached(sql + kOrder);
    if (!statement)
        return nullptr;
    // Only the statement for all cranes has no parameter. The fleet root does bind its id -1 and
    // so lists the entries filed under -1, not those of its folders.
    const bool bound = node.kind == 1 || node.id != -1 ? statement->Bind({node.id}) : statement->Bind({});
    return bound ? statement : nullptr;
}

// Column positions in the node statements, counted from 0. The last two exist only in the fleet
// statement and must not be read for other nodes.
enum CraneColumn {
    QId, QManufacturer, QSerialNumber, QSourceType, QSource, QCraneType, QDesignation, QCapacity, QBoomLength,
    QLicencePlate, QFleetId
};

int Sign(int value) { return (value > 0) - (value < 0); }

} // namespace

CraneTreeNode ReadFleetRoot(cSqliteDB& db)
{
    // A root carries a language key instead of a text; its id -1 is also the parent id under which
    // the top folders are looked up.
    CraneTreeNode root = Node({1, -1}, QStringLiteral("word.favorite"), QString(), kImageFleet, kImageFleet);
    AddFolders(root.children, ReadFleetTree(db, -1));
    return root;
}

CraneTreeNode FleetFolderNode(int folderId, const QString& text)
{
    return Node({1, folderId}, QString(), text, kImageFolder, kImageFolderOpen);
}

std::vector<CraneTreeNode> ReadCraneTree(cSqliteDB& db)
{
    std::vector<CraneTreeNode> roots;
    roots.push_back(Node({0, -1}, QStringLiteral("word.allobjects"), QString(), kImageAllCranes, kImageAllCranes));
    roots.push_back(ReadFleetRoot(db));
    roots.push_back(Node({0, -1}, QStringLiteral("word.manufacturer"), QString(), kImageFolder, kImageFolderOpen));
    // The manufacturer root was added last, so roots.back() is the node that receives these
    // children. It has the same data as the root for all cranes, so selecting either lists every
    // crane.
    for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT id, name FROM hersteller ORDER BY name;"))) {
        roots.back().children.push_back(Node({0, StrToIntDef(row.value(u"id"), -1)}, QString(), row.value(u"name"),
                                             kImageFolder, kImageFolderOpen));
    }
    return roots;
}

std::vector<CraneListRow> ReadCraneListRows(cSqliteDB& db, const CraneNodeData& node)
{
    std::vector<CraneListRow> rows;
    cSqliteDB::Statement* statement = NodeStatement(db, node);
    if (!statement)
        return rows;
    const bool fleet = node.kind == 1;
    const QString format = QStringLiteral("0.0##");
    // Keeps each name after its first lookup, so a list of 500 cranes from 3 manufacturers runs 3
    // name queries instead of 500.
    QHash<int, QString> manufacturers;
    while (statement->Step()) {
        const int manufacturerId = statement->Integer(QManufacturer, -1);
        auto known = manufacturers.find(manufacturerId);
        if (known == manufacturers.end())
            known = manufacturers.insert(manufacturerId, GetManufacturerName(db, manufacturerId));
        CraneListRow row;
        row.reserve(CraneListColumnCount);
        // The cells must be added in the order of CraneListColumn, which differs from the
        // statement's: the serial number, for one, is read third but stored ninth.
        row << statement->Text(QId) << known.value() << statement->Text(QCraneType) << statement->Text(QDesignation)
            << FormatFloat(format, statement->Number(QCapacity)) << FormatFloat(format, statement->Number(QBoomLength))
            << statement->Text(QSourceType) << statement->Text(QSource) << statement->Text(QSerialNumber)
            << (fleet ? statement->Text(QLicencePlate) : QString()) << (fleet ? statement->Text(QFleetId) : QString());
        // Cranes outside the fleet get empty cells for the last two columns, so every row has the
        // same number of cells.
        rows.push_back(std::move(row));
    }
    // The statement stays prepared for the next read, holding no read of the file.
    statement->Reset();
    return rows;
}

bool CraneNodeListsRows(cSqliteDB& db, const CraneNodeData& node)
{
    cSqliteDB::Statement* statement = NodeStatement(db, node);
    if (!statement)
        return false;
    // One step answers the question without reading the remaining rows; the reset then ends the
    // read on the shared statement.
    const bool listed = statement->Step();
    statement->Reset();
    return listed;
}

namespace {

// Depth first, each folder before the folders in it.
std::optional<CraneNodeData> FirstListingNode(cSqliteDB& db, const CraneTreeNode& node)
{
    // The recursion goes no deeper than the fleet tree, whose depth ReadFleetTree limits to
    // kMaxFleetFolderDepth.
    if (CraneNodeListsRows(db, node.data))
        return node.data;
    for (const CraneTreeNode& child : node.children) {
        if (const std::optional<CraneNodeData> found = FirstListingNode(db, child))
            return found;
    }
    return std::nullopt;
}

} // namespace

CraneNodeData OpeningCraneNode(cSqliteDB& db, const std::optional<CraneNodeData>& kept)
{
    if (kept && CraneNodeListsRows(db, *kept))
        return *kept;
    // The default node is kind 0 with id -1, which stands for all cranes.
    return FirstListingNode(db, ReadFleetRoot(db)).value_or(CraneNodeData{});
}

bool CraneRowMatches(const CraneListRow& row, const QString& filter)
{
    if (filter.isEmpty())
        return true;
    // Only the two name columns are compared in lower case; the capacity cell is searched as
    // displayed, so "50" finds "50.0" and "150.0".
    const QString wanted = filter.toLower();
    return row.value(ColManufacturer).toLower().contains(wanted) || row.value(ColDesignation).toLower().contains(wanted)
        || row.value(ColCapacity).contains(wanted);
}

std::vector<CraneListRow> FilterCraneRows(const std::vector<CraneListRow>& rows, const QString& filter)
{
    std::vector<CraneListRow> kept;
    for (const CraneListRow& row : rows) {
        if (CraneRowMatches(row, filter))
            kept.push_back(row);
    }
    return kept;
}

std::vector<CraneListRow> SearchCraneRowsByLoad(cSqliteDB& db, const std::vector<CraneListRow>& rows,
                                                const QString& load, const QString& radius,
                                                const LoadSearchStep& step)
{
    std::vector<CraneListRow> listed;
    double wantedLoad = 0.0;
    double wantedRadius = 0.0;
    // Texts that are no numbers do not end the search early: each row is still reported to the
    // step function, as not listed, and the database is not asked.
    const bool numbers = ReadLoadSearch(load, radius, wantedLoad, wantedRadius);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const CraneListRow& row = rows[i];
        const bool lifts =
            numbers && CanLiftAtRadius(db, StrToIntDef(row.value(ColCraneId), -1), wantedLoad, wantedRadius);
        if (lifts)
            listed.push_back(row);
        // The row is added before the step is called, so a stop at this row still returns it. The
        // pointer refers to the caller's rows, not to the growing result.
        if (step && !step(i, lifts ? &row : nullptr))
            break;
    }
    return listed;
}

int CompareCraneListCells(int column, const QString& a, const QString& b)
{
    // Column 0, the crane id, skips the number test. In the others "9" comes before "10" by value,
    // and a number comes before a text whichever side it is on.
    if (column > 0) {
        double x = 0;
        double y = 0;
        const bool aNumber = TryStrToFloatLocale(a, x);
        const bool bNumber = TryStrToFloatLocale(b, y);
        if (aNumber && bNumber)
            return (x > y) - (x < y);
        if (aNumber != bNumber)
            return aNumber ? -1 : 1;
    }
    // localeAwareCompare promises only the sign of its result, so it is reduced to -1, 0 or 1 like
    // the number branch.
    return Sign(QString::localeAwareCompare(a, b));
}

int CraneTypeImageIndex(const QString& cell)
{
    return StrToIntDef(cell, -1);
}

int SourceTypeImageIndex(const QString& cell)
{
    return StrToIntDef(cell, kNoSourceImage);
}

QString CranePictureFolder(const QString& databaseFolder, const QString& manufacturer, const QString& designation)
{
    // Each name is cleaned separately, so that a slash within it cannot add a folder level; the
    // finished path is then checked against the Data folder.
    const QString data = databaseFolder + QStringLiteral("Data");
    const QString folder = data + QLatin1Char('/') + MakeValidFileName(manufacturer) + QLatin1Char('/')
        + MakeValidFileName(designation);
    return IsInsideFolder(folder, data) ? folder : QString();
}

} // namespace velmarond
