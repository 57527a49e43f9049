#pragma once
// The load information panel of the crane column: whether the active
// crane lifts its load at a glance. The crane collection writes the
// figures into the labels (display text, "-.-" for none); this derives the
// current load's colour, the traffic-light pictures and the two
// utilisation percentages from them, folds the outrigger-load panel and
// gives the panel's boxes their colours.
#include "platform/TColor.h"

#include <QString>

namespace velmarond {
class PlanWindowModel;

// Current load against the maximum and against the chart's load. The
// verdicts (the load's colour, the pictures, the percentages' colour)
// compare the exact numbers behind the figure labels, so that any excess
// shows, also one that both figures round away; the figures keep their
// display rounding.
void UpdateLoadInfoPanel(PlanWindowModel& panel);

// The exact number behind a figure label of the panel; a caption written
// alone is read as its text (0 for one that is no number).
double LoadFigure(const PlanWindowModel& panel, const QString& label);

// Utilisation in percent of `current` against the limit whose label text
// is `limit` and whose exact number is `exactLimit`, formatted "0.0"; "-.-"
// for a limit that is none, no number or not above zero. `over` tells
// whether `current` exceeds the limit.
QString UtilisationText(double current, const QString& limit, double exactLimit, bool& over);

// Opens a folded outrigger-load panel (true: the window refreshes to draw
// its report) or folds an open one to its title bar (false).
bool FoldOutriggerLoadPanel(PlanWindowModel& panel);

// The fill of one of the panel's boxes from the colours of the information
// and load panels; false for a box that paints nothing.
bool LoadInfoBoxColor(const QString& box, TColor infoPanel, TColor loadPanel, TColor& color);

} // namespace velmarond
