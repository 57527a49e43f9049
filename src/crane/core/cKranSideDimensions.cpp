/*
 * Draws the dimension line that belongs to one field code in a crane's side or front view,
 * together with the slewing-centre line and, from the side, the boom pivot. Draw first has Measure
 * turn the crane's sizes into one pixel Layout, and the other steps work from that. Most codes are
 * rows of two tables whose functions place a line from the Layout; the axle chain is built in a
 * loop because its number of lines varies. Each step relies on the pen the step before it left, so
 * their order matters.
 */
#include "crane/core/cKranSideDimensions.h"

#include "core/DegreeMath.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/ViewPixels.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "platform/TCanvas.h"

#include <array>

namespace {

using velmarond::TruncToInt;
using velmarond::ViewPixels;
using Layout = cKranSideDimensions::Layout;

constexpr TColor kCentreLineColor = 0x808080;
// A TColor keeps red in its low byte, so this value is red, not blue.
constexpr TColor kHighlightColor = 0x0000FF;
constexpr int kHighlightWidth = 2;
constexpr int kOffset = 15;           // pixels between a dimension line and what it measures
constexpr double kGapMetres = 0.05;   // between chassis and superstructure
// The pivot sizes are multiplied by the scale as they stand, while kGapMetres is first converted
// to the crane's unit.
constexpr double kPivotRadius = 0.1;  // length units
constexpr double kPivotCross = 0.2;
constexpr int kSideCodeAxles = 2;
constexpr int kFrontCodeOutriggers = 6;

// One line of a code: orientation, then from, to and at.
struct Line
{
    // For 'h', From and To are x positions and At is the line's y; for 'v', From and To are y
    // positions and At is its x.
    char Orientation;
    double From, To, At;
};

// Place is a plain function pointer, so the lambdas in the tables cannot capture anything:
// whatever a line needs must come from the Layout.
struct Row
{
    int Code;
    Line (*Place)(const Layout&);
};

// Superstructure length 1 to 5 in pixels.
int S(const Layout& l, int n) { return l.S[static_cast<size_t>(n - 1)]; }

// Pixel y grows downward, so adding the offset puts the line under the ground level and
// subtracting it in AboveTop puts it over the roof.
double Below(const Layout& l) { return l.OriginY + kOffset; }
double AboveTop(const Layout& l) { return l.Top - kOffset; }
// The superstructure starts one gap above the chassis. HeightBetween already holds the carrier's
// lift, which must not be added again. With OriginY 500, HeightBetween 60 and Gap 2 the foot is at
// 438.
double SuperstructureFoot(const Layout& l) { return l.OriginY - l.HeightBetween - l.Gap; }

// The side view (view angle 0); the axle chain of code 2 is drawn apart.
const std::array<Row, 17> kSideRows = {{
    {3, [](const Layout& l) { return Line{'h', l.OriginX, l.Rear, Below(l)}; }},
    {4, [](const Layout& l) { return Line{'v', l.OriginY - l.PivotY, l.OriginY, l.Front - kOffset}; }},
    {5, [](const Layout& l) { return Line{'h', l.OriginX, l.OriginX - l.PivotX, AboveTop(l)}; }},
    {10, [](const Layout& l) { return Line{'h', l.Front, l.Rear, Below(l)}; }},
    {12, [](const Layout& l) { return Line{'v', l.OriginY - l.Height, l.OriginY, l.Front - kOffset}; }},
    {13, [](const Layout& l) { return Line{'v', l.OriginY - l.HeightBetween, l.OriginY, l.Rear + kOffset}; }},
    {14, [](const Layout& l) { return Line{'h', l.Front, l.Front + l.LengthBetween, l.OriginY - l.Height - kOffset}; }},
    {15, [](const Layout& l) { return Line{'v', l.OriginY - l.GroundClearance, l.OriginY, l.Front - kOffset}; }},
    {20, [](const Layout& l) { return Line{'h', l.OriginX - S(l, 5), l.OriginX - S(l, 5) + S(l, 1), AboveTop(l)}; }},
    {21, [](const Layout& l) { return Line{'h', l.OriginX - S(l, 5), l.OriginX - S(l, 5) + S(l, 2), AboveTop(l)}; }},
    {22, [](const Layout& l) { return Line{'v', SuperstructureFoot(l), l.Top, l.Rear + kOffset}; }},
    {25, [](const Layout& l) { return Line{'h', l.OriginX - S(l, 5), l.OriginX, AboveTop(l)}; }},
    {36, [](const Layout& l) { return Line{'h', l.Front, l.Front + l.LengthFront, AboveTop(l)}; }},
    {37, [](const Layout& l) { return Line{'h', l.Rear - l.LengthBack, l.Rear, AboveTop(l)}; }},
    {39, [](const Layout& l) { return Line{'h', l.OriginX - S(l, 4), l.OriginX - S(l, 4) + S(l, 1), AboveTop(l)}; }},
    {40, [](const Layout& l) {
         return Line{'v', SuperstructureFoot(l), SuperstructureFoot(l) - S(l, 2), l.Rear + kOffset};
     }},
    {41, [](const Layout& l) { return Line{'h', l.OriginX - S(l, 4), l.OriginX, AboveTop(l)}; }},
}};

// Whole-number halves keep a line symmetrical about the slewing centre; an odd size loses a pixel,
// so 101 is drawn as 50 + 50.
int HalfOutriggers(const Layout& l) { return l.Outriggers / 2; }
int HalfWidth(const Layout& l) { return l.Width / 2; }

// The front view (view angle 90); code 6 only with outriggers.
const std::array<Row, 7> kFrontRows = {{
    {kFrontCodeOutriggers,
     [](const Layout& l) { return Line{'h', l.OriginX - HalfOutriggers(l), l.OriginX + HalfOutriggers(l), Below(l)}; }},
    {11, [](const Layout& l) { return Line{'h', l.OriginX - HalfWidth(l), l.OriginX + HalfWidth(l), Below(l)}; }},
    {12, [](const Layout& l) {
         // The vertical lines of the front view stand clear of the outriggers, not of the chassis,
         // on the left here and on the right for codes 13 and 22.
         return Line{'v', l.OriginY - l.Height, l.OriginY, l.OriginX - HalfOutriggers(l) - kOffset};
     }},
    {13, [](const Layout& l) {
         return Line{'v', l.OriginY - l.HeightBetween, l.OriginY, l.OriginX + HalfOutriggers(l) + kOffset};
     }},
    {15, [](const Layout& l) {
         return Line{'v', l.OriginY - l.GroundClearance, l.OriginY, l.OriginX - HalfOutriggers(l) - kOffset};
     }},
    {22, [](const Layout& l) {
         return Line{'v', SuperstructureFoot(l), l.Top, l.OriginX + HalfOutriggers(l) + kOffset};
     }},
    {38, [](const Layout& l) {
         // The cab depth is measured from the left side of the chassis.
         return Line{'h', l.OriginX - HalfWidth(l), l.OriginX - HalfWidth(l) + l.CabDepth, AboveTop(l)};
     }},
}};

// Gives null for a code the view has no row for, which the callers take as nothing to draw. The
// first match wins, so a code must stay unique within its table; the same code may stand in both
// tables, as 12 does, with a different place in each.
template <size_t N>
const Row* FindRow(const std::array<Row, N>& rows, int code)
{
    for (const Row& row : rows) {
        if (row.Code == code)
            return &row;
    }
    return nullptr;
}

// Positions stay fractional up to here and are cut to whole pixels in this one place.
void DrawLine(TCanvas* canvas, const Line& line)
{
    cKran::DrawDimensionLine(canvas, QString(QLatin1Char(line.Orientation)), TruncToInt(line.From),
                             TruncToInt(line.To), TruncToInt(line.At));
}

} // namespace

