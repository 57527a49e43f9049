// The terrain node: its properties, elevation queries, the plan element,
// the plan window's controls and its 3D geometry.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "scene/ITerrainControls.h"
#include "scene/cGLParam.h"
#include "scene/cGLPrimitives.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cTerrain.h"
#include "scene/cVertex.h"
#include "support/TestSupport.h"
#include "XmlText.h"

#include <QStringList>
#include <algorithm>
#include <pugixml.hpp>
#include <set>

namespace {

// gtest builds a new fixture for each test, so what one test sets on the terrain does not reach
// the next.
class TerrainTest : public ::testing::Test
{
protected:
    // Must be declared before terrain: members are initialised in declaration order, and the
    // terrain takes this object's address in its constructor.
    cGLParam param;
    cTerrain terrain{&param};
};

TEST_F(TerrainTest, NewTerrainIsLevelGroundAtTwo)
{
    EXPECT_EQ(terrain.GetClassName(), "cTerrain");
    EXPECT_EQ(terrain.GetProperties()->GetString("title"), "TERRAIN");
    EXPECT_EQ(terrain.GetType(), 1);
    // Level ground gives the same elevation for x left of, at and right of the origin, in each of
    // the three views.
    for (const int view : {0, 2, 4})
        for (const double x : {-1000.0, 0.0, 3.5})
            EXPECT_EQ(terrain.GetHeightAt(view, x), 2.0);
    EXPECT_EQ(terrain.GetProfileLength(90.0), 0.0);
    // The option defaults of "color.terrain.fill" and "color.terrain.line".
    EXPECT_EQ(terrain.GetFillColor().GetColor(), 0x93EEFF);
    EXPECT_EQ(terrain.GetLineColor().GetColor(), 0x000080);
    // Built only on request: the group starts empty.
    EXPECT_EQ(terrain.GetGeometry()->PartCount(), 0);
}

// Runs through types 0 to 8 with a non-zero Height1 and looks on both sides of x = 0, so a profile
// height leaking into view 1 would show as a value other than 0.
TEST_F(TerrainTest, TopViewIsAlwaysAtZero)
{
    for (int type = 0; type <= 8; ++type) {
        terrain.SetType(type);
        terrain.SetHeight1(4.0);
        EXPECT_EQ(terrain.GetHeightAt(1, -5.0), 0.0);
        EXPECT_EQ(terrain.GetHeightAt(1, 5.0), 0.0);
    }
}

TEST_F(TerrainTest, FillColourCarriesTheGridColour)
{
    // The grid colour is a property of its own, derived from the fill. Setting the fill has to
    // refresh it, or the grid would keep the shade of the old colour.
    terrain.SetFillColor(0x204080);
    EXPECT_EQ(terrain.GetProperties()->GetColor("Terrain.Color.Line.Grid").GetColor(),
              cColor::Darken(0x204080, 20.0));
    EXPECT_EQ(terrain.GetProperties()->GetColor("Terrain.Color.Line.Grid").GetColor(),
              cColor::Darken(terrain.GetFillColor().GetColor(), 20.0));
}

// MoveEdge adds its first argument to Length1, and its second is the view: 3 + 1.5 = 4.5 in view
// 0, then 4.5 - 0.5 = 4 in view 1. Level ground has no break to move, and in the side view the
// call is ignored.
TEST_F(TerrainTest, MoveEdgeShiftsTheFirstBreakOfProfiledGroundInFrontAndTopViews)
{
    terrain.SetLength1(3.0);
    terrain.MoveEdge(1.5, 0);  // type 1: nothing
    EXPECT_EQ(terrain.GetLength1(), 3.0);
    terrain.SetType(3);
    terrain.MoveEdge(1.5, 2);  // side view: nothing
    EXPECT_EQ(terrain.GetLength1(), 3.0);
    terrain.MoveEdge(1.5, 0);
    EXPECT_EQ(terrain.GetLength1(), 4.5);
    EXPECT_EQ(terrain.GetGeometry()->PartCount(), 2);  // rebuilt
    terrain.MoveEdge(-0.5, 1);
    EXPECT_EQ(terrain.GetLength1(), 4.0);
}

std::string Saved(const cTerrain& terrain)
{
    pugi::xml_document doc;
    // SaveToXML gets only the document, yet the saved text has the Terrain element inside Plan, so
    // Plan has to exist before the call.
    doc.append_child("Plan");
    terrain.SaveToXML(doc);
    return XmlText(doc);
}

TEST_F(TerrainTest, PlanElementRoundTripInEveryLocale)
{
    // The expected text is the same in both passes: the file uses a point as decimal separator
    // even while a comma is set for display, so a plan can move between locales.
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        cTerrain source(&param);
        source.SetType(6);
        source.SetBaseHeight(1.25);
        source.SetHeight1(3.5);
        source.SetHeight2(-0.75);
        source.SetLength1(-4.0);
        source.SetLength2(2.5);
        source.SetLength3(10.0);
        source.SetLength4(0.125);
        source.SetLineColor(0x123456);
        source.SetFillColor(0xABCDEF);
        const std::string text = Saved(source);
        // Colours are stored with red in the lowest byte but written red first, so the bytes swap
        // ends: 0x123456 becomes #563412. Whole numbers are written without a fraction, -4.0 as
        // -4.
        EXPECT_EQ(text, "<Plan><Terrain type=\"6\" baseheight=\"1.25\" height1=\"3.5\" height2=\"-0.75\" "
                        "length1=\"-4\" length2=\"2.5\" length3=\"10\" length4=\"0.125\" "
                        "colorline=\"#563412\" colorfill=\"#EFCDAB\"/></Plan>");
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        cTerrain read(&param);
        ASSERT_TRUE(read.LoadFromXML(doc.child("Plan").child("Terrain")));
        EXPECT_EQ(read.GetType(), 6);
        EXPECT_EQ(read.GetBaseHeight(), 1.25);
        EXPECT_EQ(read.GetHeight1(), 3.5);
        EXPECT_EQ(read.GetHeight2(), -0.75);
        EXPECT_EQ(read.GetLength1(), -4.0);
        EXPECT_EQ(read.GetLength2(), 2.5);
        EXPECT_EQ(read.GetLength3(), 10.0);
        EXPECT_EQ(read.GetLength4(), 0.125);
        EXPECT_EQ(read.GetLineColor().GetColor(), 0x123456);
        EXPECT_EQ(read.GetFillColor().GetColor(), 0xABCDEF);
        // The element has no attribute for the grid colour. Loading has to derive it again from
        // the fill it has read.
        EXPECT_EQ(read.GetProperties()->GetColor("Terrain.Color.Line.Grid").GetColor(),
                  cColor::Darken(0xABCDEF, 20.0));
        EXPECT_EQ(read.GetGeometry()->PartCount(), 2);
    }
}

