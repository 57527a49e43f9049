#include "crane/core/cKranTopDimensions.h"

#include "app/cApp.h"
#include "core/DegreeMath.h"
#include "core/FigureText.h"
#include "core/NumberText.h"
#include "core/cVector2D.h"
#include "crane/core/DimensionLine.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"
#include "crane/undercarriage/OutriggerViewSizes.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "platform/DimensionArrow.h"
#include "platform/TCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr int kNoDimensions = -1;
constexpr int kMeasurementPicture = -2;
constexpr int kMiniCrane = 3;
constexpr int kCrawlerChains = 1;
constexpr int kSuperstructureFromParts = 3;
constexpr int kRectangular = 0;
constexpr int kRound = 1;

constexpr TColor kGrey = 0x808080;
constexpr TColor kRed = 0x0000FF;
// Distance of an editor highlight from the outline it measures (pixels).
constexpr int kHighlightGap = 15;
// Width of the measurement picture's lines per length unit (metres).
constexpr double kLineWidth = 0.025;
constexpr double kMiniLineWidth = 0.015;
// The tail-radius label's line points this far above the axis (degrees).
constexpr double kRadiusLabelAngle = 10.0;

const QString kFormat = QStringLiteral("0.00");
const QString kLineHeightText = QStringLiteral("Wq");

bool Finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Halves to even, as the drawing's whole-pixel positions are rounded.
int RoundToInt(double value) { return velmarond::TruncToInt(std::nearbyint(value)); }

// One group of the picture: a failure inside it (a conversion or the memory
// for a text) leaves off the rest of that group only.
template <class Group>
void Guarded(Group&& group)
{
    try {
        group();
    } catch (...) {
    }
}

// Gives the canvas its font back, however the drawing ends.
class FontGuard
{
public:
    explicit FontGuard(TCanvas& canvas) : m_canvas(canvas), m_font(canvas.Font()) {}
    ~FontGuard() { m_canvas.Font() = m_font; }
    FontGuard(const FontGuard&) = delete;
    FontGuard& operator=(const FontGuard&) = delete;

private:
    TCanvas& m_canvas;
    TFont m_font;
};

void ReduceFont(TCanvas& canvas, double factor)
{
    canvas.Font().SetHeight(RoundToInt(canvas.Font().Height() * factor));
}

double CircleArea(double diameter) { return std::numbers::pi * (diameter / 2) * (diameter / 2); }

struct PadPlace
{
    cVector2D centre;
    bool upper;
    bool rear;
};

// In the order the pads are dimensioned.
std::array<PadPlace, 4> PadPlaces(const TPadLayout& p)
{
    return {{{p.UpperRear, true, true}, {p.UpperFront, true, false}, {p.LowerRear, false, true},
             {p.LowerFront, false, false}}};
}

} // namespace

cKranTopDimensions::Units cKranTopDimensions::Units::FromApplication()
{
    Units units;
    if (!cApp::HasInstance())
        return units;
    cApp* app = cApp::GetInstance();
    units.Length = app->GetLengthUnitText();
    units.Area = app->GetAreaUnitText();
    units.Imperial = app->GetUnit() == 1;
    return units;
}

cKranTopDimensions::cKranTopDimensions(const cKran& crane) : cKranTopDimensions(crane, Units::FromApplication()) {}

cKranTopDimensions::cKranTopDimensions(const cKran& crane, Units units) : m_crane(crane), m_units(std::move(units))
{
}

