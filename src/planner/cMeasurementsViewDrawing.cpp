/*
 * Fits the active crane's plan view into a rectangle and paints it with its dimensions and
 * measurement objects. Draw reads the sizes from the crane, lets Fit turn them into a scale, an
 * origin and a font height, and returns before touching the canvas when there is no fit. It then
 * clears the background, stores the transform and moves the viewport origin. The crane is drawn
 * while a scope object holds it straight, and the measurement objects follow once its own pose is
 * back.
 */
#include "planner/cMeasurementsViewDrawing.h"

#include "core/DegreeMath.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "site/cDraw.h"
#include "site/cMeasurementEntities.h"

#include <QPoint>
#include <cmath>

using velmarond::TruncToInt;

namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr int kTopView = 1;
// The complete dimension annotation of the top view.
constexpr int kAllDimensions = -2;

// The crane straight and without boom while it lives; the crane's exact
// angles and boom type come back however the drawing ends.
class StraightCraneScope
{
public:
    explicit StraightCraneScope(cKran& crane)
        : m_crane(crane),
          m_superstructureAngle(crane.GetSuperstructure()->GetAngle()),
          m_chassisAngle(crane.GetChassis()->GetAngle()),
          m_boomType(crane.GetChart()->GetBoomType())
    {
        // The members are initialised before this body runs, so the old angles and boom type are
        // already saved when the crane is changed here.
        Set(0.0, 0.0, -1);
    }
    ~StraightCraneScope() { Set(m_superstructureAngle, m_chassisAngle, m_boomType); }
    // A copy would reset the crane a second time when it is destroyed.
    StraightCraneScope(const StraightCraneScope&) = delete;
    StraightCraneScope& operator=(const StraightCraneScope&) = delete;

private:
    void Set(double superstructureAngle, double chassisAngle, int boomType)
    {
        m_crane.GetSuperstructure()->SetAngle(superstructureAngle);
        m_crane.GetChassis()->SetAngle(chassisAngle);
        m_crane.GetChart()->SetBoomType(boomType);
    }

    cKran& m_crane;
    const double m_superstructureAngle;
    const double m_chassisAngle;
    const int m_boomType;
};

// A solid white brush and a solid black pen 1 pixel wide that copies.
void PlainPenAndBrush(TCanvas* canvas)
{
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(clWhite);
    canvas->Pen().SetWidth(1);
    canvas->Pen().SetMode(TPenMode::Copy);
    canvas->Pen().SetColor(clBlack);
    canvas->Pen().SetStyle(TPenStyle::Solid);
}

} // namespace

cMeasurementsViewDrawing::CraneSize cMeasurementsViewDrawing::CraneSize::Of(const cKran& crane)
{
    CraneSize size;
    size.chassisLength = crane.GetChassis()->GetLength();
    size.rotationCenter = crane.GetChassis()->GetRotationCenter();
    size.tailRadius = crane.GetSuperstructure()->GetRotationRadius();
    size.outriggerLength = crane.GetOutriggerbase()->GetLength();
    size.padsWidth = crane.GetOutriggerbase()->GetPadsWidth();
    size.craneType = crane.GetCraneType();
    return size;
}

float cMeasurementsViewDrawing::Margin(int craneType, int applicationUnit)
{
    // Crane type 3 gets 2 m or about 6.56 ft, the others 5 m or about 16.4 ft.
    float margin = craneType == 3 ? 2.0f : 5.0f;
    if (applicationUnit == 1)
        margin = static_cast<float>(margin * kFeetPerMetre);
    return margin;
}

