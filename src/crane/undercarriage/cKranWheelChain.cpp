#include "crane/undercarriage/cKranWheelChain.h"

#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/EditFormFields.h"
#include "crane/core/IFormFields.h"
#include "crane/undercarriage/CarrierUnit.h"
#include "crane/undercarriage/CrawlerTracks.h"
#include "crane/undercarriage/ViewPixels.h"
#include "crane/undercarriage/cAxles.h"
#include "crane/undercarriage/cWheel.h"
#include "scene/cPart.h"
#include "scene/cVLMObjectList.h"

#include "core/DegreeMath.h"
#include "crane/core/PlanRotation.h"
#include "platform/TCanvas.h"

#include <QList>
#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

constexpr TColor kChainColor = 0x000000;
constexpr TColor kChainCenterColor = 0x808080;
// The wheel diameter the editor writes when its field is empty (metres).
constexpr double kDefaultWheelDiameter = 1.40;
constexpr int kFirstDistance = 3;
// 3D: the tyre's width as a share of its diameter, and the band thickness
// of a crawler track (metres).
constexpr double kTyreWidthShare = 0.3;
constexpr double kTrackThickness = 0.08;

bool AllBlank(const QStringList& texts)
{
    return std::all_of(texts.begin(), texts.end(), [](const QString& text) { return text.trimmed().isEmpty(); });
}

// The "RA" values of the editor's running-gear page as typed; none for a
// page that is neither, nor for an axle page left blank, so that a record
// without running gear keeps none.
QStringList RunningGearValues(const velmarond::IFormFields& form, const QStringList& axleCells)
{
    switch (form.FieldItemIndex(QStringLiteral("nbWheel"))) {
    case cKranWheelChain::Wheels:
        if (AllBlank(axleCells + QStringList{form.FieldText(QStringLiteral("edtAxles"))}))
            return {};
        // The closing empty value marks the end of the distance list.
        return QStringList{QStringLiteral("0"), form.FieldText(QStringLiteral("edtAxles"))} + axleCells
            + QStringList{QString()};
    case cKranWheelChain::Crawler: {
        QStringList values = {QStringLiteral("1")};
        for (const char* name :
             {"edtChainLength", "edtChainAxle", "edtChainWidth", "edtChainHeight", "edtChainBetween"})
            values << form.FieldText(QString::fromLatin1(name));
        const bool follow = form.FieldChecked(QStringLiteral("chkChainUseOutriggerbase"));
        values << (follow ? QStringLiteral("1") : QStringLiteral("0"));
        return values;
    }
    default:
        return {};
    }
}

using velmarond::TruncToInt;
using velmarond::ViewPixels;

// The two tracks in the crane's plan: lengths in pixels, the x of their
// ends on the screen.
struct TrackPlan
{
    int front = 0;       // x of the tracks' front ends
    int rear = 0;        // x of their rear ends
    int halfGap = 0;     // half the clear width between the tracks
    int width = 0;       // one track's width
    int height = 0;      // its height, the diameter of its round ends
};

// Whether every length is one the views draw at this scale.
bool AllInViewRange(std::initializer_list<double> lengths, double scale)
{
    return std::all_of(lengths.begin(), lengths.end(),
                       [scale](double length) { return velmarond::InViewRange(length * scale); });
}

// None when a track size lies outside the views' range.
std::optional<TrackPlan> PlanTracks(const cKranWheelChain& chain, double scale, double x)
{
    if (!AllInViewRange({chain.GetChainLength(), chain.GetChainAxles(), chain.GetChainWidthBetween(),
                         chain.GetChainWidth(), chain.GetChainHeight()},
                        scale))
        return std::nullopt;
    const int CLp = ViewPixels(chain.GetChainLength(), scale);
    const int CAp = ViewPixels(chain.GetChainAxles(), scale);
    TrackPlan t;
    t.front = TruncToInt(x + CAp - CLp);
    t.rear = TruncToInt(x + CAp);
    t.halfGap = ViewPixels(chain.GetChainWidthBetween(), scale) / 2;
    t.width = ViewPixels(chain.GetChainWidth(), scale);
    t.height = ViewPixels(chain.GetChainHeight(), scale);
    return t;
}

