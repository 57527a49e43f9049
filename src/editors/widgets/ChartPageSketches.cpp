/*
 * Builds eight crane sketches from polygons on an area of 80 by 76 pixels and hands them out by
 * page number. Each one is the carrier plus bars for the boom parts.
 */
#include "editors/widgets/ChartPageSketches.h"

#include <QLineF>

#include <array>
#include <cmath>

namespace {

constexpr QSize kSize(80, 76);

// A boom section as a bar of `width` pixels from `from` to `to`.
QPolygon Bar(QPoint from, QPoint to, double width)
{
    const QLineF line(from, to);
    const QLineF normal = line.normalVector().unitVector();
    // Half the width to either side: a bar from (0,0) to (10,0) of width 6 gets d = (0,-3) and
    // corners at y -3 and 3. The two points must differ, or there is no direction.
    const QPointF d((normal.p2() - normal.p1()) * (width / 2));
    return QPolygon(QList<QPoint>{(from + d).toPoint(), (to + d).toPoint(), (to - d).toPoint(), (from - d).toPoint()});
}

// The carrier under the boom foot.
QPolygon Carrier()
{
    return QPolygon(QList<QPoint>{{4, 62}, {40, 62}, {40, 70}, {4, 70}});
}

std::array<SketchLayout, 8> MakeSketches()
{
    const QPoint foot(20, 60);
    const QPoint head(56, 14);
    std::array<SketchLayout, 8> s;
    s[0] = {kSize, {Carrier(), Bar(foot, head, 6)}, {}};
    s[1] = {kSize, {Carrier(), Bar(foot, head, 6), Bar(head, {74, 10}, 3)}, {}};
    s[2] = {kSize, {Carrier(), Bar(foot, head, 6), Bar(head, {72, 22}, 4)}, {}};
    s[3] = {kSize, {Carrier(), Bar(foot, head, 6), Bar(head, {76, 30}, 2)}, {}};
    s[4] = {kSize, {Carrier(), Bar(foot, {34, 6}, 6), Bar({34, 6}, {74, 24}, 3)}, {}};
    s[5] = {kSize, {Carrier(), Bar(foot, head, 6), Bar(head, {64, 18}, 3)}, {}};
    s[6] = {kSize, {Carrier(), Bar({22, 62}, {22, 8}, 5), Bar({22, 10}, {76, 10}, 3)}, {}};
    s[7] = {kSize, {Carrier(), Bar(foot, head, 6), Bar({56, 14}, {70, 4}, 2), Bar({56, 14}, {74, 20}, 2)}, {}};
    return s;
}

} // namespace

const SketchLayout& ChartPageSketch(int page)
{
    // Built on the first call and kept, so returned references stay valid. Pages outside 0 to 7
    // get the empty layout.
    static const std::array<SketchLayout, 8> sketches = MakeSketches();
    static const SketchLayout none{};
    return page >= 0 && page < int(sketches.size()) ? sketches[std::size_t(page)] : none;
}
