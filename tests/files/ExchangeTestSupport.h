/*
 * Lets tests run the crane exchange without a user and compare what a database holds before and
 * after. MakeContext ties an open database, its unit and a recorder together for the exchange
 * code; messages and questions then land in the recorder, which answers from a queue the test
 * fills beforehand. CraneRows and AllRows turn rows into string lists. The first drops the ids, to
 * match a crane stored under new numbers, and the second keeps them, to show that nothing changed
 * at all.
 */
#pragma once
// A recorder in place of the windows, the context it goes with, and reads
// of whole crane records for comparing two databases.
#include "support/DatabaseTestSupport.h"

#include "core/NumberText.h"
#include "db/cSqliteDB.h"
#include "files/CraneExchangeContext.h"

#include <QStringList>

#include <deque>

namespace testsupport {

// Assigning {} empties the queued answers along with the lists, so a test that resets the recorder
// must queue its answers afterwards.
class ExchangeRecorder : public ICraneExchangeReport
{
public:
    void Error(const QString& text) override { errors << text; }
    // Answers are used front first: with {false, true} the first question gets a No and the second
    // a Yes. An empty queue means No, so a question the test did not expect cannot let anything
    // through.
    bool Confirm(const QString& text) override
    {
        questions << text;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Status(const QString& text) override { statuses << text; }
    void Repaint() override { ++repaints; }

    QStringList errors;
    QStringList questions;
    QStringList statuses;
    std::deque<bool> answers;
    int repaints = 0;
};

// Language keys stand for their texts, except the two that hold places.
inline QString KeyText(const QString& key)
{
    // With the bare key a test could not see which names were filled into the places.
    if (key == QLatin1String("msg.wrong.unit.craneimport"))
        return QStringLiteral("file %% database %%2");
    if (key == QLatin1String("msg.import.nounit"))
        return QStringLiteral("no unit: %% into %%2?");
    return key;
}

inline CraneExchangeContext MakeContext(cSqliteDB& db, ExchangeRecorder& recorder)
{
    // The unit is read anew for each context. A value that is no number counts as 0, which is
    // Metric below.
    const int unit = velmarond::StrToIntDef(FirstValue(db, QStringLiteral("SELECT wert FROM programm WHERE field='Unit';")), 0);
    return CraneExchangeContext{db, unit, KeyText,
                                [](int u) { return u == 1 ? QStringLiteral("Imperial") : QStringLiteral("Metric"); },
                                recorder};
}

// Every row of a crane record as text, ids left out and the rows of a chart
// under their chart: two records compare equal when they hold the same.
inline QStringList CraneRows(cSqliteDB& db, int craneId)
{
    QStringList rows;
    const auto add = [&](const QString& prefix, const sqlite_result& result) {
        for (const sqlite_fields& row : result) {
            QStringList values;
            for (int i = 0; i < row.count(); ++i) {
                const QString name = row.name(i);
                // These ids differ after a new insert even when the content is the same, so they
                // would spoil the comparison.
                if (name != QLatin1String("id") && name != QLatin1String("idkran") && name != QLatin1String("idkranlast")
                    && name != QLatin1String("idhersteller"))
                    values << name + QLatin1Char('=') + row.value(i);
            }
            rows << prefix + values.join(QLatin1Char('|'));
        }
    };
    // The maker is joined in by name because its id is left out of the rows. The left join keeps a
    // crane whose maker id matches nothing.
    add(QStringLiteral("kran:"), db.Query(QStringLiteral("SELECT k.*, h.name AS maker FROM kran k LEFT JOIN hersteller h"
                                                         " ON h.id=k.idhersteller WHERE k.id=?;"),
                                          {craneId}));
    const sqlite_result charts = db.Query(QStringLiteral("SELECT * FROM kranlast WHERE idkran=? ORDER BY id;"), {craneId});
    // The chart rows all come first; the states and cells then follow chart by chart in the same
    // order.
    add(QStringLiteral("kranlast:"), charts);
    for (const sqlite_fields& chart : charts) {
        const int chartId = velmarond::StrToIntDef(chart.value(u"id"), -1);
        add(QStringLiteral("  tz:"), db.Query(QStringLiteral("SELECT * FROM teleskopzustand WHERE idkranlast=? ORDER BY id;"), {chartId}));
        add(QStringLiteral("  kld:"), db.Query(QStringLiteral("SELECT * FROM kranlastdaten WHERE idkranlast=? ORDER BY id;"), {chartId}));
    }
    add(QStringLiteral("haken:"), db.Query(QStringLiteral("SELECT * FROM kranhaken WHERE idkran=? ORDER BY id;"), {craneId}));
    return rows;
}

// Every row of every crane-database table, ids included.
inline QStringList AllRows(cSqliteDB& db)
{
    QStringList rows;
    for (const char* table : {"hersteller", "kran", "kranlast", "teleskopzustand", "kranlastdaten", "kranhaken", "fuhrpark"}) {
        // A table name cannot be a bound parameter in SQL, so it is put into the text. The fixed
        // row order lets two lists be compared entry by entry.
        for (const sqlite_fields& row :
             db.Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid;").arg(QLatin1String(table)))) {
            QStringList values;
            for (int i = 0; i < row.count(); ++i)
                values << row.value(i);
            rows << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// When several cranes share the title, the newest id is taken. No match gives -1.
inline int CraneIdOf(cSqliteDB& db, const QString& title)
{
    return velmarond::StrToIntDef(FirstValue(db, QStringLiteral("SELECT max(id) FROM kran WHERE bezeichnung=?;"), {title}), -1);
}

} // namespace testsupport
