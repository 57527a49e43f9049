#pragma once
// The unit system the carrier's 3D bodies take their fixed metric sizes in.
namespace velmarond {

// The application's unit system ("app.unit", 1 imperial), which also chose
// the crane database the cranes' lengths come from; 0 without the
// application.
int ApplicationUnit();

} // namespace velmarond
