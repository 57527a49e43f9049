#include "db/CompareResults.h"

#include <array>

namespace velmarond {

namespace {

constexpr std::array<TColor, 19> kSeriesColors = {
    clBlue, clRed,    clGray,   clFuchsia, clGreen,  clPurple, clTeal,   clMaroon, 0xC0DCC0, clBlack,
    clOlive, clNavy,  0xF0CAA6, 0xA4A0A0,  clSilver, clGray,   clSilver, clAqua,   clLime,
};

} // namespace

TColor CompareSeriesColor(int index)
{
    const int size = int(kSeriesColors.size());
    return kSeriesColors[std::size_t(((index % size) + size) % size)];
}

std::vector<ComparePoint> ShownPoints(const std::vector<ComparePoint>& points)
{
    std::vector<ComparePoint> shown;
    shown.reserve(points.size());
    const std::size_t last = points.empty() ? 0 : points.size() - 1;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (k == 0 || k == last || !(points[k].Weight < points[k + 1].Weight))
            shown.push_back(points[k]);
    }
    return shown;
}

} // namespace velmarond
