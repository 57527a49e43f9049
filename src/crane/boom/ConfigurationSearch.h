#pragma once
// The project assistant's question for one crane: which of its load-chart
// configurations lifts the load at the hook radius and, when an obstacle
// edge is given, has a boom that passes over it. Configurations are tried
// in ascending order of boom type (as numbers), then by id; the first that
// passes is the answer. The crane database is only read.
#include "core/cVector2D.h"
#include "crane/core/RotationCenterRecord.h"

#include <QString>

#include <vector>

class cSqliteDB;

namespace velmarond {

// The lift as the user typed it (display numbers) and the obstacle edge:
// its distance from the slewing axis towards the load and its height, both
// exactly -1 when there is none.
struct AssistantLift
{
    QString load;
    QString radius;
    double obstacleX = -1.0;
    double obstacleY = -1.0;

    bool HasObstacle() const { return !(obstacleX == -1.0 && obstacleY == -1.0); }
};

// True when a configuration was found: `boomType` and `chartId` are its
// "auslegertyp" and "kranlast" id, and with an obstacle its boom outline
// (pivot first, then head and tip, in the plane of the slewing axis and
// the hook) is appended to `outline`; without an obstacle the outline stays
// empty. A crane without a record, or whose configurations all fail, gives
// false with both ids -1; a load or radius that is no number, or one that
// no chart of the crane carries, gives false with the outputs as they
// were. The crane's record is read for its boom pivot only, and kept for
// the next search (CraneSearchInputs).
// `boomLength`, when given, receives the chart column length the answer
// was found with: that of the point whose boom passes over the edge, and
// without an obstacle the shortest length that carries the load at the
// radius; -1 when there is none.
bool SearchConfiguration(cSqliteDB& db, int craneId, const AssistantLift& lift, int& boomType, int& chartId,
                         std::vector<cVector2D>& outline, double* boomLength = nullptr);

// The search for a crane whose record gave the boom pivot `pivot`: the
// steps of SearchConfiguration after the record is read.
bool SearchConfigurationWithPivot(cSqliteDB& db, const BoomPivot& pivot, int craneId, const AssistantLift& lift,
                                  int& boomType, int& chartId, std::vector<cVector2D>& outline,
                                  double* boomLength = nullptr);

// The statement that lists a crane's candidates (crane id, load, radius
// bound), for a look at its query plan.
QString ConfigurationCandidatesStatement();

} // namespace velmarond
