#pragma once
// The plan window's one central refresh: what the current page shows is
// drawn from the plan document, then the mini help view and the
// outrigger-load report; nothing while the plan's updates are locked.
// Hidden pages keep their pictures until they are shown.
#include "core/cVector2D.h"

class cPlaner;
class cPictureRepaint;

namespace velmarond {

class IPlanViewSurfaces;

// Where the mouse guide lines were last drawn: none.
inline const cVector2D kNoMouseLine(-1000000.0, -1000000.0);

// mouseLinePos is reset: a redraw takes the guide lines away.
void RefreshPlan(cPlaner& plan, IPlanViewSurfaces& surfaces, cVector2D& mouseLinePos);

// Pictures drawn before they were ready have arrived: only the parts of the
// current page's views they cover are drawn again. False when that is not
// enough (the area is everything, or lies also on a device the page does
// not draw on, or the print preview shows): the plan is then to be
// refreshed whole.
bool RefreshPlanPictures(cPlaner& plan, IPlanViewSurfaces& surfaces, const cPictureRepaint& area);

} // namespace velmarond
