#pragma once
// The measurement sketch of one crane: the page zoom kept in the plan and the
// pixel mapping of the page's last drawing (slewing centre and scale), which
// the planner records so that mouse positions turn into world coordinates.
class cKranMeasurementsView
{
public:
    cKranMeasurementsView() = default;

    double Zoom = 0.0;
    double OriginX = 0.0;
    double OriginY = 0.0;
    double Scale = 0.0;
};
