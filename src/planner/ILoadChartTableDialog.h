#pragma once
// The load-chart table dialog as the plan document uses it: the user picks
// one load-chart row of a crane. The plan window makes the real dialog;
// tests make a stand-in that answers as told.
namespace velmarond {

class ILoadChartTableDialog
{
public:
    virtual ~ILoadChartTableDialog() = default;

    // The row chosen when the list is filled next; -1 for none.
    virtual void SetPreselectedId(int chartId) = 0;
    // Fills the list with the crane's load-chart rows and chooses the
    // preselected one.
    virtual void SetCraneId(int craneId) = 0;
    virtual void ShowModal() = 0;
    // The id of the row the user took; -1 when the dialog was cancelled.
    virtual int GetSelectedId() const = 0;
};

} // namespace velmarond
