#pragma once
// The dialogs the crane record editor opens: the manufacturer dialog, the
// outrigger-base list, the hook dialog, the new-chart dialog, the load chart
// editor and the part dialogs its parts open. The window layer implements
// it; tests use a recorder.
#include "crane/core/IFormDialog.h"
#include "crane/load/IHookDialog.h"

class cKran;

namespace velmarond {

// The new-chart dialog: besides its fields, the crane the new chart is
// written for.
class INewChartDialog : public IFormDialog
{
public:
    virtual void SetCraneID(int craneId) = 0;
};

// The load chart editor: it loads a chart of the edited crane, knows the
// boom's slewing point, and steps through the editor's chart list while it
// is open.
class IChartEditor : public IFormDialog
{
public:
    virtual void SetBoomSlewingPoint(double rotationCenterToBoomSlewingPoint, double heightBoomSlewingPoint) = 0;
    // False when the chart could not be loaded; the editor is then not shown.
    virtual bool LoadChart(int chartId) = 0;
    // The crane record editor whose chart list the editor steps through,
    // and its crane; both outlive the modal run.
    virtual void SetObjectEdit(IEditableFormFields* objectEdit, cKran* crane) = 0;
};

class IObjectEditDialogs
{
public:
    virtual ~IObjectEditDialogs() = default;

    // Made for one use each.
    virtual std::unique_ptr<IFormDialog> OpenManufacturerDialog() = 0;
    virtual std::unique_ptr<IFormDialog> OpenOutriggerBaseListDialog() = 0;
    virtual std::unique_ptr<IHookDialog> OpenHookDialog() = 0;
    // The part dialog of a role (lattice, suspended counterweight, free
    // movement, outrigger, counterweight); null for another role.
    virtual std::unique_ptr<IFormDialog> OpenPartDialog(IFormFields::Role role) = 0;

    // The instances that live as long as the program; null when there is none.
    virtual INewChartDialog* NewChartDialog() = 0;
    virtual IChartEditor* ChartEditor() = 0;
};

} // namespace velmarond
