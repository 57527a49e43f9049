#include "crane/superstructure/cKranSuperstructure.h"

#include "app/ErrorLog.h"
#include "core/DegreeMath.h"
#include "core/cPropertyList.h"
#include "crane/core/IFormFields.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/PartRecord.h"
#include "crane/superstructure/SuperstructureGeometry.h"
#include "crane/superstructure/SuperstructureRecordWriter.h"
#include "crane/superstructure/cKranSuperstructureBase.h"
#include "crane/superstructure/cKranSuperstructureCab.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"
#include "crane/superstructure/cPoly3DTree.h"
#include "crane/superstructure/BodyFaces.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/undercarriage/CarrierUnit.h"
#include "scene/cPart.h"
#include "platform/Beep.h"
#include "platform/TCanvas.h"

#include <algorithm>


namespace {
constexpr TColor kDefaultFill = 0x808080;
constexpr int kLengthCount = 6;
constexpr int kBodyWithStrip = 1;
constexpr int kBox = 2;
constexpr int kBuiltFromParts = 3;
// The gap between the carrier and the underside of a body of type 1 or 2,
// in metres.
constexpr double kBodyGapMetres = 0.05;
// The cab front of a type-1 body: its vertical part rises 0.4 of the body
// height, its sloping part starts 0.3 of the body height behind the front.
constexpr double kCabFrontRise = 0.4;
constexpr double kCabFrontSlope = 0.3;
constexpr int kTailCircleView = -3;

// An upright face from x1 to x2, from row y0 up by height.
void UprightFace(TCanvas* canvas, int x1, int x2, int y0, int height)
{
    canvas->Polygon({QPoint(x1, y0), QPoint(x1, y0 - height), QPoint(x2, y0 - height), QPoint(x2, y0)});
}
} // namespace

cKranSuperstructure::cKranSuperstructure(cBase3DObject* parent, cPropertyList* properties)
    : cGroup(parent, properties),
      m_keys(properties, QStringLiteral("Superstructure.")),
      m_cab(std::make_unique<cKranSuperstructureCab>(properties)),
      m_base(std::make_unique<cKranSuperstructureBase>(properties)),
      m_suspension(std::make_unique<cKranSuperstructureSuspension>(properties))
{
    Reset();
    SetAngle(0.0);
    SetCounterweight(-1.0);
}

cKranSuperstructure::~cKranSuperstructure()
{
    m_cab.reset();
    m_base.reset();
    m_suspension.reset();
    Counterweights.clear();
}

void cKranSuperstructure::Reset()
{
    SetColorFill(kDefaultFill);
    SetBaseHeight(0.0);
    SetType(-1);
    m_keys.SetDoubles({"Length1", "Length2", "Length3", "Length4", "Length5", "Length6", "RotationRadius"}, 0.0);
    Counterweights.clear();
    m_base->Reset();
    m_cab->Reset();
    m_suspension->Reset();
}

void cKranSuperstructure::getFromDBFields(const QStringList* items)
{
    if (items == nullptr || items->isEmpty())
        return;
    const QString& key = items->at(0);
    if (key == QLatin1String("OW")) {
        ReadBodyRecord(*items);
    } else if (key == QLatin1String("OWBase")) {
        m_base->getFromDBFields(items);
    } else if (key == QLatin1String("OWCab")) {
        m_cab->getFromDBFields(items);
    } else if (key == QLatin1String("OWSuspension")) {
        m_suspension->getFromDBFields(items);
    } else if (key == QLatin1String("OWCounterweight")) {
        cKranSuperstructureCounterweight counterweight(m_keys.List());
        if (counterweight.getFromDBFields(items))
            Counterweights.push_back(counterweight);
    }
}

void cKranSuperstructure::ReadBodyRecord(const QStringList& items)
{
    int type = 0;
    if (!velmarond::ReadPartRecordType(&items, QStringLiteral("OW"), type))
        return;
    SetType(type);
    switch (type) {
    case kBodyWithStrip:
        velmarond::ReadRecordKeys(items, 2, m_keys,
                                  {"Length1", "Length2", "Length3", "Length4", "Length5", "Length6",
                                   "RotationRadius"},
                                  velmarond::InvalidNumber::Zero);
        // The full-width block is never longer than the driver's-side strip.
        if (GetLength2() < GetLength1()) {
            const double length1 = GetLength1();
            SetLength1(GetLength2());
            SetLength2(length1);
        }
        break;
    case kBox:
        velmarond::ReadRecordKeys(items, 2, m_keys, {"Length1", "Length2", "Length3", "Length4", "RotationRadius"},
                                  velmarond::InvalidNumber::Zero);
        break;
    case kBuiltFromParts:
        velmarond::ReadRecordKeys(items, 2, m_keys, {"BaseHeight"}, velmarond::InvalidNumber::Zero);
        break;
    default:
        break;
    }
}

