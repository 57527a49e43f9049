/*
 * Draws a crane's radius in one 2D view, and in the top view the free circle as well. Draw first
 * sets pen and brush for the radius, draws its circle or rectangle, then resets mode, brush and
 * opacity before the free circle. That order keeps the radius fill and its mixing mode out of the
 * free circle. Sizes are scaled to pixels and tested for being finite before they are cut to
 * integers.
 */
#include "crane/core/cKranRadiusCircles.h"

#include "core/DegreeMath.h"
#include "core/cColor.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TCanvas.h"

#include <cmath>

using velmarond::TruncToInt;

namespace {

constexpr int kTopView = 1;
constexpr TColor kOutlineOnly = clWhite;
constexpr TColor kOutlineColor = clGray;
constexpr double kOutlineDarkening = 20.0;  // per cent of the luminance range

bool IsHorizontalView(int view)
{
    return view == 0 || view == 2 || view == 4;
}

void SetGreyOutline(TCanvas& canvas)
{
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(kOutlineColor);
    canvas.Pen().SetMode(TPenMode::Copy);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
}

// The box of a circle of radius r about (x, y).
void CircleAbout(TCanvas& canvas, double x, double y, double r)
{
    canvas.Ellipse(TruncToInt(x - r), TruncToInt(y - r), TruncToInt(x + r), TruncToInt(y + r));
}

} // namespace

cKranRadiusCircles::cKranRadiusCircles(const cKran& crane) : m_crane(crane) {}

void cKranRadiusCircles::Draw(TCanvas* canvas, double scale, int view, double x, double y) const
{
    if (!canvas || !m_crane.GetVisible())
        return;
    SetRadiusStyle(*canvas);
    DrawRadius(*canvas, scale, view, x, y);
    // Undoes what SetRadiusStyle may have set. The opacity matters most: SetGreyOutline does not
    // touch it, and the not-xor branch counts on finding it at 1.0.
    canvas->Pen().SetMode(TPenMode::Copy);
    canvas->Brush().SetStyle(TBrushStyle::Clear);
    canvas->Brush().SetOpacity(1.0);
    if (m_crane.GetShowFreeCircle() && view == kTopView)
        DrawFreeCircle(*canvas, scale, x, y);
}

void cKranRadiusCircles::SetRadiusStyle(TCanvas& canvas) const
{
    const TColor fill = m_crane.GetRadiusCircleFillColor();
    if (fill == kOutlineOnly) {
        SetGreyOutline(canvas);
        return;
    }
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(fill);
    canvas.Pen().SetColor(cColor::Darken(fill, kOutlineDarkening));
    // Not-xor over white paper still shows the fill colour: a channel of 0xC0 against 0xFF gives
    // 0x3F, which inverted is 0xC0 again.
    if (canvas.SupportsNotXor()) {
        canvas.Pen().SetMode(TPenMode::NotXor);
    } else {
        canvas.Pen().SetMode(TPenMode::Copy);
        canvas.Brush().SetOpacity(kPrintedFillOpacity);
    }
}

void cKranRadiusCircles::DrawRadius(TCanvas& canvas, double scale, int view, double x, double y) const
{
    const double r = m_crane.GetBoom()->GetRadius() * scale;
    if (!std::isfinite(r))
        return;
    if (view == kTopView) {
        if (m_crane.GetShowRadiusCircle())
            CircleAbout(canvas, x, y, r);
        return;
    }
    if (!m_crane.GetShowRadiusCircleInViews() || !IsHorizontalView(view))
        return;
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    const double outriggerLevel = base.GetYOffset() * scale;
    // Pixel y grows downward, so heights are subtracted from y. With scale 10, y 500, offsets 0.5
    // and 0.2 and a hook height of 20, the rectangle runs from 495 (500 - 5) up to 293 (500 -
    // 207).
    const double hook = (base.GetYOffset() + base.GetWheelYOffset() + m_crane.GetBoom()->GetRadiusHeight()) * scale;
    if (!std::isfinite(outriggerLevel) || !std::isfinite(hook))
        return;
    canvas.Rectangle(TruncToInt(x - r), TruncToInt(y - outriggerLevel), TruncToInt(x + r), TruncToInt(y - hook));
}

void cKranRadiusCircles::DrawFreeCircle(TCanvas& canvas, double scale, double x, double y) const
{
    SetGreyOutline(canvas);
    const double r = m_crane.GetFreeCircleRadius() * scale;
    if (std::isfinite(r))
        CircleAbout(canvas, x, y, r);
}
