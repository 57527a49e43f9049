#pragma once
// Finding a plan's crane and its load-chart configuration in the crane
// database. Every value goes into the statements as a bound parameter;
// numbers of the configuration are matched as numbers: the value they equal
// first, else the nearest within the rounding of the texts they come back as
// from a plan file (crane/boom/ConfigurationMatch.h).
#include "db/cSqliteDB.h"

#include <QString>

#include <unordered_set>
#include <vector>

namespace velmarond {

// The configuration a crane holds in its keys, as the planner's choice
// lists gave it (display texts) and the boom holds it.
struct ChartConfiguration
{
    int craneId = -1;
    int boomType = -1;
    QString addOn;
    QString operationMode;
    QString counterweight;
    QString centralCounterweight;
    QString suspendCounterweight;
    QString workingArea;
    QString outriggerBase;
    QString tippingLoad;
    QString mainLength;
    QString mainAddOnLength;
    QString jibAngle;
    QString jibAngle2;
    QString height;
    double mainAngle = 0.0;
    double jibLength = 0.0;
};

// The crane record of a plan's crane: by UUID, else the stored id when it
// still names the same model and serial number, else the first record of
// that model and serial number (compared exactly, with case). `id` is set
// only when a record was found.
bool FindCraneRecord(cSqliteDB& db, int& id, const QString& title, const QString& serial, const QString& uuid);

// The id of the load-chart record of the configuration, -1 when none
// matches or the boom type has no charts to match. Each number binds the
// records that hold it exactly; only when none does, the nearest within its
// rounding, of two equally near the smaller. Of several records equally
// matched the one stored last wins.
int FindLoadChartRecord(cSqliteDB& db, const ChartConfiguration& configuration);

// The condition on a chart cell ("kranlastdaten") that it permits at
// least a load (the parameter :load) at a radius (:radius, bound as
// LiftingCellRadius gives it) as the look-up reads its column there: it is
// the point at the radius or the nearest beyond, and the nearest point
// nearer the crane carries the load too. The reach row (radius 1000) is
// no radius, and the cell must be a point of the chart with its radius's
// load (ChartPointRules.h). The two parameters come after every other of
// the statement: bound once each, after the others.
QString LiftingCellCondition();
// The second value of LiftingCellCondition for a lift's radius: the radius
// the look-up reads the chart at (ChartReadingRadius.h).
SqlValue LiftingCellRadius(double radius);
// True when a load chart of the crane holds a cell with a permitted load of
// at least `load` at the radius the chart is read at for `radius`, or
// beyond (LiftingCellCondition). One prepared statement of the connection
// serves every crane of a search, over the index on (chart, load, radius).
bool CanLiftAtRadius(cSqliteDB& db, int craneId, double load, double radius);
// The cranes of `craneIds` that can, asked in one statement; none when the
// statement fails.
std::unordered_set<int> CranesThatCanLift(cSqliteDB& db, const std::vector<int>& craneIds, double load,
                                          double radius);
// The same for the user's texts; a text that is no number lifts nothing.
bool CanLiftAtRadius(cSqliteDB& db, int craneId, const QString& load, const QString& radius);
// The two texts as numbers for the search; false when either is none.
bool ReadLoadSearch(const QString& load, const QString& radius, double& loadValue, double& radiusValue);

} // namespace velmarond