QString cKranSuperstructure::WriteDBFields(const velmarond::IFormFields* form, bool* ok) const
{
    QString text;
    const bool written = form != nullptr && form->FormRole() == velmarond::IFormFields::Role::CraneRecordEditor
        && velmarond::WriteSuperstructureRecords(*form, Counterweights, text);
    if (ok != nullptr)
        *ok = written;
    return text;
}

int cKranSuperstructure::FindCounterweight() const
{
    const double inUse = GetCounterweight();
    for (std::size_t i = 0; i < Counterweights.size(); ++i) {
        if (Counterweights[i].Weight == inUse)
            return static_cast<int>(i);
    }
    return -1;
}

double cKranSuperstructure::GetRotationRadius() const
{
    if (GetType() == kBuiltFromParts) {
        const int index = FindCounterweight();
        if (index >= 0)
            return Counterweights[static_cast<std::size_t>(index)].GetRotationRadius();
    }
    return m_keys.Double(QStringLiteral("RotationRadius"));
}

void cKranSuperstructure::SetRotationRadius(double radius)
{
    m_keys.SetDouble(QStringLiteral("RotationRadius"), radius);
}

void cKranSuperstructure::RotateUp(double step) { Slew(velmarond::SlewDirection::Up, step); }
void cKranSuperstructure::RotateDown(double step) { Slew(velmarond::SlewDirection::Down, step); }

void cKranSuperstructure::Slew(velmarond::SlewDirection direction, double step)
{
    const QString workingArea = m_keys.List()->GetString(QStringLiteral("Chart.WorkingArea"));
    const velmarond::SlewStepResult result = velmarond::SlewStep(direction, GetAngle(), step, workingArea);
    SetAngle(result.Angle);
    if (result.MalformedCode && workingArea != m_loggedWorkingArea) {
        WriteErrorLog(QStringLiteral("cKranSuperstructure: malformed working area \"%1\"").arg(workingArea));
        m_loggedWorkingArea = workingArea;
    }
    if (result.Beep)
        velmarond::Beep();
}

int cKranSuperstructure::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranSuperstructure::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
double cKranSuperstructure::GetBaseHeight() const { return m_keys.Double(QStringLiteral("BaseHeight")); }
void cKranSuperstructure::SetBaseHeight(double height) { m_keys.SetDouble(QStringLiteral("BaseHeight"), height); }
double cKranSuperstructure::GetAngle() const { return m_keys.Double(QStringLiteral("Angle")); }
void cKranSuperstructure::SetAngle(double degrees) { m_keys.SetDouble(QStringLiteral("Angle"), degrees); }

double cKranSuperstructure::GetCounterweight() const
{
    return m_keys.Double(QStringLiteral("Counterweight"));
}

void cKranSuperstructure::SetCounterweight(double weight)
{
    m_keys.SetDouble(QStringLiteral("Counterweight"), weight);
}

TColor cKranSuperstructure::GetColorFill() const { return m_keys.Color(QStringLiteral("Color.Fill")); }

void cKranSuperstructure::SetColorFill(TColor color)
{
    m_keys.SetColor(QStringLiteral("Color.Fill"), color);
}

double cKranSuperstructure::GetLength(int index) const
{
    return m_keys.NumberedDouble(QStringLiteral("Length"), index, kLengthCount);
}

void cKranSuperstructure::SetLength(int index, double value)
{
    m_keys.SetNumberedDouble(QStringLiteral("Length"), index, kLengthCount, value);
}

void cKranSuperstructure::Build3D()
{
    Build3D(velmarond::FixedLengthInUnit(1.0, velmarond::ApplicationUnit()));
}

void cKranSuperstructure::Build3D(double lengthFactor)
{
    Clear();
    cPart* part = AddPart(QStringLiteral("Superstructure"), QStringLiteral("Superstructure.Color.Fill"),
                          QStringLiteral("Color.Wireframe"));
    const double underside = m_keys.List()->GetDouble(QStringLiteral("Chassis.HeightBetween"))
        + kBodyGapMetres * lengthFactor;
    switch (GetType()) {
    case kBodyWithStrip: BuildStripBody(*part, underside); break;
    case kBox: BuildBox(*part, underside); break;
    case kBuiltFromParts: BuildFromParts(*part); break;
    default: break;
    }
    Update();
}