// Eight plan points of one track, inner and outer the y of its two faces:
// the corners front-inner, front-outer, rear-outer, rear-inner, then the
// centres of the round ends on the outer face (front, rear) and on the
// inner face (rear, front), each turned.
std::array<QPoint, 8> TurnedTrack(const TrackPlan& t, double inner, double outer, double x, double y,
                                  const velmarond::TPlanTurn& turn)
{
    const int half = t.height / 2;
    const double frontEnd = static_cast<double>(t.front) + half;
    const double rearEnd = static_cast<double>(t.rear) - half;
    const double plan[8][2] = {{static_cast<double>(t.front), inner}, {static_cast<double>(t.front), outer},
                               {static_cast<double>(t.rear), outer},  {static_cast<double>(t.rear), inner},
                               {frontEnd, outer}, {rearEnd, outer}, {rearEnd, inner}, {frontEnd, inner}};
    std::array<QPoint, 8> turned;
    for (size_t i = 0; i < turned.size(); ++i)
        turned[i] = velmarond::PlanRotate(plan[i][0], plan[i][1], x, y, turn);
    return turned;
}

// The wheels in the crane's plan: sizes in pixels and each axle's screen x
// before turning.
struct WheelPlan
{
    int half = 0;      // half the chassis width
    int diameter = 0;  // a wheel's diameter
    std::vector<double> axleX;
};

// The axles lie at the chassis front end plus the running sum of their
// distances. None when a size or an axle's offset from the slewing centre
// lies outside the views' range.
std::optional<WheelPlan> PlanWheels(const cKranWheelChain& chain, const cPropertyList& list, double scale,
                                    double x)
{
    const double length = list.GetDouble(QStringLiteral("Chassis.Length"));
    const double centre = list.GetDouble(QStringLiteral("Chassis.RotationCenter"));
    const double width = list.GetDouble(QStringLiteral("Chassis.Width"));
    if (!AllInViewRange({length, centre, width, chain.GetWheelWidth()}, scale))
        return std::nullopt;
    WheelPlan plan;
    plan.half = ViewPixels(width, scale) / 2;
    plan.diameter = ViewPixels(chain.GetWheelWidth(), scale);
    double axleX = x + ViewPixels(centre, scale) - ViewPixels(length, scale);
    for (int i = 0; i < chain.GetAxlesCount(); ++i) {
        const double next = axleX + chain.GetAxleDistance(i) * scale;
        if (!velmarond::InViewRange(next - x))
            return std::nullopt;
        axleX = TruncToInt(next);
        plan.axleX.push_back(axleX);
    }
    return plan;
}

// A wheel seen at an angle: an ellipse of half-axis r, one diameter high.
void DrawWheelFace(TCanvas& canvas, int faceX, int r, int ground, int diameter)
{
    canvas.Ellipse(faceX - r, ground, faceX + r, ground - diameter);
}

// A face of a track: its two round ends and the band between them.
void DrawTrackFace(TCanvas& canvas, int frontX, int rearX, int r, int ground, int height)
{
    canvas.Ellipse(frontX - r, ground, frontX + r, ground - height);
    canvas.Ellipse(rearX - r, ground, rearX + r, ground - height);
    canvas.Rectangle(frontX, ground, rearX, ground - height);
}

QString DefaultWheelDiameter(int databaseUnit)
{
    return FormatFloatDot(QStringLiteral("0.00"), velmarond::FixedLength(kDefaultWheelDiameter, databaseUnit));
}

} // namespace

cKranWheelChain::cKranWheelChain(cBase3DObject* parent, cPropertyList* properties)
    : cGroup(parent, properties), m_keys(properties, QStringLiteral("WheelChain."))
{
    Clear();
    m_keys.SetColor(QStringLiteral("Chain.Color"), kChainColor);
    m_keys.SetColor(QStringLiteral("Chain.Center.Color"), kChainCenterColor);
}

QString cKranWheelChain::GetClassName() const
{
    return QStringLiteral("cKranWheelChain");
}

