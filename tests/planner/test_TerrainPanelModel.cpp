// The terrain panel: the profile pictures of the combo and the preview on a
// recording canvas, the edits and guides of each profile, the embankment
// rule, and what a profile, a dimension or a colour does to the plan's
// terrain.
#include "PlanerTestSupport.h"

#include "planner/TerrainPanelModel.h"
#include "platform/TRecordingCanvas.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"

namespace {

using velmarond::TerrainPanelModel;
using Edit = ITerrainControls::Edit;

// Brings points into the form in which the canvas records them: (0, 100), (400, 100) becomes 0,
// 100, 400, 100.
QList<int> Flat(const QList<QPoint>& points)
{
    QList<int> coords;
    for (const QPoint& p : points)
        coords << p.x() << p.y();
    return coords;
}

// Three different values, so an outline drawn in the fill colour, or the reverse, fails the test.
const TerrainPanelModel::Colors kColors{0x112233, 0x445566, 0x0000FF};

TEST(TerrainPictures, OutlinesFollowTheProfileInPreviewAndCombo)
{
    // Preview in (0, 0, 400, 120): lo 100, hi 54. Combo entry in
    // (0, 50, 300, 100): base 80, dip 95, rise 55.
    struct Case
    {
        int type;
        QList<QPoint> preview;
        QList<QPoint> combo;
        // The crane stands on the profile's left end: 54 where it begins high (types 2, 3 and 7),
        // otherwise 100. Combo entries begin at the base of 80 for each profile.
        int craneGround;  // the preview's
    };
    // Type 0 draws no terrain. Odd and even types differ up to 5: 2 and 4 slope from x 130 to 170,
    // 3 and 5 step at 130. In type 7 the low part ends at 210 in the preview but at 220 in the
    // combo, so one table cannot be derived from the other by changing heights.
    const Case cases[] = {
        {0, {}, {}, 100},
        {1, {{0, 100}, {400, 100}}, {{0, 80}, {300, 80}}, 100},
        {2, {{0, 54}, {130, 54}, {170, 100}, {400, 100}}, {{0, 80}, {130, 80}, {170, 95}, {300, 95}}, 54},
        {3, {{0, 54}, {130, 54}, {130, 100}, {400, 100}}, {{0, 80}, {130, 80}, {130, 95}, {300, 95}}, 54},
        {4, {{0, 100}, {130, 100}, {170, 54}, {400, 54}}, {{0, 80}, {130, 80}, {170, 55}, {300, 55}}, 100},
        {5, {{0, 100}, {130, 100}, {130, 54}, {400, 54}}, {{0, 80}, {130, 80}, {130, 55}, {300, 55}}, 100},
        {6,
         {{0, 100}, {130, 100}, {170, 54}, {210, 54}, {250, 100}, {400, 100}},
         {{0, 80}, {130, 80}, {170, 55}, {210, 55}, {250, 80}, {300, 80}},
         100},
        {7,
         {{0, 54}, {130, 54}, {170, 100}, {210, 100}, {250, 54}, {400, 54}},
         {{0, 80}, {130, 80}, {170, 95}, {220, 95}, {250, 80}, {300, 80}},
         54},
    };
    for (const Case& c : cases) {
        // A canvas for each picture, because the checks below pick calls by their index from the
        // first one.
        TRecordingCanvas preview;
        TerrainPanelModel::DrawPreview(preview, TRect(0, 0, 400, 120), c.type, kColors);
        TRecordingCanvas combo;
        TerrainPanelModel::DrawComboItem(combo, TRect(0, 50, 300, 100), c.type, false, kColors);
        // Both pictures pass the same checks; bottom and right are the edges of the rectangles
        // drawn into above.
        for (auto [canvas, outline, bottom, right] :
             {std::tuple{&preview, c.preview, 120, 400}, std::tuple{&combo, c.combo, 100, 300}}) {
            const QList<TCanvasCall> lines = canvas->Calls(QStringLiteral("Polyline"));
            if (outline.isEmpty()) {
                EXPECT_TRUE(lines.isEmpty()) << c.type;
                continue;
            }
            ASSERT_EQ(lines.size(), 1) << c.type;
            EXPECT_EQ(lines[0].Coords, Flat(outline)) << c.type;
            EXPECT_EQ(lines[0].Pen.Color(), kColors.line) << c.type;
            const TCanvasCall fill = canvas->Calls(QStringLiteral("Polygon")).first();
            // The fill is the outline closed along the rectangle's bottom, right corner first.
            // Type 1 in the preview gives 0,100, 400,100, 400,120, 0,120.
            EXPECT_EQ(fill.Coords, Flat(outline + QList<QPoint>{{right, bottom}, {0, bottom}})) << c.type;
            // Without a pen the fill adds no border along the sides and bottom; the polyline alone
            // draws the profile's line.
            EXPECT_EQ(fill.Pen.Style(), TPenStyle::Clear) << c.type;
            EXPECT_EQ(fill.Brush.Color(), kColors.fill) << c.type;
        }
        // The pictogram's chassis starts at (x0 + 104, y0 - 2), x0 = L - 50.
        const QList<TCanvasCall> previewShapes = preview.Calls(QStringLiteral("Polygon"));
        // The terrain's fill is polygon 0 and the chassis follows it; type 0 has no fill, so there
        // the chassis is polygon 0. x is 0 - 50 + 104 = 54, and y is 98 on ground 100 or 52 on
        // ground 54.
        EXPECT_EQ(previewShapes[c.type == 0 ? 0 : 1].Coords.mid(0, 2), (QList<int>{54, c.craneGround - 2})) << c.type;
        const QList<TCanvasCall> comboShapes = combo.Calls(QStringLiteral("Polygon"));
        EXPECT_EQ(comboShapes[c.type == 0 ? 0 : 1].Coords.mid(0, 2), (QList<int>{54, 78})) << c.type;
    }
}

TEST(TerrainPictures, TheCraneHasItsBoomAndFiveWheels)
{
    TRecordingCanvas canvas;
    TerrainPanelModel::DrawCranePictogram(canvas, 10, 60, 0x00AA00);
    const QList<TCanvasCall> boom = canvas.Calls(QStringLiteral("LineTo"));
    ASSERT_EQ(boom.size(), 1);
    // The record holds the line's start as well as its end. With x0 = 10 and y0 = 60 the boom runs
    // from (x0 + 127, y0 - 14) to (x0 + 150, y0 - 30).
    EXPECT_EQ(boom[0].Coords, (QList<int>{137, 46, 160, 30}));
    EXPECT_EQ(boom[0].Pen.Width(), 3);
    EXPECT_EQ(boom[0].Pen.Color(), TColor(0x00AA00));
    const QList<TCanvasCall> wheels = canvas.Calls(QStringLiteral("Ellipse"));
    ASSERT_EQ(wheels.size(), 5);
    // Each of the two wheels checked is 5 pixels wide and its lower edge lies on y0 = 60, so the
    // crane stands on the ground line it is given.
    EXPECT_EQ(wheels[0].Coords, (QList<int>{118, 55, 123, 60}));
    EXPECT_EQ(wheels[4].Coords, (QList<int>{152, 55, 157, 60}));
    EXPECT_EQ(wheels[0].Brush.Color(), clBlack);
    // No terrain is drawn here, so all five polygons belong to the crane; the index of the chassis
    // in the test above relies on the terrain's fill coming before them.
    EXPECT_EQ(canvas.Calls(QStringLiteral("Polygon")).size(), 5);
}

TEST(TerrainPictures, ComboEntriesUseTheListColours)
{
    for (const bool selected : {false, true}) {
        TRecordingCanvas canvas;
        TerrainPanelModel::DrawComboItem(canvas, TRect(0, 0, 300, 50), 1, selected, kColors);
        // The background must be the first FillRect and cover the whole entry, since later drawing
        // lies on top of it.
        const TCanvasCall fill = canvas.Calls(QStringLiteral("FillRect")).first();
        EXPECT_EQ(fill.Coords, (QList<int>{0, 0, 300, 50}));
        EXPECT_EQ(fill.Brush.Color(), selected ? TColor(0x00FFFF) : TColor(0x99FFFF));
    }
}

TEST(TerrainPanelControls, EachProfileShowsItsEditsAndGuides)
{
    struct Case
    {
        int type;
        QList<Edit> edits;
        int guides;
        // The expected GuideWidth for the second arguments 96 and 120. The narrower layouts grow,
        // 67 to 73 and 103 to 118, while the full one stays at 185.
        int width96, width120;
    };
    const QList<Edit> all = TerrainPanelModel::DimensionEdits();
    // The lists are compared with their order. Types 3 and 5, drawn with an upright step, show no
    // EditLength2; types 2 and 4, drawn with a slope, do.
    const Case cases[] = {
        {0, {}, 0, 0, 0},
        {1, {}, 0, 0, 0},
        {2, {Edit::EditLength1, Edit::EditLength2, Edit::EditHeight1}, 6, 103, 118},
        {3, {Edit::EditLength1, Edit::EditHeight1}, 5, 67, 73},
        {4, {Edit::EditLength1, Edit::EditLength2, Edit::EditHeight1}, 6, 103, 118},
        {5, {Edit::EditLength1, Edit::EditHeight1}, 5, 67, 73},
        {6, all, 11, 185, 185},
        {7, all, 11, 185, 185},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TerrainPanelModel::ShownEdits(c.type), c.edits) << c.type;
        EXPECT_EQ(TerrainPanelModel::ShownGuides(c.type).size(), c.guides) << c.type;
        EXPECT_EQ(TerrainPanelModel::GuideWidth(c.type, 96), c.width96) << c.type;
        EXPECT_EQ(TerrainPanelModel::GuideWidth(c.type, 120), c.width120) << c.type;
    }
    EXPECT_FALSE(TerrainPanelModel::ShownGuides(3).contains(QStringLiteral("Bevel4")));
    EXPECT_TRUE(TerrainPanelModel::ShownGuides(6).contains(QStringLiteral("Bevel13")));
}

