/*
 * Turns step buttons, move actions and typed values into changes of the active crane, the plan and
 * the panel captions. Length and angle steps are looked up by boom kind in rule tables that name a
 * choice row to move; kinds without a rule may fall back to a telescoping step or a free angle set
 * on the boom. Several angles and the trolley radius are read back from their captions, so caption
 * and crane must be written together. A change ends either in Finish, when a row or the cascade
 * has carried it through, or in Changed, which also redraws.
 */
#include "planner/CraneMoveCommands.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/SlewingLimits.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "planner/cPlaner.h"
#include "platform/Beep.h"
#include "platform/PlanWindowModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmarond {

namespace {

// Names under which the panel holds the inspector's choice rows. The mix of "MainBoom" and
// "Mainboom" is part of the names, so keep the spelling as it stands.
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

// Boom kinds the commands branch on. The same numbers stand as plain literals in the rule tables
// and in IsTelescopeKind, so a changed kind has to be changed there too.
constexpr int kLuffingJib = 40;
constexpr int kShortJibFixedHook = 51;
constexpr int kSelfErecting = 60;
// Levels handed to UpdateCraneConfiguration: 200 after a telescoping step, -1 after an angle or
// radius was set directly on the boom.
constexpr int kCascadeTelescope = 200;
constexpr int kCascadeClosing = -1;
constexpr int kVisibleLoadImage = 119;
constexpr int kHiddenLoadImage = 120;
// An angle of 360 is accepted when typed but stored as 0, so a full turn and no turn do not both
// occur as typed results.
constexpr double kFullTurn = 360.0;

// For these kinds the main boom length is stepped through the chart's telescoping states instead
// of a choice row. Kinds 50 and 51 still step their jib length by a row.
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
        // Name of the choice row in the panel.
        const char* row;
        // Direction within the list, true towards its last line. It can be the opposite of the
        // command's direction, as in most jib angle rules.
        bool up;
    };
    // A kind should stand in one rule of a table only, since the first match decides and later
    // rules are not tried.
    std::vector<int> boomTypes;
    std::vector<Step> up;
    std::vector<Step> down;
};

namespace {

using Rules = std::vector<CraneMoveCommands::Rule>;

// With kind 20, up moves the main boom row until its last line and only then the add-on row; down
// runs the main boom row back to its first line before the add-on follows.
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

// Kinds missing here yield Outcome::None, which JibLength takes as the sign to step the telescope
// instead.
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

// Only a luffing jib picks its main boom angle from a list. For the other kinds the missing rule
// makes MainBoomAngle set a free angle on the boom.
const Rules& MainBoomAngleRules()
{
    static const Rules rules = {{{kLuffingJib}, {{kMainBoomAngle, true}}, {{kMainBoomAngle, false}}}};
    return rules;
}

} // namespace

// The step function is called without a test and must be set. The functions in Window may be
// empty, as each is tested before it is called.
CraneMoveCommands::CraneMoveCommands(cPlaner& plan, PlanWindowModel& panel, StepCombo stepCombo, Window window)
    : m_plan(plan), m_panel(panel), m_stepCombo(std::move(stepCombo)), m_window(std::move(window))
{
    for (const char* control : kStepControls)
        m_panel.AddControl(QLatin1String(control));
}

