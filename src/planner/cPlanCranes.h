#pragma once
// Which cranes stand in a plan and which one is active: adding a crane from
// the crane database, giving a crane another model, duplicating a crane,
// taking a load-chart row from the crane's table dialog and leaving the
// crane's load on the site as a drawing object. Making a crane active lives
// in cCraneActivation.
//
// A view over one plan document for the length of a call; it keeps nothing.
// An operation that fails leaves the crane set and the active crane as they
// were, releases the updates lock and tells the user; only a change that
// happened marks the plan modified.
#include <QString>

#include <optional>
#include <vector>

class cKran;
class cPlaner;
namespace pugi {
class xml_document;
}

class cPlanCranes
{
public:
    explicit cPlanCranes(cPlaner& plan);

    // Appends a crane of model craneId (fleet record fleetId, -1 for none)
    // and makes it active; false when none was added.
    bool AddCrane(int craneId, int fleetId);
    // Gives crane number index the model craneId and makes it active.
    bool SelectCrane(int index, int craneId, int fleetId);
    // Appends a copy of crane number index where it stands and makes the
    // copy active; a copy that cannot be made active is removed again.
    bool DuplicateCrane(int index);
    // Lets the user choose a load-chart row of the active crane and applies
    // its configuration.
    void ShowLoadChartTable();
    // Adds the active crane's load where it hangs as a solid in every view;
    // a beep when the load has no body to place.
    void DropDownLoad();
    // After the records of crane model craneId were written: every crane of
    // that model is read again as opening the plan reads it (the plan's own
    // values kept, the record and the chart of its configuration read
    // anew), and the active one's configuration is offered again from the
    // first step, each choice kept while it is still there. The plan counts
    // as modified only when a crane now differs from what it held. The
    // crane's title, or none when no crane of the plan is of that model or
    // its record can no longer be read (the cranes stay as they are).
    std::optional<QString> ReloadCrane(int craneId);

private:
    bool HasWindow() const;
    void Tell(const char* key, const QString& argument) const;
    // The configuration cascade from its first step; a failure in it is
    // dropped, the lock is released all the same.
    void RunCascade();
    // Removes the cranes appended since the list held `count` and makes
    // crane `active` the active one again.
    void Restore(int count, int active);
    // Whether load-chart row chartId belongs to the crane model craneId.
    bool IsChartOf(int chartId, int craneId) const;
    std::vector<cKran*> CranesOfModel(int craneId) const;
    // One crane read again through its plan element (`document`, as the
    // crane saved it), its chart looked up anew; false, the crane left as it is, when its record is gone or
    // cannot be read.
    bool ReadAgain(cKran& crane, const pugi::xml_document& document);

    cPlaner& m_plan;
};
