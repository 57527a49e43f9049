#pragma once
// One face of the depth-sorted side view: a closed outline (the last point
// joins the first) whose points carry the screen x, the screen y and the
// depth as z, with the part that made it and its fill colour.
#include "platform/TColor.h"
#include "scene/cVector3DList.h"

class cPolyNode : public cVector3DList
{
public:
    // The parts that add faces.
    enum PartId { BasePart = 0, CabPart = 1, SuspensionPart = 2, CounterweightPart = 3 };

    cPolyNode(int id, TColor color) : Id(id), Color(color) {}

    int Id;
    TColor Color;
};