void cKranSuperstructure::BuildStripBody(cPart& part, double h0)
{
    const double w = GetLength6() * 0.5;
    if (!(w > 0.0) || !(GetLength2() > 0.0))
        return;
    const double top = h0 + GetLength3();
    const double x0 = -GetLength5();
    const double blockFront = x0 + GetLength1();
    const double stripFront = x0 + GetLength2();
    const double zi = GetLength4() - w;
    const double cabTop = h0 + kCabFrontRise * GetLength3();
    const double slopeTop = stripFront - kCabFrontSlope * GetLength3();
    enum { A, B, C, D, E, F, G, H, I, J, K, L, M, N };
    const std::vector<int> v = velmarond::AddVertices(
        *this, {{x0, top, w},           {x0, h0, w},          {stripFront, h0, zi},   {stripFront, cabTop, zi},
                {slopeTop, top, zi},    {blockFront, h0, w},  {blockFront, top, w},   {blockFront, h0, zi},
                {blockFront, top, zi},  {x0, top, -w},        {x0, h0, -w},           {stripFront, h0, -w},
                {stripFront, cabTop, -w}, {slopeTop, top, -w}});
    velmarond::AddQuadFaces(part, v, {{A, B, F, G}, {I, H, C, D}});
    velmarond::AddTriangleFaces(part, v, {{I, D, E}});
    velmarond::AddQuadFaces(part, v, {{M, L, K, J}});
    velmarond::AddTriangleFaces(part, v, {{M, J, N}});
    velmarond::AddQuadFaces(part, v,
                            {{H, F, B, K}, {L, C, H, K}, {J, K, B, A}, {L, M, D, C}, {M, N, E, D}, {H, I, G, F},
                             {J, A, G, I}, {J, I, E, N}});
    velmarond::AddOutlineLoops(part, v, {{A, B, F, G}, {G, F, H, I}, {J, K, B, A}, {M, N, E, D}, {L, M, D, C}});
    velmarond::AddOutlineSegments(part, v, {{J, N}, {I, E}, {I, H}});
}

void cKranSuperstructure::BuildBox(cPart& part, double h0)
{
    const double length = GetLength1();
    const double d = GetLength3() * 0.5;
    if (!(length > 0.0) || !(d > 0.0))
        return;
    const double top = h0 + GetLength2();
    const double x0 = -GetLength4();
    const double x1 = x0 + length;
    enum { a, b, c, e, f, g, h, i };
    const std::vector<int> v = velmarond::AddVertices(
        *this, {{x0, top, d}, {x0, h0, d}, {x1, h0, d}, {x1, top, d}, {x0, top, -d}, {x0, h0, -d}, {x1, h0, -d},
                {x1, top, -d}});
    // The underside is wound to face down, like every other face outwards.
    velmarond::AddQuadFaces(part, v, {{a, b, c, e}, {i, h, g, f}, {h, c, b, g}, {f, g, b, a}, {i, f, a, e},
                                      {h, i, e, c}});
    velmarond::AddOutlineLoops(part, v, {{h, g, b, c}, {f, g, b, a}, {i, f, a, e}, {h, i, e, c}});
}

void cKranSuperstructure::BuildFromParts(cPart& part)
{
    m_base->Build3D(this, &part);
    m_suspension->Build3D(this, &part);
    m_cab->Build3D(this, &part);
    const int inUse = FindCounterweight();
    if (inUse >= 0)
        Counterweights[static_cast<std::size_t>(inUse)].Build3D(this, &part);
}

void cKranSuperstructure::CalculateOutline(std::array<QPoint, 8>& points, double scale, int cx, int cy,
                                           const velmarond::TPlanTurn& turn) const
{
    int l[7] = {};
    for (int i = 1; i <= kLengthCount; ++i)
        l[i] = velmarond::ScaledPixels(GetLength(i), scale);
    std::size_t used = 0;
    if (GetType() == kBodyWithStrip) {
        const int rear = cx - l[5];
        const int upper = cy - l[6] / 2;
        const int lower = cy + l[6] / 2;
        const int stripFront = rear + l[2];
        const int stripInner = upper + l[4];
        const int cabFoot = velmarond::TruncToInt(stripFront - kCabFrontSlope * l[3]);
        points = {QPoint(rear, upper),          QPoint(stripFront, upper), QPoint(stripFront, stripInner),
                  QPoint(rear + l[1], stripInner), QPoint(rear + l[1], lower), QPoint(rear, lower),
                  QPoint(cabFoot, upper),       QPoint(cabFoot, stripInner)};
        used = 8;
    } else if (GetType() == kBox) {
        const int rear = cx - l[4];
        points[0] = QPoint(rear, cy - l[3] / 2);
        points[1] = QPoint(rear, cy + l[3] / 2);
        points[2] = QPoint(rear + l[1], cy + l[3] / 2);
        points[3] = QPoint(rear + l[1], cy - l[3] / 2);
        used = 4;
    }
    for (std::size_t i = 0; i < used; ++i)
        points[i] = velmarond::PlanRotate(points[i], QPoint(cx, cy), turn);
}