void cKranWheelChain::Clear()
{
    SetType(-1);
    m_keys.SetDoubles({"ChainLength", "ChainAxles", "ChainWidth", "ChainHeight", "ChainWidthBetween",
                       "WheelWidth"},
                      0.0);
    SetAxlesCount(0);
    SetUseOutriggerbaseWidth(false);
    m_axleDistances.clear();
}

void cKranWheelChain::ReadData(const QStringList* items)
{
    if (items == nullptr)
        return;
    m_axleDistances.clear();
    SetType(velmarond::ReadRecordStyle(*items, -1));
    if (GetType() == Wheels)
        ReadAxles(*items);
    else if (GetType() == Crawler)
        ReadChains(*items);
}

void cKranWheelChain::ReadAxles(const QStringList& items)
{
    int count = 0;
    velmarond::ReadRecordWholeNumber(items, 2, count);
    SetAxlesCount(count);
    int last = static_cast<int>(items.size()) - 1;
    // The editor closes the list with an empty value.
    if (last >= kFirstDistance && items.at(last).trimmed().isEmpty())
        --last;
    for (int i = kFirstDistance; i <= last; ++i) {
        double distance = 0.0;
        velmarond::ReadRecordNumber(items, i, distance);
        m_axleDistances.push_back(distance);
    }
}

void cKranWheelChain::ReadChains(const QStringList& items)
{
    static const QStringList sizes = {QStringLiteral("ChainLength"), QStringLiteral("ChainAxles"),
                                      QStringLiteral("ChainWidth"), QStringLiteral("ChainHeight"),
                                      QStringLiteral("ChainWidthBetween")};
    velmarond::ReadRecordKeys(items, 2, m_keys, sizes, velmarond::InvalidNumber::Zero);
    int flag = 0;
    if (velmarond::ReadRecordWholeNumber(items, 2 + static_cast<int>(sizes.size()), flag))
        SetUseOutriggerbaseWidth(flag != 0);
}

void cKranWheelChain::ReadWheelWidth(const QStringList* items)
{
    double diameter = GetWheelWidth();
    if (items != nullptr && velmarond::ReadRecordNumber(*items, 1, diameter, velmarond::InvalidNumber::Zero))
        SetWheelWidth(diameter);
}

void cKranWheelChain::ToEditForm(velmarond::IEditableFormFields* form) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    using velmarond::SetFieldNumber;
    SetFieldNumber(*form, QStringLiteral("edtWheelWidth"), GetWheelWidth());
    if (GetType() == Wheels) {
        form->SetFieldText(QStringLiteral("edtAxles"), QString::number(GetAxlesCount()));
        form->RunChangeHandler(QStringLiteral("edtAxles"));
        QStringList cells;
        for (double distance : m_axleDistances)
            cells << FormatFloat(velmarond::kEditLengthPattern, distance);
        form->SetFieldRows(QStringLiteral("stgAxles"), {cells});
    } else if (GetType() == Crawler) {
        SetFieldNumber(*form, QStringLiteral("edtChainLength"), GetChainLength());
        SetFieldNumber(*form, QStringLiteral("edtChainAxle"), GetChainAxles());
        SetFieldNumber(*form, QStringLiteral("edtChainWidth"), GetChainWidth());
        SetFieldNumber(*form, QStringLiteral("edtChainHeight"), GetChainHeight());
        SetFieldNumber(*form, QStringLiteral("edtChainBetween"), m_keys.Double(QStringLiteral("ChainWidthBetween")));
        form->SetFieldChecked(QStringLiteral("chkChainUseOutriggerbase"), GetUseOutriggerbaseWidth());
    }
}

