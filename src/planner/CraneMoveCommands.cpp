#include "planner/CraneMoveCommands.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "planner/cPlaner.h"
#include "platform/Beep.h"
#include "platform/PlanWindowModel.h"

#include <algorithm>

namespace velmarond {

namespace {

const char* const kMainBoomLength = "nxcboMainBoomLength";
const char* const kAddOnLength = "nxcboMainboomAddOnLength";
const char* const kMainBoomAngle = "nxcboMainboomAngle";
const char* const kJibLength = "nxcboJibLength";
const char* const kJibAngle = "nxcboJibAngle";
const char* const kHydraulicAngle = "nxcboHydraulicAngle";
const char* const kMinUK = "nxcboMinUK";

// The controls whose enabled state says which steps the window offers.
const char* const kStepControls[] = {"JvSpinButtonMainBoomLength", "JvSpinButtonExtensionLength",
                                     "JvSpinButtonExtensionAngle", "JvSpinButtonLoadUpDown", "UpDownLoadRotate",
                                     "UpDownChassis"};

constexpr int kLuffingJib = 40;
constexpr int kShortJibFixedHook = 51;
constexpr int kCascadeTelescope = 200;
constexpr int kCascadeClosing = -1;
constexpr int kVisibleLoadImage = 119;
constexpr int kHiddenLoadImage = 120;
constexpr double kFullTurn = 360.0;

bool IsTelescopeKind(int boomType)
{
    return boomType == 0 || boomType == 50 || boomType == 51;
}

} // namespace

// The boom kinds a rule holds for and the rows an up and a down step try,
// in order: the first that can go on is stepped.
struct CraneMoveCommands::Rule
{
    // One choice row stepped in one direction.
    struct Step
    {
        const char* row;
        bool up;
    };
    std::vector<int> boomTypes;
    std::vector<Step> up;
    std::vector<Step> down;
};

namespace {

using Rules = std::vector<CraneMoveCommands::Rule>;

const Rules& MainBoomLengthRules()
{
    static const Rules rules = {
        {{10, 11, 12, 15, 21}, {{kMainBoomLength, true}}, {{kMainBoomLength, false}}},
        {{20, 40}, {{kMainBoomLength, true}, {kAddOnLength, true}}, {{kMainBoomLength, false}, {kAddOnLength, false}}},
        // The add-on comes off before the main boom shortens.
        {{30, 31}, {{kMainBoomLength, true}, {kAddOnLength, true}}, {{kAddOnLength, false}, {kMainBoomLength, false}}},
        {{60}, {{kMinUK, true}}, {{kMinUK, false}}},
    };
    return rules;
}

const Rules& JibLengthRules()
{
    static const Rules rules = {{{50, 51}, {{kJibLength, true}}, {{kJibLength, false}}}};
    return rules;
}

// Raising the jib moves the angle list towards its first line, but on a
// self-erecting crane.
const Rules& JibAngleRules()
{
    static const Rules rules = {
        {{10, 11, 12, 15, 21, 30, 31, 50, 51}, {{kJibAngle, false}}, {{kJibAngle, true}}},
        {{20}, {{kJibAngle, false}, {kHydraulicAngle, false}}, {{kJibAngle, true}, {kHydraulicAngle, true}}},
        {{60}, {{kJibAngle, true}}, {{kJibAngle, false}}},
    };
    return rules;
}

const Rules& MainBoomAngleRules()
{
    static const Rules rules = {{{kLuffingJib}, {{kMainBoomAngle, true}}, {{kMainBoomAngle, false}}}};
    return rules;
}

} // namespace

CraneMoveCommands::CraneMoveCommands(cPlaner& plan, PlanWindowModel& panel, StepCombo stepCombo, Window window)
    : m_plan(plan), m_panel(panel), m_stepCombo(std::move(stepCombo)), m_window(std::move(window))
{
    for (const char* control : kStepControls)
        m_panel.AddControl(QLatin1String(control));
}

namespace {

struct MoveAction
{
    const char* name;
    void (CraneMoveCommands::*command)(bool);
    bool up;
};

const MoveAction kMoveActions[] = {
    {"actMainBoomUp", &CraneMoveCommands::MainBoomLength, true},
    {"actMainBoomDown", &CraneMoveCommands::MainBoomLength, false},
    {"actMainBoomAngleUp", &CraneMoveCommands::MainBoomAngle, true},
    {"actMainBoomAngleDown", &CraneMoveCommands::MainBoomAngle, false},
    {"actJibLengthUp", &CraneMoveCommands::JibLength, true},
    {"actJibLengthDown", &CraneMoveCommands::JibLength, false},
    {"actJibAngleUp", &CraneMoveCommands::JibAngle, true},
    {"actJibAngleDown", &CraneMoveCommands::JibAngle, false},
    {"actLoadUp", &CraneMoveCommands::Load, true},
    {"actLoadDown", &CraneMoveCommands::Load, false},
    {"actLoadAngleUp", &CraneMoveCommands::LoadAngle, true},
    {"actLoadAngleDown", &CraneMoveCommands::LoadAngle, false},
    {"actChassisAngleUp", &CraneMoveCommands::ChassisAngle, true},
    {"actChassisAngleDown", &CraneMoveCommands::ChassisAngle, false},
    {"actSuperstructureAngleUp", &CraneMoveCommands::SuperstructureAngle, true},
    {"actSuperstructureAngleDown", &CraneMoveCommands::SuperstructureAngle, false},
};

} // namespace

bool CraneMoveCommands::Execute(const QString& action)
{
    if (action == QLatin1String("actDropDownLoad")) {
        DropLoad();
        return true;
    }
    for (const MoveAction& move : kMoveActions) {
        if (action == QLatin1String(move.name)) {
            (this->*move.command)(move.up);
            return true;
        }
    }
    return false;
}

cKran* CraneMoveCommands::Crane() const
{
    return m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
}

int CraneMoveCommands::InspectorBoomType() const
{
    return StrToIntDef(m_panel.Value(QStringLiteral("nxcboBoomType")), -1);
}

CraneMoveCommands::Outcome CraneMoveCommands::StepByRules(const Rules& rules, int boomType, bool up)
{
    for (const Rule& rule : rules) {
        if (std::find(rule.boomTypes.begin(), rule.boomTypes.end(), boomType) == rule.boomTypes.end())
            continue;
        for (const Rule::Step& step : up ? rule.up : rule.down) {
            const QString row = QLatin1String(step.row);
            const int index = m_panel.ItemIndex(row);
            const bool canGo = step.up ? index < m_panel.Choices(row).lines.size() - 1 : index > 0;
            if (canGo) {
                m_stepCombo(row, step.up);
                return Outcome::Changed;
            }
        }
        Beep();
        return Outcome::Refused;
    }
    return Outcome::None;
}

CraneMoveCommands::Outcome CraneMoveCommands::StepTelescope(cKran& crane, bool up)
{
    if (up)
        crane.GetChart()->NextTelescope();
    else
        crane.GetChart()->PrevTelescope();
    RunCascade(kCascadeTelescope);
    return Outcome::Changed;
}

void CraneMoveCommands::RunCascade(int level)
{
    m_plan.UpdateCraneConfiguration(level);
}

void CraneMoveCommands::Help(const char* page) const
{
    if (m_window.showHelp)
        m_window.showHelp(QLatin1String(page));
}

void CraneMoveCommands::Refresh() const
{
    if (m_window.refreshAll)
        m_window.refreshAll();
}

void CraneMoveCommands::Finish(Outcome outcome, const char* page)
{
    if (outcome == Outcome::Changed)
        m_plan.Modified = true;
    Help(page);
}

// A change the command made itself: the plan is modified and drawn again.
void CraneMoveCommands::Changed(const char* page)
{
    m_plan.Modified = true;
    Refresh();
    Help(page);
}

void CraneMoveCommands::MainBoomLength(bool up)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const int boomType = InspectorBoomType();
    const Outcome outcome = IsTelescopeKind(boomType) ? StepTelescope(*crane, up)
                                                      : StepByRules(MainBoomLengthRules(), boomType, up);
    Finish(outcome, "planner.object.move.mainboom.length");
}

