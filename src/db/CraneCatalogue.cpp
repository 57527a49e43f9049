/*
 * Decides, apart from any window, what the catalogue page may do with a selected crane and where
 * its files are. Command states come from the selection, the source type and the read-only flag;
 * link text is matched against a fixed table that yields the page action to run. The delete check
 * asks the database, while the picture functions first settle on a folder and then list it.
 */
#include "db/CraneCatalogue.h"

#include "app/PageCommands.h"
#include "app/Folders.h"
#include "core/NumberText.h"
#include "db/cSqliteDB.h"

#include <QDir>

namespace velmarond {

namespace {

// Install/upgrade, install and request are no commands of this program:
// their links do nothing.
constexpr PageMethod kLinkRows[] = {
    {"show(", nullptr},
    {"close(", "actClose"},
    {"new(", "actNew"},
    {"edit(", "actEdit"},
    {"delete(", "actDelete"},
    {"refresh(", "actRefresh"},
    {"export(", "actExport"},
    {"import(", "actImport"},
    {"installupgrade(", nullptr},
    {"install(", nullptr},
    {"request(", nullptr},
    {"favoriteadd(", "actAddFavorite"},
    {"favoriteremove(", "actRemoveFavorite"},
    {"favoriteedit(", "actEditFavorite"},
    {"picturefolderopen(", "actOpenPictureFolder"},
};

} // namespace

CatalogueCommandStates CatalogueSelectionStates(bool rowSelected, bool fleetNode, const QString& sourceType,
                                                bool readOnly)
{
    // Every state starts false, so without a selected row nothing is allowed.
    CatalogueCommandStates states;
    if (!rowSelected)
        return states;
    states.pictureFolder = true;
    states.exportCrane = true;
    states.edit = true;
    states.editFavorite = fleetNode;
    states.removeFavorite = fleetNode;
    states.deleteCrane = !fleetNode;
    states.addFavorite = !fleetNode;
    // A cell that is no integer reads as -1, which leaves edit allowed.
    const int source = StrToIntDef(sourceType, -1);
    if (source == 0 || source == 3)
        states.edit = false;
    // This comes last so that it overrides the states set above; opening the picture folder and
    // exporting stay allowed.
    if (readOnly) {
        states.edit = false;
        states.deleteCrane = false;
        states.addFavorite = false;
        states.editFavorite = false;
        states.removeFavorite = false;
    }
    return states;
}

CatalogueLink CatalogueLinkMethod(const QString& command)
{
    const PageCommand read =
        ReadPageCommand(QStringLiteral("objectoverview."), QStringLiteral("objectoverview"), kLinkRows, command);
    CatalogueLink link;
    link.method = read.method;
    // With neither an error nor an action, as for the rows with a null action, the outcome stays
    // Ignored.
    if (!read.error.isEmpty())
        link.outcome = CatalogueLink::Outcome::Unknown;
    else if (!read.action.isEmpty()) {
        link.outcome = CatalogueLink::Outcome::Run;
        link.action = read.action;
    }
    return link;
}

QString CatalogueUnknownMethodText(const QString& method)
{
    return QStringLiteral("action::objectoverview: Don't find method: ") + method;
}

bool CraneMayBeDeleted(cSqliteDB& db, int craneId)
{
    // A failed query also gives no rows, so emptiness alone would permit the deletion; the error
    // text tells the two apart.
    const sqlite_result rows = db.Query(QStringLiteral("SELECT idkran FROM fuhrpark WHERE idkran=?;"), {craneId});
    return rows.empty() && db.ErrorText().isEmpty();
}

QString CraneExportName(const CraneListRow& row, const QString& lengthUnitText)
{
    // Manufacturer "A", designation "B", source "C" and unit "m" give "A B - C (m)" before the
    // text is made a valid file name.
    QString name = row.value(ColManufacturer) + QLatin1Char(' ') + row.value(ColDesignation);
    const QString source = row.value(ColSource);
    if (!source.isEmpty())
        name += QStringLiteral(" - ") + source;
    name += QStringLiteral(" (") + lengthUnitText + QLatin1Char(')');
    return MakeValidFileName(name);
}

QString CranePictureStripFolder(const QString& databaseFolder, const QString& manufacturer,
                                const QString& designation)
{
    // An empty result means the names lead outside the Data folder. It is tested first because
    // QDir takes an empty path as the current directory, which exists.
    const QString own = CranePictureFolder(databaseFolder, manufacturer, designation);
    if (!own.isEmpty() && QDir(own).exists())
        return own;
    return databaseFolder + QStringLiteral("Data");
}

QStringList CranePictureFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList files;
    const QStringList names =
        dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp")},
                      QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    // entryList gives bare names, so each is joined to the folder again.
    for (const QString& name : names)
        files << dir.filePath(name);
    return files;
}

} // namespace velmarond
