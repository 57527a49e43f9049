#pragma once
// One pass of the outrigger base's side view: the plan of the four
// outriggers turned by the direction of view, the turned x the screen x and
// the turned y the depth; heights come from fixed levels. The behind pass
// draws the two outriggers of the far side, the front pass those of the
// near side; both read the same values and so agree on which side is near.
#include "crane/core/PlanRotation.h"
#include "crane/undercarriage/OutriggerViewSizes.h"

#include <QList>
#include <QPoint>
#include <array>

class TCanvas;
class cKranOutriggerbase;
struct cOutrigger;

namespace velmarond {

class OutriggerSideView
{
public:
    OutriggerSideView(const cKranOutriggerbase& base, double scale, double x, double y, double angle,
                      int wheelOffset, int databaseUnit);

    // False only when a swing-out base (type 2) cannot place its beams:
    // no spread, or a beam angle within a degree of the carrier's axis.
    bool Draw(TCanvas& canvas, bool behind) const;

private:
    // One outrigger: where its beam leaves the carrier, its knee (records
    // only) and its pad centre, turned. A swing-out beam whose offset cannot
    // be formed is left out.
    struct Leg
    {
        QPoint Root;
        QPoint Knee;
        QPoint Pad;
        bool Placed = true;
    };
    using Legs = std::array<Leg, 4>;

    bool BeamLegs(Legs& legs) const;
    Legs RecordLegs(const cOutrigger& record) const;
    Leg MakeLeg(double rootX, double rootY, double padX, double padY, int middle = 0) const;
    // The first index of the side drawn in this pass: 0 for O1, O2 (+y),
    // 2 for O3, O4 (−y).
    static int DrawnSide(const Legs& legs, bool behind);

    void DrawBeams(TCanvas& canvas, const Legs& legs, bool behind) const;
    void DrawBeam(TCanvas& canvas, const Leg& leg, bool leftForm) const;
    QList<QPoint> BoxOutline(int R, int P, bool leftForm) const;
    QList<QPoint> StrutOutline(int R, int P, bool leftForm) const;
    void DrawRecords(TCanvas& canvas, bool behind) const;
    void FinishPass(TCanvas& canvas) const;

    const cKranOutriggerbase& m_base;
    double m_scale;
    double m_x;
    double m_y;
    TPlanTurn m_turn;
    int m_type;
    OutriggerViewSizes m_sizes;
    double m_wholeAngle;  // the beam angle in whole degrees
    int m_YW = 0;     // the carrier's lift: foot level and wheel offset
    int m_YP = 0;     // foot bottom and pad top
    int m_yT = 0;     // beam top
    int m_yJ = 0;     // jack top
    int m_yU = 0;     // beam bottom
    int m_E = 0;      // foot plate thickness
    int m_PH = 0;     // pad height
    int m_padMin = 0, m_padMax = 0;   // pad extents across the view
    int m_footLeft = 0, m_footRight = 0;  // foot extents from the pad point
};

} // namespace velmarond