void CraneMoveCommands::JibLength(bool up)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const int boomType = InspectorBoomType();
    Outcome outcome = StepByRules(JibLengthRules(), boomType, up);
    if (outcome == Outcome::None)
        outcome = StepTelescope(*crane, up);
    Finish(outcome, "planner.object.move.jib.length");
}

void CraneMoveCommands::JibAngle(bool up)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const int boomType = InspectorBoomType();
    Outcome outcome = Outcome::None;
    if (boomType == kLuffingJib) {
        const cOptions* options = m_plan.Services().Options;
        const double step = options ? options->GetMoveLuffingJibAngle() : 1.0;
        cKranBoom& boom = *crane->GetBoom();
        boom.SetJibAngle(boom.GetJibAngle() + (up ? step : -step), true);
        RunCascade(kCascadeClosing);
        outcome = Outcome::Changed;
    } else {
        outcome = StepByRules(JibAngleRules(), boomType, up);
    }
    Finish(outcome, "planner.object.move.jib.angle");
}

void CraneMoveCommands::MainBoomAngle(bool up)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const int boomType = crane->GetChart()->GetBoomType();
    Outcome outcome = StepByRules(MainBoomAngleRules(), boomType, up);
    if (outcome == Outcome::None) {
        const cOptions* options = m_plan.Services().Options;
        const double step = options ? options->GetMoveMainBoomAngle() : 1.0;
        cKranBoom& boom = *crane->GetBoom();
        boom.SetMainAngle(boom.GetMainAngle() + (up ? step : -step));
        RunCascade(kCascadeClosing);
        outcome = Outcome::Changed;
    }
    Finish(outcome, "planner.object.move.mainboom.angle");
}

