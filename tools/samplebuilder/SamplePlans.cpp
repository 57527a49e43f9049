/*
 * Drives the real plan document without a visible window and builds a sample plan step by step. A
 * recording window stands in for the plan window, and its panel model carries the inspector
 * handlers, so a value set in a row reaches the crane as a user's input would. Start has to come
 * first; then chart, pads, angle and radius are set before Load, which measures the rope from the
 * boom as it then stands, and Rig follows Load because it picks the hook by the load's weight.
 * Steps work on the active crane and collect failures in errors, which Save finally judges. Scene
 * measures are scaled by L and W on their way into the plan, while the values read back are
 * already in the database's unit.
 */
#include "SamplePlans.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "planner/PlanFileResults.h"
#include "planner/cOutriggerLoadReport.h"
#include "planner/cProject.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/IGroundPlanDialog.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"

#include <cmath>

namespace samples {

namespace {

// One foot is exactly 0.3048 m and one pound exactly 0.45359237 kg, so both factors are derived
// from the definitions and not from rounded decimals.
constexpr double kFeetPerMetre = 1.0 / 0.3048;
constexpr double kPoundsPerTonne = 1000.0 / 0.45359237;

const QString kMainBoomLength = QStringLiteral("nxcboMainBoomLength");
const QString kMainBoomAngle = QStringLiteral("nxspinMainboomAngle");
const QString kTrolley = QStringLiteral("pnlSelfErectingMobilCraneRopePosition");
const QString kPadsType = QStringLiteral("nxcboOutriggerPadsTypes");
const QString kHookType = QStringLiteral("nxcboHookType");
const QString kCurrentLoad = QStringLiteral("lblInfoLoadCurrent");
const QString kPermittedLoad = QStringLiteral("lblInfoLoadMax");
// The hook list's fields of a hook record: capacity and weight.
constexpr int kHookCapacityField = 4;
// Serves only as the highest field index a record must have before it is read; the weight itself
// is not taken from the list here.
constexpr int kHookWeightField = 5;
// Both the index looked for in the pad type row and the one chosen there.
constexpr int kRectangularPads = 0;

// What hangs between the hook block and the load.
double GearWeight(const cKranLoad& load)
{
    // The hook block is left out, since this sum is what the hook block itself has to carry in
    // addition to the load.
    return load.GetWeightTraverse() + load.GetWeightShackle() + load.GetWeightOther();
}

// The first line of the hook list (after the own hook block) whose record
// carries `carried`; -1 for none. The list is ordered by capacity.
int HookCarrying(const QStringList& hooks, double carried)
{
    for (int i = 1; i < hooks.size(); ++i) {
        const QStringList fields = hooks[i].split(QLatin1Char(';'));
        // A line with fewer than six fields is passed over, which keeps the field access within
        // the list.
        if (fields.size() > kHookWeightField && StrToFloatLocale(fields[kHookCapacityField]) >= carried)
            return i;
    }
    return -1;
}

// The ground-plan dialog as a user leaves it: the picture, the arrow along
// a known distance and the slewing axis set, then OK.
class GroundPlanSettings : public IGroundPlanDialog
{
public:
    GroundPlanSettings(const QImage& picture, QPoint center, QPoint arrowStart, QPoint arrowEnd, double length)
        : m_picture(picture), m_center(center), m_start(arrowStart), m_end(arrowEnd), m_length(length)
    {
    }
    // The setters and insert calls do nothing, so whatever the caller presets, the getters go on
    // returning the values given to the constructor.
    void SetCenterX(int) override {}
    void SetCenterY(int) override {}
    void SetDistanceArrowStart(QPoint) override {}
    void SetDistanceArrowEnd(QPoint) override {}
    void SetDistanceLength(double) override {}
    void SetMargins(int, int, int, int) override {}
    void LoadImage(const QImage&) override {}
    void InsertFromFile() override {}
    void InsertFromClipboard() override {}
    void InsertFromTwain() override {}
    // True stands for OK. The caller then reads the getters as it would after a real dialog.
    bool ShowModal() override { return true; }
    QPoint GetCenter() const override { return m_center; }
    QPoint GetDistanceArrowStart() const override { return m_start; }
    QPoint GetDistanceArrowEnd() const override { return m_end; }
    double GetDistanceLength() const override { return m_length; }
    double GetDistanceFactor() const override
    {
        // Pixels per database unit: the arrow's length in pixels over its known length. An arrow
        // of 940 pixels over 47 m gives 20 pixels per metre; in an imperial site the same arrow is
        // 154.2 ft long and gives about 6.1 pixels per foot.
        const QPoint d = m_end - m_start;
        return std::hypot(d.x(), d.y()) / m_length;
    }
    int GetMarginLeft() const override { return 0; }
    int GetMarginTop() const override { return 0; }
    int GetMarginRight() const override { return 0; }
    int GetMarginBottom() const override { return 0; }
    QImage GetPicture() const override { return m_picture; }
    QByteArray GetPictureBytes() const override { return {}; }

private:
    QImage m_picture;
    QPoint m_center;
    QPoint m_start;
    QPoint m_end;
    double m_length;
};

} // namespace

// Wires the plan to its surroundings in a fixed order: services, plan, then the handlers, which
// need both the plan and the panel. The callbacks capture this, so the Site has to stay at its
// address as long as the plan can call them.
Site::Site(cSqliteDB& db, int unit, const QString& commonFolder, const QString& userFolder) : m_unit(unit)
{
    cPlanerServices services;
    services.Database = &db;
    services.Options = &m_options;
    services.UserDataFolder = userFolder;
    services.CommonDataFolder = commonFolder;
    // Database and application unit are the same here, so the numbers in the plan's fields are in
    // the unit that L and W produce.
    services.DatabaseUnit = [this] { return m_unit; };
    services.ApplicationUnit = [this] { return m_unit; };
    services.UnitSystemName = [](int u) { return u == 1 ? QStringLiteral("Imperial") : QStringLiteral("Metric"); };
    // Texts are not translated: each key comes back as its own text, so messages and captions
    // built from it show the key.
    services.Text = [](const QString& key) { return key; };
    services.WeightUnitText = [this] { return m_unit == 1 ? QStringLiteral("lbs") : QStringLiteral("t"); };
    services.AreaUnitText = [this] { return m_unit == 1 ? QStringLiteral("sq ft") : QStringLiteral("m²"); };
    m_plan = std::make_unique<cPlaner>(&m_window, services);
    m_handlers = std::make_unique<velmarond::PlanInspectorHandlers>(*m_plan, m_window.panel,
                                                                     velmarond::PlanInspectorHandlers::Window{});
    // Binding happens before the first crane is loaded. Without it, choosing a row in the panel
    // would change the panel alone and not the crane.
    m_handlers->Bind();
}

// Members go in reverse order of declaration: the handlers first, then the plan, then the window.
// The handlers refer to the plan and the plan to the window, so the order of the declarations must
// be kept.
Site::~Site() = default;

double Site::L(double metres) const
{
    // Imperial lengths are rounded to a hundredth of a foot, so 13.9 m becomes 45.6 ft. Metric
    // values pass unchanged.
    return m_unit == 1 ? std::round(metres * kFeetPerMetre * 100.0) / 100.0 : metres;
}

double Site::W(double tonnes) const
{
    // Imperial weights are rounded to whole pounds, so 3.5 t becomes 7716 lbs.
    return m_unit == 1 ? std::round(tonnes * kPoundsPerTonne) : tonnes;
}

QString Site::Number(double value) const
{
    return FloatToStr(value);
}

bool Site::Start(int craneId)
{
    // The empty file name together with a crane number asks for a new plan. Success is judged by
    // the outcome as well as by the crane, and a missing crane is reported by its number.
    const velmarond::PlanLoadResult result = m_plan->LoadFromFile(QString(), craneId, -1);
    if (!Crane()) {
        errors << QStringLiteral("crane %1 does not load").arg(craneId);
        return false;
    }
    // The panorama a new plan loads shows behind the views.
    m_plan->BackgroundPicture->SetVisible(true);
    return result.outcome == velmarond::PlanLoadResult::NewPlan;
}

bool Site::AddCrane(int craneId, double x, double z)
{
    // The count before adding is also the index the new crane will have, and it is used as such
    // below.
    const int before = m_plan->Cranes->Count();
    m_plan->AddCrane(craneId, -1);
    if (m_plan->Cranes->Count() != before + 1) {
        errors << QStringLiteral("crane %1 cannot be added").arg(craneId);
        return false;
    }
    // The new crane comes active at the origin: the first takes the origin
    // back, the new one goes to its place and becomes active from there, so
    // the site moves as it does when the user activates a crane.
    Activate(0);
    cKran* added = m_plan->Cranes->GetCrane(before);
    // The place is set and the geometry built while the first crane is still active; activating
    // the new crane comes last, so that it starts from its final origin.
    added->SetOriginX(L(x));
    added->SetOriginZ(L(z));
    added->BuildGeometry();
    Activate(before);
    return Crane() == added;
}

cKran* Site::Crane() const
{
    // Null as long as the plan has no crane collection, which is why the building steps test the
    // result before they go on.
    return m_plan->Cranes ? m_plan->Cranes->GetActiveCrane() : nullptr;
}

void Site::Activate(int index)
{
    m_plan->ActivateCrane(index);
}

// Picks the row's numeric line closest to the value, which must already be in the database's unit.
// A hidden row or one without any number is reported and gives false.
bool Site::ChooseNearest(const QString& row, double value)
{
    if (!m_window.panel.RowVisible(row)) {
        errors << QStringLiteral("%1 is not offered").arg(row);
        return false;
    }
    const QStringList lines = m_window.panel.Choices(row).lines;
    int best = -1;
    double distance = 0.0;
    for (int i = 0; i < lines.size(); ++i) {
        double line = 0.0;
        // Lines that are not numbers are skipped. The comparison is strict, so of two equally
        // distant lines the earlier wins. Asked for 30 with 19.9, 29.3 and 38.6 on offer, the
        // distances are 10.1, 0.7 and 8.6, and 29.3 is taken.
        if (velmarond::TryStrToFloatLocale(lines[i], line) && (best < 0 || std::fabs(line - value) < distance)) {
            best = i;
            distance = std::fabs(line - value);
        }
    }
    if (best < 0) {
        errors << QStringLiteral("%1 offers no %2 (%3)").arg(row, Number(value), lines.join(QLatin1Char(';')));
        return false;
    }
    // A line that is already selected is not chosen again, which saves another run of the
    // handlers.
    if (m_window.panel.ItemIndex(row) != best)
        m_window.panel.Choose(row, best);
    return true;
}

bool Site::Chart(int chartId, double length, const char* lengthRow)
{
    cKran* crane = Crane();
    if (!crane)
        return false;
    // The chart is applied first and the inspector refreshed after it, so that the boom length
    // below is looked up among the lines offered for this chart and not for the previous one.
    m_plan->Cranes->ApplyLoadChartConfiguration(chartId);
    m_plan->Cranes->UpdateCraneInspector();
    m_plan->UpdateCraneConfiguration(0);
    // The chart is read back from the crane, because the calls above report no result here.
    if (crane->GetChart()->GetID() != chartId) {
        errors << QStringLiteral("chart %1 not taken (%2)").arg(chartId).arg(crane->GetChart()->GetID());
        return false;
    }
    // A length of zero or less leaves the boom length as the chart set it.
    return length <= 0.0 || ChooseNearest(lengthRow ? QLatin1String(lengthRow) : kMainBoomLength, L(length));
}

bool Site::Radius(double radius)
{
    cKran* crane = Crane();
    if (!crane)
        return false;
    // The radius falls as the boom rises: halve the angle range until the
    // hook hangs within a centimetre of the radius.
    const double target = L(radius);
    // The first angle tried is 44 degrees. Each step halves the range of 88, so after 11 steps it
    // is about 0.04 degrees wide and the loop ends well before its limit of 40.
    double low = 0.0;
    double high = 88.0;
    for (int step = 0; step < 40; ++step) {
        const double angle = (low + high) * 0.5;
        // The angle goes in through the inspector row, rounded to a tenth of a degree, and the
        // radius is read afterwards from the boom that the handler has moved.
        m_window.panel.SetValue(kMainBoomAngle, FormatFloat(QStringLiteral("0.0"), angle));
        const double reached = crane->GetBoom()->GetRadius();
        // Only a radius at or inside the target ends the search early, and it may fall short by
        // less than L(0.05). A radius just outside goes on to steeper angles.
        if (reached <= target && target - reached < L(0.05))
            return true;
        if (reached > target)
            low = angle;
        else
            high = angle;
        if (high - low < 0.05)
            break;
    }
    // The chart is read at its next radius outward: the hook stays inside
    // the radius asked for.
    double angle = crane->GetBoom()->GetMainAngle();
    // The halving can end on an angle whose radius is slightly too large. The boom is then raised
    // in tenths of a degree, by 2 degrees at most, until the hook is inside.
    for (int step = 0; step < 20 && crane->GetBoom()->GetRadius() > target; ++step) {
        angle += 0.1;
        m_window.panel.SetValue(kMainBoomAngle, FormatFloat(QStringLiteral("0.0"), angle));
    }
    const double reached = crane->GetBoom()->GetRadius();
    // The result may lie up to 0.3 m inside the target but not outside it: for 13.9 m, anything
    // from 13.6 to 13.9 m is accepted.
    if (reached > target || target - reached > L(0.3)) {
        errors << QStringLiteral("radius %1 not reached (%2)").arg(Number(target), Number(reached));
        return false;
    }
    return true;
}

bool Site::Trolley(double radius)
{
    cKran* crane = Crane();
    if (!crane)
        return false;
    // The radius is parsed back from the caption, so the boom gets exactly the two decimals the
    // panel shows: 16 m in an imperial site is 52.49 in both places.
    const QString caption = FormatFloat(QStringLiteral("0.00"), L(radius));
    m_window.panel.SetCaption(kTrolley, caption);
    crane->GetBoom()->SetRadius(StrToFloatLocale(caption));
    m_plan->Modified = true;
    m_plan->UpdateCraneConfiguration(-1);
    return true;
}

bool Site::Pads(double length, double width, double height)
{
    cKran* crane = Crane();
    if (!crane)
        return false;
    if (!m_window.panel.RowVisible(kPadsType)) {
        errors << QStringLiteral("crane %1 offers no pads").arg(crane->GetCraneID());
        return false;
    }
    // The pad type is settled before the sizes, so that the sizes are entered for rectangular
    // pads.
    if (m_window.panel.ItemIndex(kPadsType) != kRectangularPads)
        m_window.panel.Choose(kPadsType, kRectangularPads);
    const std::pair<const char*, double> sizes[] = {
        {"NxSpinItemOutriggerPadsLength", length},
        {"NxSpinItemOutriggerPadsWidth", width},
        {"NxSpinItemOutriggerPadsHeight", height},
    };
    for (const auto& [row, size] : sizes)
        m_window.panel.SetValue(QLatin1String(row), FormatFloat(QStringLiteral("0.00"), L(size)));
    // The area is read back from the outrigger base to prove that the row edits reached the crane.
    // Written as a negated comparison, the test also catches a value that is not a number.
    if (!(crane->GetOutriggerbase()->GetPadArea() > 0.0)) {
        errors << QStringLiteral("the pads of crane %1 were not laid").arg(crane->GetCraneID());
        return false;
    }
    return true;
}

// The superstructure's angle is the boom's direction less the chassis angle, brought into 0 to
// below 360. Since fmod keeps the sign of its argument, 720 is added first: boom 0 on chassis 90
// gives 630 and so 270 degrees, and boom 180 on chassis 90 gives 90. This holds for differences
// down to -720.
void Site::Turn(double boom, double chassis)
{
    cKran* crane = Crane();
    if (!crane)
        return;
    // The superstructure turns on the chassis.
    const double superstructure = std::fmod(boom - chassis + 720.0, 360.0);
    crane->GetChassis()->SetAngle(chassis);
    crane->GetSuperstructure()->SetAngle(superstructure);
    // The angles are set directly on the crane's parts here, so the two captions are written
    // alongside to keep the panel in step.
    m_window.panel.SetCaption(QStringLiteral("lblChassisAngle"), FormatFloat(QStringLiteral("0.0"), chassis));
    m_window.panel.SetCaption(QStringLiteral("lblSuperstructureAngle"),
                              FormatFloat(QStringLiteral("0.0"), superstructure));
    crane->BuildGeometry();
    m_plan->UpdateCraneConfiguration(-1);
}

void Site::Load(int type, double weight, double length, double width, double height, double above)
{
    cKran* crane = Crane();
    if (!crane)
        return;
    cKranLoad& load = *crane->GetBoom()->GetLoad();
    load.SetType(type);
    load.SetWeight(W(weight));
    load.SetLength(L(length));
    load.SetWidth(L(width));
    load.SetHeight(L(height));
    // The load's size is in place before the hook is centred on it.
    load.CenterHook();
    // The rope is what remains of the boom's height after the load's own height and the clearance
    // beneath it. With the boom at 60 m, a load 2.5 m high and 37 m of clearance, it is 20.5 m. A
    // negative clearance lengthens the rope and brings the load below the crane's ground.
    const double rope = crane->GetBoom()->GetRadiusHeight() - L(above) - L(height);
    // Rounded to a tenth and held at zero when the boom is too low for the height asked; the load
    // then hangs lower than requested.
    load.SetRopeToLoad(std::max(0.0, std::round(rope * 10.0) / 10.0));
    crane->GetBoom()->Build3D();
    load.Build3D();
    m_plan->Modified = true;
    m_plan->UpdateCraneConfiguration(-1);
    // The load inspector shows the load, as after the load dialog.
    m_plan->Cranes->UpdateLoadInspector();
}

// Puts the gear on the load, picks a hook for the total and checks the lift. Load must have run
// before, as its weight goes into the choice of hook.
bool Site::Rig(const Gear& gear)
{
    cKran* crane = Crane();
    if (!crane)
        return false;
    cKranLoad& load = *crane->GetBoom()->GetLoad();
    cKranLoadRigging& rigging = *load.GetRigging();
    rigging.SetType(gear.type);
    // Dimensions are lengths and are scaled one by one; a gear without any, such as a plain
    // choker, sets only the type.
    for (const auto& [name, value] : gear.dimensions)
        rigging.SetDimension(QLatin1String(name), L(value));
    // The gear's weights as the user types them into the load inspector.
    velmarond::InspectorModel& rows = m_window.panel.LoadInspector();
    const std::pair<const char*, double> weights[] = {
        {"nxtxtmLoadCapacityLiftingBeam", gear.beam},
        {"nxtxtmLoadCapacityShackle", gear.shackles},
        {"nxtxtmLoadCapacityOther", gear.slings},
    };
    for (const auto& [row, weight] : weights)
        rows.UserEdited(QLatin1String(row), FormatFloat(QStringLiteral("0.0##"), W(weight)));
    // The weights are read back from the load after the edits above, so the hook is picked by what
    // the plan holds. A load of 3.5 t with 0.02 t of shackles and 0.05 t of slings needs a hook
    // for 3.57 t.
    const double carried = load.GetWeight() + GearWeight(load);
    const QStringList hooks = m_window.panel.Choices(kHookType).lines;
    const int chosen = HookCarrying(hooks, carried);
    if (chosen < 0) {
        errors << QStringLiteral("no hook of crane %1 carries %2 (%3)")
                      .arg(crane->GetCraneID())
                      .arg(Number(carried), hooks.join(QLatin1Char('|')));
        return false;
    }
    // The hook's own weight enters the lift only with this choice; whether the crane can still
    // carry the whole is left to the check at the end.
    m_window.panel.Choose(kHookType, chosen);
    crane->GetBoom()->Build3D();
    load.Build3D();
    m_plan->Modified = true;
    m_plan->UpdateCraneConfiguration(-1);
    return CheckLift();
}

bool Site::CheckLift()
{
    // Needs an active crane, which Rig has made sure of.
    const cKran& crane = *Crane();
    const velmarond::PlanWindowModel& panel = m_window.panel;
    const double current = velmarond::LoadFigure(panel, kCurrentLoad);
    const double permitted = velmarond::LoadFigure(panel, kPermittedLoad);
    const double alone = crane.GetBoom()->GetLoad()->GetWeight();
    // The total must be strictly above the bare load, which shows that hook and gear have been
    // counted. The panel's own OK picture has to agree with the comparison of the figures.
    if (alone > 0.0 && current > alone && current <= permitted && panel.Visible(QStringLiteral("imgOK")))
        return true;
    errors << QStringLiteral("crane %1 lifts %2 with hook and gear (%3 alone) where %4 is permitted")
                  .arg(crane.GetCraneID())
                  .arg(Number(current), Number(alone), Number(permitted));
    return false;
}

void Site::CheckHooks()
{
    // Goes through all cranes, not just the active one, and reports each failing one by its
    // position counted from 1. It stops nothing; the entries make Save return false.
    for (int i = 0; i < m_plan->Cranes->Count(); ++i) {
        const cKranHook& hook = *m_plan->Cranes->GetCrane(i)->GetBoom()->GetLoad()->GetHook();
        if (hook.GetID() == 0 || !(hook.GetWeight() > 0.0))
            errors << QStringLiteral("crane %1 of the plan hangs its load on no hook record").arg(i + 1);
    }
}

cBaseObject* Site::Solid(int type, double x1, double y1, double z1, double x2, double y2, double z2, TColor fill)
{
    cBaseObject* object = m_plan->DrawLayer->AddObject(type, 0, cVector3D(L(x1), L(y1), 0.0),
                                                       cVector3D(L(x2), L(y2), 0.0), QString());
    // The object is created with flat corners first, and the cast gives access to the corners with
    // depth. The cast also yields null when no object was made, so one test covers both cases.
    auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object);
    if (!solid) {
        errors << QStringLiteral("no solid of type %1").arg(type);
        return nullptr;
    }
    solid->SetP1(L(x1), L(y1), L(z1));
    solid->SetP2(L(x2), L(y2), L(z2));
    solid->SetFillColor(fill);
    m_plan->Modified = true;
    return solid;
}

