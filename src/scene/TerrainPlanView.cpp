/*
 * Draws the terrain on a 2D canvas, either as break lines and hatching seen from above or as a
 * filled section. DrawTerrain2D sets pen and brush, takes the label strips off the rectangle and
 * lets a PlanView draw the requested view. A section view takes two calls, pass 0 and pass 1,
 * which paint the two depth ends of the ground, so that things drawn between the calls appear
 * between them. SetUpEnds has to run before Section and DrawFace, which read the break ends it
 * stores.
 */
#include "scene/TerrainPlanView.h"

#include "core/DegreeMath.h"
#include "platform/TCanvas.h"
#include "platform/TRect.h"
#include "scene/IDrawLayer.h"

#include <QList>
#include <QPoint>
#include <algorithm>

namespace velmarond {

namespace {

// The drawing area: the view without the label strips on the left and at
// the bottom.
struct Area
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// Break positions are pixels from the world origin with no offset added, and they share polygons
// with the area's edges. The rectangle therefore has to be in the same origin-based pixels.
class PlanView
{
public:
    PlanView(const TerrainProfile& profile, IDrawLayer& draw, TCanvas& canvas, const Area& area)
        : m_p(profile), m_draw(draw), m_canvas(canvas), m_area(area)
    {
    }

    void DrawTopView()
    {
        DrawBreakLines();
        DrawHatching();
    }

    void DrawProfile(double angle, int pass)
    {
        if (!m_p.IsKnownType() || m_p.type == 0)
            return;
        if (m_p.type == 1) {
            // Level ground has its surface at y = 0, and both passes paint the same rectangle down
            // to the bottom edge.
            const Area& a = m_area;
            m_canvas.Polygon({{a.left, a.bottom}, {a.left, 0}, {a.right, 0}, {a.right, a.bottom},
                              {a.left, a.bottom}});
            return;
        }
        SetUpEnds(angle);
        // From 90 to 270 degrees pass 0 paints the -D end and pass 1 the +D end; at other angles
        // it is the reverse. At 360, farFirst is false, so pass 0 takes m_near.
        const bool farFirst = 90.0 <= angle && angle <= 270.0;
        const bool drawFar = (pass == 0) == farFirst;
        m_canvas.Polygon(Section(drawFar ? m_far : m_near, farFirst));
        if (pass == 0)
            DrawFace(angle);
    }

private:
    int X(double length) const { return m_draw.WorldToPixelX(length); }

    // The pixel height of a level: the origin's level lies at 0, y down.
    int Y(TerrainLevel level) const
    {
        // With zoom 20 and the origin on the lower level, a level 3 higher gives (0 - 3) * 20 =
        // -60, which is up the screen.
        return TruncToInt((m_p.OriginElevation() - m_p.LevelElevation(level)) * m_draw.GetZoom());
    }

    std::vector<double> BreaksOfType() const
    {
        if (m_p.HasMiddleLevel())
            return {m_p.B1(), m_p.B2(), m_p.B3(), m_p.B4()};
        // Steps also count as profiled, so they must be caught before the two-break case.
        if (m_p.IsStep())
            return {m_p.B1()};
        if (m_p.IsProfiled())
            return {m_p.B1(), m_p.B2()};
        return {};
    }

    void DrawBreakLines()
    {
        for (const double b : BreaksOfType())
            Line(m_canvas, X(b), m_area.bottom, X(b), m_area.top);
    }

    void DrawHatching()
    {
        if (!m_p.IsProfiled() || m_p.IsStep() || m_p.length2 == 0.0)
            return;
        // The spacing is a sixth of the first slope's pixel width: length2 = 3 at zoom 40 gives
        // 20. The minimum of 5 also keeps the loop advancing when the slope is only a few pixels
        // wide.
        const int step = std::max(5, TruncToInt(m_p.length2 * m_draw.GetZoom() / 6.0));
        bool longLine = true;
        for (int y = m_area.top; y <= m_area.bottom; y += step) {
            if (longLine)
                DrawLongHatch(y);
            else
                DrawShortHatch(y);
            longLine = !longLine;
        }
    }

    void DrawLongHatch(int y)
    {
        Line(m_canvas, X(m_p.B1()), y, X(m_p.B2()), y);
        if (m_p.HasMiddleLevel())
            Line(m_canvas, X(m_p.B3()), y, X(m_p.B4()), y);
    }

    // Short lines hang from the upper edge of each slope.
    void DrawShortHatch(int y)
    {
        const int firstMiddle = X(m_p.B1() + m_p.length2 / 2.0);
        const int secondMiddle = X(m_p.B3() + m_p.length4 / 2.0);
        // The first slope's upper edge is b1 for types 2 and 7, and b2 for types 4 and 6. For type
        // 4 with b1 = 5 and b2 = 7 the short line runs from 6 to 7.
        const bool falling = m_p.type == 2 || m_p.type == 7;
        Line(m_canvas, firstMiddle, y, X(falling ? m_p.B1() : m_p.B2()), y);
        if (m_p.type == 7)
            Line(m_canvas, secondMiddle, y, X(m_p.B4()), y);
        else if (m_p.type == 6)
            Line(m_canvas, secondMiddle, y, X(m_p.B3()), y);
    }