std::optional<cMeasurementsViewDrawing::Transform> cMeasurementsViewDrawing::Fit(const CraneSize& crane, int width,
                                                                                 int height, int applicationUnit)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const double m = Margin(crane.craneType, applicationUnit);
    const double length = crane.chassisLength;
    // The wider of tail and outriggers counts: a tail radius of 4 gives 8, which an outrigger
    // length of 7 with pads of 1.5 exceeds at 8.5.
    double across = 2.0 * crane.tailRadius;
    if (crane.outriggerLength + crane.padsWidth > across)
        across = crane.outriggerLength + crane.padsWidth;
    // Written as a negated comparison so that a NaN size is turned away too.
    if (!(length + m > 0.0))
        return std::nullopt;
    // The width sets the scale first and the height may only lower it. Length 15, margin 5 and
    // width 800 give 40; with 8 across, 13 * 40 = 520 fits a height of 600, but a height of 400
    // lowers the scale to 400 / 13, about 30.8.
    double s = width / (length + m);
    if ((across + m) * s > height)
        s = height / (across + m);
    if (!std::isfinite(s) || !(s > 0.0))
        return std::nullopt;
    Transform transform;
    transform.scale = s;
    // Puts the middle of the chassis at the middle of the view. With width 800, length 15,
    // rotation centre 6 and scale 40 this is 400 + 600 - 240 - 300 = 460, 60 pixels off the middle
    // for the 1.5 units between the two centres.
    transform.originX = width / 2 + length * s - crane.rotationCenter * s - 0.5 * length * s;
    transform.originY = height / 2;
    transform.fontHeight = width > height ? height / 40 : height / 50;
    return transform;
}

cMeasurementsViewDrawing::cMeasurementsViewDrawing(cPlaner& plan) : m_plan(plan) {}

void cMeasurementsViewDrawing::Draw(TCanvas* canvas, const TRect& rect)
{
    cKran* crane = m_plan.Cranes->GetActiveCrane();
    if (canvas == nullptr || crane == nullptr || m_plan.OwnerForm == nullptr)
        return;
    const cPlanerServices& services = m_plan.Services();
    // Without a unit callback the margin is metric.
    const int applicationUnit = services.ApplicationUnit ? services.ApplicationUnit() : 0;
    const std::optional<Transform> transform = Fit(CraneSize::Of(*crane), rect.Width(), rect.Height(), applicationUnit);
    if (!transform)
        return;
    // A canvas drawn on before still has the origin of that drawing.
    canvas->SetViewportOrigin(QPoint(0, 0));
    PlainPenAndBrush(canvas);
    // Must come before the origin moves, as the rectangle is given from pixel (0, 0), and after
    // the brush is set to white.
    canvas->FillRect(TRect(0, 0, rect.Width(), rect.Height()));
    StoreTransform(*crane, *transform);
    canvas->SetViewportOrigin(QPoint(TruncToInt(transform->originX), TruncToInt(transform->originY)));
    {
        // The inner block ends this scope before the measurement objects are drawn, so they meet
        // the crane with its real angles and boom type.
        const StraightCraneScope straight(*crane);
        canvas->Font().SetHeight(transform->fontHeight);
        crane->DrawTop(canvas, transform->scale, 0.0, 0.0, kAllDimensions, 0.0);
    }
    DrawMeasurementObjects(*crane, canvas);
}

// The layer converts mouse pixels with the viewport origin the drawing
// used, in whole pixels.
void cMeasurementsViewDrawing::StoreTransform(cKran& crane, const Transform& transform)
{
    cKranMeasurementsView& view = *crane.GetMeasurementsView();
    // The view keeps the exact origin, while the layer below gets it truncated like the canvas;
    // both share the unrounded scale.
    view.OriginX = transform.originX;
    view.OriginY = transform.originY;
    view.Scale = transform.scale;
    cDraw& layer = *m_plan.DrawLayer;
    layer.OffsetX = TruncToInt(transform.originX);
    layer.OffsetY = TruncToInt(transform.originY);
    layer.OffsetZ = layer.OffsetY;
    layer.Zoom = transform.scale;
}

void cMeasurementsViewDrawing::DrawMeasurementObjects(cKran& crane, TCanvas* canvas)
{
    // Entities of another kind give null here, and no objects are drawn.
    auto* entities = dynamic_cast<cMeasurementEntities*>(&crane.GetMeasurementsView()->GetEntities());
    if (entities != nullptr)
        m_plan.DrawLayer->DrawObjects(canvas, &entities->GetObjectList(), kTopView, 0.0);
}
