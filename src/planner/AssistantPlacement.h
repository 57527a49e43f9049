#pragma once
// Where the project assistant's plan puts its crane: in the chart column
// the search found the lift with and with the hook at the lift's radius,
// so that the plan shows the lift the assistant found and the load
// information reads the chart there.
#include "crane/boom/BoomGeometry.h"

#include <optional>

class cKran;
class cPlaner;

namespace velmarond {

// The boom's free angle that hangs the hook at `radius`: the luffing jib's
// own angle for a luffing jib, else the main boom's, in tenths of a degree
// as the boom keeps them. Of the angles that reach the radius the steepest
// is taken, and of its two neighbouring tenths the one that leaves the hook
// nearer the crane (the chart is then read at the radius, never beyond it). None for a
// boom whose geometry fixes no hook point or that reaches the radius at no
// angle from 0 to 90 degrees.
std::optional<double> HookAngleForRadius(TBoomValues values, double radius);

class AssistantPlacement
{
public:
    // The plan and its active crane outlive the placement.
    AssistantPlacement(cPlaner& plan, cKran& crane) : m_plan(plan), m_crane(crane) {}

    // Selects the chart column of that length (a length the chart has no
    // column of changes nothing), as the crane inspector's length row does.
    void SelectBoomLength(double length);
    // The hook to the radius: the trolley of a self-erecting crane, else
    // the boom's free angle; then the chart is read there. The crane's
    // limits still hold: an angle beyond them is clamped by the chart.
    void PutHookAt(double radius);

private:
    cPlaner& m_plan;
    cKran& m_crane;
};

} // namespace velmarond