bool cKranTopDimensions::Draw(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                              double viewAngle)
{
    (void)viewAngle;  // laid out for the unturned crane
    if (canvas == nullptr || dimensionMode == kNoDimensions)
        return true;
    m_canvas = canvas;
    m_scale = scale;
    m_x = originX;
    m_y = originY;
    m_pads = TPadLayout{};
    m_baseWidthX.reset();
    const FontGuard font(*canvas);
    try {
        ReadSizes(scale);
        Guarded([&] { DrawCross(); });
        canvas->Pen().SetColor(kRed);
        canvas->Pen().SetWidth(2);
        if (dimensionMode >= 0)
            Guarded([&] { DrawHighlight(dimensionMode); });
        canvas->Pen().SetWidth(1);
        if (dimensionMode == kMeasurementPicture)
            DrawMeasurementGroups();
    } catch (...) {
    }
    canvas->Pen().SetColor(clBlack);
    canvas->Pen().SetStyle(TPenStyle::Solid);
    canvas->Brush().SetStyle(TBrushStyle::Clear);
    return true;
}

// Carrier, outrigger base, then the pads where the base put them.
void cKranTopDimensions::DrawMeasurementGroups()
{
    SetMeasurementPen();
    Guarded([&] { DrawTailRadius(); });
    Guarded([&] { DrawRearDistance(); });
    Guarded([&] { DrawOverallLength(); });
    Guarded([&] { DrawOverallWidth(); });
    DrawOutriggerBase();
    DrawPads();
}

void cKranTopDimensions::ReadSizes(double scale)
{
    const cKranChassis& chassis = *m_crane.GetChassis();
    const cKranSuperstructure& superstructure = *m_crane.GetSuperstructure();
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    const cKranWheelChain& chains = *m_crane.GetWheelChain();
    auto px = [scale](double value) { return static_cast<float>(value * scale); };
    m_s.L = px(chassis.GetLength());
    m_s.W = px(chassis.GetWidth());
    m_s.H = px(chassis.GetHeight());
    m_s.R = px(chassis.GetRotationCenter());
    m_s.S1 = px(superstructure.GetLength1());
    m_s.S2 = px(superstructure.GetLength2());
    m_s.S4 = px(superstructure.GetLength4());
    m_s.S5 = px(superstructure.GetLength5());
    m_s.S6 = px(superstructure.GetLength6());
    m_s.T = px(TailRadius());
    m_s.A11 = px(base.GetLength1_1());
    m_s.A12 = px(base.GetLength1_2());
    m_s.A21 = px(base.GetLength2_1());
    m_s.A22 = px(base.GetLength2_2());
    m_s.B = px(base.GetLength());
    m_s.CL = px(chains.GetChainLength());
    m_s.CA = px(chains.GetChainAxles());
    m_s.CW = px(chains.GetChainWidth());
    m_s.CB = px(chains.GetChainWidthBetween());
}

// The counterweight's or the tail radius of the record; a superstructure
// built from parts swings as far as the farther of its counterweight and
// its boom suspension.
double cKranTopDimensions::TailRadius() const
{
    const cKranSuperstructure& superstructure = *m_crane.GetSuperstructure();
    const double radius = superstructure.GetRotationRadius();
    if (superstructure.GetType() != kSuperstructureFromParts)
        return radius;
    return std::max(radius, superstructure.GetSuspension()->CalculateRotationRadius());
}

double cKranTopDimensions::LineHeight() const { return m_canvas->TextHeight(kLineHeightText); }

// One element: the value in the length pattern after the prefix, on the line
// from p1 to p2.
struct cKranTopDimensions::Dim
{
    double value;
    cVector2D p1;
    cVector2D p2;
    const char16_t* prefix = u"";
};

// In order; false, leaving off the rest, at the first whose value or points
// are not finite.
bool cKranTopDimensions::Dims(std::initializer_list<Dim> dims) const
{
    for (const Dim& d : dims) {
        if (!Finite({d.value, d.p1.x, d.p1.y, d.p2.x, d.p2.y}))
            return false;
        const QString text = QString::fromUtf16(d.prefix) + velmarond::WithUnit(FormatFloat(kFormat, d.value), m_units.Length);
        DrawDimensionArrow(*m_canvas, text, d.p1, d.p2);
    }
    return true;
}

