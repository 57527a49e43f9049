#pragma once
// The fleet entry form as the plan window's favourites command uses it: a
// crane model's entry in the user's fleet (registration, colours, mass,
// outrigger foot), opened for one entry or for a new one (fleet id -1),
// and whether the user saved it. The fleet editor implements it; tests use
// a recorder.
#include "platform/TColor.h"

#include <functional>
#include <memory>

namespace velmarond {

class IFleetEntryForm
{
public:
    // A crane's own values, for a form that holds no entry yet.
    struct CraneValues
    {
        TColor chassisColor = 0;
        TColor superstructureColor = 0;
        double mass = 0.0;
        int footType = 0;  // 0 rectangular, any other round
        double footLength = 0.0;
        double footWidth = 0.0;
    };

    virtual ~IFleetEntryForm() = default;

    virtual void SetCraneId(int craneId) = 0;
    // Reads the fleet entry and the crane model's data into the form.
    virtual void LoadFleetEntry(int fleetId) = 0;
    // -1 until an entry is saved; then the saved entry's id.
    virtual int FleetId() const = 0;
    virtual void SetFleetId(int fleetId) = 0;
    // The form's fields from the crane, the foot shape's button pressed.
    virtual void FillFromCrane(const CraneValues& values) = 0;
    virtual void ShowModal() = 0;
};

// A new form, created for one use; none while the program has no fleet
// editor.
using FleetEntryFormFactory = std::function<std::unique_ptr<IFleetEntryForm>()>;

} // namespace velmarond
