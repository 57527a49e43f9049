/*
 * Draws the outrigger base from the side by working in plan first: four legs, each a root, knee
 * and pad point, are turned by the view angle, then their x goes to the screen and their turned y
 * serves as depth. The constructor works out the pixel levels and the pad and foot extents once.
 * Draw then runs once per pass, picks the pair of legs on the far or near side and draws them as
 * beam outlines, or as thick lines for a building set. Legs 0 and 1 are the +y side and legs 2 and
 * 3 the −y side, an order that side choice and mirroring rely on.
 */
#include "crane/undercarriage/OutriggerSideView.h"

#include "core/DegreeMath.h"
#include "core/LineDirection.h"
#include "crane/undercarriage/ViewPixels.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmarond {

namespace {

// Thickness of a foot plate and, for sloped struts, the drop of the beam
// top below the jack top (metres).
constexpr double kFootPlate = 0.05;
// A base whose length is exactly this value has no beams drawn; Draw still resets the pen and
// returns true for it.
constexpr double kNoSpread = -1.0;

// The least and greatest x of a rectangle of half sides (halfLength,
// halfWidth) about the origin, turned.
std::pair<int, int> TurnedSpan(int halfLength, int halfWidth, const TPlanTurn& turn)
{
    // After a turn any corner can be the outermost, so all four are compared. Half sides of 40 and
    // 20 span -40 to 40 unturned, but -20 to 20 after a quarter turn.
    const QPoint corners[] = {PlanRotate(-halfLength, -halfWidth, 0, 0, turn),
                              PlanRotate(-halfLength, halfWidth, 0, 0, turn),
                              PlanRotate(halfLength, halfWidth, 0, 0, turn),
                              PlanRotate(halfLength, -halfWidth, 0, 0, turn)};
    int least = corners[0].x();
    int greatest = least;
    for (const QPoint& corner : corners) {
        least = std::min(least, corner.x());
        greatest = std::max(greatest, corner.x());
    }
    return {least, greatest};
}

} // namespace

// The base is held by reference and must outlive the view. Type, whole angle, fill colour and
// pixel sizes are fixed here, while length, pad colour and records are read again when drawing.
OutriggerSideView::OutriggerSideView(const cKranOutriggerbase& base, double scale, double x, double y,
                                     double angle, int wheelOffset, int databaseUnit)
    : m_base(base),
      m_scale(scale),
      m_x(x),
      m_y(y),
      m_turn(TPlanTurn::ByAngle(angle)),
      m_type(base.GetType()),
      m_sizes(base, scale, databaseUnit),
      m_wholeAngle(std::trunc(base.GetAngle()))
{
    const int yOffset = ViewPixels(base.GetYOffset(), scale);
    m_YW = TruncToInt(static_cast<double>(yOffset) + wheelOffset);
    // The pad level takes the base's own y offset but not the wheel offset, which goes into m_YW
    // and so lifts only the carrier's side of the drawing.
    m_YP = TruncToInt(y - yOffset);
    m_E = ViewPixels(FixedLength(kFootPlate, databaseUnit), scale);
    const int B = m_sizes.B;
    const int beamTop = m_type == cKranOutriggerbase::Sloped ? m_E : B;
    const int HBY = TruncToInt(base.GetChassisHeightBetween() * scale + m_YW);
    // Screen y grows downward, so heights are subtracted. With y 500, HBY 100 and B 15 a box beam
    // gets its jack top at 400, beam top at 415 and beam bottom at 445, which makes it 2B deep.
    m_yT = TruncToInt(y - HBY + beamTop);
    m_yJ = TruncToInt(y - HBY);
    m_yU = TruncToInt(y - HBY + beamTop + 2.0 * B);
    m_PH = ViewPixels(base.GetPadsHeight(), scale);

    if (base.GetPadsType() == cOutriggerPad::Rectangular) {
        std::tie(m_padMin, m_padMax) = TurnedSpan(ViewPixels(base.GetPadsLength() * 0.5, scale),
                                                  ViewPixels(base.GetPadsWidth() * 0.5, scale), m_turn);
    } else {
        // A round pad looks the same from every direction, so its extents need no turn.
        m_padMax = ViewPixels(base.GetPadsDiameter() * 0.5, scale);
        m_padMin = -m_padMax;
    }
    const int FHL = ViewPixels(base.GetEffectiveFootLength(databaseUnit) * 0.5, scale);
    const int FHW = base.GetFootType() == cOutriggerPad::Circular
        ? FHL
        : ViewPixels(base.GetEffectiveFootWidth(databaseUnit) * 0.5, scale);
    // Under a round pad the foot is measured by its length alone.
    if (base.GetPadsType() == cOutriggerPad::Circular) {
        m_footLeft = m_footRight = FHL;
    } else {
        const auto [least, greatest] = TurnedSpan(FHL, FHW, m_turn);
        // The least x of a rectangle about the origin is not above 0; negating it stores the left
        // extent as a distance, which the outlines subtract from the pad point.
        m_footLeft = -least;
        m_footRight = greatest;
    }
}

