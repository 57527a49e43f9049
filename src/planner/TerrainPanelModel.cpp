/*
 * Draws the terrain panel's profile pictures, tells which fields and guides a profile type shows,
 * and applies the panel's input to the plan's terrain. The drawing and lookup functions are static
 * and work from their arguments alone; types 2 and 4, 3 and 5, 6 and 7 are pairs of one shape, one
 * going down and one going up. Terrain changes take one path: find the terrain through the plan,
 * call its setters, then Settle. The terrain may be absent, so each caller of Settle tests for it
 * first.
 */
#include "planner/TerrainPanelModel.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "crane/core/cCranes.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "platform/ListControls.h"
#include "platform/TCanvas.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"

#include <QList>
#include <QPainter>
#include <QPoint>

namespace velmarond {

namespace {

using Edit = ITerrainControls::Edit;

// The profile's upper outline: it starts on the level `start` at the left
// and steps or slopes to the level `other`; the embankment and the
// depression come back to `start`, their far foot at `farFoot`.
QList<QPoint> Outline(int type, const TRect& rect, int start, int other, int farFoot)
{
    // The offsets from the left are fixed pixels and do not scale with the rectangle: level up to
    // 130, then a slope 40 wide or a vertical step, and for types 6 and 7 back on the start level
    // at 250. An unknown type gives an empty outline, for which DrawProfile draws nothing.
    const int l = rect.Left;
    const int r = rect.Right;
    switch (type) {
    case 1: return {{l, start}, {r, start}};
    case 2:
    case 4: return {{l, start}, {l + 130, start}, {l + 170, other}, {r, other}};
    case 3:
    case 5: return {{l, start}, {l + 130, start}, {l + 130, other}, {r, other}};
    case 6:
    case 7: return {{l, start}, {l + 130, start}, {l + 170, other}, {farFoot, other}, {l + 250, start}, {r, start}};
    default: return {};
    }
}

// Profiles that go down from where the crane stands.
bool GoesDown(int type)
{
    return type == 2 || type == 3 || type == 7;
}

// The area under the outline filled without a pen, then the outline.
void DrawProfile(TCanvas& canvas, const QList<QPoint>& outline, const TRect& rect, const TerrainPanelModel::Colors& colors)
{
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(colors.line);
    canvas.Brush().SetColor(colors.fill);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    if (outline.isEmpty())
        return;
    // The two bottom corners close the shape for filling. With a pen, the sides and the bottom
    // would get lines too, so it is off here and on again for the outline.
    canvas.Pen().SetStyle(TPenStyle::Clear);
    canvas.Polygon(outline + QList<QPoint>{{rect.Right, rect.Bottom}, {rect.Left, rect.Bottom}});
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Polyline(outline);
}

// Moves a figure given around (0, 0) to its place. Negative y lies above the origin, as canvas
// rows grow downward.
QList<QPoint> Shifted(std::initializer_list<QPoint> points, int x0, int y0)
{
    QList<QPoint> shifted;
    for (const QPoint& point : points)
        shifted << QPoint(x0 + point.x(), y0 + point.y());
    return shifted;
}

} // namespace

TerrainPanelModel::Colors TerrainPanelModel::OptionColors(const cOptions* options)
{
    Colors colors;
    // Without options, the initial values of Colors stand.
    if (options) {
        colors.line = options->GetTerrainLineColor();
        colors.fill = options->GetTerrainFillColor();
        colors.mainBoom = options->GetMainBoomColor();
    }
    return colors;
}

void TerrainPanelModel::DrawComboItem(TCanvas& canvas, const TRect& rect, int type, bool selected,
                                      const Colors& colors)
{
    SetGridCellColors(canvas, selected, kProfileCount);
    canvas.FillRect(rect);
    const int base = rect.Bottom - 20;
    // The crane's level lies 20 pixels above the bottom, the other level 5 pixels inside the
    // bottom or top edge. In a row from 0 to 50 the base is 30, and the other level is 45 going
    // down or 5 going up.
    const int other = GoesDown(type) ? rect.Bottom - 5 : rect.Top + 5;
    DrawProfile(canvas, Outline(type, rect, base, other, rect.Left + (type == 7 ? 220 : 210)), rect, colors);
    // The pictogram's figures span x from 100 to 150, so -50 puts the crane 50 to 100 pixels from
    // the left, clear of the bend at 130.
    DrawCranePictogram(canvas, rect.Left - 50, base, colors.mainBoom);
}

void TerrainPanelModel::DrawPreview(TCanvas& canvas, const TRect& rect, int type, const Colors& colors)
{
    canvas.FillRect(rect);
    const int low = rect.Bottom - 20;
    const int high = rect.Bottom - 66;
    // The crane stands on the upper level when the profile falls and on the lower one otherwise.
    // With the bottom at 100 the levels are 80 and 34: type 2 goes from 34 to 80, type 4 from 80
    // to 34.
    const int ground = GoesDown(type) ? high : low;
    DrawProfile(canvas, Outline(type, rect, ground, GoesDown(type) ? low : high, rect.Left + 210), rect, colors);
    DrawCranePictogram(canvas, rect.Left - 50, ground, colors.mainBoom);
}

QImage TerrainPanelModel::PreviewPicture(QSize size, int type, TColor background, const Colors& colors)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(ToQColor(background));
    QPainter painter(&picture);
    TCanvas canvas(&painter);
    // DrawPreview begins with FillRect and sets no colour before it, so pen and brush must have
    // the background here.
    canvas.Pen().SetColor(background);
    canvas.Brush().SetColor(background);
    // The strip of kPreviewMargin at the bottom is left out of the drawing and keeps the
    // background filled in above.
    DrawPreview(canvas, TRect(0, 0, size.width(), size.height() - kPreviewMargin), type, colors);
    return picture;
}

