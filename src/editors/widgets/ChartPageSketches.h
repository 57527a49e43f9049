#pragma once
// The pictures of the chart editor's boom-kind pages: a small side view of
// the boom system of each kind (main boom, extension, hydraulic jib, fixed
// jib, luffing jib, short jib, self-erecting crane, free movement).
#include "editors/widgets/TSketchPanel.h"

// The sketch of notebook page `page`; an empty sketch outside 0 to 7.
const SketchLayout& ChartPageSketch(int page);