TEST_F(TerrainTest, ReadingKeepsWhatTheElementLacks)
{
    // Set before the load so that it can be seen to survive: the element has no length1, and a
    // missing attribute leaves the current value alone.
    terrain.SetLength1(7.0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<Terrain colorfill=\"#102030\"/>"));
    ASSERT_TRUE(terrain.LoadFromXML(doc.child("Terrain")));
    EXPECT_EQ(terrain.GetFillColor().GetColor(), 0x302010);
    EXPECT_EQ(terrain.GetProperties()->GetColor("Terrain.Color.Line.Grid").GetColor(),
              cColor::Darken(0x302010, 20.0));
    EXPECT_EQ(terrain.GetType(), 1);
    EXPECT_EQ(terrain.GetLength1(), 7.0);
    EXPECT_EQ(terrain.GetLineColor().GetColor(), cTerrain::DefaultLineColor());
}

// An element of another name counts as success, not as an error. Its type and height1 would be
// valid for a terrain, so the unchanged values show that the name is checked before attributes are
// read.
TEST_F(TerrainTest, ReadingAnotherElementChangesNothingButRebuilds)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<Ground type=\"4\" height1=\"9\"/>"));
    EXPECT_TRUE(terrain.LoadFromXML(doc.child("Ground")));
    EXPECT_EQ(terrain.GetType(), 1);
    EXPECT_EQ(terrain.GetHeight1(), 0.0);
    EXPECT_EQ(terrain.GetGeometry()->PartCount(), 2);
}

