#pragma once
// The angles a crane's 2D views turn its parts by, in degrees, from the
// chassis and superstructure angles of the crane and the view's own angle.
namespace velmarond {

// The carrier parts in a view that looks horizontally at the crane:
// 360 − chassis + view, where exactly 360 is taken as 0.
double SideCarrierAngle(double chassisAngle, double viewAngle);
// The carrier parts in the top view: 360 − chassis + view as it is.
double TopCarrierAngle(double chassisAngle, double viewAngle);
// Superstructure, boom and load in either view: view − chassis −
// superstructure.
double SlewingViewAngle(double chassisAngle, double superstructureAngle, double viewAngle);

} // namespace velmarond