void CraneMoveCommands::Load(bool up)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    cKranLoad& load = *crane->GetBoom()->GetLoad();
    if (crane->GetChart()->GetBoomType() == kShortJibFixedHook) {
        // A fixed hook hangs at its block's height, whichever way.
        const int unit = m_plan.Services().ApplicationUnit ? m_plan.Services().ApplicationUnit() : 0;
        load.SetRopeToLoad(load.GetHook()->GetHeight(unit));
    } else {
        const cOptions* options = m_plan.Services().Options;
        const double step = options ? options->GetMoveRope() : 0.5;
        const double rope = load.GetRopeToLoad();
        // The hook goes no higher than the rope's top.
        if (up && rope <= 0.0) {
            Beep();
            Help("planner.object.move.load");
            return;
        }
        load.SetRopeToLoad(up ? std::max(0.0, rope - step) : rope + step);
    }
    crane->GetBoom()->Build3D();
    load.Build3D();
    Changed("planner.object.move.load");
}

void CraneMoveCommands::LoadAngle(bool up)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const cOptions* options = m_plan.Services().Options;
    const double step = options ? options->GetMoveLoadAngle() : 5.0;
    const QString label = QStringLiteral("lblLoadAngle");
    const double angle = StrToFloatDef(m_panel.Caption(label), 0.0) + (up ? -step : step);
    QString caption = FormatFloat(QStringLiteral("0.0"), angle);
    if (up && StrToFloatLocale(caption) < 0.0)
        caption = FormatFloat(QStringLiteral("0.0"), kFullTurn - step);
    else if (!up && StrToFloatLocale(caption) >= kFullTurn)
        caption = QStringLiteral("0");
    m_panel.SetCaption(label, caption);
    crane->GetBoom()->GetLoad()->SetAngle(StrToFloatLocale(caption));
    Changed("planner.object.rotate.load");
}

void CraneMoveCommands::ChassisAngle(bool up)
{
    cKran* crane = Crane();
    const cOptions* options = m_plan.Services().Options;
    if (crane == nullptr || options == nullptr)
        return;
    cKranChassis& chassis = *crane->GetChassis();
    if (up)
        chassis.RotateLeft(*options);
    else
        chassis.RotateRight(*options);
    m_panel.SetCaption(QStringLiteral("lblChassisAngle"), FormatFloat(QStringLiteral("0.0"), chassis.GetAngle()));
    Changed("planner.object.rotate.chassis");
}

