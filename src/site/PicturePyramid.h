#pragma once
// A picture kept as halvings: level 0 is the whole picture, each further
// level half the size of the one before (rounded up), down to a few dozen
// pixels. A view draws from the coarsest level that still has a pixel for
// each of its own, and scales only the part it shows.
#include "platform/TRect.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace velmarond::PicturePyramid {

// No level is made smaller than this on its longer side.
constexpr int kSmallestSide = 48;

QSize LevelSize(QSize natural, int level);
// The coarsest level that still has at least one pixel for every pixel of
// the target, when the source part of the picture (picture pixels) fills
// a target of that size; 0 when even the whole picture has fewer.
int LevelFor(QSize natural, QSize source, QSize target);
// The last level made for a picture of that size.
int CoarsestLevel(QSize natural);

// Each pixel the mean of the four it covers; half the size, rounded up.
QImage Halve(const QImage& level);
// The level given, as it is, followed by its halvings down to the coarsest
// level.
std::vector<QImage> Halvings(QImage level, QSize natural, int from);

// An area of the picture (picture pixels) in the pixels of a level of that
// size, rounded outward and cut to the level.
QRect ToLevel(const QRect& area, QSize natural, QSize levelSize);

// What to scale so that the visible part of the target shows the source
// part of the picture: `cut` in the level's pixels, `place` where the cut
// lands once scaled (canvas pixels), `shown` the part of place to draw.
struct Part
{
    QRect cut;
    QRect place;
    QRect shown;
};
std::optional<Part> VisiblePart(QSize natural, QSize levelSize, const QRect& source, const QRect& target,
                                const QRect& visible);

// The cut scaled to its place and cropped to what is shown; smooth scaling
// averages every pixel it covers, quick scaling takes the nearest one.
QImage ScalePart(const QImage& level, const Part& part, bool smooth);

// Canvas rectangles as QRect and back.
QRect ToQRect(const TRect& rect);
TRect ToTRect(const QRect& rect);

} // namespace velmarond::PicturePyramid
