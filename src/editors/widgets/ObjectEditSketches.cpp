/*
 * Keeps a table of line sketches, each made of a canvas size, polygons to draw and measures that
 * tie an edit's name to a place on the drawing. Small helpers turn a few numbers into measures and
 * shapes, and two builder functions use them to fill one hash keyed by picture name. The lookup at
 * the end builds that hash on its first call and from then on hands out references into it. Shapes
 * and measures share one coordinate system with y growing downwards, and nothing links them but
 * equal numbers, so a shape that moves needs its measures moved by hand.
 */
#include "editors/widgets/ObjectEditSketches.h"

#include <QHash>

#include <cmath>

namespace {

// The two ends along the line come first and the fixed coordinate last, so `H("edt4Width", 50,
// 270, 30)` runs from (50, 30) to (270, 30).
SketchMeasure H(const char* edit, int x1, int x2, int y)
{
    return {edit, QPoint(x1, y), QPoint(x2, y)};
}

// Same argument order as `H` but with the axes swapped: the pair is y and the last number is x.
// `V("edt4Length", 50, 150, 295)` runs from (295, 50) to (295, 150).
SketchMeasure V(const char* edit, int y1, int y2, int x)
{
    return {edit, QPoint(x, y1), QPoint(x, y2)};
}

// An angle has a corner but no extent, so both ends are the same point and the trailing flag tells
// it apart from a length of zero.
SketchMeasure A(const char* edit, int x, int y)
{
    return {edit, QPoint(x, y), QPoint(x, y), true};
}

// The polygon made from a rectangle has its far corner at x + w, y + h, so measures can use plain
// sums: `Box(50, 50, 220, 100)` ends at (270, 150). The `true` repeats the first corner as a fifth
// point to close the outline.
QPolygon Box(int x, int y, int w, int h)
{
    return QPolygon(QRect(x, y, w, h), true);
}

// Takes the points as given and does not repeat the first one at the end, unlike `Box`. Two points
// give a single line, which some sketches use for legs.
QPolygon Poly(std::initializer_list<QPoint> points)
{
    return QPolygon(QList<QPoint>(points));
}

// A mast leaning from `foot` to `head`, drawn as a narrow band.
QPolygon Mast(QPoint foot, QPoint head, int half = 4)
{
    // Only the larger component of the direction matters here, which picks the axis the band is
    // widened along. The ends are therefore cut level or upright, not square to the mast.
    const QPoint d = head - foot;
    // A mostly level mast is widened up and down, any other sideways; equal components count as
    // upright. From (150, 250) to (150, 60) with half 4, the offset is (4, 0) and the band covers
    // x 146 to 154.
    const QPoint n = std::abs(d.x()) > std::abs(d.y()) ? QPoint(0, half) : QPoint(half, 0);
    // The corners go up one side and back down the other; swapping the last two would make the
    // outline cross itself.
    return Poly({foot - n, head - n, head + n, foot + n});
}


// An arc through the three points as a polygon of short chords, for
// outlines with a rounded edge.
QList<QPoint> Bulge(QPoint from, QPoint to, int depth)
{
    // Collects nine points, both ends included, so neighbouring parts of an outline join up
    // without extra points.
    QList<QPoint> points;
    const QPointF d = to - from;
    // Unit normal of the chord. `from` and `to` must differ, since the chord's length is the
    // divisor. Travelling right it points down the sketch, travelling left it points up, so the
    // sign of `depth` depends on the direction of travel.
    const QPointF n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        // A parabola that is 0 at both ends and exactly `depth` in the middle. From (40, 60) to
        // (280, 60) with depth -30, the middle point is (160, 30), above the chord.
        const double h = depth * 4 * t * (1 - t);
        points << (QPointF(from) + d * t + n * h).toPoint();
    }
    return points;
}

// Joins the parts in the order given, so they must follow one another round the shape; a part
// listed in the wrong direction makes the outline cross itself.
QPolygon Outline(std::initializer_list<QList<QPoint>> parts)
{
    QList<QPoint> all;
    for (const QList<QPoint>& part : parts)
        all += part;
    return QPolygon(all);
}

