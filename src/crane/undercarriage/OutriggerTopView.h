#pragma once
// The outrigger base in the top view: box beams as filled polygons, swing
// arms and building-set outriggers as thick lines, pads and feet at the
// beam ends, everything turned with the crane about its slewing centre.
#include "crane/core/PlanRotation.h"
#include "crane/undercarriage/OutriggerViewSizes.h"

#include <QPoint>

class TCanvas;
class cKranOutriggerbase;
struct cOutrigger;

namespace velmarond {

class OutriggerTopView
{
public:
    OutriggerTopView(const cKranOutriggerbase& base, double scale, double x, double y, double angle,
                     int databaseUnit);

    void Draw(TCanvas& canvas) const;

private:
    // side +1 for the +y side, −1 for the −y side.
    void DrawBoxBeam(TCanvas& canvas, double beamX, int side) const;
    // The pad at the beam's end, then the arm from there to its pivot.
    void DrawArm(TCanvas& canvas, double padX, double padY, double pivotX, double pivotY, int width) const;
    void DrawSwingOut(TCanvas& canvas) const;
    void DrawSwingOutFront(TCanvas& canvas) const;
    void DrawRecord(TCanvas& canvas, const cOutrigger& record) const;
    void DrawTurnedLine(TCanvas& canvas, double x1, double y1, double x2, double y2) const;
    QPoint Turned(double px, double py) const;

    const cKranOutriggerbase& m_base;
    double m_scale;
    double m_x;
    double m_y;
    TPlanTurn m_turn;
    int m_databaseUnit;
    OutriggerViewSizes m_sizes;
    int m_D;  // how far a box beam reaches inside the carrier's side
};

} // namespace velmarond
