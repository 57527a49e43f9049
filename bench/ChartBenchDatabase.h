/*
 * Constructing the struct does all the work: it copies the sample file into a temporary directory,
 * opens the copy and inserts the chart in one transaction. The static functions give the value of
 * each column and row, so a benchmark can work out what a cell holds without querying it.
 */
#pragma once
// The chart benchmarks' database: a private copy of the sample crane
// database whose crane 1 gets one large chart of kRadii radii x kLengths
// boom lengths, every cell with a load and a force.
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace chartbench {

constexpr int kRadii = 60;
constexpr int kLengths = 40;
constexpr int kBigChart = 900000;

// Members are destroyed in reverse order, so db goes before dir removes the directory that holds
// its file.
struct ChartBenchDatabase
{
    QTemporaryDir dir;
    QString file;
    cSqliteDB db;

    ChartBenchDatabase()
    {
        file = dir.filePath(QStringLiteral("bench.dat"));
        QFile::copy(QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat")), file);
        // QFile::copy carries the source's permissions over, so a read-only sample would give a
        // copy that refuses the inserts.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        db.Open(file);
        // One transaction spans all 2,501 inserts: the chart row, 40 boom rows and 60 x 41 data
        // rows. Without it each insert would commit by itself.
        db.Exec(QStringLiteral("BEGIN;"));
        db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, auslegerzusatz, ballast, zentralballast,"
                               " schwebeballast, abstuetzbasis, arbeitsbereich, sonstiges)"
                               " VALUES (?, 1, 0, 0, 12, 0, 0, 7.2, 0, 'otlu=kN;');"),
                {kBigChart});
        for (int c = 1; c <= kLengths; ++c)
            db.Exec(QStringLiteral("INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, tabellennr,"
                                   " teleskopnr, zustand, sonstiges) VALUES (?, ?, ?, 'T1', '1', '100;100;50;0;0;0;0',"
                                   " 'wind=9.0;');"),
                    {kBigChart, c, Length(c)});
        for (int y = 1; y <= kRadii; ++y) {
            // Column 0 holds only the row's radius; loads and forces start at column 1.
            db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, ausladung) VALUES (?, 0, ?, ?);"),
                    {kBigChart, y, Radius(y)});
            for (int c = 1; c <= kLengths; ++c)
                db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft,"
                                       " auslegerlaenge, ausladung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, '');"),
                        {kBigChart, c, y, Load(y), Force(y), Length(c), Radius(y)});
        }
        db.Exec(QStringLiteral("COMMIT;"));
    }

    // Columns and rows count from 1: lengths run from 11.5 to 70, radii from 3.5 to 33. Load and
    // Force divide by the row, so row 0 is not allowed.
    static double Length(int column) { return 10.0 + 1.5 * column; }
    static double Radius(int row) { return 3.0 + 0.5 * row; }
    static double Load(int row) { return 200.0 / row; }
    static double Force(int row) { return 300.0 / row; }
};

} // namespace chartbench