cKranSideDimensions::cKranSideDimensions(const cKran& crane, int unit) : m_crane(crane), m_unit(unit)
{
}

bool cKranSideDimensions::Draw(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                               double viewAngle) const
{
    // Leaves before the canvas is touched, so pen and brush keep their state.
    if (dimensionMode == -1)
        return true;
    const Layout layout = Measure(scale, originX, originY);
    DrawCentreLine(canvas, layout);
    // DrawCentreLine leaves a grey dash-dot pen; the pivot and the dimension line need a solid
    // one.
    canvas->Pen().SetColor(clBlack);
    canvas->Pen().SetStyle(TPenStyle::Solid);
    // The angle is compared exactly and not normalised: 360 gets the centre line but neither pivot
    // nor dimension line.
    if (viewAngle == 0.0)
        DrawPivot(canvas, scale, layout);
    canvas->Pen().SetColor(kHighlightColor);
    canvas->Pen().SetWidth(kHighlightWidth);
    if (viewAngle == 0.0)
        DrawSideLine(canvas, dimensionMode, scale, layout);
    else if (viewAngle == 90.0)
        DrawFrontLine(canvas, dimensionMode, layout);
    canvas->Pen().SetWidth(1);
    canvas->Pen().SetColor(clBlack);
    return true;
}