    // The break lines from depth -D to +D, turned by 360 - angle about the
    // origin; only their turned x is seen.
    void SetUpEnds(double angle)
    {
        const double depth = std::max(m_area.right - m_area.left, m_area.bottom - m_area.top);
        const double phi = 360.0 - angle;
        const double c = CosDeg(phi);
        const double s = SinDeg(phi);
        // Both ends at the left edge make the mirrored section show the first level across the
        // whole width in either pass.
        const bool flat = (m_p.type == 2 || m_p.type == 3) && TruncToInt(angle) == 90;
        const double breaks[4] = {m_p.B1(), m_p.B2(), m_p.B3(), m_p.B4()};
        for (int i = 0; i < 4; ++i) {
            // At angle 360, phi is 0 and both ends stay at the break's own x. At 90 the sine is
            // -1, so the far end moves right by the depth and the near end left by it.
            const double x = X(breaks[i]) * c;
            m_far[i] = flat ? m_area.left : TruncToInt(x - depth * s);
            m_near[i] = flat ? m_area.left : TruncToInt(x + depth * s);
        }
    }

    // x of the end of the first slope or step among the four break ends.
    int SlopeEnd(const int (&ends)[4]) const { return m_p.IsStep() ? ends[0] : ends[1]; }

    QList<QPoint> Section(const int (&ends)[4], bool mirrored) const
    {
        // Angles from 90 to 270 reverse the x axis, so the first level then starts at the right
        // edge. Unmirrored type 4 with ends at 100 and 140 and levels at 0 and -60 goes (left, 0),
        // (100, 0), (140, -60), (right, -60), then along the bottom.
        const int e1 = mirrored ? m_area.right : m_area.left;
        const int e2 = mirrored ? m_area.left : m_area.right;
        const int first = Y(LevelFirst);
        const int last = Y(LevelLast);
        QList<QPoint> points{{e1, first}, {ends[0], first}};
        if (m_p.HasMiddleLevel()) {
            const int middle = Y(LevelMiddle);
            points << QPoint(ends[1], middle) << QPoint(ends[2], middle) << QPoint(ends[3], last);
        } else {
            points << QPoint(SlopeEnd(ends), last);
        }
        points << QPoint(e2, last) << QPoint(e2, m_area.bottom) << QPoint(e1, m_area.bottom);
        return points;
    }

    // Four points of the face between the break ends i and j at their levels.
    QList<QPoint> Face(int i, TerrainLevel li, int j, TerrainLevel lj, bool farFirst) const
    {
        const int yi = Y(li);
        const int yj = Y(lj);
        if (farFirst)
            return {{m_far[i], yi}, {m_far[j], yj}, {m_near[j], yj}, {m_near[i], yi}};
        return {{m_far[i], yi}, {m_near[i], yi}, {m_near[j], yj}, {m_far[j], yj}};
    }

    void DrawFace(double angle)
    {
        // Exactly 0, 180 and 360 degrees look along the slopes and show no face, so the front
        // view, drawn at 360, has none.
        const bool rising = 0.0 < angle && angle < 180.0;
        const bool falling = 180.0 < angle && angle < 360.0;
        const int e = m_p.IsStep() ? 0 : 1;  // index of the first slope's end
        QList<QPoint> face;
        switch (m_p.type) {
        case 2:
        case 3:
            if (falling)
                face = Face(e, LevelLast, 0, LevelFirst, false);
            break;
        case 4:
        case 5:
            if (rising)
                face = Face(e, LevelLast, 0, LevelFirst, true);
            break;
        case 6:
            if (rising)
                face = Face(1, LevelMiddle, 0, LevelFirst, true);
            else if (falling)
                face = Face(2, LevelMiddle, 3, LevelLast, true);
            break;
        case 7:
            if (rising)
                face = Face(2, LevelMiddle, 3, LevelLast, true);
            else if (falling)
                face = Face(1, LevelMiddle, 0, LevelFirst, true);
            break;
        default:
            break;
        }
        if (face.isEmpty())
            return;
        // The shade comes from the fill still set on the brush: 0x808080 becomes 0x586C76.
        // DrawTerrain2D sets the fill anew on its next call.
        m_canvas.Brush().SetColor(SlopeFaceColor(m_canvas.Brush().Color()));
        m_canvas.Polygon(face);
    }

    const TerrainProfile& m_p;
    IDrawLayer& m_draw;
    TCanvas& m_canvas;
    const Area m_area;
    int m_far[4] = {};
    int m_near[4] = {};
};

} // namespace

void DrawTerrain2D(const TerrainProfile& profile, const TerrainColors& colors, IDrawLayer& draw,
                   TCanvas& canvas, int view, const TRect& rectangle, double angle, int pass)
{
    const int strip = draw.PrepareLabelFont(&canvas);
    const Area area{rectangle.Left + strip, rectangle.Top, rectangle.Right, rectangle.Bottom - strip};
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(colors.line);
    canvas.Brush().SetColor(colors.fill);
    PlanView plan(profile, draw, canvas, area);
    switch (view) {
    case 0:
        plan.DrawProfile(360.0, pass);
        break;
    case 1:
        plan.DrawTopView();
        break;
    case 2:
        plan.DrawProfile(90.0, pass);
        break;
    case 4:
        plan.DrawProfile(angle, pass);
        break;
    default:
        break;
    }
    canvas.Brush().SetColor(0xFFFFFF);
    canvas.Pen().SetColor(0);
}

} // namespace velmarond