void CraneMoveCommands::SuperstructureAngle(bool up)
{
    cKran* crane = Crane();
    const cOptions* options = m_plan.Services().Options;
    if (crane == nullptr || options == nullptr)
        return;
    cKranSuperstructure& superstructure = *crane->GetSuperstructure();
    if (up)
        superstructure.RotateUp(options->GetMoveSuperstructureAngle());
    else
        superstructure.RotateDown(options->GetMoveSuperstructureAngle());
    m_panel.SetCaption(QStringLiteral("lblSuperstructureAngle"),
                       FormatFloat(QStringLiteral("0.0"), superstructure.GetAngle()));
    Changed("planner.object.rotate.superstructure");
}

// The trolley radius lives in its panel's caption between steps.
void CraneMoveCommands::Trolley(bool next)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const cOptions* options = m_plan.Services().Options;
    const double step = options ? options->GetMoveRope() : 0.5;
    const QString panel = QStringLiteral("pnlSelfErectingMobilCraneRopePosition");
    const double radius = StrToFloatDef(m_panel.Caption(panel), 0.0);
    const cKranChart& chart = *crane->GetChart();
    const double minimum = chart.GetMinRadius();
    const double maximum = chart.GetMaxRadius();
    // No radius range, or at its end: the trolley stays.
    const bool atEnd = next ? radius >= maximum : radius <= minimum;
    if (!(maximum > minimum) || atEnd) {
        Beep();
        Help("planner.object.move.runner");
        return;
    }
    const double moved = std::clamp(radius + (next ? step : -step), minimum, maximum);
    const QString caption = FormatFloat(QStringLiteral("0.00"), moved);
    m_panel.SetCaption(panel, caption);
    crane->GetBoom()->SetRadius(StrToFloatLocale(caption));
    m_plan.Modified = true;
    Help("planner.object.move.runner");
    RunCascade(kCascadeClosing);
}

void CraneMoveCommands::DropLoad()
{
    Help("planner.object.load.dropdown");
    m_plan.DropDownLoad();
}

void CraneMoveCommands::VisibleLoad(bool down)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    cKranLoad& load = *crane->GetBoom()->GetLoad();
    load.SetVisible(down);
    load.Build3D();
    m_panel.SetDown(QStringLiteral("tbVisibleLoad"), down);
    m_panel.SetImageIndex(QStringLiteral("tbVisibleLoad"), down ? kVisibleLoadImage : kHiddenLoadImage);
    Changed("planner.object.load.propertys");
}

namespace {

// The pictures that turn a part back: the label that echoes its angle, the
// up-down control that must be enabled, the part's angle setter and the
// help page. The load's angle lives only in its label, so any caption
// counts; the other two are reset unless they already read "0".
struct AngleReset
{
    const char* picture;
    const char* label;
    const char* upDown;
    bool anyCaption;
    void (*setAngle)(cKran& crane, double degrees);
    const char* page;
};

const AngleReset kAngleResets[] = {
    {"imgSuperstructure", "lblSuperstructureAngle", "UpDownSuperstructure", false,
     [](cKran& crane, double degrees) { crane.GetSuperstructure()->SetAngle(degrees); },
     "planner.object.rotate.superstructure"},
    {"imgChassis", "lblChassisAngle", "UpDownChassis", false,
     [](cKran& crane, double degrees) { crane.GetChassis()->SetAngle(degrees); }, "planner.object.rotate.chassis"},
    {"imgLoadRotate", "lblLoadAngle", "UpDownLoadRotate", true,
     [](cKran& crane, double degrees) { crane.GetBoom()->GetLoad()->SetAngle(degrees); },
     "planner.object.rotate.load"},
};

} // namespace

bool CraneMoveCommands::ResetAngle(const QString& picture)
{
    const auto reset = std::find_if(std::begin(kAngleResets), std::end(kAngleResets),
                                    [&picture](const AngleReset& entry) { return picture == QLatin1String(entry.picture); });
    if (reset == std::end(kAngleResets))
        return false;
    const QString label = QLatin1String(reset->label);
    const QString caption = m_panel.Caption(label);
    const bool turned = reset->anyCaption ? !caption.isEmpty() : caption != QLatin1String("0");
    cKran* crane = Crane();
    if (crane && turned && m_panel.Enabled(QLatin1String(reset->upDown))) {
        m_panel.SetCaption(label, QStringLiteral("0"));
        reset->setAngle(*crane, 0.0);
        Refresh();
    }
    Help(reset->page);
    return true;
}

} // namespace velmarond
