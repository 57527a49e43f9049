/*
 * Supplies the line colour of each compared crane from a fixed table.
 */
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
    // The second remainder keeps negative indexes in range: -1 gives 18, and 19 gives 0.
    return kSeriesColors[std::size_t(((index % size) + size) % size)];
}

} // namespace velmarond
