#include "crane/superstructure/SuperstructureGeometry.h"

#include "core/DegreeMath.h"
#include "core/cPropertyList.h"
#include "crane/superstructure/cPoly3DTree.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmarond {

TPlanTurn SlewingTurn(double angle)
{
    return TPlanTurn::ByAngle(angle == 360.0 ? 0.0 : angle);
}

double ClampedPixels(double value, double scale)
{
    return std::clamp(value * scale, -kMaxPartPixels, kMaxPartPixels);
}

int ScaledPixels(double value, double scale)
{
    return TruncToInt(ClampedPixels(value, scale));
}

TColor SuperstructureFill(const cPropertyList* properties)
{
    return properties->GetColor(QStringLiteral("Superstructure.Color.Fill")).GetColor();
}

void AddFace(cPoly3DTree* set, int id, TColor color, std::initializer_list<FaceCorner> corners)
{
    cPolyNode face(id, color);
    face.Points.reserve(corners.size());
    face.Flags.reserve(corners.size());
    for (const FaceCorner& corner : corners)
        face.Add(corner.x, corner.y, corner.depth);
    set->Add(std::move(face));
}

double FarCornerRadius(double back, double sideOffset, double width)
{
    const double side = std::max(std::fabs(sideOffset), std::fabs(width - sideOffset));
    return SafeSqrt(back * back + side * side);
}

} // namespace velmarond
