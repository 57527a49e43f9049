#pragma once
// The cranes of a plan drawn into one of the plan window's 2D views (view 1
// the top view; 0 front, 2 left, 4 the rotation view): first every crane's
// working radius, so that no radius covers a crane, then each visible crane
// and, when the plan holds more than one crane and numbers are on, its
// number in a small circle.
//
// The top view draws in list order. The horizontal views draw from far to
// near, and may keep to the cranes on one side of the terrain profile, so
// that the plan can draw the terrain between the cranes behind it and those
// in front of it.
#include "crane/core/TSortPosition.h"

#include <memory>
#include <vector>

class IDrawLayer;
class TCanvas;
class cKran;
class cTerrain;

class cCranesPlanViews
{
public:
    // Passes of the horizontal views over the terrain profile.
    static constexpr int kBeyondTerrain = 0;
    static constexpr int kViewerSide = 1;
    static constexpr int kAllCranes = 2;

    // showNumbers: the collection's switch; the numbers show only with more
    // than one crane, hidden ones counted.
    cCranesPlanViews(const std::vector<std::unique_ptr<cKran>>& cranes, bool showNumbers);

    // The drawing layer gives the scale and the world-to-pixel conversions;
    // terrain (may be null: a flat site) the profile length for terrainPass.
    void Draw(const cTerrain* terrain, const IDrawLayer& draw, TCanvas& canvas, int view, double viewAngle,
              int terrainPass) const;

    // The visible cranes of a horizontal view from far to near, equal depths
    // in list order.
    std::vector<TSortPosition> DepthOrder(double viewAngle) const;

    // The number index + 1 in a circle centred at (x, y): green for the
    // active crane, white for the others; the circle is as wide as "99", so
    // every number gets the same circle. Leaves pen, brush and font as they
    // were.
    static void DrawCraneNumber(bool active, TCanvas& canvas, int index, double x, double y, bool smallFont);

private:
    void DrawTopView(const IDrawLayer& draw, TCanvas& canvas, double viewAngle) const;
    void DrawHorizontalView(const cTerrain* terrain, const IDrawLayer& draw, TCanvas& canvas, int view,
                            double viewAngle, int terrainPass) const;
    bool OnPass(const TSortPosition& position, const cTerrain* terrain, double viewAngle, int terrainPass) const;
    bool ShowsNumbers() const;

    const std::vector<std::unique_ptr<cKran>>& m_cranes;
    bool m_showNumbers;
};
