/*
 * Tests whether a boom whose end is placed above the hook passes over an obstacle edge, and builds
 * the polyline it is drawn with. FitFamilyOf chooses the test; the tests read
 * FitScene::obstacleAngle but don't compute it, so the scene must already hold it. Extensions,
 * jibs, jib ranges and short jibs all run through TryBentBoom, one trial per pairing of chart
 * point and angle, until a trial passes or cannot be computed. Luffing jibs have their own loop,
 * while main booms and self-erecting cranes split the check from the drawing into two calls.
 * Nothing is kept between calls, and foundLength is written only when an outline is returned.
 */
#include "crane/boom/BoomFitTests.h"

#include "core/DegreeMath.h"
#include "crane/boom/AngleDistances.h"
#include "crane/boom/BoomTypeFamilies.h"
#include "crane/boom/ConfigurationNumbers.h"

#include <QStringList>

#include <cmath>

namespace velmarond {

namespace {

std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// No value for a zero divisor or a quotient that is not finite.
std::optional<double> Quotient(double dividend, double divisor)
{
    // Also catches -0.0; a NaN divisor gets past this test and is stopped by Finite.
    if (divisor == 0.0)
        return std::nullopt;
    return Finite(dividend / divisor);
}

std::optional<cVector2D> Point(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return cVector2D(x, y);
}

// `from` plus `length` along `angle`.
std::optional<cVector2D> Along(const cVector2D& from, double length, double angle)
{
    return Point(from.x + length * CosDeg(angle), from.y + length * SinDeg(angle));
}

// A text that holds nothing but blanks and control characters.
bool IsBlank(const QString& text)
{
    for (const QChar c : text) {
        // Everything up to U+0020 counts as blank, so tabs and line ends do too, while a no-break
        // space (U+00A0) counts as text. An empty text is blank.
        if (c.unicode() > u' ')
            return false;
    }
    return true;
}

// Misses lets a search go on to the next trial; Broken ends it without a result, just as Passes
// ends it with one.
enum class Trial { Passes, Misses, Broken };

// One bent boom: a first part along the boom's line, a second part bent
// down by `angle` (straight when the angle is exactly 0), its end above the
// hook. It passes when the first part rises above the edge and, with
// `clearance`, the head or the second part passes above the edge too.
Trial TryBentBoom(const FitScene& scene, double first, double second, double angle, bool clearance,
                  BoomOutline& outline)
{
    // Both formulas put the far end above the hook, so the elevation follows from the lengths and
    // the radius and is not an input.
    const std::optional<double> elevation = angle == 0.0 ? StraightBoomAngle(scene, first + second)
                                                         : BentBoomAngle(scene, first, second, angle);
    if (!elevation)
        return Trial::Broken;
    // Written as a negated "greater than" so that a NaN on either side counts as a miss, not as a
    // pass. Testing this before the clearance also means that a boom which is too low is just
    // skipped, even where the clearance could not be computed and would have ended the search.
    if (!(*elevation > scene.obstacleAngle))
        return Trial::Misses;
    const std::optional<cVector2D> head = BoomHead(scene, first, *elevation);
    if (!head)
        return Trial::Broken;
    if (clearance) {
        const std::optional<bool> clears = ClearsObstacle(scene, *head, second);
        if (!clears)
            return Trial::Broken;
        if (!*clears)
            return Trial::Misses;
    }
    // The second part is bent down against the first, so its own elevation is the difference: a
    // first part at 70 with a bend of 20 continues at 50.
    const std::optional<cVector2D> tip = Along(*head, second, *elevation - angle);
    if (!tip)
        return Trial::Broken;
    // Written only on a pass, so callers can reuse one outline for all their trials.
    outline = {scene.Pivot(), *head, *tip};
    return Trial::Passes;
}

// What a trial that ends the search through the trials gives: the
// outline of one that passes, with its point's column length; none for one
// that cannot be computed, which fails the whole configuration.
std::optional<BoomOutline> Outcome(Trial trial, const BoomOutline& outline, const FitPoint& point,
                                   double* foundLength)
{
    if (trial != Trial::Passes)
        return std::nullopt;
    if (foundLength)
        *foundLength = point.boomLength;
    return outline;
}

// A jib on a boom of `base` (main boom and extension), each chart point
// tried at each of the angles before the next point. Bent, the part of the
// jib its angle distance gives continues the boom's line; straight, none.
std::optional<BoomOutline> FirstBentJib(const FitScene& scene, double base,
                                        const std::vector<AngleDistance>& distances,
                                        const std::vector<double>& angles, const std::vector<FitPoint>& points,
                                        double* foundLength)
{
    // Shared by all trials; it still holds nothing when the first one passes or breaks.
    BoomOutline outline;
    for (const FitPoint& point : points) {
        for (const double angle : angles) {
            // Moving `off` from the jib to the first part keeps the total length: a base of 40
            // with a jib of 15 and a distance of 3 is tried as 43 plus 12.
            const double off = angle == 0.0 ? 0.0 : FindAngleDistance(distances, point.boomLength);
            const Trial trial = TryBentBoom(scene, base + off, point.boomLength - off, angle, true, outline);
            // A broken trial stops here too, so later points are not tried after it. With no
            // points or no angles the loops never get here and the result is none.
            if (trial != Trial::Misses)
                return Outcome(trial, outline, point, foundLength);
        }
    }
    return std::nullopt;
}

} // namespace

FitFamily FitFamilyOf(int boomType)
{
    // The jibs share the extensions' chart columns; their fit test is their own.
    if (boomType == 30 || boomType == 31)
        return FitFamily::Jib;
    // There is no default case, so compilers can warn when ChartBoomFamily gains a value that is
    // not mapped here; such a value would end up as None.
    switch (ChartBoomFamilyOf(boomType)) {
    case ChartBoomFamily::MainBoom:
        return FitFamily::MainBoom;
    case ChartBoomFamily::Extension:
        return FitFamily::Extension;
    case ChartBoomFamily::JibRange:
        return FitFamily::JibRange;
    case ChartBoomFamily::LuffingJib:
        return FitFamily::LuffingJib;
    case ChartBoomFamily::ShortJib:
        return FitFamily::ShortJib;
    case ChartBoomFamily::SelfErecting:
        return FitFamily::SelfErecting;
    case ChartBoomFamily::Other:
        break;
    }
    return FitFamily::None;
}

std::optional<double> ObstacleAngle(double pivotX, double pivotY, double obstacleX, double obstacleY)
{
    if (!std::isfinite(obstacleX) || !std::isfinite(obstacleY))
        return std::nullopt;
    // The pivot lies at -pivotX, so the horizontal distance to the edge is a sum. With the pivot
    // at (-2, 3) and the edge at (8, 13) the run is 10, the slope 1 and the angle 45.
    const double run = obstacleX + pivotX;
    // Must come before the division, because Quotient gives no value for a zero run and the
    // vertical edge would then count as not computable.
    if (run == 0.0)
        return 90.0;
    const std::optional<double> slope = Quotient(obstacleY - pivotY, run);
    if (!slope)
        return std::nullopt;
    return ArcTanDeg(*slope);
}

std::optional<double> StraightBoomAngle(const FitScene& scene, double totalLength)
{
    // The horizontal distance from pivot to hook over the boom length is the cosine of the
    // elevation: radius 8, pivotX 2 and length 20 give 0.5, so 60 degrees.
    const std::optional<double> reach = Quotient(scene.radius + scene.pivotX, totalLength);
    if (!reach)
        return std::nullopt;
    return ArcCosDeg(*reach);
}

std::optional<double> BentBoomAngle(const FitScene& scene, double first, double second, double angle)
{
    // `c` and `s` are the far end's offsets along and square to the first part, and `d` is the
    // straight distance from pivot to far end.
    const double s = second * SinDeg(angle);
    const double c = first + second * CosDeg(angle);
    if (!std::isfinite(s) || !std::isfinite(c))
        return std::nullopt;
    const double d = SafeSqrt(c * c + s * s);
    const std::optional<double> reach = Quotient(scene.radius + scene.pivotX, d);
    const std::optional<double> bend = Quotient(s, c);
    if (!reach || !bend)
        return std::nullopt;
    // The first term is the elevation of the line from pivot to far end, the second the angle by
    // which the first part lies above that line. For two parts of 10 bent by 90 and a horizontal
    // distance of 10, both are 45: the first part stands upright and the second runs level to the
    // hook.
    return ArcCosDeg(*reach) + ArcTanDeg(*bend);
}

std::optional<cVector2D> BoomHead(const FitScene& scene, double length, double elevation)
{
    if (!std::isfinite(elevation))
        return std::nullopt;
    return Along(scene.Pivot(), length, elevation);
}

std::optional<double> SegmentHeightAtObstacle(const FitScene& scene, const cVector2D& head, double segment)
{
    // Similar triangles: the segment climbs `rise` over `across`, and the share up to the edge is
    // added to the head's height. With the head at (2, 10), a segment of 5 and radius 5, across is
    // 3 and rise 4; at an edge x of 3.5 the line is 2 above the head, at 12. A head exactly at the
    // hook radius makes `across` zero and gives no value.
    const double across = scene.radius - head.x;
    const double rise = SafeSqrt(segment * segment - across * across);
    const std::optional<double> height = Quotient((scene.obstacleX - head.x) * rise, across);
    if (!height)
        return std::nullopt;
    return Finite(*height + head.y);
}

std::optional<bool> ClearsObstacle(const FitScene& scene, const cVector2D& head, double segment)
{
    // Settles the case without the line, so a line that cannot be computed matters only when the
    // head is not above the edge.
    if (head.y > scene.obstacleY)
        return true;
    const std::optional<double> line = SegmentHeightAtObstacle(scene, head, segment);
    if (!line)
        return std::nullopt;
    return scene.obstacleY < *line;
}

std::vector<double> ParseMountingAngles(const QString& text)
{
    std::vector<double> angles;
    // Splitting an empty text would still yield one empty entry, and so an angle to try.
    if (text.isEmpty())
        return angles;
    QStringList entries = text.split(QLatin1Char(';'));
    // Drops just the one empty entry that a closing ";" leaves behind, so "15;30;" gives 15 and
    // 30.
    if (text.endsWith(QLatin1Char(';')))
        entries.removeLast();
    for (const QString& entry : entries) {
        double angle = 0.0;
        // An unreadable entry keeps its place in the order as 0, which TryBentBoom handles as a
        // straight boom.
        if (!ReadConfigurationNumber(entry, angle))
            angle = 0.0;
        angles.push_back(angle);
    }
    return angles;
}

std::optional<double> MainBoomNeededLength(const FitScene& scene)
{
    // An edge at the vertical (or beyond) leaves no straight boom a length:
    // the cosine there may come out as a tiny negative number.
    const double cosine = CosDeg(scene.obstacleAngle);
    // The negated form also turns away a NaN cosine.
    if (!(cosine > 0.0))
        return std::nullopt;
    // The inverse of StraightBoomAngle: a distance of 10 at an edge angle of 60 needs a length of
    // 20.
    return Quotient(scene.radius + scene.pivotX, cosine);
}

std::optional<BoomOutline> MainBoomOutline(const FitScene& scene, double boomLength)
{
    const double reach = scene.radius + scene.pivotX;
    // The end is set at the hook radius and only its height is derived: a distance of 5 and a boom
    // of 13 put it 12 above the pivot.
    const std::optional<cVector2D> end =
        Point(scene.radius, scene.pivotY + SafeSqrt(boomLength * boomLength - reach * reach));
    if (!end)
        return std::nullopt;
    return BoomOutline{scene.Pivot(), *end};
}

std::optional<BoomOutline> ExtensionFit(const FitScene& scene, const FitConfiguration& configuration,
                                        const std::vector<FitPoint>& points, double* foundLength)
{
    // An extension bends at its root.
    return FirstBentJib(scene, configuration.mainLength, {}, {configuration.angle}, points, foundLength);
}

std::vector<double> JibRangeAngles(double from, double to)
{
    std::vector<double> angles;
    // From 15.7 to 18 this gives 15, 16, 17 and 18. A lower end that is NaN, or still above `to`
    // once truncated, gives no angles, and JibRangeFit then finds nothing.
    double angle = std::trunc(from);
    // The count is what ends the loop for an infinite upper end, or for a start so large that
    // adding 1 no longer changes it.
    for (int tried = 0; tried < kMaxJibRangeAngles && angle <= to; ++tried, angle += 1.0)
        angles.push_back(angle);
    return angles;
}

std::optional<BoomOutline> JibRangeFit(const FitScene& scene, const FitConfiguration& configuration,
                                       const std::vector<FitPoint>& points, double* foundLength)
{
    return FirstBentJib(scene, configuration.mainLength + configuration.addOnLength,
                        ParseAngleDistances(configuration.angleDistances),
                        JibRangeAngles(configuration.angle, configuration.angleTo), points, foundLength);
}

std::optional<BoomOutline> JibFit(const FitScene& scene, const FitConfiguration& configuration,
                                  const std::vector<FitPoint>& points, double* foundLength)
{
    return FirstBentJib(scene, configuration.mainLength + configuration.addOnLength,
                        ParseAngleDistances(configuration.angleDistances), {configuration.angle}, points,
                        foundLength);
}

std::optional<BoomOutline> ShortJibFit(const FitScene& scene, const FitConfiguration& configuration,
                                       const std::vector<FitPoint>& points, double* foundLength)
{
    const std::vector<double> angles = ParseMountingAngles(configuration.mountingAngles);
    // The roles are swapped here: the row's mainLength is the second part, and the chart point's
    // length is the boom that carries it.
    const double jib = configuration.mainLength;
    BoomOutline outline;
    // Unlike in FirstBentJib, the angle is the outer loop: all points are tried at the first
    // mounting angle before the next angle, which decides which passing pair is returned.
    for (const double angle : angles) {
        for (const FitPoint& point : points) {
            // Without clearance, only the first part's elevation has to beat the edge.
            const Trial trial = TryBentBoom(scene, point.boomLength, jib, angle, false, outline);
            if (trial != Trial::Misses)
                return Outcome(trial, outline, point, foundLength);
        }
    }
    return std::nullopt;
}

bool LuffingJibRises(const FitScene& scene, const FitConfiguration& configuration)
{
    return configuration.angle > scene.obstacleAngle;
}

std::optional<BoomOutline> LuffingJibFit(const FitScene& scene, const FitConfiguration& configuration,
                                         const std::vector<FitPoint>& points, double* foundLength)
{
    if (!LuffingJibRises(scene, configuration))
        return std::nullopt;
    // The head depends on the row alone, so it is computed once for all points.
    const std::optional<cVector2D> head =
        BoomHead(scene, configuration.mainLength + configuration.addOnLength, configuration.angle);
    if (!head)
        return std::nullopt;
    // Only a jib whose line runs straight from the head to the point above
    // the hook has a line to test and an end to draw.
    const bool straightJib = IsBlank(configuration.angleDistances) || configuration.angleTo == 0.0;
    for (const FitPoint& point : points) {
        // When the head is above the edge, the first point passes whatever its length. When it is
        // not and the jib is not straight, no point can pass.
        bool passes = head->y > scene.obstacleY;
        if (!passes && straightJib) {
            const std::optional<double> line = SegmentHeightAtObstacle(scene, *head, point.boomLength);
            // As with a broken trial, this fails the whole configuration instead of moving on to
            // the next point.
            if (!line)
                return std::nullopt;
            passes = scene.obstacleY < *line;
        }
        if (!passes)
            continue;
        // Stays at two points, pivot and head, for a jib that is not straight.
        BoomOutline outline{scene.Pivot(), *head};
        if (straightJib) {
            const double across = scene.radius - head->x;
            const std::optional<cVector2D> end =
                Point(scene.radius, head->y + SafeSqrt(point.boomLength * point.boomLength - across * across));
            if (!end)
                return std::nullopt;
            outline.push_back(*end);
        }
        if (foundLength)
            *foundLength = point.boomLength;
        return outline;
    }
    return std::nullopt;
}

std::optional<bool> SelfErectingClears(const FitScene& scene, const FitConfiguration& configuration)
{
    // The height the hook can reach under the tower top; a sloping boom adds its climb up to the
    // edge to this.
    const double hookTop = configuration.height - configuration.minHook;
    if (configuration.angle == 0.0)
        return scene.obstacleY < hookTop;
    // The climb is measured from the tower, which stands at -pivotX. With height 40, minHook 3,
    // the edge at 10, pivotX 2 and an angle of 45, the limit is 12 + 37 = 49.
    const std::optional<double> rise = Finite((scene.obstacleX + scene.pivotX) * TanDeg(configuration.angle));
    if (!rise)
        return std::nullopt;
    return scene.obstacleY < *rise + hookTop;
}

std::optional<BoomOutline> SelfErectingOutline(const FitScene& scene, const FitConfiguration& configuration,
                                               std::optional<double> boomLength)
{
    const std::optional<cVector2D> towerTop = Point(-scene.pivotX, configuration.height);
    if (!towerTop)
        return std::nullopt;
    BoomOutline outline{scene.Pivot(), *towerTop};
    // Without a length the tower alone is a valid outline, not a failure.
    if (!boomLength)
        return outline;
    // A level boom takes the tower's height unchanged, with no sine or cosine involved.
    const std::optional<cVector2D> end = configuration.angle == 0.0
                                             ? Point(-scene.pivotX + *boomLength, configuration.height)
                                             : Along(*towerTop, *boomLength, configuration.angle);
    if (!end)
        return std::nullopt;
    outline.push_back(*end);
    return outline;
}

} // namespace velmarond
