#include "site/ScreenPixels.h"

#include "core/DegreeMath.h"

#include <cmath>

namespace velmarond {

int ScreenPixel(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= kMaxScreenPixel)
        return kMaxScreenPixel;
    if (value <= -kMaxScreenPixel)
        return -kMaxScreenPixel;
    return static_cast<int>(value);
}

namespace {

// Sine and cosine of whole right angles come out a few units of the last
// place beside 0 and 1, enough to tip a truncated pixel by one: a turn by
// 90, 180, 270 or 360 degrees is exact.
double Snapped(double value)
{
    constexpr double kNear = 1e-12;
    if (std::fabs(value) < kNear)
        return 0.0;
    if (std::fabs(value - 1.0) < kNear)
        return 1.0;
    if (std::fabs(value + 1.0) < kNear)
        return -1.0;
    return value;
}

} // namespace

PixelTurn::PixelTurn(double angle) : m_cos(Snapped(CosDeg(angle))), m_sin(Snapped(SinDeg(angle))) {}

PixelTurn::PixelTurn() : m_cos(1.0), m_sin(0.0) {}

QPoint PixelTurn::About(QPoint centre, double x, double y) const
{
    const double dx = x - centre.x();
    const double dy = y - centre.y();
    return {ScreenPixel(centre.x() + dx * m_cos + dy * m_sin),
            ScreenPixel(centre.y() - dx * m_sin + dy * m_cos)};
}

} // namespace velmarond
