#pragma once
// What a finished project assistant hands the new plan: the chosen crane
// with its fleet entry and the chart the search found, whether the chassis
// stands turned, the load, the radius, the borderlines with the dimension
// option, and the project record. Numbers are in the crane database's
// units, read from the assistant's texts (0 for text that is no number).
#include "planner/AssistantGeometry.h"

#include <QMap>
#include <QString>

#include <vector>

struct AssistantResult
{
    int CraneId = -1;
    int FleetId = -1;
    int ChartId = -1;
    // The chart column length the search found the lift with; -1 for none.
    double BoomLength = -1.0;
    // Chassis at 90° and superstructure at 270°, else both at 0°.
    bool ChassisTurned = false;

    int LoadType = 0;  // 0 to 5
    double LoadWeight = 0.0;
    double LoadWidth = 0.0;
    double LoadHeight = 0.0;
    double LoadLength = 0.0;

    double Radius = 0.0;
    std::vector<velmarond::AssistantBorderline> Borderlines;
    bool AddDimensioningLines = true;

    // By project key ("Number", "JobNumber", ... "Country").
    QMap<QString, QString> Project;
};
