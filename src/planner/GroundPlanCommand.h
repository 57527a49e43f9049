#pragma once
// The four ground-plan actions of the plan window: edit the stored ground
// plan, or insert one from a file, the clipboard or a scanner, through the
// background picture's ground-plan dialog.
#include "site/IGroundPlanDialog.h"

class cPlaner;

namespace velmarond {

enum class GroundPlanSource { Edit, FromFile, FromClipboard, FromTwain };

// Runs the dialog of the source. True when the ground plan shows under the
// top view afterwards: the plan is then modified, and the window shows the
// ground-plan glyph and refreshes. Otherwise nothing else changes.
bool RunGroundPlanCommand(cPlaner& plan, GroundPlanSource source, const GroundPlanDialogFactory& makeDialog);

} // namespace velmarond