// The sketches of the part dialogs: counterweight plates seen from above,
// their position and heights, the suspended counterweight, the lattice main
// boom and jib styles, and the outrigger record's plan and heights.
void AddPartDialogSketches(QHash<QString, SketchLayout>& s)
{
    // The lower edge runs from right to left, which turns its normal round, so the same depth of
    // -30 bulges outwards on both edges: up to y 30 above and down to y 160 below.
    s["imgCounterweight1"] = {{320, 200},
                              {Outline({Bulge({40, 60}, {280, 60}, -30), Bulge({280, 130}, {40, 130}, -30)})},
                              {V("edt1Width", 60, 130, 300), V("edt1Radius1", 20, 60, 160), V("edt1Radius2", 130, 170, 160)}};
    s["imgCounterweight2"] = {{320, 200},
                              {Outline({{{40, 60}, {280, 60}}, Bulge({280, 140}, {40, 140}, -30)})},
                              {H("edt2Width", 40, 280, 30), V("edt2Length", 60, 140, 300), V("edt2Radius", 140, 180, 160)}};
    // The point (130, 50) ends the first part and also starts the bulge, so it occurs twice, which
    // leaves the shape unchanged. The positive depth makes this bulge dip into the plate, down to
    // y 70 at x 170.
    s["imgCounterweight3"] = {{340, 220},
                              {Outline({{{70, 50}, {130, 50}}, Bulge({130, 50}, {210, 50}, 20), {{270, 50}, {300, 80}},
                                        Bulge({300, 150}, {40, 150}, -30), {{40, 80}}})},
                              {H("edt3Width", 40, 300, 200), H("edt3Width2", 130, 210, 20), V("edt3Length1", 80, 150, 315),
                               V("edt3Length2", 50, 80, 28), V("edt3Radius1", 150, 185, 120),
                               V("edt3Radius2", 30, 50, 240)}};
    s["imgCounterweight4"] = {{320, 200}, {Box(50, 50, 220, 100)},
                              {H("edt4Width", 50, 270, 30), V("edt4Length", 50, 150, 295)}};
    s["imgCounterweight5"] = {{340, 220},
                              {Outline({{{70, 50}, {270, 50}, {300, 80}}, Bulge({300, 150}, {40, 150}, -30), {{40, 80}}})},
                              {H("edt5Width", 40, 300, 200), H("edt5Width2", 70, 270, 30), V("edt5Length1", 80, 150, 315),
                               V("edt5Length2", 50, 80, 28), V("edt5Radius", 150, 185, 170)}};
    // The last polygon draws a cross in one stroke, passing its centre (40, 60) again on the way.
    // The X and Y position measures start or end at that centre: 40 to 140 reaches the box's near
    // edge, 40 to 60 spans from its top.
    s["imgCounterweightPosition"] = {{320, 170},
                                     {Box(140, 40, 120, 40), Box(140, 110, 120, 30),
                                      Poly({{30, 60}, {50, 60}, {40, 60}, {40, 50}, {40, 70}})},
                                     {H("edtPositionX", 40, 140, 20), V("edtPositionY", 40, 60, 290),
                                      V("edtHeight", 110, 140, 110), V("edtHeight2", 140, 160, 290)}};
    s["imgSuspendCounterweight1"] = {{320, 200},
                                     {Mast({40, 170}, {250, 40}, 4), Box(210, 130, 60, 30)},
                                     {H("edtSCW1_Length1", 40, 250, 185), V("edtSCW1_Length2", 40, 130, 290),
                                      H("edtSCW1_Length3", 210, 270, 115)}};
    s["imgMainBoom1"] = {{320, 200},
                         {Mast({30, 170}, {150, 80}, 6), Mast({150, 80}, {290, 30}, 4)},
                         {H("edtMain1_Length1", 30, 150, 185), H("edtMain1_Length2", 150, 290, 110),
                          A("edtMain1_Angle1", 30, 170)}};
    // Both styles below share this one drawing and differ only in the edits placed on it. Their
    // five lengths join end to end from x 30 to 290, and each sits 20 higher than the last to
    // follow the boom upwards.
    const QList<QPolygon> main{Mast({30, 180}, {290, 30}, 6)};
    s["imgMainBoom2"] = {{320, 200}, main,
                         {H("edtMain2_Length1", 30, 80, 185), H("edtMain2_Length2", 80, 140, 165),
                          H("edtMain2_Length3", 140, 200, 145), H("edtMain2_Length4", 200, 250, 125),
                          H("edtMain2_Length5", 250, 290, 105)}};
    s["imgMainBoom3"] = {{320, 200}, main,
                         {H("edtMain3_Length1", 30, 80, 185), H("edtMain3_Length2", 80, 140, 165),
                          H("edtMain3_Length3", 140, 200, 145), H("edtMain3_Length4", 200, 250, 125),
                          H("edtMain3_Length5", 250, 290, 105)}};
    // The second length is the drop from the joint at y 60 to the jib's tip at y 90. The next
    // style has a rising jib and no such measure.
    s["imgJib1"] = {{320, 200},
                    {Mast({20, 150}, {140, 60}, 5), Mast({140, 60}, {290, 90}, 3)},
                    {H("edtJib1_Length1", 140, 290, 40), V("edtJib1_Length2", 60, 90, 295), A("edtJib1_Angle1", 140, 60)}};
    s["imgJib2"] = {{320, 200},
                    {Mast({20, 150}, {140, 60}, 5), Mast({140, 60}, {290, 40}, 3)},
                    {H("edtJib2_Length1", 140, 290, 20), A("edtJib2_Angle1", 140, 60)}};
    // Shared by the next two styles. The joints at (140, 90) and (220, 100) are also where their
    // angle edits sit, so moving a joint means changing both layouts.
    const QList<QPolygon> jib{Mast({20, 180}, {140, 90}, 5), Mast({140, 90}, {220, 100}, 3),
                              Mast({220, 100}, {300, 140}, 2)};
    s["imgJib3"] = {{320, 200}, jib,
                    {H("edtJib3_Length1", 140, 220, 30), H("edtJib3_Length2", 220, 300, 180),
                     A("edtJib3_Angle1", 140, 90), A("edtJib3_Angle2", 220, 100)}};
    s["imgJib4"] = {{320, 200}, jib,
                    {H("edtJib4_Length1", 140, 220, 30), H("edtJib4_Length2", 220, 300, 180),
                     A("edtJib4_Angle1", 140, 90), A("edtJib4_Angle2", 220, 100)}};
    // The lengths on either side meet at x 190, the middle of the box (110 + 160 / 2), and reach
    // the beam ends at 60 and 320.
    s["Image1"] = {{380, 240},
                   {Box(110, 80, 160, 80), Box(60, 100, 50, 10), Box(60, 130, 50, 10), Box(270, 100, 50, 10),
                    Box(270, 130, 50, 10)},
                   {V("edtWidthFront", 60, 180, 350), V("edtWidthBack", 60, 180, 30), H("edtLengthLeft1", 60, 190, 30),
                    H("edtLengthLeft2", 190, 320, 30), H("edtLengthRight1", 60, 190, 215),
                    H("edtLengthRight2", 190, 320, 215), H("edtMiddle", 110, 270, 120)}};
    // The first height covers box and legs, 40 to 110; the second only the legs, 70 to 110.
    s["Image2"] = {{260, 150},
                   {Box(60, 40, 140, 30), Poly({{60, 70}, {40, 110}}), Poly({{200, 70}, {220, 110}})},
                   {V("edtHeight1", 40, 110, 25), V("edtHeight2", 70, 110, 235)}};
}