namespace {

// Ties an action name to a command and the direction it is called with, so an up and a down action
// share one method.
struct MoveAction
{
    const char* name;
    void (CraneMoveCommands::*command)(bool);
    bool up;
};

// A new up/down action needs only two lines here, as long as its command takes the direction as
// its single argument.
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

// True means the name was recognised, not that something changed: a command without an active
// crane or at the end of its range still counts as run.
bool CraneMoveCommands::Execute(const QString& action)
{
    // Dropping the load has no direction, so it does not fit the table and is matched first.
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

// Looked up anew for each command, so a change of the active crane takes effect at once. Null when
// the plan has no crane collection or no crane is active.
cKran* CraneMoveCommands::Crane() const
{
    return m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
}

// An empty or unreadable row gives -1, a kind no rule lists.
int CraneMoveCommands::InspectorBoomType() const
{
    return StrToIntDef(m_panel.Value(QStringLiteral("nxcboBoomType")), -1);
}

// The three outcomes steer the callers: None means no rule knows the kind and a fallback may run,
// Refused means the rule's rows are all at their end, Changed means one row was moved.
CraneMoveCommands::Outcome CraneMoveCommands::StepByRules(const Rules& rules, int boomType, bool up)
{
    for (const Rule& rule : rules) {
        if (std::find(rule.boomTypes.begin(), rule.boomTypes.end(), boomType) == rule.boomTypes.end())
            continue;
        for (const Rule::Step& step : up ? rule.up : rule.down) {
            const QString row = QLatin1String(step.row);
            const int index = m_panel.ItemIndex(row);
            // With 5 lines, index 4 cannot go up and index 0 cannot go down. An empty row has
            // neither way, since -1 is not below -1 and not above 0.
            const bool canGo = step.up ? index < m_panel.Choices(row).lines.size() - 1 : index > 0;
            if (canGo) {
                m_stepCombo(row, step.up);
                // One command moves one row by one line, so the rows after it wait until this one
                // is at its end.
                return Outcome::Changed;
            }
        }
        // Reached only for a kind that has a rule. Returning Refused rather than None keeps the
        // caller from trying its fallback.
        Beep();
        return Outcome::Refused;
    }
    return Outcome::None;
}

// The chart's telescoping state is moved first, because the cascade that follows has to work from
// the new state.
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

// Closes a command whose change already went through a choice row or the cascade, so it does not
// redraw. The help page shows after a refused step as well, but only a real change marks the plan
// as modified.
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
    // A kind that is neither telescoping nor in the table ends with None: only the help page
    // shows.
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
    // Only None leads to the telescope. A jib of kind 50 or 51 at the end of its list is Refused
    // and must not start telescoping the main boom.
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
    // A luffing jib has no list of angles: the step from the options, or 1 degree without them, is
    // added to the boom's present angle. The limits are applied by the cascade in
    // SetLuffingJibAngle.
    if (boomType == kLuffingJib) {
        const cOptions* options = m_plan.Services().Options;
        const double step = options ? options->GetMoveLuffingJibAngle() : 1.0;
        SetLuffingJibAngle(*crane, crane->GetBoom()->GetJibAngle() + (up ? step : -step));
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
    // The kind comes from the chart here, while the length and jib commands read it from the
    // inspector row.
    const int boomType = crane->GetChart()->GetBoomType();
    Outcome outcome = StepByRules(MainBoomAngleRules(), boomType, up);
    if (outcome == Outcome::None) {
        const cOptions* options = m_plan.Services().Options;
        const double step = options ? options->GetMoveMainBoomAngle() : 1.0;
        // The sum may lie outside the boom's reach; SetMainAngle runs the cascade that holds it
        // within and reports the limit.
        SetMainAngle(*crane, crane->GetBoom()->GetMainAngle() + (up ? step : -step));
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
        // The rope length is set rather than stepped, so repeating the command in either direction
        // gives the same result.
        load.SetRopeToLoad(load.GetHook()->GetHeight(unit));
    } else {
        const cOptions* options = m_plan.Services().Options;
        const double step = options ? options->GetMoveRope() : 0.5;
        const double rope = load.GetRopeToLoad();
        // The hook goes no higher than the rope's top.
        if (up && rope <= 0.0) {
            // At the top nothing is rebuilt and the plan stays unmodified; only the help page
            // shows.
            Beep();
            Help("planner.object.move.load");
            return;
        }
        // The last step up is shortened: a rope of 0.3 with a step of 0.5 goes to 0, and the next
        // step up is refused. Downwards no limit applies here.
        load.SetRopeToLoad(up ? std::max(0.0, rope - step) : rope + step);
    }
    // The new rope length is only a number until the geometry is rebuilt, so both rebuilds come
    // before the redraw in Changed.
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
    // The label is the source of the present angle, and up turns towards smaller values. An empty
    // or unreadable label counts as 0.
    const double angle = StrToFloatDef(m_panel.Caption(label), 0.0) + (up ? -step : step);
    QString caption = FormatFloat(QStringLiteral("0.0"), angle);
    // The wrap is tested on the rounded caption, and it lands on fixed values instead of carrying
    // the remainder. With a step of 5, up from 0 gives 355.0 and down from 355 gives 0.
    if (up && StrToFloatLocale(caption) < 0.0)
        caption = FormatFloat(QStringLiteral("0.0"), kFullTurn - step);
    else if (!up && StrToFloatLocale(caption) >= kFullTurn)
        caption = QStringLiteral("0");
    SetLoadAngle(*crane, caption);
}

void CraneMoveCommands::SetLoadAngle(cKran& crane, const QString& caption)
{
    m_panel.SetCaption(QStringLiteral("lblLoadAngle"), caption);
    // The load gets the angle as the label shows it, rounded to one decimal, so the next step
    // starts from the value the load really has.
    crane.GetBoom()->GetLoad()->SetAngle(StrToFloatLocale(caption));
    Changed("planner.object.rotate.load");
}

void CraneMoveCommands::ChassisAngle(bool up)
{
    cKran* crane = Crane();
    const cOptions* options = m_plan.Services().Options;
    // The chassis takes its step from the options, so without them the command does nothing; there
    // is no default step as for the load.
    if (crane == nullptr || options == nullptr)
        return;
    cKranChassis& chassis = *crane->GetChassis();
    if (up)
        chassis.RotateLeft(*options);
    else
        chassis.RotateRight(*options);
    ShowChassis(*crane);
}

// Shared by steps and typed values. The caption is read back from the chassis after the change, so
// it shows the angle the chassis holds.
void CraneMoveCommands::ShowChassis(cKran& crane)
{
    m_panel.SetCaption(QStringLiteral("lblChassisAngle"),
                       FormatFloat(QStringLiteral("0.0"), crane.GetChassis()->GetAngle()));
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
    ShowSuperstructure(*crane);
}

// Call it after the superstructure was turned, since the caption is taken from its present angle.
void CraneMoveCommands::ShowSuperstructure(cKran& crane)
{
    m_panel.SetCaption(QStringLiteral("lblSuperstructureAngle"),
                       FormatFloat(QStringLiteral("0.0"), crane.GetSuperstructure()->GetAngle()));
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
    // An empty caption counts as 0. With a range from 3 to 20, a step out then lands on 3, because
    // the clamp lifts the result to the minimum.
    const double radius = StrToFloatDef(m_panel.Caption(panel), 0.0);
    const cKranChart& chart = *crane->GetChart();
    const double minimum = chart.GetMinRadius();
    const double maximum = chart.GetMaxRadius();
    // No radius range, or at its end: the trolley stays.
    const bool atEnd = next ? radius >= maximum : radius <= minimum;
    // Written as a negation so that an empty range and a NaN limit are refused too. This also
    // guarantees the clamp below a minimum under its maximum.
    if (!(maximum > minimum) || atEnd) {
        Beep();
        Help("planner.object.move.runner");
        return;
    }
    // The last step is cut at the limit: from 19.8 with a step of 0.5 and a maximum of 20, the
    // trolley stops at 20.
    MoveTrolley(*crane, std::clamp(radius + (next ? step : -step), minimum, maximum));
}

// Expects a radius already checked against the chart's range; both callers do that.
void CraneMoveCommands::MoveTrolley(cKran& crane, double radius)
{
    const QString caption = FormatFloat(QStringLiteral("0.00"), radius);
    m_panel.SetCaption(QStringLiteral("pnlSelfErectingMobilCraneRopePosition"), caption);
    // The boom receives the caption's two decimals, not the raw radius: 12.346 becomes 12.35 in
    // both places, so the next step continues from what is shown.
    crane.GetBoom()->SetRadius(StrToFloatLocale(caption));
    m_plan.Modified = true;
    Help("planner.object.move.runner");
    RunCascade(kCascadeClosing);
}

void CraneMoveCommands::DropLoad()
{
    Help("planner.object.load.dropdown");
    m_plan.DropDownLoad();
}

// The load's geometry, the button's pressed state and its picture are switched together, so the
// tool bar agrees with the load's visibility.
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
    // True lets any non-empty caption be reset, false only one that differs from "0".
    bool anyCaption;
    void (*setAngle)(cKran& crane, double degrees);
    const char* page;
};

// The setters are captureless lambdas, which is what lets them be stored as plain function
// pointers.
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

// The return value only says whether the picture is known. A known picture shows its help page
// even when there is no crane, nothing to turn back or a disabled control.
bool CraneMoveCommands::ResetAngle(const QString& picture)
{
    const auto reset = std::find_if(std::begin(kAngleResets), std::end(kAngleResets),
                                    [&picture](const AngleReset& entry) { return picture == QLatin1String(entry.picture); });
    if (reset == std::end(kAngleResets))
        return false;
    const QString label = QLatin1String(reset->label);
    const QString caption = m_panel.Caption(label);
    // This compares text, not numbers, so a caption of "0.0" still counts as turned and is reset.
    const bool turned = reset->anyCaption ? !caption.isEmpty() : caption != QLatin1String("0");
    cKran* crane = Crane();
    if (crane && turned && m_panel.Enabled(QLatin1String(reset->upDown))) {
        m_panel.SetCaption(label, QStringLiteral("0"));
        reset->setAngle(*crane, 0.0);
        // Redraws directly instead of through Changed, which would mark the plan as modified.
        Refresh();
    }
    Help(reset->page);
    return true;
}

// Typed values.

void CraneMoveCommands::SetMainAngle(cKran& crane, double degrees)
{
    // Must be built before the angle is set: it is what the state after the cascade is compared
    // with.
    const BoomLimitReport report(crane, BoomLimitReport::Angle::MainBoom);
    crane.GetBoom()->SetMainAngle(degrees);
    // The cascade brings the angle within reach, so the boom may end at another angle than the one
    // asked for.
    RunCascade(kCascadeClosing);
    Report(report, crane, degrees);
}

// Same order as for the main boom: report object, angle, cascade, message. The callers mark the
// plan as modified through Finish.
void CraneMoveCommands::SetLuffingJibAngle(cKran& crane, double degrees)
{
    const BoomLimitReport report(crane, BoomLimitReport::Angle::LuffingJib);
    crane.GetBoom()->SetJibAngle(degrees, true);
    RunCascade(kCascadeClosing);
    Report(report, crane, degrees);
}

// Passes on the asked angle, because the crane itself now holds only the angle it reached. Nothing
// is sent when there is nothing to tell.
void CraneMoveCommands::Report(const BoomLimitReport& report, const cKran& crane, double asked)
{
    const StatusMessages messages = report.After(crane, asked, m_window.lengthUnit);
    if (!messages.empty() && m_window.report)
        m_window.report(messages);
}

void CraneMoveCommands::Refuse(const StatusMessage& message)
{
    if (m_window.refuse)
        m_window.refuse(message);
}

// Both limits are part of the range. Callers without a range pass minus and plus infinity, which
// leaves only the number check.
std::optional<double> CraneMoveCommands::Typed(const QString& text, double low, double high, const char* pattern)
{
    double value = 0.0;
    // The finite test is needed because NaN is neither below nor above a limit, and infinity would
    // pass an unlimited range.
    if (!TryStrToFloatLocale(text.trimmed(), value) || !std::isfinite(value)) {
        Refuse({QStringLiteral("msg.move.notanumber"), {text.trimmed()}});
        return std::nullopt;
    }
    if (value < low || value > high) {
        const QString format = QLatin1String(pattern);
        // The message shows value and limits in the field's own pattern, so they carry the same
        // number of decimals as the field.
        Refuse({QStringLiteral("msg.move.outofrange"),
                {FormatFloat(format, value), FormatFloat(format, low), FormatFloat(format, high)}});
        return std::nullopt;
    }
    return value;
}

namespace {

// A line of a choice row as a number; the rows hold the database's texts.
bool LineNumber(const QString& line, double& value)
{
    // The user's decimal separator is tried first, then the text with its dot replaced, so a
    // database line "12.5" is also read where the comma is the separator.
    return TryStrToFloatLocale(line, value) || TryStrToFloatLocale(DotToDecimalSeparator(line), value);
}

// Absorbs floating-point noise only; a typed 15.1 does not pick a line of 15.
constexpr double kSameLine = 1e-9;

} // namespace

// The line of the row that reads `value` is chosen as a step chooses one;
// false, changing nothing, when the row offers no such line.
bool CraneMoveCommands::ChooseLine(const QString& row, double value)
{
    const QStringList& lines = m_panel.Choices(row).lines;
    for (int index = 0; index < lines.size(); ++index) {
        double line = 0.0;
        // Lines that are no numbers are skipped, so they can never be chosen by a typed value.
        if (!LineNumber(lines.at(index), line) || std::abs(line - value) > kSameLine)
            continue;
        // A line already chosen is not chosen again, which would raise the row's change for
        // nothing; the value still counts as found.
        if (index != m_panel.ItemIndex(row))
            m_panel.Choose(row, index);
        return true;
    }
    Refuse({QStringLiteral("msg.move.notoffered"), {FormatFloat(QStringLiteral("0.0"), value)}});
    return false;
}

void CraneMoveCommands::TypeSuperstructureAngle(const QString& text)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    // A disabled control means the superstructure cannot be turned now, so the typed text is not
    // even checked.
    if (!m_panel.Enabled(QStringLiteral("UpDownSuperstructure"))) {
        Beep();
        return;
    }
    const std::optional<double> angle = Typed(text, 0.0, kFullTurn, "0.0");
    if (!angle)
        return;
    // 360 becomes 0 before the working area is tested, so both spellings of the same position get
    // the same answer.
    const double degrees = *angle == kFullTurn ? 0.0 : *angle;
    if (!SlewAngleInWorkingArea(degrees, crane->GetChart()->GetWorkingArea())) {
        Refuse({QStringLiteral("msg.move.workingarea"), {FormatFloat(QStringLiteral("0.0"), degrees)}});
        return;
    }
    crane->GetSuperstructure()->SetAngle(degrees);
    ShowSuperstructure(*crane);
}