// The area pattern of the value, horizontally centred on x, its top at
// `top`; false when something is not finite.
bool cKranTopDimensions::AreaText(double area, double x, double top) const
{
    if (!Finite({area, x, top}))
        return false;
    const QString text = velmarond::WithUnit(FormatFloat(kFormat, area), m_units.Area);
    const int halfWidth = m_canvas->TextWidth(text) / 2;
    m_canvas->TextOut(RoundToInt(x - halfWidth), RoundToInt(top), text);
    return true;
}

// The slewing centre's cross, arms twice the chassis height long.
void cKranTopDimensions::DrawCross() const
{
    TCanvas& c = *m_canvas;
    c.Pen().SetColor(kGrey);
    c.Pen().SetStyle(TPenStyle::DashDot);
    c.Brush().SetStyle(TBrushStyle::Clear);
    c.Pen().SetWidth(1);
    const double arm = 2.0 * m_s.H;
    c.MoveTo(RoundToInt(m_x), RoundToInt(m_y - arm));
    c.LineTo(RoundToInt(m_x), RoundToInt(m_y + arm));
    c.MoveTo(RoundToInt(m_x - arm), RoundToInt(m_y));
    c.LineTo(RoundToInt(m_x + arm), RoundToInt(m_y));
    c.Pen().SetColor(clBlack);
    c.Pen().SetStyle(TPenStyle::Solid);
}

// The red line of the crane editor's focused field. Only the slewing centre
// over the rear shows without outriggers.
void cKranTopDimensions::DrawHighlight(int code) const
{
    const Sizes& s = m_s;
    const double below = Y(s.B / 2 + kHighlightGap);
    const double above = Y(-s.B / 2 - kHighlightGap);
    const double behind = X(s.R + kHighlightGap);
    const double upperSide = Y(-s.W / 2);
    struct Line
    {
        const char* direction;
        double a, b, at;
    };
    auto line = [&]() -> std::optional<Line> {
        switch (code) {
        case 3: return Line{"h", m_x, X(s.R), below};
        case 6: return Line{"v", Y(s.B / 2), Y(-s.B / 2), behind};
        case 10: return Line{"h", X(s.R - s.L), X(s.R), below};
        case 11: return Line{"v", Y(s.W / 2), upperSide, X(s.R - s.L - kHighlightGap)};
        case 20: return Line{"h", X(-s.S5), X(-s.S5 + s.S1), below};
        case 21: return Line{"h", X(-s.S5), X(-s.S5 + s.S2), above};
        case 23: return Line{"v", upperSide, upperSide + s.S4, behind};
        case 24: return Line{"v", upperSide, upperSide + s.S6, behind};
        case 25: return Line{"h", X(-s.S5), m_x, above};
        case 30: return Line{"h", m_x, X(-s.A22), above};
        case 31: return Line{"h", m_x, X(s.A21), above};
        case 32: return Line{"h", m_x, X(-s.A12), below};
        case 33: return Line{"h", m_x, X(s.A11), below};
        case 34: return Line{"h", m_x, X(-s.A11), below};
        case 35: return Line{"h", m_x, X(s.A12), below};
        case 42: return Line{"v", upperSide, Y(s.W / 2), behind};
        default: return std::nullopt;
        }
    }();
    if (!line || !Finite({line->a, line->b, line->at}))
        return;
    if (code != 3 && m_crane.GetOutriggerbase()->GetType() == cKranOutriggerbase::NoOutriggers)
        return;
    DrawDimensionLine(*m_canvas, QString::fromLatin1(line->direction), RoundToInt(line->a), RoundToInt(line->b),
                      RoundToInt(line->at));
}

// Black, Round(w x scale) wide; the width also sizes the arrowheads.
void cKranTopDimensions::SetMeasurementPen() const
{
    double width = m_crane.GetCraneType() == kMiniCrane ? kMiniLineWidth : kLineWidth;
    if (m_units.Imperial)
        width = cApp::MetersToFeet(width);
    m_canvas->Pen().SetWidth(RoundToInt(width * m_scale));
    m_canvas->Pen().SetColor(clBlack);
    m_canvas->Brush().SetStyle(TBrushStyle::Clear);
}