bool cKranSuperstructure::DrawSideView(TCanvas* canvas, double scale, double x, double y, double angle,
                                       double lengthFactor)
{
    const int type = GetType();
    canvas->Brush().SetColor(GetColorFill());
    if (type == kBodyWithStrip || type == kBox) {
        const double chassisHeight = m_keys.List()->GetDouble(QStringLiteral("Chassis.HeightBetween"));
        const int y0 = velmarond::TruncToInt(y - velmarond::ScaledPixels(chassisHeight, scale)
                                             - velmarond::ClampedPixels(kBodyGapMetres * lengthFactor, scale));
        std::array<QPoint, 8> outline{};
        CalculateOutline(outline, scale, velmarond::TruncToInt(x), velmarond::TruncToInt(y),
                         velmarond::TPlanTurn::ByAngle(angle));
        if (type == kBodyWithStrip)
            DrawStripBodySide(canvas, scale, outline, y0);
        else
            DrawBoxSide(canvas, scale, outline, y0);
    } else if (type == kBuiltFromParts) {
        DrawPartsSide(canvas, scale, x, y, angle);
    }
    canvas->Pen().SetStyle(TPenStyle::Solid);
    return true;
}

// A face is drawn when its two ends lie apart on the screen, or when its
// side lies nearer the viewer than the opposite one; the conditions compare
// turned pixels, so a face seen edge on can show as a one-pixel sliver.
void cKranSuperstructure::DrawStripBodySide(TCanvas* canvas, double scale, const std::array<QPoint, 8>& p,
                                            int y0) const
{
    const int h = velmarond::ScaledPixels(GetLength3(), scale);
    const int cabFront = velmarond::TruncToInt(y0 - kCabFrontRise * h);
    const int top = y0 - h;
    if (p[4].x() < p[3].x())
        UprightFace(canvas, p[4].x(), p[3].x(), y0, h);
    if (p[2].y() > p[1].y())
        canvas->Polygon({QPoint(p[3].x(), y0), QPoint(p[3].x(), top), QPoint(p[7].x(), top),
                         QPoint(p[2].x(), cabFront), QPoint(p[2].x(), y0)});
    if (p[0].x() < p[5].x())
        UprightFace(canvas, p[0].x(), p[5].x(), y0, h);
    if (p[2].x() < p[1].x()) {
        canvas->Polygon({QPoint(p[1].x(), y0), QPoint(p[1].x(), cabFront), QPoint(p[6].x(), top),
                         QPoint(p[7].x(), top), QPoint(p[2].x(), cabFront), QPoint(p[2].x(), y0)});
        canvas->MoveTo(p[1].x(), cabFront);
        canvas->LineTo(p[2].x(), cabFront);
    }
    if (p[5].y() > p[0].y() && p[2].y() > p[1].y())
        UprightFace(canvas, p[5].x(), p[4].x(), y0, h);
    if (p[0].y() > p[5].y() && p[1].y() > p[2].y())
        canvas->Polygon({QPoint(p[0].x(), y0), QPoint(p[0].x(), top), QPoint(p[6].x(), top),
                         QPoint(p[1].x(), cabFront), QPoint(p[1].x(), y0)});
}

void cKranSuperstructure::DrawBoxSide(TCanvas* canvas, double scale, const std::array<QPoint, 8>& q, int y0) const
{
    const int h = velmarond::ScaledPixels(GetLength2(), scale);
    if (q[0].x() < q[1].x())
        UprightFace(canvas, q[0].x(), q[1].x(), y0, h);
    if (q[3].x() > q[2].x())
        UprightFace(canvas, q[2].x(), q[3].x(), y0, h);
    if (q[1].y() > q[0].y() && q[2].y() > q[3].y())
        UprightFace(canvas, q[1].x(), q[2].x(), y0, h);
    if (q[0].y() > q[1].y() && q[3].y() > q[2].y())
        UprightFace(canvas, q[0].x(), q[3].x(), y0, h);
}