cBaseObject* Site::Flat(int type, int view, double x1, double y1, double x2, double y2, TColor color,
                        const QString& text)
{
    cBaseObject* object =
        m_plan->DrawLayer->AddObject(type, view, cVector3D(L(x1), L(y1), 0.0), cVector3D(L(x2), L(y2), 0.0), text);
    // A refused type is reported and gives null, so the caller has to expect null before using the
    // object.
    if (!object) {
        errors << QStringLiteral("no object of type %1").arg(type);
        return nullptr;
    }
    object->SetPenColor(color);
    m_plan->Modified = true;
    return object;
}

cBaseObject* Site::Polygon(int type, int view, const std::vector<std::pair<double, double>>& points, TColor color)
{
    if (points.empty())
        return nullptr;
    // The polygon starts with both corners on the first point, and the rest are appended below.
    cBaseObject* object = Flat(type, view, points.front().first, points.front().second, points.front().first,
                               points.front().second, color);
    auto* polygon = dynamic_cast<cPolygone*>(object);
    if (!polygon) {
        errors << QStringLiteral("no polygon of type %1").arg(type);
        return nullptr;
    }
    // If the new polygon already holds a point, that is taken for the first one and adding starts
    // at the second. Four points then need three calls, and the first corner is not doubled.
    for (size_t i = polygon->GetPointCount() > 0 ? 1 : 0; i < points.size(); ++i)
        polygon->AddPoint(cVector2D(L(points[i].first), L(points[i].second)));
    return polygon;
}