// The grey tail-swing circle and its radius, pointing forward a little
// above the axis.
void cKranTopDimensions::DrawTailRadius() const
{
    const double radius = TailRadius();
    const double t = m_s.T;
    if (m_crane.GetCraneType() == kMiniCrane || radius == 0.0 || !Finite({radius, t}))
        return;
    TCanvas& c = *m_canvas;
    c.Pen().SetColor(kGrey);
    c.Ellipse(RoundToInt(m_x - t), RoundToInt(m_y - t), RoundToInt(m_x + t), RoundToInt(m_y + t));
    c.Pen().SetColor(clBlack);
    const cVector2D end(m_x - CosDeg(kRadiusLabelAngle) * t, m_y - SinDeg(kRadiusLabelAngle) * t);
    (void)Dims({{radius, {m_x, m_y}, end, u"r="}});
}

void cKranTopDimensions::DrawRearDistance() const
{
    const cVector2D centre(m_x, m_y);
    const cKranWheelChain& chains = *m_crane.GetWheelChain();
    if (chains.GetType() == kCrawlerChains) {
        if (chains.GetChainAxles() > 0)
            (void)Dims({{chains.GetChainAxles(), centre, {X(m_s.CA), m_y}}});
        return;
    }
    const double rotationCenter = m_crane.GetChassis()->GetRotationCenter();
    if (rotationCenter > 0)
        (void)Dims({{rotationCenter, centre, {X(m_s.R), m_y}}});
}

// Two line heights above the chassis or the upper chain.
void cKranTopDimensions::DrawOverallLength() const
{
    const Sizes& s = m_s;
    const double h = LineHeight();
    const cKranWheelChain& chains = *m_crane.GetWheelChain();
    if (chains.GetType() == kCrawlerChains) {
        if (!(chains.GetChainLength() > 0))
            return;
        const double y = Y(-s.CB / 2 - s.CW - 2 * h);
        (void)Dims({{chains.GetChainLength(), {X(s.CA - s.CL), y}, {X(s.CA), y}}});
        return;
    }
    const double length = m_crane.GetChassis()->GetLength();
    if (!(length > 0))
        return;
    const double y = Y(-s.W / 2 - 2 * h);
    (void)Dims({{length, {X(s.R), y}, {X(s.R - s.L), y}}});
}

// Two line heights in front of the chassis.
void cKranTopDimensions::DrawOverallWidth() const
{
    if (m_crane.GetWheelChain()->GetType() == kCrawlerChains) {
        DrawChainWidths();
        return;
    }
    const double x = X(m_s.R - m_s.L - 2 * LineHeight());
    (void)Dims({{m_crane.GetChassis()->GetWidth(), {x, Y(-m_s.W / 2)}, {x, Y(m_s.W / 2)}}});
}

// Each chain, the gap between them and the width over both, behind the
// chains' rear end.
void cKranTopDimensions::DrawChainWidths() const
{
    const Sizes& s = m_s;
    const cKranWheelChain& chains = *m_crane.GetWheelChain();
    const double x1 = X(s.CA + 2 * LineHeight());
    const double x2 = X(s.CA + 4 * LineHeight());
    const double chainWidth = chains.GetChainWidth();
    if (chainWidth > 0
        && !Dims({{chainWidth, {x1, Y(-s.CB / 2 - s.CW)}, {x1, Y(-s.CB / 2)}},
                  {chainWidth, {x1, Y(s.CB / 2)}, {x1, Y(s.CB / 2 + s.CW)}}}))
        return;
    const double between = chains.GetChainWidthBetween();
    if (between > 0 && !Dims({{between, {x1, Y(s.CB / 2)}, {x1, Y(-s.CB / 2)}}}))
        return;
    (void)Dims({{between + 2 * chainWidth, {x2, Y(s.CB / 2 + s.CW)}, {x2, Y(-s.CB / 2 - s.CW)}}});
}

