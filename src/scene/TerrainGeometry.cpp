/*
 * Builds the terrain mesh in a part group: a flat square for type 1, or a profile line extruded
 * along z for types 2 to 7. Vertices go into the group's one store and the parts refer to them by
 * index, so a vertex has to be added before a quad or segment can name it. BuildTerrainGeometry
 * makes the ground and grid parts, hands them to one of two builders and ends with the group's
 * Update. Heights are relative to the level the origin stands on, so the base height plays no part
 * in them.
 */
#include "scene/TerrainGeometry.h"

#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <vector>

namespace velmarond {

namespace {

using Indices = std::vector<int>;

void AddSegment(Indices& lines, int from, int to)
{
    lines.push_back(from);
    lines.push_back(to);
}

// A new segment between two new vertices.
void AddFreeSegment(cVertex& store, Indices& lines, const cVector3D& from, const cVector3D& to)
{
    AddSegment(lines, store.AddVertex(from), store.AddVertex(to));
}

void BuildLevelGround(cPart& ground, cPart& grid, cVertex& store, double e, double spacing)
{
    const double h = -TerrainSurfaceOffset;
    const int a = store.AddVertex(-e, h, -e);
    const int b = store.AddVertex(e, h, -e);
    const int c = store.AddVertex(-e, h, e);
    const int d = store.AddVertex(e, h, e);
    // This order runs counter-clockwise seen from above, which turns the quad's normal to +y.
    ground.AddQuads(cPart::FillListCode, a, c, d, b);

    Indices lines;
    AddSegment(lines, a, c);
    AddSegment(lines, c, d);
    AddSegment(lines, d, b);
    AddSegment(lines, b, a);
    AddFreeSegment(store, lines, {-e, h, 0.0}, {e, h, 0.0});
    AddFreeSegment(store, lines, {0.0, h, -e}, {0.0, h, e});
    ground.AddLines(cPart::WireframeListCode, lines);

    Indices gridLines;
    // The grid lies at height 0, so 0.001 above the ground quad. GridValues leaves out the centre,
    // which the two axis lines above already cover.
    for (const double t : GridValues(e, spacing)) {
        AddFreeSegment(store, gridLines, {-e, 0.0, t}, {e, 0.0, t});
        AddFreeSegment(store, gridLines, {t, 0.0, -e}, {t, 0.0, e});
    }
    grid.AddLines(cPart::WireframeListCode, gridLines);
}

// Vertices are added as whole copies of the profile at one z, so the same index in two copies
// means the same profile point. The profile is held by reference and must outlive the object.
class ProfiledGround
{
public:
    ProfiledGround(const TerrainProfile& profile, cVertex& store, double half)
        : m_profile(profile), m_store(store), m_half(half), m_points(profile.Points(half))
    {
    }

    void Build(cPart& ground, cPart& grid, double spacing)
    {
        const Indices p = AddProfileVertices(-m_half);
        const Indices q = AddProfileVertices(m_half);
        AddSurface(ground, p, q);

        Indices lines;
        AddProfileSegments(lines, p);
        AddProfileSegments(lines, q);
        for (size_t i = 0; i < p.size(); ++i)
            AddSegment(lines, p[i], q[i]);
        AddProfileSegments(lines, AddProfileVertices(0.0));
        AddFreeSegment(m_store, lines, {0.0, 0.0, -m_half}, {0.0, 0.0, m_half});
        ground.AddLines(cPart::WireframeListCode, lines);

        Indices gridLines;
        for (const double t : GridValues(m_half, spacing)) {
            AddProfileSegments(gridLines, AddProfileVertices(t));
            const TerrainLevel level = m_profile.FlatLevelAt(t);
            // A line along z needs a single height, so slopes and breaks get none. For type 4 with
            // breaks at 5 and 8, t = 6 is skipped and t = 9 lies on the last level.
            if (level != LevelNone) {
                const double h = SurfaceHeight(level);
                AddFreeSegment(m_store, gridLines, {t, h, -m_half}, {t, h, m_half});
            }
        }
        grid.AddLines(cPart::WireframeListCode, gridLines);
    }

private:
    double SurfaceHeight(TerrainLevel level) const
    {
        // Type 4 with height1 = 3 and the origin on the first level puts the last level at 3 - 0 -
        // 0.001 = 2.999.
        return m_profile.LevelElevation(level) - m_profile.OriginElevation() - TerrainSurfaceOffset;
    }

    Indices AddProfileVertices(double z)
    {
        Indices indices;
        for (const TerrainProfilePoint& point : m_points)
            indices.push_back(m_store.AddVertex(point.x, SurfaceHeight(point.level), z));
        return indices;
    }

    static void AddProfileSegments(Indices& lines, const Indices& profile)
    {
        for (size_t i = 1; i < profile.size(); ++i)
            AddSegment(lines, profile[i - 1], profile[i]);
    }

    void AddSurface(cPart& ground, const Indices& p, const Indices& q) const
    {
        const int type = m_profile.type;
        // The three vertex orders below are one cycle with different starts, so the quads face the
        // same way.
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            // The slope or step of types 2 to 5 starts its cycle elsewhere.
            if (i == 1 && (type == 2 || type == 3))
                ground.AddQuads(cPart::FillListCode, q[1], q[2], p[2], p[1]);
            else if (i == 1 && (type == 4 || type == 5))
                ground.AddQuads(cPart::FillListCode, p[2], p[1], q[1], q[2]);
            else
                ground.AddQuads(cPart::FillListCode, p[i], q[i], q[i + 1], p[i + 1]);
        }
    }

    const TerrainProfile& m_profile;
    cVertex& m_store;
    const double m_half;
    const std::vector<TerrainProfilePoint> m_points;
};

} // namespace

void BuildTerrainGeometry(cGroup& group, const TerrainProfile& profile, double half,
                          double gridSpacing)
{
    group.Clear();
    cPart* ground = group.AddPart(QStringLiteral("Terrain"), QStringLiteral("Terrain.Color.Fill"),
                                  QStringLiteral("Terrain.Color.Line"));
    cPart* grid = group.AddPart(QStringLiteral("Terrain.Grid"), QStringLiteral("Terrain.Color.Line.Grid"),
                                QStringLiteral("Terrain.Color.Line.Grid"));
    cVertex& store = *group.GetVertexStore();
    // Type 0 and unknown types leave both parts empty.
    if (profile.type == 1)
        BuildLevelGround(*ground, *grid, store, half, gridSpacing);
    else if (profile.IsProfiled())
        ProfiledGround(profile, store, half).Build(*ground, *grid, gridSpacing);
    group.Update();
}

} // namespace velmarond