// The origin (x0, y0) is on the ground line. The order of drawing counts, since later figures
// cover earlier ones: the wheels come last, and their lowest point touches y0.
void TerrainPanelModel::DrawCranePictogram(TCanvas& canvas, int x0, int y0, TColor mainBoomColor)
{
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Brush().SetColor(clWhite);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Polygon(Shifted({{104, -2}, {150, -2}, {150, -7}, {120, -7}, {120, -12}, {102, -12}, {100, -6}, {100, -4}},
                           x0, y0));
    canvas.Polygon(Shifted({{102, -11}, {105, -11}, {105, -7}, {101, -7}}, x0, y0));
    canvas.Polygon(Shifted({{106, -11}, {108, -11}, {108, -7}, {106, -7}}, x0, y0));
    canvas.Polygon(Shifted({{125, -8}, {149, -8}, {149, -13}, {147, -16}, {125, -16}}, x0, y0));
    canvas.Polygon(Shifted({{144, -15}, {147, -15}, {148, -13}, {144, -13}}, x0, y0));
    canvas.Pen().SetWidth(3);
    canvas.Pen().SetColor(mainBoomColor);
    canvas.MoveTo(x0 + 127, y0 - 14);
    canvas.LineTo(x0 + 150, y0 - 30);
    // Undoes the boom's thick coloured pen, which would otherwise outline the wheels.
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBlack);
    canvas.Brush().SetColor(clBlack);
    for (const int x : {108, 116, 128, 135, 142})
        canvas.Ellipse(x0 + x, y0 - 5, x0 + x + 5, y0);
}

QList<ITerrainControls::Edit> TerrainPanelModel::DimensionEdits()
{
    // EditBaseHeight is not in this list, though ApplyDimensions reads it as well.
    return {Edit::EditLength1, Edit::EditLength2, Edit::EditLength3, Edit::EditLength4, Edit::EditHeight1,
            Edit::EditHeight2};
}

QList<ITerrainControls::Edit> TerrainPanelModel::ShownEdits(int type)
{
    // Follows the shapes in Outline: a vertical step needs one length less than a slope, and the
    // shapes that come back to the start level need all six fields. The flat profile has none.
    switch (type) {
    case 2:
    case 4: return {Edit::EditLength1, Edit::EditLength2, Edit::EditHeight1};
    case 3:
    case 5: return {Edit::EditLength1, Edit::EditHeight1};
    case 6:
    case 7: return DimensionEdits();
    default: return {};
    }
}

QStringList TerrainPanelModel::Guides()
{
    QStringList guides;
    // The numbers are listed, not counted, because 5 and 7 are left out. ShownGuides must name
    // guides from this list.
    for (const int n : {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13})
        guides << QStringLiteral("Bevel%1").arg(n);
    return guides;
}

QStringList TerrainPanelModel::ShownGuides(int type)
{
    switch (type) {
    case 2:
    case 4: return {"Bevel1", "Bevel2", "Bevel3", "Bevel4", "Bevel8", "Bevel9"};
    case 3:
    case 5: return {"Bevel1", "Bevel2", "Bevel3", "Bevel8", "Bevel9"};
    case 6:
    case 7: return Guides();
    default: return {};
    }
}

int TerrainPanelModel::GuideWidth(int type, int pixelsPerInch)
{
    // Just two cases are told apart: 96 pixels an inch, and every other density with one shared
    // width.
    const bool standard = pixelsPerInch == 96;
    switch (type) {
    case 2:
    case 4: return standard ? 103 : 118;
    case 3:
    case 5: return standard ? 67 : 73;
    case 6:
    case 7: return 185;
    default: return 0;
    }
}