TEST_F(TerrainTest, BadTypeTextFailsAndBadNumbersReadAsZero)
{
    pugi::xml_document doc;
    // The type has to be a whole number. "2.5" ends the load with false before height1 is applied,
    // which is why Height1 is still 0 and not 3.
    ASSERT_TRUE(doc.load_string("<Terrain type=\"2.5\" height1=\"3\"/>"));
    EXPECT_FALSE(terrain.LoadFromXML(doc.child("Terrain")));
    EXPECT_EQ(terrain.GetType(), 1);
    EXPECT_EQ(terrain.GetHeight1(), 0.0);

    // Loading replaces the document's former content. Unlike the type, an empty or non-numeric
    // height does not fail the load but reads as 0.
    ASSERT_TRUE(doc.load_string("<Terrain type=\"12\" baseheight=\"\" height1=\"abc\"/>"));
    EXPECT_TRUE(terrain.LoadFromXML(doc.child("Terrain")));
    EXPECT_EQ(terrain.GetType(), 12);  // kept as read; it draws nothing
    EXPECT_EQ(terrain.GetBaseHeight(), 0.0);
    EXPECT_EQ(terrain.GetHeight1(), 0.0);
    // A type beyond the known profiles still answers queries: elevation 0 and origin section 0.
    EXPECT_EQ(terrain.GetHeightAt(0, 0.0), 0.0);
    EXPECT_EQ(terrain.GetOriginSection(), 0);
}

// Plays the plan window and writes each call into one shared list, so a single comparison checks
// the values, the number of calls and their order.
class RecordingControls : public ITerrainControls
{
public:
    void SetTerrainProfileIndex(int index) override { log << QStringLiteral("profile %1").arg(index); }
    void SetTerrainEditText(Edit edit, const QString& text) override { log << EditName(edit) + ' ' + text; }
    void TerrainProfileChanged() override { log << QStringLiteral("changed"); }
    // Hexadecimal without prefix or leading zeros: 0x00FF00 is logged as "ff00" and 0x0000FF as
    // "ff".
    void SetTerrainFillColor(TColor color) override { log << QStringLiteral("fill %1").arg(color, 0, 16); }
    void SetTerrainLineColor(TColor color) override { log << QStringLiteral("line %1").arg(color, 0, 16); }
    QStringList log;
};

TEST_F(TerrainTest, FillsThePlanWindowControlsInOrder)
{
    testsupport::ScopedDecimalSeparator comma(QChar(','));
    terrain.SetType(7);
    terrain.SetBaseHeight(1.5);
    terrain.SetHeight1(2.0);
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value to two
    // places would give -1,00. The expected -1,01 calls for rounding the decimal value, half away
    // from zero.
    terrain.SetHeight2(-1.005);
    terrain.SetLength1(10.0);
    terrain.SetLength2(0.25);
    terrain.SetLength3(3.0);
    terrain.SetLength4(4.0);
    terrain.SetFillColor(0x00FF00);
    terrain.SetLineColor(0x0000FF);
    RecordingControls controls;
    terrain.UpdatePlannerControls(&controls);
    // The profile index comes first, then the seven edit texts, and the change notice only after
    // them, so its receiver finds the fields already filled. The two colours follow.
    EXPECT_EQ(controls.log, QStringList({"profile 7", "edtBaseHeight 1,50", "edtHeight1 2,00",
                                         "edtHeight2 -1,01", "edtLength1 10,00", "edtLength2 0,25",
                                         "edtLength3 3,00", "edtLength4 4,00", "changed", "fill ff00",
                                         "line ff"}));
    terrain.UpdatePlannerControls(nullptr);  // no plan window: nothing
}

// ---- 3D geometry -------------------------------------------------------

struct PartCounts
{
    int quads = 0;
    int segments = 0;
};

// Counts only cGLQuads among the fills and cGLLines among the wireframes; other primitives are
// passed over. A quad takes four indices and a segment two, so 8 quad indices count as 2 quads.
PartCounts Count(const cPart* part)
{
    PartCounts counts;
    for (const cGLPrimitives* p : part->GetFillList())
        if (p->GetClassName() == "cGLQuads")
            counts.quads += int(p->GetIndices().size()) / 4;
    for (const cGLPrimitives* p : part->GetWireframeList())
        if (p->GetClassName() == "cGLLines")
            counts.segments += int(p->GetIndices().size()) / 2;
    return counts;
}

