#include "planner/PrintedViewFit.h"

#include <algorithm>
#include <cmath>

namespace velmarond {

namespace {

// The content leaves a tenth of the view free: half on either side across,
// above it in the side views (the ground stands on the ruler band).
constexpr double kContentShare = 0.9;
constexpr double kMaxZoomIn = 10.0;
// The grid step is a tenth of the grid dimension.
constexpr double kStepsEitherSide = 10.0;

// The zoom at which a length fills a room; none for no length.
std::optional<double> FillZoom(double length, double room)
{
    if (!(length > 0.0) || !std::isfinite(length) || !(room > 0.0))
        return std::nullopt;
    return kContentShare * room / length;
}

} // namespace

double PrintedViewZoom(const ViewContent& content, double drawableWidth, double drawableHeight,
                       double windowZoom)
{
    const std::optional<double> across = FillZoom(content.fitWidth, drawableWidth);
    const std::optional<double> down = FillZoom(content.fitHeight, drawableHeight);
    if (!across && !down)
        return windowZoom;
    const double zoom = std::min(across.value_or(*down), down.value_or(*across));
    return windowZoom > 0.0 ? std::min(zoom, kMaxZoomIn * windowZoom) : zoom;
}

double PrintedHalfWidth(double halfWidth, double unitFactor)
{
    const double step = halfWidth / unitFactor / kStepsEitherSide;
    if (!(step > 0.0) || !std::isfinite(step))
        return kStepsEitherSide * unitFactor;
    const double decade = std::pow(10.0, std::floor(std::log10(step)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * decade >= step * (1.0 - 1e-12))
            return kStepsEitherSide * factor * decade * unitFactor;
    return kStepsEitherSide * 10.0 * decade * unitFactor;
}

void PrintAtOneScale(std::vector<std::optional<ViewContent>>& views)
{
    double width = 0.0;
    double height = 0.0;
    for (const std::optional<ViewContent>& view : views) {
        if (view) {
            width = std::max(width, view->fitWidth);
            height = std::max(height, view->fitHeight);
        }
    }
    for (std::optional<ViewContent>& view : views) {
        if (view) {
            view->fitWidth = width;
            view->fitHeight = height;
        }
    }
}

} // namespace velmarond