bool Site::GroundPlan(const QImage& picture, double metresPerPixel, QPoint center)
{
    // The arrow runs along the picture's lower edge over a known length.
    const QPoint start(10, picture.height() - 10);
    const QPoint end(picture.width() - 10, picture.height() - 10);
    const double length = L((end.x() - start.x()) * metresPerPixel);
    const bool shown = m_plan->BackgroundPicture->ShowGroundPlanDialog(
        picture, cBackgroundPicture::FromStore, [&] {
            return std::make_unique<GroundPlanSettings>(picture, center, start, end, length);
        });
    if (!shown)
        errors << QStringLiteral("the ground plan was not taken");
    m_plan->Modified = true;
    return shown;
}

void Site::Terrain(int type, double height1, double height2, double length1, double length2, double length3,
                   double length4)
{
    cTerrain* terrain = m_plan->OpenGL->GetScene()->GetTerrain();
    if (!terrain) {
        errors << QStringLiteral("no terrain");
        return;
    }
    // The type is passed as it is; the heights and lengths are scaled, so 6 m becomes 19.69 ft in
    // an imperial site.
    terrain->SetType(type);
    terrain->SetHeight1(L(height1));
    terrain->SetHeight2(L(height2));
    terrain->SetLength1(L(length1));
    terrain->SetLength2(L(length2));
    terrain->SetLength3(L(length3));
    terrain->SetLength4(L(length4));
    m_plan->Modified = true;
}