// Heights of the surface quads' vertices.
std::set<double> SurfaceHeights(const cGroup& group)
{
    // A set drops repeated heights, leaving one entry per distinct level. Only part 0 is read,
    // which keeps the grid's own height out of the result.
    std::set<double> heights;
    for (const cGLPrimitives* p : group.GetPart(0)->GetFillList())
        for (const int i : p->GetIndices())
            heights.insert(group.GetVertexStore()->GetVertex(i).y);
    return heights;
}

TEST_F(TerrainTest, NoTerrainHasTwoEmptyParts)
{
    // Both types are built on the same terrain. Still finding two parts after the second build
    // shows that BuildGeometry replaces the old parts and does not add to them.
    for (const int type : {0, 8}) {
        terrain.SetType(type);
        terrain.BuildGeometry();
        const cGroup& g = *terrain.GetGeometry();
        ASSERT_EQ(g.PartCount(), 2);
        EXPECT_EQ(g.GetPart(0)->GetName(), "Terrain");
        EXPECT_EQ(g.GetPart(0)->GetFillColorKey(), "Terrain.Color.Fill");
        EXPECT_EQ(g.GetPart(0)->GetWireframeColorKey(), "Terrain.Color.Line");
        EXPECT_EQ(g.GetPart(1)->GetName(), "Terrain.Grid");
        EXPECT_EQ(g.GetPart(1)->GetFillColorKey(), "Terrain.Color.Line.Grid");
        EXPECT_EQ(g.GetPart(1)->GetWireframeColorKey(), "Terrain.Color.Line.Grid");
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(g.GetPart(i)->GetFillList().empty());
            EXPECT_TRUE(g.GetPart(i)->GetWireframeList().empty());
        }
        // The one vertex is the placeholder at index 0, so real vertices start at index 1.
        EXPECT_EQ(g.GetVertexStore()->Count(), 1);
    }
}

TEST_F(TerrainTest, LevelGroundGeometryCounts)
{
    terrain.BuildGeometry();
    const cGroup& g = *terrain.GetGeometry();
    const PartCounts ground = Count(g.GetPart(0));
    const PartCounts grid = Count(g.GetPart(1));
    EXPECT_EQ(ground.quads, 1);
    // Four edges of the square plus the two centre lines.
    EXPECT_EQ(ground.segments, 6);
    EXPECT_EQ(grid.quads, 0);
    // Grid values run from -190 to 190 in steps of 10, which makes 39. Zero is left to the centre
    // lines, so 38 remain in each of two directions: 76.
    EXPECT_EQ(grid.segments, 76);
    // placeholder + 4 corners + 2 centre lines + 76 grid segments
    EXPECT_EQ(g.GetVertexStore()->Count(), 1 + 4 + 4 + 152);
    // The surface lies 0.001 below the grid, so the two do not share a plane and the lines stay
    // visible.
    EXPECT_EQ(SurfaceHeights(g), std::set<double>({-0.001}));
    // The grid lies at 0 and reaches the square's edge.
    const cGLPrimitives* gridLines = g.GetPart(1)->GetWireframeList().front();
    double maxX = 0;
    for (const int i : gridLines->GetIndices()) {
        EXPECT_EQ(g.GetVertexStore()->GetVertex(i).y, 0.0);
        maxX = std::max(maxX, g.GetVertexStore()->GetVertex(i).x);
    }
    EXPECT_EQ(maxX, 200.0);
}

