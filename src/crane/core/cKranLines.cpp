/*
 * Keeps a crane's lines in a list and paints them on a canvas in two ways. Lines pile up until
 * Clear is called, so a refill without it would paint the old ones again. Draw scales both ends to
 * pixels, turns them about the reference point and paints the plan or a side projection, while
 * DrawSide paints only main lines, unturned and in one colour. Both leave their last colour in the
 * pen.
 */
#include "crane/core/cKranLines.h"

#include "core/DegreeMath.h"
#include "crane/core/PlanRotation.h"
#include "platform/TCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinimumMainWidth = 2;
constexpr int kMinimumAuxiliaryWidth = 1;
constexpr TColor kFlatColor = 0xC0C0C0;

bool IsFinite(const cVector3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace

void cKranLines::Clear()
{
    m_lines.clear();
}

void cKranLines::AddLine(const cVector3D& from, const cVector3D& to, TColor color, double width,
                         int kind)
{
    TLines line;
    line.From = from;
    line.To = to;
    line.Color = color;
    line.Width = width;
    line.Kind = kind;
    m_lines.push_back(line);
}

int cKranLines::Count() const
{
    return static_cast<int>(m_lines.size());
}

const TLines* cKranLines::GetLine(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    // Points into the vector, so the next AddLine or Clear can invalidate it.
    return &m_lines[static_cast<size_t>(index)];
}

const std::vector<TLines>& cKranLines::Lines() const
{
    return m_lines;
}

void cKranLines::Draw(TCanvas* canvas, double scale, double originX, double originY, double angle,
                      bool topView) const
{
    using velmarond::TruncToInt;
    const velmarond::TPlanTurn turn = velmarond::TPlanTurn::ByAngle(angle);
    canvas->Pen().SetStyle(TPenStyle::Solid);
    const bool turnable = std::isfinite(angle);
    for (const TLines& line : m_lines) {
        // Pixel rows grow downwards, so the height is subtracted and the plan depth added. With
        // scale 10 and origin (100, 200), the point (2, 3, 1) becomes (120, 170, 210).
        const cVector3D from(line.From.x * scale + originX, originY - line.From.y * scale,
                             line.From.z * scale + originY);
        const cVector3D to(line.To.x * scale + originX, originY - line.To.y * scale, line.To.z * scale + originY);
        // A degenerate geometry upstream must not reach the canvas as a
        // clamped coordinate far off the view.
        if (!turnable || !IsFinite(from) || !IsFinite(to))
            continue;
        const QPoint p = velmarond::PlanRotate(from.x, from.z, originX, originY, turn);
        const QPoint q = velmarond::PlanRotate(to.x, to.z, originX, originY, turn);
        const int least = line.Kind == TLines::KindMain ? kMinimumMainWidth : kMinimumAuxiliaryWidth;
        // The minimum applies after scaling: width 0.05 at scale 20 gives 1 pixel, which a main
        // line raises to 2.
        canvas->Pen().SetWidth(std::max(TruncToInt(line.Width * scale), least));
        canvas->Pen().SetColor(line.Color);
        if (topView) {
            canvas->MoveTo(p.x(), p.y());
            canvas->LineTo(q.x(), q.y());
        } else {
            // The turn affects only the horizontal position here; the height comes from the
            // unturned point.
            canvas->MoveTo(p.x(), TruncToInt(from.y));
            canvas->LineTo(q.x(), TruncToInt(to.y));
        }
    }
    canvas->Pen().SetWidth(1);
}

void cKranLines::DrawSide(TCanvas* canvas, double scale) const
{
    using velmarond::TruncToInt;
    canvas->Pen().SetStyle(TPenStyle::Solid);
    canvas->Pen().SetColor(kFlatColor);
    for (const TLines& line : m_lines) {
        if (line.Kind != TLines::KindMain || !IsFinite(line.From) || !IsFinite(line.To))
            continue;
        canvas->Pen().SetWidth(TruncToInt(line.Width * scale));
        canvas->MoveTo(TruncToInt(line.From.x * scale), TruncToInt(-line.From.y * scale));
        canvas->LineTo(TruncToInt(line.To.x * scale), TruncToInt(-line.To.y * scale));
    }
    canvas->Pen().SetWidth(1);
}
