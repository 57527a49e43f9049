/*
 * Gives a cuboid its kind and pick shape, and paints its visible face in a 2D view as an edgeless
 * fill beneath the outline.
 */
#include "site/cCuboid.h"

#include "platform/TCanvas.h"
#include "site/SolidOutlines.h"
#include "site/ObjectKinds.h"
#include "site/SolidPickShape.h"

using namespace velmarond;

cCuboid::cCuboid()
{
    SetKind(Kind<otCuboid>());
}

const SolidPickShape* cCuboid::PickShape() const
{
    // From the front and the side the box over its turned footprint.
    static constexpr SolidPickShape shape = SolidPickShape::Turned(Figure::Box);
    return &shape;
}

void cCuboid::DrawFill(TCanvas& canvas, const SolidProjection& solid, int view) const
{
    // These are copies, not references, so the pen and brush can be put back whole at the end,
    // whatever is changed on the canvas in between.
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