TEST_F(TerrainTest, ImperialSquareAndGrid)
{
    terrain.SetUnit(1);
    terrain.BuildGeometry();
    const cGroup& g = *terrain.GetGeometry();
    // Unit 1 measures in feet: 200 m is 656.168 and the 10 m spacing is 32.8084. Their ratio is
    // still 20, so the segment count matches the metric grid.
    EXPECT_EQ(Count(g.GetPart(1)).segments, 76);
    const cVertex& store = *g.GetVertexStore();
    // Vertices 1 and 4 are the first and last corners of the square, since index 0 holds the
    // placeholder.
    EXPECT_NEAR(store.GetVertex(1).x, -656.168, 1e-9);
    EXPECT_NEAR(store.GetVertex(4).z, 656.168, 1e-9);
    // First grid segment at t = -E + G.
    const int firstGrid = g.GetPart(1)->GetWireframeList().front()->GetIndices().front();
    EXPECT_NEAR(store.GetVertex(firstGrid).z, -656.168 + 32.8084, 1e-9);
}

TEST_F(TerrainTest, StepGroundJoinsItsLevelsWithAVerticalQuad)
{
    terrain.SetType(3);
    terrain.SetLength1(4.0);
    terrain.SetHeight1(2.0);
    terrain.BuildGeometry();
    const cGroup& g = *terrain.GetGeometry();
    EXPECT_EQ(Count(g.GetPart(0)).quads, 3);
    // The break at x = 4 leaves the origin on the first level, which therefore lies at 0 and the
    // last at -2, both lowered by 0.001.
    EXPECT_EQ(SurfaceHeights(g), std::set<double>({-2.001, -0.001}));
    // The middle quad stands at x = 4 from the first level down to the last.
    const cGLPrimitives* step = g.GetPart(0)->GetFillList()[1];
    for (const int i : step->GetIndices())
        EXPECT_EQ(g.GetVertexStore()->GetVertex(i).x, 4.0);
    // Profiles at both ends and at z = 0 (3 segments each), 4 cross lines,
    // the centre line; the grid: 38 profiles of 3 segments and a cross line
    // for each (no grid value falls on the step).
    EXPECT_EQ(Count(g.GetPart(0)).segments, 3 * 3 + 4 + 1);
    // 38 profiles of 3 segments are 114, and 38 cross lines bring the total to 152.
    EXPECT_EQ(Count(g.GetPart(1)).segments, 38 * 3 + 38);
}

TEST_F(TerrainTest, DamWithTheOriginOnTheCrest)
{
    terrain.SetType(6);
    terrain.SetHeight1(3.0);
    terrain.SetHeight2(1.0);
    terrain.SetLength1(-20.0);
    // Lengths after the first are widths added to the previous break: -20 + 10 = -10, then 10,
    // then 20.
    terrain.SetLength2(10.0);  // b2 = -10
    terrain.SetLength3(20.0);  // b3 = 10
    terrain.SetLength4(10.0);  // b4 = 20
    // Sections count from 0: first level, slope, crest. The heights expected below are measured
    // from the section holding x = 0, so the test stops here if that is not the crest.
    ASSERT_EQ(terrain.GetOriginSection(), 2);
    terrain.BuildGeometry();
    const cGroup& g = *terrain.GetGeometry();
    // Two outer levels, two slopes and the crest.
    EXPECT_EQ(Count(g.GetPart(0)).quads, 5);
    // crest -0.001, first level -H1 - 0.001, last level -H2 - 0.001
    EXPECT_EQ(SurfaceHeights(g), std::set<double>({-3.001, -1.001, -0.001}));
    // Grid values on the slopes (-20 < t < -10 and 10 < t < 20) and at the
    // breaks get no cross line: t = -20, -10, 10, 20 are breaks, the slopes
    // hold none between them; 38 - 4 = 34 cross lines.
    EXPECT_EQ(Count(g.GetPart(1)).segments, 38 * 5 + 34);
}

TEST_F(TerrainTest, GridOnASlopeGetsItsProfileButNoCrossLine)
{
    terrain.SetType(2);
    terrain.SetHeight1(2.0);
    terrain.SetLength1(5.0);
    terrain.SetLength2(20.0);  // slope from 5 to 25 holds t = 10 and 20
    terrain.BuildGeometry();
    // All 38 profiles cross the slope in 3 segments each, 114 in all. Cross lines at 10 and 20
    // would fall on the slope and are left out, so 36 remain and the total is 150.
    EXPECT_EQ(Count(terrain.GetGeometry()->GetPart(1)).segments, 38 * 3 + 36);
}

} // namespace