QString cKranWheelChain::WriteData(const velmarond::IFormFields* form, const QStringList& axleCells,
                                   int databaseUnit, bool* ok) const
{
    if (ok != nullptr)
        *ok = false;
    if (form == nullptr || form->FormRole() != velmarond::IFormFields::Role::CraneRecordEditor)
        return QString();
    const QStringList gear = RunningGearValues(*form, axleCells);
    QString diameter = form->FieldText(QStringLiteral("edtWheelWidth"));
    if (diameter.trimmed().isEmpty())
        diameter = DefaultWheelDiameter(databaseUnit);
    QString text;
    const bool written = (gear.isEmpty() || velmarond::AppendTypedRecord(text, QStringLiteral("RA"), gear))
        && velmarond::AppendTypedRecord(text, QStringLiteral("RD"), {diameter});
    if (ok != nullptr)
        *ok = written;
    return written ? text : QString();
}

double cKranWheelChain::GetAxleDistance(int i) const
{
    if (i < 0 || i >= GetAxleDistanceCount())
        return 0.0;
    return m_axleDistances[static_cast<size_t>(i)];
}

int cKranWheelChain::GetAxleDistanceCount() const
{
    return static_cast<int>(m_axleDistances.size());
}

double cKranWheelChain::GetAxlePosition(int i) const
{
    const cPropertyList* list = m_keys.List();
    double x = list->GetDouble(QStringLiteral("Chassis.RotationCenter"))
        - list->GetDouble(QStringLiteral("Chassis.Length"));
    for (int k = 0; k <= i; ++k)
        x += GetAxleDistance(k);
    return x;
}

int cKranWheelChain::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranWheelChain::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }

int cKranWheelChain::GetAxlesCount() const
{
    // Also a count copied in from elsewhere stays a loop bound the views can afford.
    return std::clamp(m_keys.Integer(QStringLiteral("AxlesCount")), 0, kMaxAxles);
}

void cKranWheelChain::SetAxlesCount(int count)
{
    m_keys.SetInteger(QStringLiteral("AxlesCount"), std::clamp(count, 0, kMaxAxles));
}

double cKranWheelChain::GetWheelWidth() const { return m_keys.Double(QStringLiteral("WheelWidth")); }
void cKranWheelChain::SetWheelWidth(double diameter) { m_keys.SetDouble(QStringLiteral("WheelWidth"), diameter); }
double cKranWheelChain::GetChainLength() const { return m_keys.Double(QStringLiteral("ChainLength")); }
void cKranWheelChain::SetChainLength(double length) { m_keys.SetDouble(QStringLiteral("ChainLength"), length); }
double cKranWheelChain::GetChainAxles() const { return m_keys.Double(QStringLiteral("ChainAxles")); }
void cKranWheelChain::SetChainAxles(double x) { m_keys.SetDouble(QStringLiteral("ChainAxles"), x); }
double cKranWheelChain::GetChainWidth() const { return m_keys.Double(QStringLiteral("ChainWidth")); }
void cKranWheelChain::SetChainWidth(double width) { m_keys.SetDouble(QStringLiteral("ChainWidth"), width); }
double cKranWheelChain::GetChainHeight() const { return m_keys.Double(QStringLiteral("ChainHeight")); }
void cKranWheelChain::SetChainHeight(double height) { m_keys.SetDouble(QStringLiteral("ChainHeight"), height); }

double cKranWheelChain::GetChainWidthBetween() const
{
    const double stored = m_keys.Double(QStringLiteral("ChainWidthBetween"));
    if (!GetUseOutriggerbaseWidth())
        return stored;
    const double spread = GetOutriggerbaseLength();
    const double between = spread - 2.0 * GetChainWidth();
    return spread < 0.0 || between < 0.0 ? stored : between;
}

void cKranWheelChain::SetChainWidthBetween(double width)
{
    m_keys.SetDouble(QStringLiteral("ChainWidthBetween"), width);
}

bool cKranWheelChain::GetUseOutriggerbaseWidth() const
{
    return m_keys.Bool(QStringLiteral("UseOutriggerbaseWidth"));
}

void cKranWheelChain::SetUseOutriggerbaseWidth(bool use)
{
    m_keys.SetBool(QStringLiteral("UseOutriggerbaseWidth"), use);
}

double cKranWheelChain::GetOutriggerbaseLength() const
{
    return m_keys.List()->GetDouble(QStringLiteral("Outriggerbase.Length"));
}