TEST(TerrainPanelControls, TheEmbankmentKeepsItsBaseBelowItsTop)
{
    // A value comes back as text with two decimals, and nullopt means there is none to put in. The
    // same 1, 3 and 0 that give 4.00 for type 6 give nothing for type 7.
    EXPECT_EQ(TerrainPanelModel::EmbankmentBaseHeight(6, "1", "3", "0"), std::optional<QString>("4.00"));
    EXPECT_EQ(TerrainPanelModel::EmbankmentBaseHeight(6, "1", "3", "2.5"), std::nullopt);
    // Text that is no number and empty text do not stop the rule; it still answers with a height.
    EXPECT_EQ(TerrainPanelModel::EmbankmentBaseHeight(6, "x", "3", ""), std::optional<QString>("5.00"));
    EXPECT_EQ(TerrainPanelModel::EmbankmentBaseHeight(7, "1", "3", "0"), std::nullopt);
}

class TerrainPanelTest : public planertest::PlanerTest
{
protected:
    // Looked up through the scene at each call, so the checks read the plan's own terrain and not
    // a value remembered by the panel.
    cTerrain& Terrain() { return *plan->OpenGL->GetScene()->GetTerrain(); }
};

TEST_F(TerrainPanelTest, AProfileAndDimensionsGoIntoTheTerrain)
{
    TerrainPanelModel panel(*plan);
    panel.ChooseProfile(6);
    EXPECT_EQ(Terrain().GetType(), 6);
    EXPECT_EQ(window.refreshes, 1);
    EXPECT_TRUE(plan->Modified);
    // The texts start with the base height, the two heights and the first two lengths; the last
    // one is length 4. "x" is read as 0, "-1" is kept as it is, and all seven together cost one
    // refresh.
    panel.ApplyDimensions({"0.5", "2", "3.5", "10", "x", "4", "-1"});
    EXPECT_EQ(Terrain().GetBaseHeight(), 0.5);
    EXPECT_EQ(Terrain().GetHeight1(), 2.0);
    EXPECT_EQ(Terrain().GetHeight2(), 3.5);
    EXPECT_EQ(Terrain().GetLength1(), 10.0);
    EXPECT_EQ(Terrain().GetLength2(), 0.0);
    EXPECT_EQ(Terrain().GetLength4(), -1.0);
    EXPECT_EQ(window.refreshes, 2);
    // A profile no entry has changes nothing.
    panel.ChooseProfile(8);
    EXPECT_EQ(Terrain().GetType(), 6);
    EXPECT_EQ(window.refreshes, 2);
}