void CraneMoveCommands::TypeChassisAngle(const QString& text)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const std::optional<double> angle = Typed(text, 0.0, kFullTurn, "0.0");
    if (!angle)
        return;
    // Only an exact 360 is folded to 0; larger values were already refused by Typed.
    crane->GetChassis()->SetAngle(*angle == kFullTurn ? 0.0 : *angle);
    ShowChassis(*crane);
}

void CraneMoveCommands::TypeLoadAngle(const QString& text)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const std::optional<double> angle = Typed(text, 0.0, kFullTurn, "0.0");
    if (!angle)
        return;
    // The full turn is tested after rounding: 359.97 is within the range but reads "360.0" and is
    // therefore stored as "0".
    const QString caption = FormatFloat(QStringLiteral("0.0"), *angle);
    SetLoadAngle(*crane, StrToFloatLocale(caption) >= kFullTurn ? QStringLiteral("0") : caption);
}

void CraneMoveCommands::TypeTrolley(const QString& text)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const cKranChart& chart = *crane->GetChart();
    const double minimum = chart.GetMinRadius();
    const double maximum = chart.GetMaxRadius();
    // Without a radius range the trolley stays, as for a step.
    if (!(maximum > minimum)) {
        Beep();
        return;
    }
    // Unlike a step, a radius outside the range is refused with a message, not clamped to the
    // nearest limit.
    const std::optional<double> radius = Typed(text, minimum, maximum, "0.00");
    if (radius)
        MoveTrolley(*crane, *radius);
}

