#pragma once
// A synthetic crane database for the benchmarks of the project assistant's
// search (and the tests that check the search on many cranes), built once
// in a temporary folder: every crane with one of five manufacturers and,
// unless told otherwise, the truck crane's dimension text of the sample
// database, 20 charts each (every boom type; by default 150 cells a chart,
// 3,000 a crane, as a real crane's charts hold), with the tables and
// indexes of the shipped crane database. A crane's charts scale with its
// capacity.
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace searchbench {

constexpr int kChartsPerCrane = 20;
constexpr int kManufacturers = 5;

// Boom types of a crane's charts, in the order they are stored.
constexpr int kBoomTypes[kChartsPerCrane] = {60, 40, 0, 10, 11, 12, 15, 20, 21, 30,
                                             31, 50, 51, 0, 10, 30, 40, 0, 21, 100};

// The capacity of crane k (from 1).
using CapacityOf = std::function<double(int crane)>;
// The dimension text of crane k.
using DimensionsOf = std::function<QByteArray(int crane)>;

// What the catalogue holds. Each chart row is a radius cell and one cell
// per boom length; the reach row closes every chart.
struct Shape
{
    int cranes = 0;
    CapacityOf capacityOf;
    DimensionsOf dimensionsOf;  // none: the sample's truck crane for all
    int columns = 9;            // boom lengths from 12 to 42
    int radii = 14;             // 3 to 42, then the reach row

    int CellsPerChart() const { return (radii + 1) * (columns + 1); }
};

class Statement
{
public:
    Statement(sqlite3* db, const QString& sql)
    {
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }

    void Bind(std::initializer_list<double> values)
    {
        sqlite3_reset(m_statement);
        int i = 1;
        for (const double v : values)
            sqlite3_bind_double(m_statement, i++, v);
    }
    void Insert(std::initializer_list<double> values)
    {
        Bind(values);
        sqlite3_step(m_statement);
    }
    void BindText(int index, const char* text) { sqlite3_bind_text(m_statement, index, text, -1, SQLITE_TRANSIENT); }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// The tables and indexes come from the sample crane database at `sample`.
inline bool CopySchema(sqlite3* target, bool indexes, const QString& sample)
{
    cSqliteDB source;
    if (!source.Open(sample))
        return false;
    const sqlite_result rows = source.Query(
        QStringLiteral("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL AND type=?;"),
        {indexes ? QStringLiteral("index") : QStringLiteral("table")});
    for (const sqlite_fields& row : rows) {
        if (sqlite3_exec(target, row.value(u"sql").toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    }
    return !rows.empty();
}

inline QByteArray SampleDimensions(const QString& sample)
{
    cSqliteDB source;
    if (!source.Open(sample))
        return {};
    const sqlite_result rows = source.Query(QStringLiteral("SELECT abmessungen FROM kran WHERE id = 1;"));
    return rows.empty() ? QByteArray() : rows.front().value(u"abmessungen").toUtf8();
}

// The configuration columns of a chart of `boomType`.
struct Geometry
{
    double main = 0, addOn = 0, angle = 0, angleTo = 0, height = 0, minHook = 0;
    const char* distances = "";
    const char* mounting = "";
};

inline Geometry GeometryOf(int boomType)
{
    switch (boomType) {
    case 10: case 11: case 12: case 15: case 21:
        return {30, 0, 20, 0, 0, 0};
    case 20:
        return {30, 4, 0, 40, 0, 0, "12.0,1.5;18.0,1.5"};
    case 30: case 31:
        return {30, 4, 10, 0, 0, 0, "12.0,1.5;18.0,1.5"};
    case 40:
        return {30, 4, 70, 0, 0, 0, ""};
    case 50: case 51:
        return {8, 0, 0, 0, 0, 0, "", "0;20;40"};
    case 60:
        return {0, 0, 0, 0, 50, 3};
    default:
        return {};
    }
}

inline void FillCatalogue(sqlite3* db, const Shape& shape)
{
    Statement maker(db, QStringLiteral("INSERT INTO hersteller(id, name, info) VALUES (?, ?, '');"));
    for (int m = 1; m <= kManufacturers; ++m) {
        maker.Bind({double(m)});
        maker.BindText(2, QStringLiteral("Maker %1").arg(m).toUtf8().constData());
        sqlite3_step(maker.get());
    }
    Statement crane(db, QStringLiteral("INSERT INTO kran(id, idhersteller, bezeichnung, tragfaehigkeit, abmessungen)"
                                       " VALUES (?, ?, 'synthetic', ?, ?);"));
    Statement chart(db, QStringLiteral(
        "INSERT INTO kranlast(id, idkran, auslegertyp, hauptauslegerlaenge, verlaengerung, abgewinkelt,"
        " abgewinkeltbis, auslegerhoehe, minhaken, winkelabstand, montagespitzenwinkel, sonstiges)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'otlu=kN;');"));
    Statement cell(db, QStringLiteral(
        "INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft, auslegerlaenge, ausladung,"
        " sonstiges) VALUES (?, ?, ?, ?, 0, ?, ?, '');"));
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    for (int k = 1; k <= shape.cranes; ++k) {
        const double capacity = shape.capacityOf(k);
        crane.Bind({double(k), double(1 + k % kManufacturers), capacity});
        const QByteArray dimensions = shape.dimensionsOf(k);
        crane.BindText(4, dimensions.constData());
        sqlite3_step(crane.get());
        for (int c = 0; c < kChartsPerCrane; ++c) {
            const int chartId = (k - 1) * kChartsPerCrane + c + 1;
            const int type = kBoomTypes[c];
            const Geometry g = GeometryOf(type);
            chart.Bind({double(chartId), double(k), double(type), g.main, g.addOn, g.angle, g.angleTo, g.height,
                        g.minHook});
            chart.BindText(10, g.distances);
            chart.BindText(11, g.mounting);
            sqlite3_step(chart.get());
            for (int y = 1; y <= shape.radii + 1; ++y) {
                const double radius = y > shape.radii ? 1000.0 : 3.0 * y;
                cell.Insert({double(chartId), 0, double(y), 0, 0, radius});
                for (int x = 1; x <= shape.columns; ++x) {
                    const double length = 12.0 + 30.0 * (x - 1) / std::max(shape.columns - 1, 1);
                    const double load = capacity * (1.0 - 0.04 * x) * 6.0 / (std::min(radius, 45.0) + 3.0);
                    cell.Insert({double(chartId), double(x), double(y), load, length, radius});
                }
            }
        }
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

class Catalogue
{
public:
    // `sample`: the sample crane database whose tables, indexes and truck
    // crane are copied.
    Catalogue(Shape shape, const QString& sample) : m_path(m_dir.filePath(QStringLiteral("catalogue.dat")))
    {
        if (!shape.dimensionsOf) {
            const QByteArray truck = SampleDimensions(sample);
            if (truck.isEmpty())
                return;
            shape.dimensionsOf = [truck](int) { return truck; };
        }
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr)
            == SQLITE_OK) {
            sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
            if (CopySchema(db, false, sample)) {
                FillCatalogue(db, shape);
                m_valid = CopySchema(db, true, sample);
            }
        }
        sqlite3_close(db);
    }
    bool Valid() const { return m_valid; }
    QString Path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
};

// Another state of the catalogue's file, as when another program wrote to
// it: what the program kept of the file is read again.
inline void ChangeTheFile(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(db,
                     "DELETE FROM programm WHERE field = 'bench.state';"
                     " INSERT INTO programm(field, wert) VALUES ('bench.state', 'changed');",
                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

#ifdef VELMAROND_BENCH_SHARE_DIR
inline QString SamplePath()
{
    return QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
}

inline bool CopySchema(sqlite3* target, bool indexes)
{
    return CopySchema(target, indexes, SamplePath());
}
#endif

} // namespace searchbench