void Site::SetProject(const Project& project)
{
    // Padded with zeros to five digits, so project 3 is numbered 00003.
    const QString number = QStringLiteral("%1").arg(project.number, 5, 10, QLatin1Char('0'));
    const std::pair<const char*, QString> fields[] = {
        {"Number", number},
        {"Name", QString::fromUtf8(project.name)},
        {"Customer", QString::fromUtf8(project.customer)},
        {"Contact", QString::fromUtf8(project.contact)},
        {"Street", QString::fromUtf8(project.street)},
        {"Town", QString::fromUtf8(project.town)},
        {"Country", QStringLiteral("Deutschland")},
    };
    for (const auto& [key, value] : fields)
        m_plan->Project->Set(QLatin1String(key), value);
    // The inspector is filled once all fields are in the project, so it shows them together.
    m_plan->FillProjectInspector();
}

QString Site::DescribeOutriggers(const cKran& crane) const
{
    QString missing;
    // When data is lacking, the text names what is missing and the report's figures are not asked
    // for.
    if (!crane.CheckOutriggerForceData(missing))
        return QStringLiteral("no outrigger forces (%1)").arg(missing);
    const cKranOutriggerbase& base = *crane.GetOutriggerbase();
    // Load and pressure may be absent in the figures. They are read only when present and written
    // as "none" otherwise.
    const cOutriggerLoadReport::Figures figures = cOutriggerLoadReport::FiguresOf(crane, m_options);
    return QStringLiteral("outrigger load %1%2 foot %3 pad %4 bearing %5 pressure %6%7")
        .arg(figures.outriggerLoad ? QString::number(*figures.outriggerLoad) : QStringLiteral("none"))
        .arg(figures.fromChart ? QStringLiteral(" (chart)") : QStringLiteral(" (estimate)"))
        .arg(base.GetFootArea())
        .arg(base.GetPadArea())
        .arg(figures.bearingArea)
        .arg(figures.pressure ? QString::number(*figures.pressure) : QStringLiteral("none"))
        .arg(figures.padSmallerThanFoot ? QStringLiteral(" pad smaller than foot") : QString());
}

