/*
 * Removes a crane and the rows that depend on it from the crane database in one transaction,
 * stopping at the first statement that fails.
 */
#include "files/CraneRecordDeletion.h"

#include "core/NumberText.h"
#include "db/cSqliteDB.h"
#include "platform/WaitCursor.h"

bool CraneRecordDeletion::DeleteFromDB(cSqliteDB& db, int craneId)
{
    const velmarond::ScopedWaitCursor hourglass;
    return db.Transaction([&] {
        const sqlite_result charts = db.Query(QStringLiteral("SELECT id FROM kranlast WHERE idkran=?;"), {craneId});
        for (const sqlite_fields& chart : charts) {
            const int chartId = velmarond::StrToIntDef(chart.value(u"id"), -1);
            // Telescoping states and cells are found by their chart's id, so they go before the
            // chart row.
            if (!db.Exec(QStringLiteral("DELETE FROM teleskopzustand WHERE idkranlast=?;"), {chartId})
                || !db.Exec(QStringLiteral("DELETE FROM kranlastdaten WHERE idkranlast=?;"), {chartId})
                || !db.Exec(QStringLiteral("DELETE FROM kranlast WHERE id=?;"), {chartId}))
                return false;
        }
        // A crane without charts skips the loop and still loses its hook blocks and its own row.
        return db.Exec(QStringLiteral("DELETE FROM kranhaken WHERE idkran=?;"), {craneId})
               && db.Exec(QStringLiteral("DELETE FROM kran WHERE id=?;"), {craneId});
    });
}