Layout cKranSideDimensions::Measure(double scale, double originX, double originY) const
{
    const cKranChassis& chassis = *m_crane.GetChassis();
    const cKranSuperstructure& superstructure = *m_crane.GetSuperstructure();
    const cKranOutriggerbase& outriggers = *m_crane.GetOutriggerbase();
    const cKranBoom& boom = *m_crane.GetBoom();
    // The two offsets become pixels one by one and are then added. At scale 20, offsets of 0.5 and
    // 0.25 give 10 + 5 = 15, and a chassis height of 3 becomes 60 + 15 = 75.
    const int lift = ViewPixels(outriggers.GetYOffset(), scale) + ViewPixels(outriggers.GetWheelYOffset(), scale);
    // The heights are lifted with the carrier before they are truncated.
    const auto lifted = [&](double length) { return TruncToInt(length * scale + lift); };

    Layout l;
    l.OriginX = originX;
    l.OriginY = originY;
    l.PivotX = ViewPixels(boom.GetRotationPointX(), scale);
    l.PivotY = ViewPixels(boom.GetRotationPointY(), scale);
    l.RotationCenter = ViewPixels(chassis.GetRotationCenter(), scale);
    l.Height = lifted(chassis.GetHeight());
    l.HeightBetween = lifted(chassis.GetHeightBetween());
    l.GroundClearance = lifted(chassis.GetGroundClearance());
    l.Length = ViewPixels(chassis.GetLength(), scale);
    l.Width = ViewPixels(chassis.GetWidth(), scale);
    l.LengthBetween = ViewPixels(chassis.GetLengthBetween(), scale);
    l.LengthFront = ViewPixels(chassis.GetLengthFront(), scale);
    l.LengthBack = ViewPixels(chassis.GetLengthBack(), scale);
    l.CabDepth = ViewPixels(chassis.GetDriverCabDepth(), scale);
    // Superstructure lengths are numbered from 1, the array from 0; S() hides the same shift when
    // reading.
    for (size_t i = 0; i < l.S.size(); ++i)
        l.S[i] = ViewPixels(superstructure.GetLength(static_cast<int>(i) + 1), scale);
    l.Outriggers = ViewPixels(outriggers.GetLength(), scale);
    l.Gap = ViewPixels(velmarond::FixedLengthInUnit(kGapMetres, m_unit), scale);
    // The crane faces left: the front end lies at smaller x than the slewing centre. With originX
    // 300, Length 100 and RotationCenter 30, Front is 230 and Rear 330.
    l.Front = originX - (l.Length - l.RotationCenter);
    l.Rear = originX + l.RotationCenter;
    // Needs HeightBetween, Gap and S filled in above. Top lies superstructure length 3 above the
    // foot, so code 22, drawn from foot to Top, measures exactly that length.
    l.Top = originY - l.HeightBetween - l.Gap - S(l, 3);
    return l;
}

