#pragma once
// Whether the boom of one load-chart configuration passes over an obstacle
// edge with the load at the hook radius, and the outline it is drawn with.
//
// All geometry lies in the vertical plane through the slewing axis and the
// hook: x from the slewing axis towards the load, y the height of the boom
// pivot's reference. The pivot lies at (-b, h0). Every function is pure and
// gives no value when a number on the way cannot be computed (a division by
// zero, a result that is not finite): such a configuration does not pass.
// All comparisons are strict.
#include "core/cVector2D.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmarond {

using BoomOutline = std::vector<cVector2D>;

// The lift and the crane the tests share.
struct FitScene
{
    double radius = 0.0;         // R, the hook radius
    double pivotX = 0.0;         // b, the pivot's distance behind the slewing axis
    double pivotY = 0.0;         // h0, the pivot's height
    double obstacleX = 0.0;      // the edge's distance from the slewing axis
    double obstacleY = 0.0;      // the edge's height
    double obstacleAngle = 0.0;  // θ, the edge's elevation seen from the pivot

    cVector2D Pivot() const { return {-pivotX, pivotY}; }
};

// A chart point that carries the load at the radius or beyond.
struct FitPoint
{
    double boomLength = 0.0;  // the chart column's length
    double radius = 0.0;
};

// The columns of a configuration's "kranlast" row the tests read.
struct FitConfiguration
{
    double mainLength = 0.0;   // hauptauslegerlaenge
    double addOnLength = 0.0;  // verlaengerung
    double angle = 0.0;        // abgewinkelt
    double angleTo = 0.0;      // abgewinkeltbis
    double height = 0.0;       // auslegerhoehe
    double minHook = 0.0;      // minhaken
    QString angleDistances;    // winkelabstand
    QString mountingAngles;    // montagespitzenwinkel
};

// Which test a boom type code runs.
enum class FitFamily {
    MainBoom,      // 0
    Extension,     // 10, 11, 12, 15, 21
    JibRange,      // 20: every whole angle of a range
    Jib,           // 30, 31
    LuffingJib,    // 40
    ShortJib,      // 50, 51
    SelfErecting,  // 60
    None,          // 100 and unknown codes: never passes over an obstacle
};
FitFamily FitFamilyOf(int boomType);

// The elevation of the edge seen from the pivot. An edge straight above
// (or below) the pivot has no slope to take: 90, which no boom rises
// above.
std::optional<double> ObstacleAngle(double pivotX, double pivotY, double obstacleX, double obstacleY);

// The shared pieces.
// A straight boom of total length Lt whose end lies above the hook; 0 when
// it cannot reach.
std::optional<double> StraightBoomAngle(const FitScene& scene, double totalLength);
// A first part A along the boom's line and a second part B bent down by
// `angle` at its end, the end above the hook: the first part's elevation.
std::optional<double> BentBoomAngle(const FitScene& scene, double first, double second, double angle);
// The end of a first part of `length` at `elevation` from the pivot.
std::optional<cVector2D> BoomHead(const FitScene& scene, double length, double elevation);
// The height at the edge's x of the line from `head` along a segment of
// `segment` to the point above the hook.
std::optional<double> SegmentHeightAtObstacle(const FitScene& scene, const cVector2D& head, double segment);
// Whether the head, or else that line, passes above the edge.
std::optional<bool> ClearsObstacle(const FitScene& scene, const cVector2D& head, double segment);

// The short jib's mounting angles, in text order: entries between ";", an
// entry that is no number counting as 0; an empty text and a final ";" add
// no entry.
std::vector<double> ParseMountingAngles(const QString& text);

// Main boom: the least boom length that reaches above the hook at the
// edge's elevation (none for an edge at the vertical), and the outline of
// the chart length found for it.
std::optional<double> MainBoomNeededLength(const FitScene& scene);
std::optional<BoomOutline> MainBoomOutline(const FitScene& scene, double boomLength);

// The tests of the families that read the configuration row and the chart
// points (in chart order); the outline of the first trial that passes, and
// in `foundLength` (when given) the chart column length of its point.
std::optional<BoomOutline> ExtensionFit(const FitScene& scene, const FitConfiguration& configuration,
                                        const std::vector<FitPoint>& points, double* foundLength = nullptr);
// The whole angles a jib range is tried at: from the lower end truncated
// toward zero up in steps of 1 while not above the upper end, at most
// kMaxJibRangeAngles of them, so that a corrupt range cannot hold the
// search.
inline constexpr int kMaxJibRangeAngles = 361;
std::vector<double> JibRangeAngles(double from, double to);
// Each chart point is tried at every angle of the range before the next.
std::optional<BoomOutline> JibRangeFit(const FitScene& scene, const FitConfiguration& configuration,
                                       const std::vector<FitPoint>& points, double* foundLength = nullptr);
std::optional<BoomOutline> JibFit(const FitScene& scene, const FitConfiguration& configuration,
                                  const std::vector<FitPoint>& points, double* foundLength = nullptr);
std::optional<BoomOutline> ShortJibFit(const FitScene& scene, const FitConfiguration& configuration,
                                       const std::vector<FitPoint>& points, double* foundLength = nullptr);
// The main boom stands at its fixed angle; false before any point is read
// when it does not rise above the edge.
bool LuffingJibRises(const FitScene& scene, const FitConfiguration& configuration);
std::optional<BoomOutline> LuffingJibFit(const FitScene& scene, const FitConfiguration& configuration,
                                         const std::vector<FitPoint>& points, double* foundLength = nullptr);

// The self-erecting crane: the hook hangs at least minhaken below a boom
// that rises from the tower top; the outline ends at the end of the
// shortest boom that carries the load, or at the tower top without one.
std::optional<bool> SelfErectingClears(const FitScene& scene, const FitConfiguration& configuration);
std::optional<BoomOutline> SelfErectingOutline(const FitScene& scene, const FitConfiguration& configuration,
                                               std::optional<double> boomLength);


} // namespace velmarond
