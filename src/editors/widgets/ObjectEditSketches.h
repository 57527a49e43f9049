#pragma once
// The sketches of the crane record editor's part pages: base height, the
// base, cab and suspension styles of the building-set superstructure with
// their position panels, the outrigger layouts, the crawler tracks, the
// add-on, the luffing jib and the self-erecting crane styles. Each names
// the edits it carries, in the order of its dimension lines.
#include "editors/widgets/TSketchPanel.h"

// The sketch of a picture name ("Image8", "imgOutrigger3", ...); an empty
// sketch for a name without one.
const SketchLayout& ObjectEditSketch(const QString& picture);
