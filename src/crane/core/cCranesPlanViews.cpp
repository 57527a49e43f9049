/*
 * Paints the cranes into a 2D view: view 1 from above, every other view from the side. Both ways
 * run in two rounds, first the radius circles and then the cranes with their numbers, so that no
 * radius circle is painted over a crane. For a side view DepthOrder turns each visible crane's
 * origin by the view angle and sorts by depth, OnPass picks the cranes of the wanted terrain pass,
 * and these are painted from far to near.
 */
#include "crane/core/cCranesPlanViews.h"

#include "core/DegreeMath.h"
#include "crane/core/cKran.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TCanvas.h"
#include "platform/TCanvasStateGuard.h"
#include "scene/IDrawLayer.h"
#include "scene/cTerrain.h"

#include <QString>

#include <algorithm>

using velmarond::TruncToInt;

namespace {

constexpr int kTopView = 1;
constexpr int kNoDimensions = -1;
constexpr int kSuperstructureCircle = -3;  // the top view's slewing cross and tail circle
constexpr int kNumberAboveOutriggers = 8;  // pixels
constexpr int kSmallNumberFont = 8;        // points
constexpr TColor kActiveNumber = clLime;
constexpr TColor kOtherNumber = clWhite;

} // namespace

cCranesPlanViews::cCranesPlanViews(const std::vector<std::unique_ptr<cKran>>& cranes, bool showNumbers)
    : m_cranes(cranes), m_showNumbers(showNumbers)
{
}

bool cCranesPlanViews::ShowsNumbers() const
{
    // A lone crane needs no number to be told apart; hidden cranes count towards the size.
    return m_showNumbers && m_cranes.size() > 1;
}

void cCranesPlanViews::Draw(const cTerrain* terrain, const IDrawLayer& draw, TCanvas& canvas, int view,
                            double viewAngle, int terrainPass) const
{
    if (view == kTopView)
        DrawTopView(draw, canvas, viewAngle);
    else
        DrawHorizontalView(terrain, draw, canvas, view, viewAngle, terrainPass);
}

void cCranesPlanViews::DrawTopView(const IDrawLayer& draw, TCanvas& canvas, double viewAngle) const
{
    const double scale = draw.GetZoom();
    for (const std::unique_ptr<cKran>& crane : m_cranes) {
        const cVector3D origin = crane->GetOrigin();
        crane->DrawRadiusCircles(&canvas, scale, kTopView, draw.WorldToPixelX(origin.x),
                                 draw.WorldToPixelZ(origin.z));
    }
    for (size_t i = 0; i < m_cranes.size(); ++i) {
        cKran& crane = *m_cranes[i];
        if (!crane.GetVisible())
            continue;
        const cVector3D origin = crane.GetOrigin();
        const double x = draw.WorldToPixelX(origin.x);
        const double y = draw.WorldToPixelZ(origin.z);
        const int mode = crane.GetShowSuperstructureCircle() ? kSuperstructureCircle : kNoDimensions;
        crane.DrawTop(&canvas, scale, x, y, mode, viewAngle);
        if (ShowsNumbers())
            DrawCraneNumber(crane.GetActive(), canvas, static_cast<int>(i), x, y, true);
    }
}

std::vector<TSortPosition> cCranesPlanViews::DepthOrder(double viewAngle) const
{
    const double c = CosDeg(viewAngle);
    const double s = SinDeg(viewAngle);
    std::vector<TSortPosition> order;
    for (size_t i = 0; i < m_cranes.size(); ++i) {
        if (!m_cranes[i]->GetVisible())
            continue;
        const cVector3D origin = m_cranes[i]->GetOrigin();
        // At angle 0 an origin of x 3, z 5 gives X 3 and depth 5; at 90 it gives X 5 and depth -3.
        // The index is kept because sorting loses the list position.
        order.push_back({static_cast<int>(i), c * origin.x + s * origin.z, c * origin.z - s * origin.x});
    }
    std::stable_sort(order.begin(), order.end(), TSortPosition::Farther);
    return order;
}

bool cCranesPlanViews::OnPass(const TSortPosition& position, const cTerrain* terrain, double viewAngle,
                              int terrainPass) const
{
    if (terrainPass == kAllCranes)
        return true;
    // Without a terrain the site is flat: a profile of length 0.
    const double profileLength = terrain ? terrain->GetProfileLength(viewAngle) : 0.0;
    // With a profile length of 10 and an angle of 90, a crane at x 4 is on the viewer's side; at
    // 270 the answer is reversed. An angle of exactly 180 is not reversed.
    bool viewerSide = m_cranes[size_t(position.Index)]->GetOrigin().x <= profileLength;
    if (viewAngle > 180.0)
        viewerSide = !viewerSide;
    // A crane fits one of the two sides and never both, so drawing both passes paints each visible
    // crane once.
    return viewerSide == (terrainPass == kViewerSide);
}

void cCranesPlanViews::DrawHorizontalView(const cTerrain* terrain, const IDrawLayer& draw, TCanvas& canvas,
                                          int view, double viewAngle, int terrainPass) const
{
    std::vector<TSortPosition> order = DepthOrder(viewAngle);
    std::erase_if(order, [&](const TSortPosition& p) { return !OnPass(p, terrain, viewAngle, terrainPass); });
    const double scale = draw.GetZoom();
    for (const TSortPosition& p : order) {
        cKran& crane = *m_cranes[size_t(p.Index)];
        crane.DrawRadiusCircles(&canvas, scale, view, draw.WorldToPixelX(p.X),
                                draw.WorldToPixelY(crane.GetOrigin().y));
    }
    for (const TSortPosition& p : order) {
        cKran& crane = *m_cranes[size_t(p.Index)];
        const double x = draw.WorldToPixelX(p.X);
        const double height = crane.GetOrigin().y;
        crane.DrawSide(&canvas, scale, x, draw.WorldToPixelY(height), kNoDimensions, viewAngle);
        if (!ShowsNumbers())
            continue;
        // The offset is in length units and is added before the conversion; the 8 pixels come off
        // afterwards, so that gap is the same at every zoom.
        const double numberY =
            draw.WorldToPixelY(height + crane.GetOutriggerbase()->GetYOffset()) - kNumberAboveOutriggers;
        DrawCraneNumber(crane.GetActive(), canvas, p.Index, x, numberY, true);
    }
}

void cCranesPlanViews::DrawCraneNumber(bool active, TCanvas& canvas, int index, double x, double y,
                                       bool smallFont)
{
    // Restores the canvas state on return, so the pen, font and brush set below do not carry over
    // into later drawing.
    const TCanvasStateGuard keep(&canvas);
    canvas.Pen().SetWidth(1);
    canvas.Font().SetStyle(TFontStyle::Bold);
    canvas.Font().SetColor(clBlack);
    if (smallFont)
        canvas.Font().SetSize(kSmallNumberFont);
    const QString text = QString::number(index + 1);
    const QSize extent = canvas.TextExtent(text);
    // The font must be set before this measuring. With "99" 15 pixels wide and the text 13 high,
    // the radius is max(7, 6) = 7, the same for one digit as for two.
    const int r = std::max(canvas.TextWidth(QStringLiteral("99")) / 2, extent.height() / 2);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(active ? kActiveNumber : kOtherNumber);
    canvas.Pen().SetColor(clBlack);
    canvas.Ellipse(TruncToInt(x - r), TruncToInt(y - r), TruncToInt(x + r), TruncToInt(y + r));
    // A clear brush keeps the text from painting a box over the filled circle.
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.TextOut(TruncToInt(x - extent.width() / 2.0), TruncToInt(y - extent.height() / 2.0), text);
}
