/*
 * Draws the outrigger base from above, choosing by base type between box beams, swing arms and
 * record lines. Positions are formed in unturned plan pixels around the slewing centre (m_x, m_y)
 * and pass through Turned just before drawing. Pads and feet come from the base's DrawPadAndFoot,
 * called before each beam or arm so that the latter lies on top. The pen is shared state on the
 * canvas, so the routines that thicken it put it back to one black pixel.
 */
#include "crane/undercarriage/OutriggerTopView.h"

#include "core/DegreeMath.h"
#include "crane/undercarriage/ViewPixels.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TCanvas.h"

#include <algorithm>

namespace velmarond {

namespace {

// How far a box beam reaches inside the carrier's side (metres).
constexpr double kBeamInside = 0.3;
// Width of a swing arm per pixel of scale.
constexpr double kArmWidth = 0.4;
// Keeps a thin arm from truncating to no width: at scale 2 an arm would be 0.8 pixels and is
// raised to 1.
constexpr double kLeastPen = 1.0;
constexpr double kNoSpread = -1.0;

void ResetPen(TCanvas& canvas)
{
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBlack);
}

} // namespace

// Keeps a reference to the base, which must outlive the view; the pixel sizes are taken once,
// here.
OutriggerTopView::OutriggerTopView(const cKranOutriggerbase& base, double scale, double x, double y,
                                   double angle, int databaseUnit)
    : m_base(base),
      m_scale(scale),
      m_x(x),
      m_y(y),
      m_turn(TPlanTurn::ByAngle(angle)),
      m_databaseUnit(databaseUnit),
      m_sizes(base, scale, databaseUnit),
      m_D(ViewPixels(FixedLength(kBeamInside, databaseUnit), scale))
{
}

QPoint OutriggerTopView::Turned(double px, double py) const
{
    return PlanRotate(px, py, m_x, m_y, m_turn);
}

void OutriggerTopView::Draw(TCanvas& canvas) const
{
    if (m_base.GetLength() == kNoSpread)
        return;
    const OutriggerViewSizes& q = m_sizes;
    switch (m_base.GetType()) {
    case cKranOutriggerbase::Straight:
    case cKranOutriggerbase::Sloped:
        // On the +y side the beams stand at L11 and L12, on the −y side at L21 and L22, the first
        // of each pair towards +x.
        DrawBoxBeam(canvas, m_x + q.L11, 1);
        DrawBoxBeam(canvas, m_x - q.L12, 1);
        DrawBoxBeam(canvas, m_x + q.L21, -1);
        DrawBoxBeam(canvas, m_x - q.L22, -1);
        canvas.Brush().SetColor(clWhite);
        break;
    case cKranOutriggerbase::SwingOut:
        DrawSwingOut(canvas);
        break;
    case cKranOutriggerbase::SwingOutFront:
        DrawSwingOutFront(canvas);
        break;
    case cKranOutriggerbase::BuildingSet:
        // Each current record is drawn here, while the side view draws just the last one.
        for (const cOutrigger* record : m_base.GetCurrentOutriggers())
            DrawRecord(canvas, *record);
        break;
    default:
        break;
    }
}

void OutriggerTopView::DrawBoxBeam(TCanvas& canvas, double beamX, int side) const
{
    const OutriggerViewSizes& q = m_sizes;
    // The beam runs from B beyond the pad centre to m_D inside the carrier's side. With m_y 0,
    // side 1, HL 60, B 3, HW 25 and m_D 6 it covers 63 to 19, with the pad at 60.
    const double outer = m_y + side * (q.HL + q.B);
    const double inner = m_y + side * (q.HW - m_D);
    const int left = TruncToInt(beamX - q.B);
    const int right = TruncToInt(beamX + q.B);
    const QPoint pad = Turned(TruncToInt(beamX), TruncToInt(m_y + side * q.HL));
    m_base.DrawPadAndFoot(&canvas, m_scale, pad.x(), pad.y(), m_turn, m_databaseUnit);
    canvas.Brush().SetColor(q.Fill);
    canvas.Polygon({Turned(left, TruncToInt(outer)), Turned(left, TruncToInt(inner)),
                    Turned(right, TruncToInt(inner)), Turned(right, TruncToInt(outer))});
}

