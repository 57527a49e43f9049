/*
 * Writes a crane that has been read into the database, within one transaction. StoreRun first
 * settles the manufacturer and the user's consent to replace cranes; then Store deletes the
 * replaced ones, inserts the crane and redirects fuhrpark, and inserts charts, hooks and finally
 * the charts' rows. The order follows the ids: charts and hooks need m_craneId, and telescoping
 * states and cells need the id InsertCharts leaves in each load. Texts pass through AppendValues
 * on their way, which turns number columns into doubles with the help of one shared cache.
 */
#include "files/CraneImportStore.h"

#include "app/ErrorLog.h"
#include "core/NumberText.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "files/CraneExchangeFormat.h"
#include "files/CraneRecordDeletion.h"

#include <QHash>
#include <QStringList>

#include <cmath>
#include <map>

namespace {

using namespace velmarond::exchange;

// leadingCount must equal the number of names in leading, or names and marks differ in number.
// With "id,idkran", 2 and a table of columns a, b, c, the names are id,idkran,a,b,c and there are
// five marks. Values must be bound in that order, leading ones first, as AppendValues follows the
// table.
template <typename Record, size_t N>
QString InsertStatement(const char* table, const char* leading, int leadingCount,
                        const std::array<AttributeColumn<Record>, N>& columns)
{
    QStringList names = QString::fromLatin1(leading).split(QLatin1Char(','));
    for (const auto& entry : columns)
        names << QString::fromLatin1(entry.column);
    QStringList marks;
    for (int i = 0; i < leadingCount + int(N); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1(%2) VALUES (%3);")
        .arg(QLatin1String(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// The numbers of one import's texts. A chart repeats the same few number
// texts thousands of times; each is read once.
class NumberCache
{
public:
    bool Read(const QString& text, double& value)
    {
        const auto found = m_numbers.constFind(text);
        if (found != m_numbers.cend()) {
            value = *found;
            return true;
        }
        if (!CraneImportStore::StorageNumber(text, value))
            return false;
        // Only texts that were read as numbers are kept; a bad text is tried and refused anew each
        // time.
        m_numbers.insert(text, value);
        return true;
    }

private:
    QHash<QString, double> m_numbers;
};

// Appends the record's values in table order, each with its kind; false
// (logged) when a number value is no number: the row must not be written.
template <typename Record, size_t N>
bool AppendValues(cSqliteDB::Values& values, const Record& record, const std::array<AttributeColumn<Record>, N>& table,
                  const char* tableName, NumberCache& numbers)
{
    // On failure the values appended so far stay in the list, so the caller must discard or refill
    // it before the next row.
    for (const auto& entry : table) {
        const QString& text = record.*entry.field;
        if (!entry.number) {
            values.emplace_back(text);
            continue;
        }
        double number = 0.0;
        if (!numbers.Read(text, number)) {
            WriteErrorLog(QStringLiteral("Crane import: %1.%2 '%3' is no number; the row is not stored")
                              .arg(QLatin1String(tableName), QLatin1String(entry.column), text));
            return false;
        }
        values.emplace_back(number);
    }
    return true;
}

// Telescoping states for a chart that has only cells: one per cellx text,
// in the order of the texts, with the boom length of the last such cell.
void TelescopesFromCells(TDBLoad& load)
{
    // States given by the file take precedence; a chart without cells has nothing to derive them
    // from.
    if (!load.teleskopzustand.empty() || load.kranlastdaten.empty())
        return;
    // The map merges equal cellx texts and sorts them as text, so "10" comes before "2". Cells (1,
    // 12.0), (2, 15.0), (1, 13.0) given as cellx and boom length yield two states: "1" with 13.0
    // and "2" with 15.0.
    std::map<QString, QString> lengths;
    for (const TDBCraneLoadData& cell : load.kranlastdaten)
        lengths[cell.cellx] = cell.auslegerlaenge;
    for (const auto& [cellx, length] : lengths) {
        TDBTelescope telescope;
        telescope.cellx = cellx;
        telescope.auslegerlaenge = length;
        load.teleskopzustand.push_back(telescope);
    }
}

// Serves one import of one crane. It keeps references, so context and crane must outlive it, and
// it changes the crane: charts receive their ids, derived telescoping states and filled-in cell
// values.
class StoreRun
{
public:
    StoreRun(const CraneExchangeContext& context, TDBCraneImport& crane) : m_context(context), m_db(context.db), m_crane(crane) {}

    bool Run()
    {
        // Both steps may put a message or question before the user, so they run before the
        // transaction opens. No general failure message follows a false here: a manufacturer
        // problem has been reported, and a declined replacement is the user's own choice.
        if (!FindManufacturer() || !AskReplacements())
            return false;
        // Store replaces this general key when it is the charts that fail, so the message names
        // the step.
        QString failure = QStringLiteral("msg.import.fail");
        const bool stored = m_db.Transaction([&] { return Store(failure); });
        if (!stored)
            m_context.report.Error(m_context.TextWith(failure, m_crane.bezeichnung));
        return stored;
    }

private:
    bool FindManufacturer()
    {
        m_manufacturerId = GetManufacturerId(m_db, m_crane.hersteller);
        if (m_manufacturerId != -1)
            return true;
        // Checked after the lookup and before the insert, so an empty name never creates a
        // manufacturer.
        if (m_crane.hersteller.isEmpty()) {
            m_context.report.Error(m_context.text(QStringLiteral("msg.nomanufacturer")));
            return false;
        }
        if (m_db.Exec(QStringLiteral("INSERT INTO hersteller(id, name, info) VALUES (NULL, ?, '');"), {m_crane.hersteller}))
            m_manufacturerId = int(m_db.LastInsertRowId());
        else
            m_manufacturerId = -1;
        if (m_manufacturerId != -1)
            return true;
        m_context.report.Error(m_context.TextWith(QStringLiteral("msg.manufacturerfail"), m_crane.hersteller));
        return false;
    }

    // Every stored crane of the same uuid and serial number is replaced only
    // when the user agrees for each; one no keeps them all.
    bool AskReplacements()
    {
        const sqlite_result rows = m_db.Query(QStringLiteral("SELECT id FROM kran WHERE uuid=? AND seriennr=?;"),
                                              {m_crane.uuid, m_crane.seriennr});
        for (const sqlite_fields& row : rows) {
            if (!m_context.report.Confirm(m_context.TextWith(QStringLiteral("msg.objectexists"), m_crane.bezeichnung)))
                return false;
            // Ids are only collected here. Deleting waits for Store, so a no to the second
            // question leaves the first crane in place too.
            m_replaced.push_back(velmarond::StrToIntDef(row.value(u"id"), -1));
        }
        return true;
    }

    bool Store(QString& failure)
    {
        for (int id : m_replaced) {
            if (!CraneRecordDeletion::DeleteFromDB(m_db, id))
                return false;
        }
        if (!InsertCrane())
            return false;
        // Needs the new id and therefore follows InsertCrane. If cranes 4 and 9 were replaced and
        // the new one is 12, fuhrpark rows with idkran 4 or 9 now point to 12.
        for (int id : m_replaced) {
            if (!m_db.Exec(QStringLiteral("UPDATE fuhrpark SET idkran=? WHERE idkran=?;"), {m_craneId, id}))
                return false;
        }
        if (!InsertCharts()) {
            failure = QStringLiteral("msg.objectloadcreatefail");
            return false;
        }
        // The chart rows come after InsertCharts, because they refer to the ids it sets.
        return InsertHooks() && InsertChartRows();
    }

    bool InsertCrane()
    {
        // Three values for four leading columns: Prefixed puts the NULL for id in front just
        // before the insert. A number column that holds no number refuses the whole crane here,
        // whereas InsertRow merely skips its row.
        cSqliteDB::Values values{m_crane.uuid, m_crane.version, m_manufacturerId};
        if (!AppendValues(values, m_crane, kCraneAttributes, "kran", m_numbers))
            return false;
        const QString sql = InsertStatement("kran", "id,uuid,version,idhersteller", 4, kCraneAttributes);
        if (!m_db.Exec(sql, Prefixed(values)))
            return false;
        // Must be read before another insert on this connection, which would replace it.
        m_craneId = int(m_db.LastInsertRowId());
        return true;
    }

    // The id column first, NULL: the database gives the new id.
    static cSqliteDB::Values Prefixed(cSqliteDB::Values values)
    {
        values.insert(values.begin(), velmarond::SqlValue());
        return values;
    }

    // Reports at every tenth call and then starts counting again. With 250 charts the first status
    // ends in "10/250", the next in "20/250"; fewer than ten charts show none.
    void Progress(int& counter, const char* key, size_t index)
    {
        if (++counter < 10)
            return;
        counter = 0;
        m_context.report.Status(m_context.text(QString::fromLatin1(key)) + QLatin1Char(' ') + QString::number(index + 1)
                                + QLatin1Char('/') + QString::number(m_crane.loads.size()));
        m_context.report.Repaint();
    }

    bool InsertCharts()
    {
        cSqliteDB::Statement insert =
            m_db.Prepare(InsertStatement("kranlast", "id,idkran", 2, kLoadAttributes));
        int counter = 0;
        for (size_t i = 0; i < m_crane.loads.size(); ++i) {
            Progress(counter, "msg.import.createconfig", i);
            TDBLoad& load = m_crane.loads[i];
            cSqliteDB::Values values{velmarond::SqlValue(), m_craneId};
            // A chart with a bad number ends the import instead of being skipped, since its states
            // and cells would have no row to refer to.
            if (!AppendValues(values, load, kLoadAttributes, "kranlast", m_numbers) || !insert.Bind(values))
                return false;
            // An INSERT yields no row, so the result of Step says nothing about success; Failed
            // does.
            insert.Step();
            if (insert.Failed())
                return false;
            // Kept in the record for InsertChartRows, which uses it as idkranlast.
            load.id = int(m_db.LastInsertRowId());
        }
        return true;
    }

    // True means the row was stored or skipped for a bad number; false means the database refused
    // it, and the callers then give up the import.
    template <typename Record, size_t N>
    bool InsertRow(cSqliteDB::Statement& insert, const cSqliteDB::Values& leading, const Record& record,
                   const std::array<AttributeColumn<Record>, N>& table, const char* tableName)
    {
        // One buffer for every row: its room is kept from row to row.
        cSqliteDB::Values& values = m_rowValues;
        // Replaces whatever the previous row left, including the partial values of a skipped one.
        values.assign(leading.begin(), leading.end());
        if (!AppendValues(values, record, table, tableName, m_numbers))
            return true;  // skipped, logged
        if (!insert.Bind(values))
            return false;
        insert.Step();
        return !insert.Failed();
    }

    bool InsertHooks()
    {
        cSqliteDB::Statement insert = m_db.Prepare(InsertStatement("kranhaken", "id,idkran", 2, kHookAttributes));
        for (const THookData& hook : m_crane.hooks) {
            // The new crane's id comes from m_craneId; the hook's own id and idkran are not
            // consulted.
            if (!InsertRow(insert, {velmarond::SqlValue(), m_craneId}, hook, kHookAttributes, "kranhaken"))
                return false;
        }
        return true;
    }

    bool InsertChartRows()
    {
        // One leading column here: these rows carry only the id of their chart, with no id column
        // to fill.
        cSqliteDB::Statement telescopes =
            m_db.Prepare(InsertStatement("teleskopzustand", "idkranlast", 1, kTelescopeAttributes));
        cSqliteDB::Statement cells = m_db.Prepare(InsertStatement("kranlastdaten", "idkranlast", 1, kLoadDataAttributes));
        int counter = 0;
        for (size_t i = 0; i < m_crane.loads.size(); ++i) {
            Progress(counter, "msg.import.load", i);
            TDBLoad& load = m_crane.loads[i];
            // Must precede the loop below, which also stores the derived states.
            TelescopesFromCells(load);
            const cSqliteDB::Values chart{load.id};
            for (const TDBTelescope& telescope : load.teleskopzustand) {
                if (!InsertRow(telescopes, chart, telescope, kTelescopeAttributes, "teleskopzustand"))
                    return false;
            }
            for (TDBCraneLoadData& cell : load.kranlastdaten) {
                // An empty text fails StorageNumber, and a bad number makes InsertRow drop the
                // row; "0" keeps a cell without this value from being lost that way.
                if (cell.stuetzkraft.isEmpty())
                    cell.stuetzkraft = QStringLiteral("0");
                if (!InsertRow(cells, chart, cell, kLoadDataAttributes, "kranlastdaten"))
                    return false;
            }
        }
        return true;
    }

    const CraneExchangeContext& m_context;
    cSqliteDB& m_db;
    TDBCraneImport& m_crane;
    int m_manufacturerId = -1;
    int m_craneId = -1;
    // Ids of the cranes the user agreed to replace. Store goes through them twice, to delete the
    // cranes and to redirect fuhrpark.
    std::vector<int> m_replaced;
    NumberCache m_numbers;
    cSqliteDB::Values m_rowValues;
};

} // namespace

bool CraneImportStore::InsertImportIntoDB(const CraneExchangeContext& context, TDBCraneImport& crane)
{
    return StoreRun(context, crane).Run();
}

bool CraneImportStore::StorageNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}
