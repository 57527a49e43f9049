#include "site/cCuboid.h"

#include "core/cMath2d.h"
#include "platform/TCanvas.h"
#include "site/SolidOutlines.h"
#include "site/ObjectKinds.h"
#include "site/TurnedSolids.h"

using namespace velmarond;

cCuboid::cCuboid()
{
    SetKind(Kind<otCuboid>());
}

bool cCuboid::HitTest(const cVector2D& point, int& handle, double tolerance, int view,
                                bool& inside) const
{
    handle = 0;
    if (view == 1) {
        if (!TurnedSolidInReach(*this, point, tolerance, view)) {
            inside = false;
            return false;
        }
        return PickTurnedTop(*this, point, handle, tolerance, inside);
    }
    if (view != 0 && view != 2)
        return false;
    if (!TurnedSolidInReach(*this, point, tolerance, view)) {
        inside = false;
        return false;
    }
    const SolidProfile profile = ProfileOf(*this, view);
    inside = cMath2d::PointInBox(point, profile.A, profile.B);
    return PickProfile(profile, point, GetRotationY(), handle, tolerance, false);
}

void cCuboid::DrawFill(TCanvas& canvas, const SolidProjection& solid, int view) const
{
    const TPen pen = canvas.Pen();
    const TBrush brush = canvas.Brush();
    canvas.Pen().SetMode(TPenMode::Copy);
    canvas.Pen().SetStyle(TPenStyle::Clear);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(GetFillColor());
    if (view == 1)
        canvas.Polygon({solid.A, solid.D, solid.B, solid.C});
    else
        canvas.Polygon({QPoint(solid.xmin, solid.yb), QPoint(solid.xmax, solid.yb), QPoint(solid.xmax, solid.yt),
                        QPoint(solid.xmin, solid.yt)});
    canvas.Pen() = pen;
    canvas.Brush() = brush;
}