std::optional<QString> TerrainPanelModel::EmbankmentBaseHeight(int type, const QString& height1,
                                                                const QString& height2, const QString& baseHeight)
{
    if (type != 6)
        return std::nullopt;
    const double h1 = StrToFloatLocale(height1);
    const double h2 = StrToFloatLocale(height2);
    // Proposes a new base only while the base plus height1 does not exceed height2. With height1
    // 1, base 0.5 and height2 3, 1.5 is not above 3, so the base becomes 3 + 2 - 1 = 4. The sum is
    // then 5, 2 above height2, and a second call proposes nothing.
    if (h1 + StrToFloatLocale(baseHeight) > h2)
        return std::nullopt;
    return FormatFloat(QStringLiteral("0.00"), h2 + 2.0 - h1);
}

TerrainPanelModel::TerrainPanelModel(cPlaner& plan) : m_plan(plan)
{
}

cTerrain* TerrainPanelModel::Terrain() const
{
    // The 3D view, its scene and the terrain may each be missing; any gap gives null.
    const cScene* scene = m_plan.OpenGL ? m_plan.OpenGL->GetScene() : nullptr;
    return scene ? scene->GetTerrain() : nullptr;
}

// The cranes back onto the changed terrain, the terrain rebuilt, the plan
// modified and shown again.
void TerrainPanelModel::Settle()
{
    // Used below without a test, so call this only after Terrain() has returned one.
    cTerrain* terrain = Terrain();
    if (m_plan.Cranes)
        m_plan.Cranes->MoveCranesToActiveOrigin(terrain, 0.0, 0.0, 0);
    terrain->BuildGeometry();
    m_plan.Modified = true;
    if (m_plan.OwnerForm)
        m_plan.OwnerForm->RefreshAll();
}

void TerrainPanelModel::ChooseProfile(int type)
{
    cTerrain* terrain = Terrain();
    if (!terrain || type < 0 || type >= kProfileCount)
        return;
    terrain->SetType(type);
    Settle();
}

void TerrainPanelModel::ApplyDimensions(const std::array<QString, ITerrainControls::EditCount>& texts)
{
    cTerrain* terrain = Terrain();
    if (!terrain)
        return;
    // Indexes the texts by the Edit value. All seven are read whatever the profile, so fields that
    // the type does not show must hold usable text too.
    const auto value = [&texts](Edit edit) { return StrToFloatLocale(texts[edit]); };
    terrain->SetBaseHeight(value(Edit::EditBaseHeight));
    terrain->SetHeight1(value(Edit::EditHeight1));
    terrain->SetHeight2(value(Edit::EditHeight2));
    terrain->SetLength1(value(Edit::EditLength1));
    terrain->SetLength2(value(Edit::EditLength2));
    terrain->SetLength3(value(Edit::EditLength3));
    terrain->SetLength4(value(Edit::EditLength4));
    // Called once after all the setters, so the geometry is not rebuilt from a mix of old and new
    // sizes.
    Settle();
}

void TerrainPanelModel::KeyTyped()
{
    // Marks the plan as changed while typing; the values reach the terrain only through
    // ApplyDimensions.
    m_plan.Modified = true;
}

TColor TerrainPanelModel::ChooseLineColor(TColor picked)
{
    return ChooseColor(picked, &Colors::line, &cTerrain::SetLineColor);
}

TColor TerrainPanelModel::ChooseFillColor(TColor picked)
{
    return ChooseColor(picked, &Colors::fill, &cTerrain::SetFillColor);
}

// One routine for line and fill: the member pointers say which option colour to fall back on and
// which setter to call. With kNoColor the option's colour is taken. The colour is returned even
// without a terrain, so the caller can still show it.
TColor TerrainPanelModel::ChooseColor(TColor picked, TColor Colors::*option, void (cTerrain::*apply)(TColor))
{
    const TColor color = picked == kNoColor ? OptionColors(m_plan.Services().Options).*option : picked;
    if (cTerrain* terrain = Terrain()) {
        (terrain->*apply)(color);
        Settle();
    }
    return color;
}

TerrainPanelModel::Colors TerrainPanelModel::RestoreDefaultColors()
{
    const Colors colors = OptionColors(m_plan.Services().Options);
    // Sets both colours before a single Settle, so the terrain is rebuilt once.
    if (cTerrain* terrain = Terrain()) {
        terrain->SetLineColor(colors.line);
        terrain->SetFillColor(colors.fill);
        Settle();
    }
    return colors;
}

} // namespace velmarond