bool OutriggerSideView::Draw(TCanvas& canvas, bool behind) const
{
    const bool drawn = m_base.GetLength() != kNoSpread && m_type >= cKranOutriggerbase::Straight
        && m_type <= cKranOutriggerbase::BuildingSet;
    if (drawn && m_type == cKranOutriggerbase::BuildingSet) {
        DrawRecords(canvas, behind);
    } else if (drawn) {
        Legs legs;
        // Failing here skips FinishPass, which is harmless to the pen because BeamLegs has not
        // touched the canvas yet.
        if (!BeamLegs(legs))
            return false;
        DrawBeams(canvas, legs, behind);
    }
    FinishPass(canvas);
    return true;
}

OutriggerSideView::Leg OutriggerSideView::MakeLeg(double rootX, double rootY, double padX, double padY,
                                                  int middle) const
{
    // Root and pad are cut to whole pixels before the turn, and the knee is found on the unturned
    // line between them, so that all three turn together. Beams leave middle at 0 and do not use
    // the knee.
    const QPoint root(TruncToInt(rootX), TruncToInt(rootY));
    const QPoint pad(TruncToInt(padX), TruncToInt(padY));
    const QPoint knee = PointTowards(root.x(), root.y(), pad.x(), pad.y(), middle);
    auto turned = [this](const QPoint& p) { return PlanRotate(p.x(), p.y(), m_x, m_y, m_turn); };
    return {turned(root), turned(knee), turned(pad)};
}

bool OutriggerSideView::BeamLegs(Legs& legs) const
{
    const double X = m_x;
    const double Y = m_y;
    const OutriggerViewSizes& q = m_sizes;
    switch (m_type) {
    case cKranOutriggerbase::Straight:
    case cKranOutriggerbase::Sloped:
        legs = {MakeLeg(X - q.L12, Y + q.HW, X - q.L12, Y + q.HL), MakeLeg(X + q.L11, Y + q.HW, X + q.L11, Y + q.HL),
                MakeLeg(X - q.L22, Y - q.HW, X - q.L22, Y - q.HL), MakeLeg(X + q.L21, Y - q.HW, X + q.L21, Y - q.HL)};
        return true;
    case cKranOutriggerbase::SwingOut: {
        // Beams along the carrier reach no spread: below a whole degree the
        // beams cannot be placed, as at 0.
        if (m_base.GetLength() == 0.0 || m_base.GetAngle() == 0.0 || m_wholeAngle == 0.0)
            return false;
        // The whole-degree angle is used, so 45.9 places the beams as 45 does. With HL 300 and HW
        // 100 the offset at 45 degrees is 200 pixels, added outward along the carrier on both
        // ends.
        const std::optional<double> off = SwingOutOffset(q.HL - q.HW, m_wholeAngle);
        if (!off)
            return false;
        const double o = *off;
        legs = {MakeLeg(X - q.L11, Y + q.HW, X - q.L11 - o, Y + q.HL),
                MakeLeg(X + q.L12, Y + q.HW, X + q.L12 + o, Y + q.HL),
                MakeLeg(X - q.L11, Y - q.HW, X - q.L11 - o, Y - q.HL),
                MakeLeg(X + q.L12, Y - q.HW, X + q.L12 + o, Y - q.HL)};
        return true;
    }
    case cKranOutriggerbase::SwingOutFront: {
        const std::optional<double> off = SwingOutOffset(q.HL - q.HW, m_wholeAngle);
        // Without an offset, legs 0 and 2 still get coordinates, because DrawnSide compares the
        // depth of their pads even when they are not drawn. The 0 only fills in the x; Placed
        // keeps DrawBeam from using it.
        const double o = off.value_or(0.0);
        legs = {MakeLeg(X - q.L12, Y + q.HW, X - q.L12 - o, Y + q.HL), MakeLeg(X + q.L21, Y + q.HW, X + q.L21, Y + q.HL),
                MakeLeg(X - q.L12, Y - q.HW, X - q.L12 - o, Y - q.HL), MakeLeg(X + q.L11, Y - q.HW, X + q.L11, Y - q.HL)};
        // Only the swing-out pair depends on the offset.
        legs[0].Placed = legs[2].Placed = off.has_value();
        return true;
    }
    default:
        return false;
    }
}