void OutriggerTopView::DrawArm(TCanvas& canvas, double padX, double padY, double pivotX, double pivotY,
                               int width) const
{
    // The pad must get the thin black pen, whatever the caller left set; the thick pen is for the
    // arm alone.
    ResetPen(canvas);
    const QPoint pad = Turned(padX, padY);
    m_base.DrawPadAndFoot(&canvas, m_scale, pad.x(), pad.y(), m_turn, m_databaseUnit);
    canvas.Pen().SetWidth(width);
    canvas.Pen().SetColor(m_sizes.Fill);
    DrawTurnedLine(canvas, padX, padY, pivotX, pivotY);
    ResetPen(canvas);
}

void OutriggerTopView::DrawSwingOut(TCanvas& canvas) const
{
    const OutriggerViewSizes& q = m_sizes;
    canvas.Brush().SetColor(q.Fill);
    // All four arms share this offset, so without one nothing of the base is drawn. With HL - HW
    // of 40 pixels, 45 degrees moves each pad 40 pixels outward along the carrier.
    const std::optional<double> off = SwingOutOffset(q.HL - q.HW, m_base.GetAngle());
    if (!off)
        return;
    const int width = TruncToInt(std::max(kArmWidth * m_scale, kLeastPen));
    const double X = m_x;
    const double Y = m_y;
    const double o = *off;
    // For this type L11 lies towards −x and L12 towards +x, the reverse of the box beams; the side
    // view places them the same way.
    DrawArm(canvas, X - o - q.L11, Y - q.HL, X - q.L11, Y - q.HW, width);
    DrawArm(canvas, X + o + q.L12, Y - q.HL, X + q.L12, Y - q.HW, width);
    DrawArm(canvas, X - o - q.L11, Y + q.HL, X - q.L11, Y + q.HW, width);
    DrawArm(canvas, X + o + q.L12, Y + q.HL, X + q.L12, Y + q.HW, width);
}

void OutriggerTopView::DrawSwingOutFront(TCanvas& canvas) const
{
    const OutriggerViewSizes& q = m_sizes;
    DrawBoxBeam(canvas, m_x + q.L11, -1);
    DrawBoxBeam(canvas, m_x + q.L21, 1);
    // The two box beams are already drawn at this point, so an angle without an offset leaves out
    // just the swing arms.
    const std::optional<double> off = SwingOutOffset(q.HL - q.HW, m_base.GetAngle());
    if (!off)
        return;
    // These arms are as wide as the box beams' reach into the carrier, not kArmWidth, with the
    // same minimum of one pixel.
    const int width = TruncToInt(std::max(static_cast<double>(m_D), kLeastPen));
    const double X = m_x;
    const double Y = m_y;
    const double o = *off;
    DrawArm(canvas, X - o - q.L12, Y - q.HL, X - q.L12, Y - q.HW, width);
    DrawArm(canvas, X - o - q.L12, Y + q.HL, X - q.L12, Y + q.HW, width);
}

void OutriggerTopView::DrawRecord(TCanvas& canvas, const cOutrigger& record) const
{
    canvas.Brush().SetColor(m_sizes.Fill);
    canvas.Pen().SetColor(m_sizes.Fill);
    canvas.Pen().SetWidth(ViewPixels(record.Thickness, m_scale));
    const double X = m_x;
    const double Y = m_y;
    const int HW = m_sizes.HW;
    const int WF = ViewPixels(record.WidthFront, m_scale);
    const int LL1 = ViewPixels(record.LengthLeft1, m_scale);
    const int LL2 = ViewPixels(record.LengthLeft2, m_scale);
    const int LR1 = ViewPixels(record.LengthRight1, m_scale);
    const int LR2 = ViewPixels(record.LengthRight2, m_scale);
    // Each line goes straight from the carrier's side to the pad point; the record's knee and
    // heights play no part from above, and no pad is drawn.
    DrawTurnedLine(canvas, X - LL1, Y - HW, X - LL2, Y - WF);
    DrawTurnedLine(canvas, X + LR1, Y + HW, X + LR2, Y + WF);
    DrawTurnedLine(canvas, X - LL1, Y + HW, X - LL2, Y + WF);
    DrawTurnedLine(canvas, X + LR1, Y - HW, X + LR2, Y - WF);
    ResetPen(canvas);
}

void OutriggerTopView::DrawTurnedLine(TCanvas& canvas, double x1, double y1, double x2, double y2) const
{
    const QPoint from = Turned(x1, y1);
    const QPoint to = Turned(x2, y2);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

} // namespace velmarond