void cKranTopDimensions::DrawOutriggerBase()
{
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    if (!(base.GetLength() > 0))
        return;
    switch (base.GetType()) {
    case cKranOutriggerbase::Straight:
    case cKranOutriggerbase::Sloped:
        Guarded([&] { DrawStraightBase(); });
        break;
    case cKranOutriggerbase::SwingOut:
        Guarded([&] { DrawSwingOutBase(); });
        break;
    case cKranOutriggerbase::SwingOutFront:
        Guarded([&] { DrawSwingOutFrontBase(); });
        break;
    case cKranOutriggerbase::BuildingSet:
        Guarded([&] { DrawBuildingSet(); });
        break;
    default:
        break;
    }
}

// Two line heights behind the carrier's rear end.
bool cKranTopDimensions::DrawBaseWidth()
{
    const double x = X(m_s.R + 2 * LineHeight());
    m_baseWidthX = x;
    m_baseLabelHeight = LineHeight();
    return Dims({{m_crane.GetOutriggerbase()->GetLength(), {x, Y(-m_s.B / 2)}, {x, Y(m_s.B / 2)}}});
}

// Four straight beams, a length to each corner.
void cKranTopDimensions::DrawStraightBase()
{
    const Sizes& s = m_s;
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    const cVector2D upper(m_x, Y(-s.B / 2));
    const cVector2D lower(m_x, Y(s.B / 2));
    const double yU = Y(-s.B / 2 - 1.3 * LineHeight());
    TPadLayout& p = m_pads;
    p.Known = true;
    p.UpperRear = cVector2D(X(s.A21), upper.y);
    p.UpperFront = cVector2D(X(-s.A22), upper.y);
    p.LowerRear = cVector2D(X(s.A11), lower.y);
    p.LowerFront = cVector2D(X(-s.A12), lower.y);
    p.LowerSpan = base.GetLength1_2() + base.GetLength1_1();
    if (!Dims({{base.GetLength2_2() + base.GetLength2_1(), {X(-s.A22), yU}, {X(s.A21), yU}},
               {base.GetLength2_1(), upper, p.UpperRear},
               {base.GetLength2_2(), upper, p.UpperFront},
               {base.GetLength1_1(), lower, p.LowerRear},
               {base.GetLength1_2(), lower, p.LowerFront}}))
        return;
    const double yL = Y(s.B / 2 + 1.3 * LineHeight());
    if (Dims({{p.LowerSpan, {X(-s.A12), yL}, {X(s.A11), yL}}}))
        (void)DrawBaseWidth();
}

// Four swing arms. As the views draw them, the arms of "Length1_1" reach
// forward and those of "Length1_2" backward, on both sides.
void cKranTopDimensions::DrawSwingOutBase()
{
    const Sizes& s = m_s;
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    const double front = base.GetLength1_1();
    const double rear = base.GetLength1_2();
    const double y1 = Y(s.B / 2 - 1.5 * LineHeight());
    if (!Dims({{front, {m_x, y1}, {X(-s.A11), y1}, u"~"}, {rear, {m_x, y1}, {X(s.A12), y1}, u"~"}})
        || !DrawBaseWidth())
        return;
    const std::optional<double> d = ArmReach();
    if (!d)
        return;
    const double frontX = X(-s.A11 - *d * m_scale);
    const double rearX = X(s.A12 + *d * m_scale);
    TPadLayout& p = m_pads;
    p.UpperRear = cVector2D(rearX, Y(-s.B / 2));
    p.UpperFront = cVector2D(frontX, Y(-s.B / 2));
    p.LowerRear = cVector2D(rearX, Y(s.B / 2));
    p.LowerFront = cVector2D(frontX, Y(s.B / 2));
    p.Known = true;
    p.LowerSpan = front + rear + 2 * *d;
    const cVector2D lowerCentre(m_x, Y(s.B / 2));
    (void)Dims({{rear + *d, lowerCentre, p.LowerRear, u"~"}, {front + *d, lowerCentre, p.LowerFront, u"~"}});
}

