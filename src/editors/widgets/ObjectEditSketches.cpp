#include "editors/widgets/ObjectEditSketches.h"

#include <QHash>

namespace {

SketchMeasure H(const char* edit, int x1, int x2, int y)
{
    return {edit, QPoint(x1, y), QPoint(x2, y)};
}

SketchMeasure V(const char* edit, int y1, int y2, int x)
{
    return {edit, QPoint(x, y1), QPoint(x, y2)};
}

SketchMeasure A(const char* edit, int x, int y)
{
    return {edit, QPoint(x, y), QPoint(x, y), true};
}

QPolygon Box(int x, int y, int w, int h)
{
    return QPolygon(QRect(x, y, w, h), true);
}

QPolygon Poly(std::initializer_list<QPoint> points)
{
    return QPolygon(QList<QPoint>(points));
}

// A mast leaning from `foot` to `head`, drawn as a narrow band.
QPolygon Mast(QPoint foot, QPoint head, int half = 4)
{
    const QPoint d = head - foot;
    const QPoint n = std::abs(d.x()) > std::abs(d.y()) ? QPoint(0, half) : QPoint(half, 0);
    return Poly({foot - n, head - n, head + n, foot + n});
}

QHash<QString, SketchLayout> BuildSketches()
{
    QHash<QString, SketchLayout> s;
    // Superstructure on its raised base, side view.
    s["Image8"] = {{260, 150}, {Box(40, 30, 140, 50), Box(70, 80, 80, 40)}, {V("edtSuperstructureBaseHeight", 80, 120, 205)}};
    // Base styles: a block, a stepped block, a slewing ring.
    s["Image4"] = {{260, 170},
                   {Box(50, 50, 140, 70), Poly({{50, 50}, {80, 25}, {220, 25}, {190, 50}})},
                   {V("edtBase1Height", 50, 120, 235), H("edtBase1Width", 50, 190, 145), H("edtBase1Length", 80, 220, 10)}};
    s["Image5"] = {{300, 200},
                   {Poly({{40, 70}, {240, 70}, {240, 140}, {200, 140}, {200, 120}, {80, 120}, {80, 140}, {40, 140}})},
                   {H("edtBase2Length", 40, 240, 40), H("edtBase2Length2", 80, 200, 165), V("edtBase2Width", 70, 140, 275),
                    H("edtBase2Width2", 200, 240, 185), V("edtBase2Height", 70, 120, 20)}};
    s["Image11"] = {{260, 160},
                    {Poly({{50, 60}, {190, 60}, {210, 110}, {30, 110}})},
                    {V("edtBase3Height", 60, 110, 235), H("edtBase3Length", 30, 210, 135), H("edtBase3Width", 50, 190, 30)}};
    // Position of a building-set piece: from the slewing centre (cross).
    const QList<QPolygon> position{Box(70, 50, 60, 40), Poly({{20, 100}, {40, 100}, {30, 100}, {30, 90}, {30, 110}})};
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
    s["Outrigger1"] = {{380, 200},
                       {carrier[0], Box(130, 30, 10, 120), Box(240, 30, 10, 120)},
                       {V("edtOutrigger1_1", 30, 90, 60), V("edtOutrigger1_2", 90, 150, 60), V("edtOutrigger1_3", 30, 90, 320),
                        V("edtOutrigger1_4", 90, 150, 320)}};
    s["imgSternabstuetzung"] = {{380, 220},
                                {carrier[0], Mast({130, 60}, {90, 20}), Mast({250, 60}, {290, 20}),
                                 Mast({130, 120}, {90, 160}), Mast({250, 120}, {290, 160})},
                                {H("edtOutrigger2_1", 90, 130, 190), H("edtOutrigger2_2", 250, 290, 190),
                                 A("edtOutrigger2Angle", 130, 60)}};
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

const SketchLayout& ObjectEditSketch(const QString& picture)
{
    static const QHash<QString, SketchLayout> sketches = BuildSketches();
    static const SketchLayout none;
    const auto it = sketches.find(picture);
    return it == sketches.end() ? none : *it;
}