// A free main boom angle goes to the boom, which the configuration holds
// within its reach; a luffing jib's main boom angle is one of its lines.
void CraneMoveCommands::TypeMainBoomAngle(const QString& text)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const double any = std::numeric_limits<double>::infinity();
    // No limits here: what the boom can reach is only known once the configuration has run, or is
    // given by the lines of the row.
    const std::optional<double> angle = Typed(text, -any, any, "0.0");
    if (!angle)
        return;
    const int boomType = crane->GetChart()->GetBoomType();
    if (boomType == kLuffingJib) {
        // A value without a matching line was already refused inside ChooseLine, so nothing is
        // left to do and the plan stays unmodified.
        if (ChooseLine(QLatin1String(kMainBoomAngle), *angle))
            Finish(Outcome::Changed, "planner.object.move.mainboom.angle");
        return;
    }
    // A self-erecting crane takes no typed main boom angle, so every number is refused as not
    // offered.
    if (boomType == kSelfErecting) {
        Refuse({QStringLiteral("msg.move.notoffered"), {FormatFloat(QStringLiteral("0.0"), *angle)}});
        return;
    }
    SetMainAngle(*crane, *angle);
    Finish(Outcome::Changed, "planner.object.move.mainboom.angle");
}

// A luffing jib's angle is free within its reach; any other jib angle is
// one of the lines of its row.
void CraneMoveCommands::TypeJibAngle(const QString& text)
{
    cKran* crane = Crane();
    if (crane == nullptr)
        return;
    const double any = std::numeric_limits<double>::infinity();
    const std::optional<double> angle = Typed(text, -any, any, "0.0");
    if (!angle)
        return;
    const int boomType = InspectorBoomType();
    if (boomType == kLuffingJib) {
        SetLuffingJibAngle(*crane, *angle);
        Finish(Outcome::Changed, "planner.object.move.jib.angle");
        return;
    }
    for (const Rule& rule : JibAngleRules()) {
        if (std::find(rule.boomTypes.begin(), rule.boomTypes.end(), boomType) == rule.boomTypes.end())
            continue;
        // The row is the first one of the kind's rule, so for kind 20 a typed value selects in the
        // jib angle row and never in the hydraulic one.
        if (ChooseLine(QLatin1String(rule.up.front().row), *angle))
            Finish(Outcome::Changed, "planner.object.move.jib.angle");
        return;
    }
    // Reached when no jib angle rule lists the kind, including -1 for an unreadable inspector row.
    Refuse({QStringLiteral("msg.move.notoffered"), {FormatFloat(QStringLiteral("0.0"), *angle)}});
}

