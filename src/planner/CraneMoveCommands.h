#pragma once
// The crane movement commands of the plan window: boom length and angle,
// jib length and angle, the hook rope, load slewing, chassis and
// superstructure rotation, the trolley of a self-erecting crane, dropping
// the load onto the site and showing or hiding the load. Every command
// works on the active crane and does nothing without one.
//
// Length and angle steps of a configuration move a crane inspector choice
// one line (the step function given, the inspector's own stepping); the
// change that raises reruns the configuration, so no step runs a cascade
// itself. Which choice a boom kind steps, and which one after it when the
// first is at its end, is a table. A step that cannot go on beeps and
// changes nothing. The rope stops at 0, the trolley within the chart's
// radius range ("Chart.MinRadius" to "Chart.MaxRadius"). Resetting an
// angle by its picture leaves the plan's modified flag as it is.
//
// A value typed into a field of the crane-move panel goes the way a step
// goes, to the value typed: a slewing angle only within the working area,
// the chassis and the load within a turn, the trolley within the chart's
// radius range, a jib angle of a list only as one of its lines. A value
// outside is refused with its message and changes nothing. A boom angle
// the configuration cannot reach stops at its limit, as a step does; the
// status line says so, and names a telescoping state the automatic
// telescoping chose instead of the one before.
#include "planner/BoomLimitReport.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class cKran;
class cPlaner;

namespace velmarond {
class PlanWindowModel;

class CraneMoveCommands
{
public:
    struct Window
    {
        std::function<void()> refreshAll;
        std::function<void(const QString& page)> showHelp;
        // A typed value refused, and why.
        std::function<void(const StatusMessage& message)> refuse{};
        // What the status line tells of a change, all in one line.
        std::function<void(const StatusMessages& messages)> report{};
        QString lengthUnit{};
    };
    // Moves a choice row one line up or down (the row has that line).
    using StepCombo = std::function<void(const QString& row, bool up)>;

    // The plan and the panel outlive the commands. The controls the keys
    // ask about (spin buttons and up-down controls) are added to the panel.
    CraneMoveCommands(cPlaner& plan, PlanWindowModel& panel, StepCombo stepCombo, Window window);

    // Runs the move action of that name ("actMainBoomUp"); false for a name
    // that is no move action.
    bool Execute(const QString& action);

    void MainBoomLength(bool up);
    void MainBoomAngle(bool up);
    void JibLength(bool up);
    void JibAngle(bool up);
    void Load(bool up);
    void LoadAngle(bool up);
    void ChassisAngle(bool up);
    void SuperstructureAngle(bool up);
    // The trolley one rope step out (next) or in.
    void Trolley(bool next);
    void DropLoad();
    void VisibleLoad(bool down);
    // A click on the picture of the superstructure, the chassis or the load
    // rotation ("imgSuperstructure", "imgChassis", "imgLoadRotate") turns
    // that part back to 0 while its up-down control is enabled; the help
    // page shows in any case. False for a name that is no such picture.
    bool ResetAngle(const QString& picture);

    // A value typed into a field of the panel ("lblSuperstructureAngle",
    // "lblChassisAngle", "lblLoadAngle", "lblMainboomAngle", "lblJibAngle",
    // "pnlSelfErectingMobilCraneRopePosition") and confirmed. False for a
    // field that takes no value.
    bool Type(const QString& field, const QString& text);
    static bool TakesTypedValue(const QString& field);

    void TypeSuperstructureAngle(const QString& text);
    void TypeChassisAngle(const QString& text);
    void TypeLoadAngle(const QString& text);
    void TypeTrolley(const QString& text);
    void TypeMainBoomAngle(const QString& text);
    void TypeJibAngle(const QString& text);

    // Which choice rows a boom kind steps (CraneMoveCommands.cpp).
    struct Rule;

private:
    enum class Outcome { None, Changed, Refused };

    cKran* Crane() const;
    int InspectorBoomType() const;
    Outcome StepByRules(const std::vector<Rule>& rules, int boomType, bool up);
    Outcome StepTelescope(cKran& crane, bool up);
    void Finish(Outcome outcome, const char* page);
    void Changed(const char* page);
    // The number typed; none, refused, when it is no number or lies outside
    // low to high.
    std::optional<double> Typed(const QString& text, double low, double high, const char* pattern);
    void Refuse(const StatusMessage& message);
    void Report(const BoomLimitReport& report, const cKran& crane, double asked);
    void ShowSuperstructure(cKran& crane);
    void ShowChassis(cKran& crane);
    void SetLoadAngle(cKran& crane, const QString& caption);
    void MoveTrolley(cKran& crane, double radius);
    void SetMainAngle(cKran& crane, double degrees);
    void SetLuffingJibAngle(cKran& crane, double degrees);
    bool ChooseLine(const QString& row, double value);
    void RunCascade(int level);
    void Help(const char* page) const;
    void Refresh() const;

    cPlaner& m_plan;
    PlanWindowModel& m_panel;
    StepCombo m_stepCombo;
    Window m_window;
};

} // namespace velmarond