OutriggerSideView::Legs OutriggerSideView::RecordLegs(const cOutrigger& record) const
{
    const double X = m_x;
    const double Y = m_y;
    const int HW = m_sizes.HW;
    // WidthFront is measured from the centre line to the pad and is not halved, unlike the base's
    // spread in HL.
    const int WF = ViewPixels(record.WidthFront, m_scale);
    const int LL1 = ViewPixels(record.LengthLeft1, m_scale);
    const int LL2 = ViewPixels(record.LengthLeft2, m_scale);
    const int LR1 = ViewPixels(record.LengthRight1, m_scale);
    const int LR2 = ViewPixels(record.LengthRight2, m_scale);
    const int MID = ViewPixels(record.Middle, m_scale);
    return {MakeLeg(X - LL1, Y + HW, X - LL2, Y + WF, MID), MakeLeg(X + LR1, Y + HW, X + LR2, Y + WF, MID),
            MakeLeg(X - LL1, Y - HW, X - LL2, Y - WF, MID), MakeLeg(X + LR1, Y - HW, X + LR2, Y - WF, MID)};
}

int OutriggerSideView::DrawnSide(const Legs& legs, bool behind)
{
    // Ties leave the +y side in front.
    const int nearSide = legs[2].Pad.y() > legs[0].Pad.y() ? 2 : 0;
    // The passes complement each other: with pad depths of 120 for leg 0 and 80 for leg 2, the
    // front pass gets 0 and the behind pass 2, so each leg is drawn in exactly one of them.
    return behind ? 2 - nearSide : nearSide;
}

void OutriggerSideView::DrawBeams(TCanvas& canvas, const Legs& legs, bool behind) const
{
    // O1 and O4 point opposite ways, and so do O3 and O2.
    std::array<bool, 4> leftForm{};
    // The left form is for a root to the right of its pad. The opposite leg gets the inverse
    // instead of its own test, so when root and pad share an x, leg 0 takes the right form and leg
    // 3 the left.
    leftForm[0] = legs[0].Root.x() > legs[0].Pad.x();
    leftForm[3] = !leftForm[0];
    leftForm[2] = legs[2].Root.x() > legs[2].Pad.x();
    leftForm[1] = !leftForm[2];

    canvas.Brush().SetColor(m_sizes.Fill);
    int first = DrawnSide(legs, behind);
    int second = first + 1;
    // The farther root first, so the nearer beam covers it.
    if (legs[second].Root.y() < legs[first].Root.y())
        std::swap(first, second);
    DrawBeam(canvas, legs[first], leftForm[first]);
    DrawBeam(canvas, legs[second], leftForm[second]);
}