// Straight beams to the rear, swing arms to the front.
void cKranTopDimensions::DrawSwingOutFrontBase()
{
    const Sizes& s = m_s;
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    const cVector2D upper(m_x, Y(-s.B / 2));
    const cVector2D lower(m_x, Y(s.B / 2));
    if (!DrawBaseWidth()
        || !Dims({{base.GetLength1_1(), upper, {X(s.A11), upper.y}}, {base.GetLength2_1(), lower, {X(s.A21), lower.y}}}))
        return;
    const std::optional<double> d = ArmReach();
    if (!d)
        return;
    const double xf = X(-s.A12 - *d * m_scale);
    const double front = base.GetLength1_2() + *d;
    const double yU = Y(-s.B / 2 - 1.5 * LineHeight());
    const double yL = Y(s.B / 2 + 1.5 * LineHeight());
    if (!Dims({{base.GetLength1_1() + front, {xf, yU}, {X(s.A11), yU}, u"~"},
               {front, upper, {xf, upper.y}, u"~"},
               {front, lower, {xf, lower.y}, u"~"},
               {base.GetLength2_1() + front, {xf, yL}, {X(s.A21), yL}, u"~"}}))
        return;
    TPadLayout& p = m_pads;
    p.Known = true;
    p.UpperRear = cVector2D(X(s.A11), upper.y);
    p.UpperFront = cVector2D(xf, upper.y);
    p.LowerRear = cVector2D(X(s.A21), lower.y);
    p.LowerFront = cVector2D(xf, lower.y);
    p.LowerSpan = front + base.GetLength2_1();
}

// How far along the axis a swing arm reaches from the carrier's side to the
// pad line, in the crane's unit of length: 0 for arms straight across
// (angle 0); none for arms the views cannot place (too near the axis).
std::optional<double> cKranTopDimensions::ArmReach() const
{
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    const std::optional<double> d =
        velmarond::SwingOutOffset(base.GetLength() / 2 - m_crane.GetChassis()->GetWidth() / 2, base.GetAngle());
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    return d;
}

// The records of the current outrigger base; their lengths rounded to
// whole pixels, their labels exact. No pads are dimensioned.
void cKranTopDimensions::DrawBuildingSet() const
{
    const Sizes& s = m_s;
    const double h = LineHeight();
    const double y3 = Y(s.B / 3 + 2 * h);
    const double y2 = Y(s.B / 2 + 2 * h);
    auto px = [this](double value) { return static_cast<double>(RoundToInt(value * m_scale)); };
    for (const cOutrigger* record : m_crane.GetOutriggerbase()->GetCurrentOutriggers()) {
        const double w1 = px(record->WidthFront);
        const double w2 = px(record->WidthBack);
        const double l1 = px(record->LengthLeft1);
        const double l2 = px(record->LengthLeft2);
        const double l3 = px(record->LengthRight1);
        const double l4 = px(record->LengthRight2);
        if (!Dims({{record->LengthLeft1, {m_x, y3}, {X(-l1), y3}},
                   {record->LengthLeft2, {m_x, y2}, {X(-l2), y2}},
                   {record->LengthRight1, {m_x, y3}, {X(l3), y3}},
                   {record->LengthRight2, {m_x, y2}, {X(l4), y2}},
                   {record->WidthFront, {X(-l2 - 2 * h), m_y}, {X(-l2 - 2 * h), Y(w1)}},
                   {record->WidthBack, {X(l4 + 2 * h), m_y}, {X(l4 + 2 * h), Y(w2)}}}))
            return;
    }
}

