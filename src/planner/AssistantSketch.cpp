/*
 * Paints the side view of the lift: ground, crane, found booms, load and borderlines with their
 * dimensions. Draw loads the chosen crane anew, fits the frame to the extents of the input and
 * then paints from back to front, so later steps cover earlier ones. Frame computes the same
 * mapping without painting. The steps share the canvas state: DrawGround sets pen and font up, and
 * the others change only what they need. Red marks the dimension whose input has the focus.
 */
#include "planner/AssistantSketch.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "crane/core/cKran.h"
#include "crane/load/RiggingSketches.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "platform/TCanvas.h"

#include <memory>

namespace velmarond {

namespace {

using Focus = AssistantSketchInput::Focus;

constexpr TColor kAxisGrey = 0x808080;
// Serves twice: as the reach of the axis marks above and below the ground line, and as the depth
// of the radius dimension, which thus runs between the lower ends of the marks.
constexpr int kAxisReach = 50;

QString Number(double value)
{
    return FormatFloat(QStringLiteral("0.00"), value);
}

DimensionText Dimension(double value, bool red)
{
    return {Number(value), red ? clRed : clBlack};
}

void StartDimension(TCanvas& canvas, TColor color)
{
    // These settings stay on the canvas afterwards, so a later step that fills has to set its
    // brush again, as DrawLoad does.
    canvas.Pen().SetColor(color);
    canvas.Font().SetColor(color);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
}

// The crane the sketch draws: loaded when one is chosen; a record that
// does not load leaves the default crane, which draws nothing.
std::unique_ptr<cKran> ChosenCrane(cSqliteDB& db, const cOptions& options, int craneId, double& chassisLength)
{
    // 0 makes FitSketch fit without a chassis; it also stands when no crane is chosen or the
    // record does not load.
    chassisLength = 0.0;
    if (craneId == -1)
        return nullptr;
    auto crane = std::make_unique<cKran>(nullptr, options);
    if (crane->LoadFromDB(db, craneId))
        chassisLength = crane->GetChassis()->GetLength();
    return crane;
}

// The three dimensions of a borderline in pixels: height left of it,
// distance from the axis and length above it.
void DrawBorderlineDimensions(TCanvas& canvas, const SketchFrame& frame, int d, int b, int t,
                              const AssistantBorderline& values, const TColor colors[3])
{
    // With the axis at 200, ground at 400, d 100, b 50 and t 80, the height stands at x 280 from
    // 400 to 320, and distance (200 to 300) and length (300 to 350) lie at y 300. The colours come
    // in the order distance, length, height.
    const int axis = int(frame.axisX);
    const int ground = frame.groundY;
    DrawVerticalDimension(canvas, ground, ground - t, axis + d - 20, {Number(values.height), colors[2]});
    DrawHorizontalDimension(canvas, axis, axis + d, ground - t - 20, {Number(values.distance), colors[0]});
    DrawHorizontalDimension(canvas, axis + d, axis + d + b, ground - t - 20, {Number(values.length), colors[1]});
}

} // namespace

void DrawHorizontalDimension(TCanvas& canvas, int x1, int x2, int y, const DimensionText& text)
{
    StartDimension(canvas, text.color);
    RiggingSketches::DrawDimensionLine(canvas, QStringLiteral("h"), text.text, x1, x2, y);
}

void DrawVerticalDimension(TCanvas& canvas, int y1, int y2, int x, const DimensionText& text)
{
    StartDimension(canvas, text.color);
    // The two ends along the line come first, then the fixed coordinate across it, so here the y
    // values precede x.
    RiggingSketches::DrawDimensionLine(canvas, QStringLiteral("v"), text.text, y1, y2, x);
}

AssistantSketch::AssistantSketch(cSqliteDB& db, const cOptions& options) : m_db(db), m_options(options) {}

SketchExtents AssistantSketch::Extents(const AssistantSketchInput& input)
{
    SketchExtents extents(input.radius);
    for (const std::vector<cVector2D>& boom : input.booms)
        extents.Include(boom);
    for (const AssistantBorderline& b : input.borderlines)
        extents.Include(b);
    // The borderline being edited counts with its present values, also when it is new and not yet
    // in the list. The stored one counts as well, so shrinking it on the edit page does not
    // enlarge the scale.
    if (input.editPage)
        extents.Include(input.edited);
    return extents;
}

SketchFrame AssistantSketch::Frame(int width, int height, const AssistantSketchInput& input) const
{
    double chassisLength = 0.0;
    // Loaded only for the chassis length; the crane itself is discarded at once. Each call reads
    // the database, as Draw does too.
    ChosenCrane(m_db, m_options, input.craneId, chassisLength);
    return FitSketch(width, height, input.radius, chassisLength, Extents(input));
}

void AssistantSketch::Draw(TCanvas& canvas, int width, int height, const AssistantSketchInput& input) const
{
    double chassisLength = 0.0;
    const std::unique_ptr<cKran> crane = ChosenCrane(m_db, m_options, input.craneId, chassisLength);
    const SketchFrame frame = FitSketch(width, height, input.radius, chassisLength, Extents(input));
    // Has to come first, as it fills the whole view.
    DrawGround(canvas, width, height, frame);
    DrawHorizontalDimension(canvas, int(frame.axisX), int(frame.loadX), frame.groundY + kAxisReach,
                            Dimension(input.radius, input.focus == Focus::Radius));
    if (crane) {
        // The crane is freshly loaded on each drawing, so the turn has to be set before DrawSide.
        crane->GetChassis()->SetAngle(input.chassisTurned ? 90.0 : 0.0);
        crane->GetSuperstructure()->SetAngle(input.chassisTurned ? 270.0 : 0.0);
        crane->DrawSide(&canvas, frame.scale, frame.axisX, frame.groundY, -1, 0.0);
    }
    DrawBooms(canvas, frame, input);
    DrawLoad(canvas, frame, input);
    DrawBorderlines(canvas, frame, input);
}

void AssistantSketch::DrawGround(TCanvas& canvas, int width, int height, const SketchFrame& frame) const
{
    // The canvas may arrive in any state, so pen, brush and font name are all set here; the
    // dimensions of the later steps rely on this font.
    TPen& pen = canvas.Pen();
    pen.SetWidth(1);
    pen.SetMode(TPenMode::Copy);
    pen.SetColor(clBlack);
    pen.SetStyle(TPenStyle::Solid);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(clWhite);
    canvas.Font().SetName(QStringLiteral("Arial"));
    canvas.FillRect(TRect(0, 0, width, height));

    const int ground = frame.groundY;
    canvas.Brush().SetColor(m_options.GetTerrainFillColor());
    pen.SetColor(m_options.GetTerrainLineColor());
    canvas.FillRect(TRect(0, ground, width, height));
    canvas.MoveTo(0, ground);
    canvas.LineTo(width, ground);

    pen.SetColor(kAxisGrey);
    pen.SetStyle(TPenStyle::DashDot);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    for (const double x : {frame.axisX, frame.loadX}) {
        canvas.MoveTo(int(x), ground - kAxisReach);
        canvas.LineTo(int(x), ground + kAxisReach);
    }
    // The later steps set only the pen's colour and would otherwise draw in dash-dot.
    pen.SetStyle(TPenStyle::Solid);
}

void AssistantSketch::DrawBooms(TCanvas& canvas, const SketchFrame& frame, const AssistantSketchInput& input)
{
    for (const std::vector<cVector2D>& boom : input.booms) {
        // An empty outline has no head, and boom.back() below needs one.
        if (boom.empty())
            continue;
        QList<QPoint> points;
        for (const cVector2D& p : boom)
            points << QPoint(int(frame.PixelX(p.x)), int(frame.PixelY(p.y)));
        canvas.Pen().SetColor(clBlue);
        canvas.Polyline(points);
        // A self-erecting crane's rope hangs from the trolley only while its
        // jib runs level.
        const size_t n = boom.size();
        // The last two points must have exactly the same height; a single point does not count as
        // level. Other boom types get the rope in either case.
        const bool level = n >= 2 && boom[n - 1].y == boom[n - 2].y;
        if (input.boomType == 60 && !level)
            continue;
        canvas.Pen().SetColor(clSilver);
        // The rope hangs at the load's x, not at the boom head's, and takes only its height from
        // the head. It runs to the ground; DrawLoad later covers its lower part.
        canvas.MoveTo(int(frame.loadX), int(frame.PixelY(boom.back().y)));
        canvas.LineTo(int(frame.loadX), frame.groundY);
    }
}

void AssistantSketch::DrawLoad(TCanvas& canvas, const SketchFrame& frame, const AssistantSketchInput& input) const
{
    const double l = input.loadLength * frame.scale;
    const double h = input.loadHeight * frame.scale;
    const int ground = frame.groundY;
    // The dimensions drawn before left the brush clear, which would give an unfilled load.
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(clYellow);
    canvas.Pen().SetColor(m_options.GetLoadLineColor());
    // The load stands on the ground, centred on its axis. With length 4, scale 10 and loadX 300 it
    // spans 280 to 320, with its height dimension at x 350. Its length dimension lies 30 below
    // ground, clear of the radius dimension at 50.
    canvas.Rectangle(int(frame.loadX - l / 2), ground, int(frame.loadX + l / 2), int(ground - h));
    DrawHorizontalDimension(canvas, int(frame.loadX - l / 2), int(frame.loadX + l / 2), ground + 30,
                            Dimension(input.loadLength, input.focus == Focus::LoadLength));
    DrawVerticalDimension(canvas, ground, int(ground - h), int(frame.loadX + l / 2 + 30),
                          Dimension(input.loadHeight, input.focus == Focus::LoadHeight));
}

void AssistantSketch::DrawBorderlines(TCanvas& canvas, const SketchFrame& frame, const AssistantSketchInput& input)
{
    const TColor allRed[3] = {clRed, clRed, clRed};
    const TColor editColors[3] = {input.focus == Focus::Distance ? clRed : clBlack,
                                  input.focus == Focus::Length ? clRed : clBlack,
                                  input.focus == Focus::Height ? clRed : clBlack};
    const auto outline = [&](const AssistantBorderline& b, TColor color) {
        const int d = int(b.distance * frame.scale);
        const int w = int(b.length * frame.scale);
        const int t = int(b.height * frame.scale);
        canvas.Pen().SetColor(color);
        // Unfilled, so that boom, crane and load stay visible behind the borderline.
        canvas.Brush().SetStyle(TBrushStyle::Clear);
        canvas.Rectangle(int(frame.axisX + d), frame.groundY, int(frame.axisX + d + w), frame.groundY - t);
    };
    const auto dimensions = [&](const AssistantBorderline& b, const TColor colors[3]) {
        DrawBorderlineDimensions(canvas, frame, int(b.distance * frame.scale), int(b.length * frame.scale),
                                 int(b.height * frame.scale), b, colors);
    };
    for (int i = 0; i < int(input.borderlines.size()); ++i) {
        // The edited values replace the stored ones here, so the borderline is not drawn twice.
        // Editing goes before selection; borderlines that are neither get a black outline without
        // dimensions.
        if (input.editPage && input.editedBorderline == i) {
            dimensions(input.edited, editColors);
            outline(input.edited, clBlue);
        } else if (input.borderlineStep && input.selectedBorderline == i) {
            dimensions(input.borderlines[size_t(i)], allRed);
            outline(input.borderlines[size_t(i)], clRed);
        } else {
            outline(input.borderlines[size_t(i)], clBlack);
        }
    }
    // -1 stands for a new borderline without a place in the list. The loop cannot meet it, so it
    // is drawn here, above the others and also when the list is empty.
    if (input.editPage && input.editedBorderline == -1) {
        dimensions(input.edited, editColors);
        outline(input.edited, clBlue);
    }
}

} // namespace velmarond
