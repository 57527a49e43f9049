#pragma once
// Writing one crane of the crane database into a crane exchange file of
// version 3, straight from its rows: the crane, its load charts with their
// telescoping states and cells, its hook blocks.
#include "files/CraneExchangeContext.h"

#include <QByteArray>
#include <QString>

class cSqliteDB;

class CraneExport
{
public:
    // The file's bytes: UTF-8, CR LF line ends, two spaces per level.
    // Empty when no crane has that id.
    static QByteArray BuildExportXML(cSqliteDB& db, int databaseUnit, int craneId);

    // Writes the crane into fileName, replacing a file of that name only
    // when the new one is complete. False when nothing was written: an empty
    // name or an unknown crane (nothing said), or a failed write (reported,
    // the old file kept).
    static bool WriteExportXML(const CraneExchangeContext& context, int craneId, const QString& fileName);
};
