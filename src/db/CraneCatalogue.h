#pragma once
// What the crane catalogue page and the crane selection dialog decide
// without a window: which commands a list selection allows, which page
// command an "objectoverview." link runs, whether a crane may be deleted,
// the proposed name of an exported crane and the pictures of a crane.
#include "db/CraneList.h"

#include <QString>
#include <QStringList>

class cSqliteDB;

namespace velmarond {

// The catalogue commands that follow the list selection.
struct CatalogueCommandStates
{
    bool pictureFolder = false;
    bool edit = false;
    bool deleteCrane = false;
    bool exportCrane = false;
    bool addFavorite = false;
    bool editFavorite = false;
    bool removeFavorite = false;
    bool operator==(const CatalogueCommandStates&) const = default;
};

// rowSelected: a list row is selected; fleetNode: the tree node shown is the
// fleet root or a fleet folder; sourceType: the row's source type cell. Edit
// is off for the source types 0 and 3; on a read-only database nothing that
// writes (edit, delete, the fleet entries) is allowed.
CatalogueCommandStates CatalogueSelectionStates(bool rowSelected, bool fleetNode, const QString& sourceType,
                                                bool readOnly);

// An "objectoverview." link: Ignored for another target and for the methods
// that do nothing, Run with the page action's object name, Unknown with the
// method name for a method the page does not have.
struct CatalogueLink
{
    enum class Outcome { Ignored, Run, Unknown };
    Outcome outcome = Outcome::Ignored;
    QString method;
    QString action;
};
CatalogueLink CatalogueLinkMethod(const QString& command);
// "action::objectoverview: Don't find method: " and the method.
QString CatalogueUnknownMethodText(const QString& method);

// A crane may be deleted only when no fleet entry refers to it; a check that
// cannot be made counts as a refusal.
bool CraneMayBeDeleted(cSqliteDB& db, int craneId);

// Manufacturer, title, " - " and the source when there is one, and the length
// unit in brackets, made a valid file name.
QString CraneExportName(const CraneListRow& row, const QString& lengthUnitText);

// The folder the picture strip shows for a crane: its own picture folder when
// that exists, else the Data folder itself.
QString CranePictureStripFolder(const QString& databaseFolder, const QString& manufacturer,
                                const QString& designation);
// The JPEG and BMP files lying directly in the folder, by name.
QStringList CranePictureFiles(const QString& folder);

} // namespace velmarond