void OutriggerSideView::DrawBeam(TCanvas& canvas, const Leg& leg, bool leftForm) const
{
    if (!leg.Placed)
        return;
    const int P = leg.Pad.x();
    canvas.Brush().SetColor(m_base.GetPadsColor());
    // The pad goes first so that the beam outline lies over it; its top is the foot's bottom level
    // m_YP.
    canvas.Rectangle(P + m_padMin, m_YP, P + m_padMax, m_YP + m_PH);
    canvas.Brush().SetColor(m_sizes.Fill);
    if (m_type == cKranOutriggerbase::Sloped)
        canvas.Polygon(StrutOutline(leg.Root.x(), P, leftForm));
    else
        canvas.Polygon(BoxOutline(leg.Root.x(), P, leftForm));
}

// Beam, jack and foot in one outline; the left form has the beam run to the
// left of the jack, the right form is its mirror image.
QList<QPoint> OutriggerSideView::BoxOutline(int R, int P, bool leftForm) const
{
    // The sign of d mirrors the outline. In the left form with R 200, P 100 and B 15 the beam runs
    // from 200 to the jack's edge at 115, and the jack from there to 85.
    const int d = leftForm ? m_sizes.B : -m_sizes.B;
    // The extents swap together with d, so the left extent stays on the left of the screen in both
    // forms; a turned foot is not mirrored with the beam.
    const int footOut = leftForm ? P - m_footLeft : P + m_footRight;
    const int footIn = leftForm ? P + m_footRight : P - m_footLeft;
    const int YP = m_YP;
    const int E = m_E;
    return {{R, m_yT},           {P + d, m_yT},       {P + d, m_yJ},     {P - d, m_yJ},
            {P - d, YP - 2 * E}, {footOut, YP - E},   {footOut, YP},     {footIn, YP},
            {footIn, YP - E},    {P + d, YP - 2 * E}, {P + d, m_yU},     {R, m_yU}};
}

// A sloped strut from the carrier down to the foot.
QList<QPoint> OutriggerSideView::StrutOutline(int R, int P, bool leftForm) const
{
    const int d = leftForm ? m_sizes.B : -m_sizes.B;
    const int footOut = leftForm ? P - m_footLeft : P + m_footRight;
    const int footIn = leftForm ? P + m_footRight : P - m_footLeft;
    const int YP = m_YP;
    const int E = m_E;
    // The strut keeps a horizontal width of 2B from root to foot and ends on the foot plate's top,
    // E above its bottom.
    return {{R - d, m_yT},   {P - d, YP - E},  {footOut, YP - E}, {footOut, YP},
            {footIn, YP},    {footIn, YP - E}, {P + d, YP - E},   {R + d, m_yT}};
}

void OutriggerSideView::DrawRecords(TCanvas& canvas, bool behind) const
{
    const std::vector<const cOutrigger*> records = m_base.GetCurrentOutriggers();
    if (records.empty())
        return;
    // Of several records of the base in use the last one is drawn.
    const cOutrigger& record = *records.back();
    canvas.Brush().SetColor(m_sizes.Fill);
    canvas.Pen().SetColor(m_sizes.Fill);
    canvas.Pen().SetWidth(ViewPixels(record.Thickness, m_scale));
    const Legs legs = RecordLegs(record);
    const int H1 = ViewPixels(record.Height1, m_scale);
    const int H2 = ViewPixels(record.Height2, m_scale);
    const int rootY = TruncToInt(m_y - m_YW - H1);
    // Only x comes from the turned legs; the heights are the same for both lines. With y 500, m_YW
    // 20, H1 50 and H2 10 the root is at 430 and the knee at 420.
    const int kneeY = TruncToInt(m_y - m_YW - H1 - static_cast<double>(H2));
    const int first = DrawnSide(legs, behind);
    // Both lines share one colour and width, so they need no sorting by depth as the beams do.
    for (int i = first; i < first + 2; ++i) {
        canvas.MoveTo(legs[i].Root.x(), rootY);
        canvas.LineTo(legs[i].Knee.x(), kneeY);
        canvas.LineTo(legs[i].Pad.x(), m_YP);
    }
}

void OutriggerSideView::FinishPass(TCanvas& canvas) const
{
    // Building-set lines leave a thick coloured pen behind; without this reset the next shapes
    // would be outlined with it.
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBlack);
}

} // namespace velmarond