void cKranSideDimensions::DrawCentreLine(TCanvas* canvas, const Layout& l) const
{
    canvas->Pen().SetColor(kCentreLineColor);
    canvas->Pen().SetWidth(1);
    canvas->Pen().SetStyle(TPenStyle::DashDot);
    canvas->Brush().SetStyle(TBrushStyle::Clear);
    const int x = TruncToInt(l.OriginX);
    // Runs from two chassis heights above the origin to one below it: with OriginY 500 and Height
    // 75, from 350 to 575.
    canvas->MoveTo(x, TruncToInt(l.OriginY - 2.0 * l.Height));
    canvas->LineTo(x, TruncToInt(l.OriginY + l.Height));
}

void cKranSideDimensions::DrawPivot(TCanvas* canvas, double scale, const Layout& l) const
{
    // A positive PivotX moves the symbol left, towards the chassis front, and a positive PivotY
    // moves it up. The cross arms are twice the circle's radius, so they stick out of it.
    const double px = l.OriginX - l.PivotX;
    const double py = l.OriginY - l.PivotY;
    const double r = kPivotRadius * scale;
    const double cross = kPivotCross * scale;
    canvas->Ellipse(TruncToInt(px - r), TruncToInt(py + r), TruncToInt(px + r), TruncToInt(py - r));
    canvas->MoveTo(TruncToInt(px - cross), TruncToInt(py));
    canvas->LineTo(TruncToInt(px + cross), TruncToInt(py));
    canvas->MoveTo(TruncToInt(px), TruncToInt(py - cross));
    canvas->LineTo(TruncToInt(px), TruncToInt(py + cross));
}

void cKranSideDimensions::DrawSideLine(TCanvas* canvas, int code, double scale, const Layout& layout) const
{
    if (code == kSideCodeAxles) {
        DrawAxleChain(canvas, scale, layout);
        return;
    }
    if (const Row* row = FindRow(kSideRows, code))
        DrawLine(canvas, row->Place(layout));
}

void cKranSideDimensions::DrawFrontLine(TCanvas* canvas, int code, const Layout& layout) const
{
    // Type 0 is a base without outriggers, so there is no width to show. The other front codes are
    // still drawn.
    if (code == kFrontCodeOutriggers && m_crane.GetOutriggerbase()->GetType() == 0)
        return;
    if (const Row* row = FindRow(kFrontRows, code))
        DrawLine(canvas, row->Place(layout));
}

void cKranSideDimensions::DrawAxleChain(TCanvas* canvas, double scale, const Layout& l) const
{
    // From the front end axle by axle; the last step ends at the rear end.
    // A list shorter than the axle count ends the chain at its last entry.
    const cKranWheelChain& wheels = *m_crane.GetWheelChain();
    const int axles = wheels.GetAxlesCount();
    double x = l.Front;
    // There is one step more than there are axles: with 3 axles, steps 0 to 2 each end at an axle
    // and step 3 ends at the rear.
    for (int i = 0; i <= axles && i < wheels.GetAxleDistanceCount(); ++i) {
        const double step = wheels.GetAxleDistance(i) * scale;
        // The last step takes the chassis end instead of its own length, so it absorbs the pixels
        // lost by the cuts before it.
        const double to = i == axles ? l.Rear : x + step;
        DrawLine(canvas, Line{'h', x, to, Below(l)});
        // Cut just as DrawLine cuts the end of the line, so the next one starts on the same pixel.
        // From 230, steps of 15.6 end at 245 and then 260, where the uncut sum would be 261.2.
        x = TruncToInt(x + step);
    }
}