QHash<QString, SketchLayout> BuildSketches()
{
    QHash<QString, SketchLayout> s;
    AddPartDialogSketches(s);
    // Superstructure on its raised base, side view.
    s["Image8"] = {{260, 150}, {Box(40, 30, 140, 50), Box(70, 80, 80, 40)}, {V("edtSuperstructureBaseHeight", 80, 120, 205)}};
    // Base styles: a block, a stepped block, a slewing ring.
    s["Image4"] = {{260, 170},
                   {Box(50, 50, 140, 70), Poly({{50, 50}, {80, 25}, {220, 25}, {190, 50}})},
                   {V("edtBase1Height", 50, 120, 235), H("edtBase1Width", 50, 190, 145), H("edtBase1Length", 80, 220, 10)}};
    // The notch in the underside spans x 80 to 200 and is measured by `edtBase2Length2`.
    // `edtBase2Height` stops at the notch's top, y 120, while `edtBase2Width` goes on to the feet
    // at 140.
    s["Image5"] = {{300, 200},
                   {Poly({{40, 70}, {240, 70}, {240, 140}, {200, 140}, {200, 120}, {80, 120}, {80, 140}, {40, 140}})},
                   {H("edtBase2Length", 40, 240, 40), H("edtBase2Length2", 80, 200, 165), V("edtBase2Width", 70, 140, 275),
                    H("edtBase2Width2", 200, 240, 185), V("edtBase2Height", 70, 120, 20)}};
    s["Image11"] = {{260, 160},
                    {Poly({{50, 60}, {190, 60}, {210, 110}, {30, 110}})},
                    {V("edtBase3Height", 60, 110, 235), H("edtBase3Length", 30, 210, 135), H("edtBase3Width", 50, 190, 30)}};
    // Position of a building-set piece: from the slewing centre (cross).
    const QList<QPolygon> position{Box(70, 50, 60, 40), Poly({{20, 100}, {40, 100}, {30, 100}, {30, 90}, {30, 110}})};
    // The cross is centred on (30, 100), so X runs from there to the box's left edge at 70 and Y
    // from the box's top at 50 down to 100. The two entries that follow repeat these numbers for
    // their own edits.
    s["BasePosition"] = {{200, 140}, position, {H("edtBasePositionX", 30, 70, 125), V("edtBasePositionY", 50, 100, 165)}};
    s["CabPosition"] = {{200, 140}, position, {H("edtCabPositionX", 30, 70, 125), V("edtCabPositionY", 50, 100, 165)}};
    s["SuspensionPosition"] = {{200, 140}, position,
                               {H("edtSuspensionPositionX", 30, 70, 125), V("edtSuspensionPositionY", 50, 100, 165)}};
    // Cab, side view with its sloping front.
    s["Image3"] = {{280, 170},
                   {Poly({{50, 40}, {170, 40}, {210, 80}, {210, 120}, {50, 120}})},
                   {H("edtCab1Length1", 50, 170, 15), H("edtCab1Length2", 50, 210, 145), V("edtCab1Height1", 40, 120, 25),
                    V("edtCab1Height2", 80, 120, 245)}};
    // Suspension styles: an A-frame, a mast with back stay, a gantry.
    s["Image6"] = {{320, 230},
                   {Poly({{60, 180}, {150, 40}, {240, 180}})},
                   {H("edtSuspension1Length1", 60, 150, 205), H("edtSuspension1Length2", 150, 240, 205),
                    H("edtSuspension1Length3", 60, 240, 15), H("edtSuspension1Length4", 110, 190, 110),
                    V("edtSuspension1Height1", 40, 180, 280), V("edtSuspension1Height2", 110, 180, 30),
                    V("edtSuspension1Height3", 40, 110, 30)}};
    // Several measures are parts of a longer one: lengths 1 to 3 (20 + 200 + 40) make up length 7,
    // and heights 2 and 3 (90 + 100) make up height 1.
    s["Image9"] = {{380, 280},
                   {Mast({80, 230}, {80, 40}), Mast({80, 40}, {280, 230}, 2), Box(60, 230, 260, 10)},
                   {H("edtSuspension2Length1", 60, 80, 262), H("edtSuspension2Length2", 80, 280, 262),
                    H("edtSuspension2Length3", 280, 320, 262), H("edtSuspension2Length4", 80, 180, 140),
                    H("edtSuspension2Length5", 80, 280, 15), H("edtSuspension2Length6", 180, 280, 200),
                    H("edtSuspension2Length7", 60, 320, 275), V("edtSuspension2Height1", 40, 230, 20),
                    V("edtSuspension2Height2", 140, 230, 345), V("edtSuspension2Height3", 40, 140, 345),
                    V("edtSuspension2Height4", 200, 230, 240), V("edtSuspension2Height5", 230, 240, 120)}};
    s["Image10"] = {{320, 230},
                    {Mast({60, 190}, {60, 60}), Mast({240, 190}, {240, 60}), Mast({60, 60}, {240, 60})},
                    {H("edtSuspension3Length1", 60, 240, 30), H("edtSuspension3Length2", 60, 150, 215),
                     H("edtSuspension3Length3", 150, 240, 215), H("edtSuspension3Length4", 100, 200, 120),
                     V("edtSuspension3Height1", 60, 190, 25), V("edtSuspension3Height2", 60, 120, 280),
                     V("edtSuspension3Height3", 120, 190, 280), V("edtSuspension3Height4", 60, 90, 150)}};
    // Outriggers seen from above: beams straight across, swung out at an
    // angle, and swung out at the front only.
    const QList<QPolygon> carrier{Box(110, 60, 160, 60)};
    // The beams reach from y 30 to 150 and the carrier's middle lies at 90, so each of the four
    // edits covers one half beam of 60.
    s["Outrigger1"] = {{380, 200},
                       {carrier[0], Box(130, 30, 10, 120), Box(240, 30, 10, 120)},
                       {V("edtOutrigger1_1", 30, 90, 60), V("edtOutrigger1_2", 90, 150, 60), V("edtOutrigger1_3", 30, 90, 320),
                        V("edtOutrigger1_4", 90, 150, 320)}};
    s["imgSternabstuetzung"] = {{380, 220},
                                {carrier[0], Mast({130, 60}, {90, 20}), Mast({250, 60}, {290, 20}),
                                 Mast({130, 120}, {90, 160}), Mast({250, 120}, {290, 160})},
                                {H("edtOutrigger2_1", 90, 130, 190), H("edtOutrigger2_2", 250, 290, 190),
                                 A("edtOutrigger2Angle", 130, 60)}};
    // The legs start at x 250, inside the carrier's right edge at 270, so the first length is
    // taken from the carrier's left edge to the legs' feet and the second from there to their
    // tips.
    s["imgOutrigger3"] = {{380, 220},
                          {carrier[0], Mast({250, 60}, {300, 20}), Mast({250, 120}, {300, 160})},
                          {H("edtOutrigger3_1", 110, 250, 190), H("edtOutrigger3_2", 250, 300, 190),
                           V("edtOutrigger3_3", 20, 160, 340), A("edtOutrigger3Angle", 250, 60)}};
    // Crawler tracks from above: two tracks either side of the carbody.
    s["CrawlerTracks"] = {{380, 220},
                          {Box(60, 40, 240, 40), Box(60, 140, 240, 40), Box(140, 80, 80, 60)},
                          {H("edtChainLength", 60, 300, 20), V("edtChainWidth", 140, 180, 330),
                           V("edtChainBetween", 80, 140, 330), H("edtChainAxle", 60, 180, 200),
                           V("edtChainHeight", 40, 80, 30)}};
    // Add-on at the main boom head.
    s["img1"] = {{320, 180},
                 {Mast({30, 150}, {220, 60}, 6), Mast({220, 60}, {290, 50}, 3)},
                 {H("edtSLPosition", 30, 220, 170), H("edtSLLength", 220, 290, 25), V("edtSLOfset", 50, 60, 305)}};
    // Luffing jib styles: strut frame on the boom head, and a plain jib.
    s["img2"] = {{340, 230},
                 {Mast({30, 210}, {170, 60}, 5), Mast({170, 60}, {310, 110}, 3), Mast({170, 60}, {150, 20}, 2)},
                 {H("edtLufJibStyle1_Lenth1", 150, 170, 10), H("edtLufJibStyle1_Lenth2", 170, 310, 140),
                  V("edtLufJibStyle1_Lenth3", 20, 60, 115), A("edtLufJibStyle1_Angle1", 30, 210),
                  A("edtLufJibStyle1_Angle2", 170, 60)}};
    s["img3"] = {{340, 230},
                 {Mast({30, 210}, {170, 60}, 5), Mast({170, 60}, {310, 110}, 3)},
                 {H("edtLufJibStyle2_Length1", 30, 170, 225), H("edtLufJibStyle2_Length2", 170, 310, 140),
                  A("edtLufJibStyle2_Angle1", 170, 60)}};
    // Self-erecting crane styles: tower on the carrier with a horizontal or
    // raised jib and the counter jib behind.
    s["img4"] = {{420, 300},
                 {Box(60, 250, 200, 20), Mast({150, 250}, {150, 60}), Mast({150, 60}, {380, 60}, 3),
                  Mast({150, 60}, {80, 80}, 3)},
                 {H("edtSelfMobStyle1_Length1", 60, 150, 285), H("edtSelfMobStyle1_Length2", 150, 260, 285),
                  V("edtSelfMobStyle1_Length3", 60, 250, 120), H("edtSelfMobStyle1_Length4", 150, 380, 30),
                  H("edtSelfMobStyle1_Length5", 80, 150, 110), V("edtSelfMobStyle1_Length6", 250, 270, 300),
                  H("edtSelfMobStyle1_Length7", 150, 265, 95), H("edtSelfMobStyle1_Length8", 265, 380, 95),
                  V("edtSelfMobStyle1_Length9", 60, 160, 395), V("edtSelfMobStyle1_Length10", 160, 250, 395),
                  A("edtSelfMobStyle1_Angle1", 150, 60)}};
    // The tower is two masts meeting at y 170, so its two parts get separate heights. The jib is
    // split at x 280 into two equal lengths of 140.
    s["img5"] = {{460, 340},
                 {Box(40, 290, 220, 20), Mast({140, 290}, {140, 170}), Mast({140, 170}, {140, 70}),
                  Mast({140, 70}, {420, 30}, 3), Mast({140, 70}, {60, 90}, 3)},
                 {H("edtSelfMobStyle2_Length1", 40, 140, 325), H("edtSelfMobStyle2_Length2", 140, 260, 325),
                  V("edtSelfMobStyle2_Length3", 170, 290, 100), V("edtSelfMobStyle2_Length4", 70, 170, 100),
                  H("edtSelfMobStyle2_Length5", 140, 420, 12), H("edtSelfMobStyle2_Length6", 60, 140, 120),
                  V("edtSelfMobStyle2_Length7", 290, 310, 285), H("edtSelfMobStyle2_Length8", 140, 280, 110),
                  H("edtSelfMobStyle2_Length9", 280, 420, 110), V("edtSelfMobStyle2_Length10", 30, 150, 440),
                  V("edtSelfMobStyle2_Length11", 150, 290, 440), H("edtSelfMobStyle2_Length12", 140, 200, 230),
                  V("edtSelfMobStyle2_Length13", 70, 130, 200), A("edtSelfMobStyle2_Angle1", 140, 70)}};
    // Without a counter jib there is no measure to the left of the tower except the carrier's.
    // Lengths 6 and 7 halve the jib's span of 220 at x 260.
    s["img7"] = {{420, 300},
                 {Box(60, 250, 200, 20), Mast({150, 250}, {150, 80}), Mast({150, 80}, {370, 40}, 3)},
                 {H("edtSelfMobStyle3_Length1", 60, 150, 285), H("edtSelfMobStyle3_Length2", 150, 260, 285),
                  V("edtSelfMobStyle3_Length3", 80, 250, 110), H("edtSelfMobStyle3_Length4", 150, 370, 20),
                  V("edtSelfMobStyle3_Length5", 250, 270, 300), H("edtSelfMobStyle3_Length6", 150, 260, 120),
                  H("edtSelfMobStyle3_Length7", 260, 370, 120), V("edtSelfMobStyle3_Length8", 40, 250, 395),
                  A("edtSelfMobStyle3_Angle1", 150, 80)}};
    return s;
}

} // namespace

// An unknown name is not an error: the caller gets an empty layout. Either way the reference stays
// valid until the program's statics are destroyed, so callers need not copy it.
const SketchLayout& ObjectEditSketch(const QString& picture)
{
    // Built on the first call only. Being const, the hash never grows afterwards, so references
    // handed out earlier keep pointing at their entries.
    static const QHash<QString, SketchLayout> sketches = BuildSketches();
    static const SketchLayout none;
    const auto it = sketches.find(picture);
    // Both branches name existing objects, so no temporary is made; `value()` would return a copy
    // and leave the returned reference dangling.
    return it == sketches.end() ? none : *it;
}
