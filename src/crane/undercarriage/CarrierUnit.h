#pragma once
// The unit the carrier's 3D bodies take their fixed metric sizes in.
namespace velmarond {

// The unit of the open crane database (1 imperial), 0 without the
// application: a crane's lengths are in the unit of the file it came from.
int CurrentDatabaseUnit();

} // namespace velmarond