// The pads, or the feet when no pads are given, at the places the outrigger
// base gave them, in a smaller font.
void cKranTopDimensions::DrawPads() const
{
    if (!m_pads.Known)
        return;
    const cKranOutriggerbase& base = *m_crane.GetOutriggerbase();
    const FontGuard font(*m_canvas);
    if (base.GetPadsType() == kRectangular && base.GetPadsWidth() > 0 && base.GetPadsLength() > 0) {
        ReduceFont(*m_canvas, 5.0 / 6.0);
        DrawRectangles(base.GetPadsLength(), base.GetPadsWidth(), true);
    } else if (base.GetPadsType() == kRound && base.GetPadsDiameter() > 0) {
        ReduceFont(*m_canvas, 5.0 / 6.0);
        DrawCircles(base.GetPadsDiameter(), false);
    } else if (base.GetFootType() == kRectangular && base.GetFootWidth() > 0 && base.GetFootLength() > 0) {
        ReduceFont(*m_canvas, 2.0 / 3.0);
        DrawRectangles(base.GetFootLength(), base.GetFootWidth(), false);
    } else if (base.GetFootType() == kRound && base.GetFootLength() > 0) {
        ReduceFont(*m_canvas, 2.0 / 3.0);
        DrawCircles(base.GetFootLength(), true);
    }
}

void cKranTopDimensions::DrawRectangles(double length, double width, bool overall) const
{
    const double pl = static_cast<float>(length * m_scale);
    const double pw = static_cast<float>(width * m_scale);
    const TPadLayout& p = m_pads;
    if (overall) {
        const double g = 3 * LineHeight();
        double xw = std::max(p.UpperRear.x, p.LowerRear.x) + pl / 2 + 1.5 * g;
        // The width over the pads stands behind the base's width line, its
        // label clear of that line's label (which lies before the line).
        if (m_baseWidthX)
            xw = std::max(xw, *m_baseWidthX + 1.5 * m_baseLabelHeight + LineHeight());
        const double yl = p.LowerFront.y + pw / 2 + 1.5 * g;
        if (!Dims({{width + m_crane.GetOutriggerbase()->GetLength(), {xw, p.UpperRear.y - pw / 2},
                    {xw, p.LowerRear.y + pw / 2}},
                   {length + p.LowerSpan, {p.LowerFront.x - pl / 2, yl}, {p.LowerRear.x + pl / 2, yl}}}))
            return;
    }
    for (const PadPlace& pad : PadPlaces(p)) {
        const double x = pad.centre.x;
        const double y = pad.centre.y;
        const double g = 3 * LineHeight();
        const double yLength = pad.upper ? y - pw / 2 - g : y + pw / 2 + g;
        const double xWidth = pad.rear ? x + pl / 2 + g : x - pl / 2 - g;
        if (!Dims({{length, {x - pl / 2, yLength}, {x + pl / 2, yLength}},
                   {width, {xWidth, y - pw / 2}, {xWidth, y + pw / 2}}})
            || !AreaText(width * length, x, yLength + 0.2 * LineHeight()))
            return;
    }
}

void cKranTopDimensions::DrawCircles(double diameter, bool feet) const
{
    const double d = static_cast<float>(diameter * m_scale);
    // From the centre to the diameter line and to the area's top: half a
    // diameter for pads, a whole one for feet, and line heights beyond.
    const double reach = feet ? d : d / 2;
    const double lineAbove = feet ? 1.5 : 2.0;
    const double textAbove = feet ? 1.2 : 1.8;
    for (const PadPlace& pad : PadPlaces(m_pads)) {
        const double x = pad.centre.x;
        const double y = pad.centre.y;
        const double h = LineHeight();
        const double yd = pad.upper ? y - reach - lineAbove * h : y + reach + 2.0 * h;
        const double top = pad.upper ? y - reach - textAbove * LineHeight() : y + reach + 2.2 * LineHeight();
        if (!Dims({{diameter, {x - d / 2, yd}, {x + d / 2, yd}, u"\u00D8 "}}) || !AreaText(CircleArea(diameter), x, top))
            return;
    }
}