TEST_F(TerrainPanelTest, NoColourGivesTheOptionColour)
{
    // Only the fill option is set here, so the line and the fill must each take their own option:
    // 128 for the line, 255 for the fill.
    config.SetColor(QStringLiteral("color.terrain.fill"), 255);
    TerrainPanelModel panel(*plan);
    // The colour really used is returned, so a caller passing kNoColor learns which one the option
    // supplied.
    EXPECT_EQ(panel.ChooseLineColor(TerrainPanelModel::kNoColor), TColor(128));
    EXPECT_EQ(Terrain().GetLineColor().GetColor(), TColor(128));
    EXPECT_EQ(panel.ChooseFillColor(TerrainPanelModel::kNoColor), TColor(255));
    EXPECT_EQ(Terrain().GetFillColor().GetColor(), TColor(255));
    EXPECT_EQ(panel.ChooseLineColor(clGreen), clGreen);
    EXPECT_EQ(Terrain().GetLineColor().GetColor(), clGreen);
    const TerrainPanelModel::Colors defaults = panel.RestoreDefaultColors();
    EXPECT_EQ(defaults.line, TColor(128));
    EXPECT_EQ(Terrain().GetLineColor().GetColor(), TColor(128));
    // Three choices and one restore: restoring both colours counts as a single refresh.
    EXPECT_EQ(window.refreshes, 4);
}

} // namespace