bool cKranWheelChain::DrawSide(TCanvas* canvas, double scale, double x, double y, double angle,
                               bool behind) const
{
    if (canvas == nullptr)
        return true;
    if (GetType() == Wheels)
        DrawWheelsSide(*canvas, scale, x, y, angle, behind);
    else if (GetType() == Crawler)
        DrawTracksSide(*canvas, scale, x, y, angle, behind);
    return true;
}

void cKranWheelChain::DrawWheelsSide(TCanvas& canvas, double scale, double x, double y, double angle,
                                     bool behind) const
{
    const int axles = GetAxlesCount();
    if (axles <= 0)
        return;
    const std::optional<WheelPlan> plan = PlanWheels(*this, *m_keys.List(), scale, x);
    if (!plan)
        return;
    const int half = plan->half;
    const int Dp = plan->diameter;
    // The tyre's width in this view.
    const int tyre = TruncToInt(Dp * 0.4);
    const velmarond::TPlanTurn turn = velmarond::TPlanTurn::ByAngle(angle);
    const int ground = TruncToInt(y);

    // Entry 0 lies half a diameter in front of the first wheel; then four
    // faces per axle: +y outer, +y inner, −y inner, −y outer.
    std::vector<QPoint> faces(static_cast<size_t>(4 * axles + 1));
    const double ys[4] = {y + half, y + half - tyre, y - half + tyre, y - half};
    for (int i = 0; i < axles; ++i) {
        for (int k = 0; k < 4; ++k)
            faces[static_cast<size_t>(4 * i + k + 1)] =
                velmarond::PlanRotate(plan->axleX[static_cast<size_t>(i)], ys[k], x, y, turn);
    }
    faces[0] = velmarond::PlanRotate(plan->axleX.front() - Dp / 2, ys[0], x, y, turn);
    // The wheel's horizontal half-axis at this angle; 0 or negative seen end-on.
    const int r = faces[1].x() - faces[0].x();

    for (int i = 0; i < axles; ++i) {
        const QPoint* axle = &faces[static_cast<size_t>(4 * i + 1)];
        if (behind) {
            // Both wheels of the axle, each two faces joined by the tread.
            for (int wheel = 0; wheel < 4; wheel += 2) {
                canvas.Brush().SetColor(clBlack);
                DrawWheelFace(canvas, axle[wheel].x(), r, ground, Dp);
                canvas.Rectangle(axle[wheel].x(), ground, axle[wheel + 1].x(), ground - Dp);
                DrawWheelFace(canvas, axle[wheel + 1].x(), r, ground, Dp);
            }
            continue;
        }
        // The near outer face with its rim and hub.
        const bool minusNear = faces[1].y() < faces[4].y();
        const int p = axle[minusNear ? 3 : 0].x();
        canvas.Brush().SetColor(clBlack);
        DrawWheelFace(canvas, p, r, ground, Dp);
        canvas.Brush().SetColor(clWhite);
        canvas.Ellipse(TruncToInt(p - 0.5 * r), TruncToInt(ground - 0.25 * Dp), TruncToInt(p + 0.5 * r),
                       TruncToInt(ground - 0.75 * Dp));
        canvas.Ellipse(TruncToInt(p - 0.2 * r), TruncToInt(ground - 0.4 * Dp), TruncToInt(p + 0.2 * r),
                       TruncToInt(ground - 0.6 * Dp));
    }
}

