#pragma once
// Shared pieces of the load-chart tests: a crane on a private copy of a
// sample crane database, small charts written into that copy, and a count
// of the beeps sounded.
#include "CraneTestSupport.h"
#include "support/DatabaseTestSupport.h"

#include "core/NumberText.h"
#include "db/cSqliteDB.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "platform/Beep.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace cranetest {

// Counts the beeps while it lives.
class ScopedBeepCounter
{
public:
    ScopedBeepCounter() : m_previous(velmarond::SetBeepHandler([this] { ++m_count; })) {}
    ~ScopedBeepCounter() { velmarond::SetBeepHandler(m_previous); }
    ScopedBeepCounter(const ScopedBeepCounter&) = delete;
    ScopedBeepCounter& operator=(const ScopedBeepCounter&) = delete;

    int Count() const { return m_count; }

private:
    int m_count = 0;
    velmarond::BeepHandler m_previous;
};

struct PointRow
{
    int cellX;
    double radius;
    double load;
    double force = 0.0;
    const char* other = "";
};

struct ColumnRow
{
    int cellX;
    double length;
    const char* state = "";
    const char* other = "";
};

// The chart record's columns a test sets; the others keep their defaults.
struct ChartHeader
{
    int craneId = 1;
    int boomType = 0;
    double counterweight = 12.0;
    double suspendCounterweight = 0.0;
    double mainLength = 0.0;
    double angle = 0.0;
    double angleTo = 0.0;
    double addOnLength = 0.0;
    double height = 0.0;
    double minHook = 0.0;
    const char* angleDistances = "";
    const char* other = "otlu=kN;";
};

// A chart record with its points (the boom length of a point is that of its
// column) and columns; returns the new chart's id.
inline int AddChart(cSqliteDB& db, const ChartHeader& header, const std::vector<PointRow>& points,
                    const std::vector<ColumnRow>& columns)
{
    db.Exec(QStringLiteral("INSERT INTO kranlast(idkran, auslegertyp, ballast, schwebeballast, hauptauslegerlaenge,"
                           " abgewinkelt, abgewinkeltbis, verlaengerung, auslegerhoehe, minhaken, winkelabstand,"
                           " sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
            {header.craneId, header.boomType, header.counterweight, header.suspendCounterweight, header.mainLength,
             header.angle, header.angleTo, header.addOnLength, header.height, header.minHook,
             header.angleDistances, header.other});
    const int id =
        velmarond::StrToIntDef(testsupport::FirstValue(db, QStringLiteral("SELECT max(id) FROM kranlast;")), -1);
    for (const ColumnRow& column : columns) {
        db.Exec(QStringLiteral("INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, zustand, sonstiges)"
                               " VALUES (?, ?, ?, ?, ?);"),
                {id, column.cellX, column.length, column.state, column.other});
    }
    for (const PointRow& point : points) {
        double length = 0.0;
        for (const ColumnRow& column : columns) {
            if (column.cellX == point.cellX)
                length = column.length;
        }
        db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft,"
                               " auslegerlaenge, ausladung, sonstiges) VALUES (?, ?, 1, ?, ?, ?, ?, ?);"),
                {id, point.cellX, point.load, point.force, length, point.radius, point.other});
    }
    return id;
}

// A crane on a private copy of a sample database.
class SampleCraneTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, DatabaseName()))); }
    virtual QString DatabaseName() const { return QStringLiteral("Velmarond.dat"); }

    cKranChart& Chart() { return *crane.GetChart(); }
    cKranBoom& Boom() { return *crane.GetBoom(); }
    cPropertyList& List() { return *crane.GetProperties(); }

    // Loads a chart with the boom at `radius`, the chart's boom type set.
    void LoadChart(int id, int boomType, double radius)
    {
        Chart().SetBoomType(boomType);
        Boom().SetRadius(radius);
        Chart().SetID(db, id);
    }

    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    DefaultOptions defaults;
    cKran crane{nullptr, defaults.options};
};

} // namespace cranetest