QString Site::Describe()
{
    QStringList lines;
    for (int i = 0; i < m_plan->Cranes->Count(); ++i) {
        const cKran* crane = m_plan->Cranes->GetCrane(i);
        const cKranBoom& boom = *crane->GetBoom();
        const cKranChart& chart = *crane->GetChart();
        // Each arg call fills the lowest-numbered marker still left, so the calls have to stay in
        // the order of the markers. The numbers are in the database's unit.
        lines << QStringLiteral("  crane %1 chart %2 type %3 length %4 angle %5 radius %6 height %7 chart load %8 "
                                "load %9 origin %10,%11 hook %12 gear %13 permitted %14")
                     .arg(crane->GetCraneID())
                     .arg(chart.GetID())
                     .arg(chart.GetBoomType())
                     .arg(boom.GetMainLength())
                     .arg(boom.GetMainAngle())
                     .arg(boom.GetRadius())
                     .arg(boom.GetRadiusHeight())
                     .arg(chart.GetChartLoad())
                     .arg(boom.GetLoad()->GetWeight())
                     .arg(crane->GetOrigin().x)
                     .arg(crane->GetOrigin().z)
                     .arg(boom.GetLoad()->GetHook()->GetCBOText())
                     .arg(GearWeight(*boom.GetLoad()))
                     .arg(chart.GetLoad());
        lines << QStringLiteral("    %1").arg(DescribeOutriggers(*crane));
    }
    // The panel shows the active crane, so these rows describe that one alone. Hidden rows and
    // rows without a list of choices are left out.
    for (const QString& row : m_window.panel.InspectorRows(QStringLiteral("nxInspectorCrane")))
        if (m_window.panel.RowVisible(row) && !m_window.panel.Choices(row).lines.isEmpty())
            lines << QStringLiteral("  %1 = %2 of %3").arg(row, m_window.panel.Value(row),
                                                           m_window.panel.Choices(row).lines.join(QLatin1Char(';')));
    return lines.join(QLatin1Char('\n'));
}

// Runs the last checks, rebuilds the scene, drops unused images before writing so that they stay
// out of the plan, and saves. The file is written even when earlier steps have failed; the result
// tells whether it is a good sample.
bool Site::Save(const QString& fileName)
{
    CheckHooks();
    m_plan->OpenGL->BuildGeometry();
    m_plan->RemoveUnusedImages();
    const velmarond::PlanSaveResult result = m_plan->SaveToFile(fileName);
    // The window's messages are collected after saving, so those raised by the save itself count
    // too.
    errors << m_window.errors;
    if (result != velmarond::PlanSaveResult::Saved)
        errors << QStringLiteral("%1 not written").arg(fileName);
    // The verdict covers the whole build and not just the writing, so a scene that broke off
    // halfway is reported here.
    return errors.isEmpty();
}

} // namespace samples