void cKranWheelChain::DrawTracksSide(TCanvas& canvas, double scale, double x, double y, double angle,
                                     bool behind) const
{
    const std::optional<TrackPlan> plan = PlanTracks(*this, scale, x);
    if (!plan)
        return;
    const TrackPlan& t = *plan;
    const velmarond::TPlanTurn turn = velmarond::TPlanTurn::ByAngle(angle);
    const double minusInner = y - t.halfGap;
    const double plusInner = y + t.halfGap;
    const std::array<QPoint, 8> T1 = TurnedTrack(t, minusInner, minusInner - t.width, x, y, turn);
    const std::array<QPoint, 8> T2 = TurnedTrack(t, plusInner, plusInner + t.width, x, y, turn);
    const int rc = std::abs(T1[1].x() - T1[4].x());
    // Front and rear end of each face: T2 outer, T2 inner, T1 inner, T1 outer.
    const int E[8] = {T2[4].x(), T2[5].x(), T2[7].x(), T2[6].x(), T1[7].x(), T1[6].x(), T1[4].x(), T1[5].x()};
    const int ground = TruncToInt(y);
    const auto face = [&](int k) { DrawTrackFace(canvas, E[k], E[k + 1], rc, ground, t.height); };

    const bool farIsMinus = T1[0].y() < T2[0].y();
    canvas.Brush().SetColor(clBlack);
    if (behind == farIsMinus) {
        face(4);
        face(6);
    } else {
        face(0);
        face(2);
    }
    if (behind) {
        // The bands across each track between its two faces.
        for (const auto& [a, b] : {std::pair{4, 6}, std::pair{5, 7}, std::pair{0, 2}, std::pair{1, 3}})
            canvas.Rectangle(E[a], ground, E[b], ground - t.height);
    }
}

bool cKranWheelChain::DrawTop(TCanvas* canvas, double scale, double x, double y, double angle) const
{
    if (canvas == nullptr || GetType() != Crawler)
        return true;
    const velmarond::TPlanTurn turn = velmarond::TPlanTurn::ByAngle(angle == 360.0 ? 0.0 : angle);
    const std::optional<TrackPlan> plan = PlanTracks(*this, scale, x);
    if (!plan)
        return true;
    const TrackPlan& t = *plan;
    const auto turned = [&](double px, double py) { return velmarond::PlanRotate(px, py, x, y, turn); };
    canvas->Brush().SetColor(clBlack);
    for (int side : {-1, 1}) {
        const double inner = y + side * t.halfGap;
        const double outer = y + side * (static_cast<double>(t.halfGap) + t.width);
        canvas->Polygon({turned(t.front, outer), turned(t.front, inner), turned(t.rear, inner), turned(t.rear, outer)});
    }
    return true;
}

void cKranWheelChain::Build3D()
{
    Build3D(velmarond::ApplicationUnit());
}

void cKranWheelChain::Build3D(int unit)
{
    cGroup::Clear();
    if (GetType() == Wheels)
        BuildAxles();
    else if (GetType() == Crawler)
        BuildTracks(unit);
    Update();
}

void cKranWheelChain::BuildAxles()
{
    const int count = GetAxlesCount();
    const double diameter = GetWheelWidth();
    if (count <= 0 || !(diameter > 0.0))
        return;
    const cPropertyList& list = *m_keys.List();
    const double width = list.GetDouble(QStringLiteral("Chassis.Width"));
    auto axles = std::make_unique<cAxles>(GetParent(), QStringLiteral("Axles"), m_keys.List());
    cWheel& wheel = *axles->GetWheel();
    wheel.SetType(0);
    wheel.SetDiameter(diameter);
    wheel.SetWidth(kTyreWidthShare * diameter);
    // Every axle carries single tyres with their outer faces at the
    // chassis' sides.
    for (int i = 0; i < count; ++i)
        axles->Build(GetAxlePosition(i), width, false);
    GetObjects()->Append(std::move(axles));
}

void cKranWheelChain::BuildTracks(int databaseUnit)
{
    cPart* band = AddPart(QStringLiteral("Chain"), QStringLiteral("WheelChain.Chain.Color"),
                          QStringLiteral("WheelChain.Chain.Color"));
    cPart* plate = AddPart(QStringLiteral("Chain"), QStringLiteral("WheelChain.Chain.Center.Color"),
                           QStringLiteral("WheelChain.Chain.Center.Color"));
    velmarond::TrackSizes sizes;
    sizes.rearEnd = GetChainAxles();
    sizes.length = GetChainLength();
    sizes.width = GetChainWidth();
    sizes.height = GetChainHeight();
    sizes.between = GetChainWidthBetween();
    sizes.thickness = velmarond::FixedLength(kTrackThickness, databaseUnit);
    velmarond::AddCrawlerTracks(*band, *plate, *GetVertexStore(), sizes);
}