namespace {

// Ties a panel field to the method that checks and applies the text typed into it.
struct TypedField
{
    const char* field;
    void (CraneMoveCommands::*type)(const QString& text);
};

// Both Type and TakesTypedValue read this table, so a field added here is at once offered for
// typing and handled.
const TypedField kTypedFields[] = {
    {"lblSuperstructureAngle", &CraneMoveCommands::TypeSuperstructureAngle},
    {"lblChassisAngle", &CraneMoveCommands::TypeChassisAngle},
    {"lblLoadAngle", &CraneMoveCommands::TypeLoadAngle},
    {"pnlSelfErectingMobilCraneRopePosition", &CraneMoveCommands::TypeTrolley},
    {"lblMainboomAngle", &CraneMoveCommands::TypeMainBoomAngle},
    {"lblJibAngle", &CraneMoveCommands::TypeJibAngle},
};

// Null for a field that takes no typed value.
const TypedField* FindTypedField(const QString& field)
{
    for (const TypedField& entry : kTypedFields)
        if (field == QLatin1String(entry.field))
            return &entry;
    return nullptr;
}

} // namespace

bool CraneMoveCommands::TakesTypedValue(const QString& field)
{
    return FindTypedField(field) != nullptr;
}

// True says that the field takes values; a refused text also returns true, and the refusal is told
// through the window's message.
bool CraneMoveCommands::Type(const QString& field, const QString& text)
{
    const TypedField* entry = FindTypedField(field);
    if (entry == nullptr)
        return false;
    (this->*entry->type)(text);
    return true;
}

} // namespace velmarond
