#pragma once
// A crane's working radius in the plan's 2D views: in the top view a circle
// of the radius about the slewing centre and, on request, the free circle of
// the user's radius; in the front, left and rotation views a rectangle that
// spans the radius on both sides of the slewing centre from the outrigger
// level up to the hook.
//
// A filled radius mixes by not-xor on raster targets, so overlapping radii
// of several cranes stay visible; printers and PDF cannot mix so and get a
// translucent fill instead. The outline is the fill darkened by a fifth of
// the luminance. A fill of exactly white means an outline only, in grey.
class TCanvas;
class cKran;

class cKranRadiusCircles
{
public:
    // The opacity of a filled radius where the target cannot mix by not-xor.
    static constexpr double kPrintedFillOpacity = 0.5;

    explicit cKranRadiusCircles(const cKran& crane);

    // view: 1 the top view, 0, 2 and 4 the horizontal views (others draw no
    // rectangle). (x, y): the slewing centre's pixel in the view, in the
    // horizontal views at the height of the crane origin. Leaves the pen
    // mode copy, the brush clear and opaque. Nothing for a hidden crane, and
    // no shape whose size is no finite number.
    void Draw(TCanvas* canvas, double scale, int view, double x, double y) const;

private:
    void SetRadiusStyle(TCanvas& canvas) const;
    void DrawRadius(TCanvas& canvas, double scale, int view, double x, double y) const;
    void DrawFreeCircle(TCanvas& canvas, double scale, double x, double y) const;

    const cKran& m_crane;
};