void cKranSuperstructure::CalculatePartPoints(double scale, int cx, int cy, double angle)
{
    m_base->SetCabRect(m_cab->GetTopViewRect(scale, cx, cy));
    m_base->CalculatePoints(scale, cx, cy, angle);
    m_suspension->CalculatePoints(scale, cx, cy, angle);
    m_cab->CalculatePoints(scale, cx, cy, angle);
}

void cKranSuperstructure::DrawPartsSide(TCanvas* canvas, double scale, double x, double y, double angle)
{
    cPoly3DTree faces;
    const int y0 = velmarond::TruncToInt(y - velmarond::ClampedPixels(GetBaseHeight(), scale));
    const int cx = velmarond::TruncToInt(x);
    const int cy = velmarond::TruncToInt(y);
    CalculatePartPoints(scale, cx, cy, angle);
    const int inUse = FindCounterweight();
    if (inUse >= 0) {
        cKranSuperstructureCounterweight& counterweight = Counterweights[static_cast<std::size_t>(inUse)];
        counterweight.CalculatePoints(scale, cx, cy, angle);
        counterweight.DrawSideView(&faces, scale, x, y, y0);
    }
    m_base->DrawSideView(&faces, scale, x, y, y0);
    m_cab->DrawSideView(&faces, scale, x, y, y0);
    m_suspension->DrawSideView(&faces, scale, x, y, y0);
    faces.Sort();
    faces.Draw(*canvas);
}

bool cKranSuperstructure::DrawTopView(TCanvas* canvas, double scale, double x, double y, int viewCode, double angle)
{
    if (angle == 360.0)
        angle = 0.0;
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(GetColorFill());
    canvas->Pen().SetWidth(1);
    canvas->Pen().SetColor(clBlack);
    canvas->Pen().SetStyle(TPenStyle::Solid);
    canvas->SetArcDirection(TArcDirection::CounterClockwise);
    std::array<QPoint, 8> outline{};
    CalculateOutline(outline, scale, velmarond::TruncToInt(x), velmarond::TruncToInt(y),
                     velmarond::TPlanTurn::ByAngle(angle));
    switch (GetType()) {
    case kBodyWithStrip:
        canvas->Polygon({outline[0], outline[1], outline[2], outline[3], outline[4], outline[5]});
        canvas->MoveTo(outline[6].x(), outline[6].y());
        canvas->LineTo(outline[7].x(), outline[7].y());
        break;
    case kBox:
        canvas->Polygon({outline[0], outline[1], outline[2], outline[3]});
        break;
    case kBuiltFromParts:
        DrawPartsTop(canvas, scale, x, y, angle);
        break;
    default:
        break;
    }
    if (viewCode == kTailCircleView)
        DrawTailCircle(canvas, scale, x, y);
    return true;
}

void cKranSuperstructure::DrawPartsTop(TCanvas* canvas, double scale, double x, double y, double angle)
{
    const int cx = velmarond::TruncToInt(x);
    const int cy = velmarond::TruncToInt(y);
    CalculatePartPoints(scale, cx, cy, angle);
    m_base->DrawTopView(canvas, scale, x, y);
    m_cab->DrawTopView(canvas);
    const int inUse = FindCounterweight();
    if (inUse >= 0) {
        cKranSuperstructureCounterweight& counterweight = Counterweights[static_cast<std::size_t>(inUse)];
        counterweight.CalculatePoints(scale, cx, cy, angle);
        counterweight.DrawTopView(canvas, scale, x, y);
        SetRotationRadius(counterweight.GetRotationRadius());
    }
    // The tail radius of the drawing: the suspension's where it reaches
    // farther back.
    const double suspensionRadius = m_suspension->GetRotationRadius();
    SetRotationRadius(std::max(GetRotationRadius(), suspensionRadius));
    m_suspension->DrawTopView(canvas);
}

void cKranSuperstructure::DrawTailCircle(TCanvas* canvas, double scale, double x, double y) const
{
    const int r = velmarond::ScaledPixels(GetRotationRadius(), scale);
    if (r == 0)
        return;
    canvas->Pen().SetColor(clGray);
    canvas->Brush().SetStyle(TBrushStyle::Clear);
    canvas->Ellipse(velmarond::TruncToInt(x - r), velmarond::TruncToInt(y - r), velmarond::TruncToInt(x + r),
                    velmarond::TruncToInt(y + r));
    canvas->Pen().SetColor(clBlack);
}
