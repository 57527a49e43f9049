#pragma once
// A load on a property list of its own, as the boom builds it for a crane,
// and an observer that counts what it hears.
#include "CraneTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/load/ILoadObserver.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"

namespace cranetest {

struct LoadOnList
{
    cranetest::DefaultOptions defaults;
    cPropertyList list;
    cKranLoad load{nullptr, &list, defaults.options};

    cKranLoadRigging& Rigging() { return *load.GetRigging(); }
    cKranHook& Hook() { return *load.GetHook(); }

    void SetBody(int type, double length, double width, double height)
    {
        load.SetType(type);
        load.SetLength(length);
        load.SetWidth(width);
        load.SetHeight(height);
    }
};

// A load for a sample crane's pictures: its shape and sizes, a rigging
// whose distances follow the sizes, and the rope's top point as the boom
// would give it.
struct SampleLoad
{
    int craneId;
    int loadType;
    double length;
    double width;
    double height;
    int riggingType;
    double radius;
    double radiusHeight;
};

// Shapes the load as the sample's, turned by 20 degrees, the rope as short
// as it allows and the hook over the middle of the body.
inline void ShapeSampleLoad(cKranLoad& load, const SampleLoad& s)
{
    load.SetType(s.loadType);
    load.SetLength(s.length);
    load.SetWidth(s.width);
    load.SetHeight(s.height);
    load.SetAngle(20);
    load.SetRopeToLoad(0);
    cKranLoadRigging& rigging = *load.GetRigging();
    rigging.SetType(s.riggingType);
    const double along = (s.loadType == 1 || s.loadType == 5 ? s.width : s.length) * 0.15;
    for (auto set : {&cKranLoadRigging::SetX1, &cKranLoadRigging::SetX2, &cKranLoadRigging::SetX3,
                     &cKranLoadRigging::SetX4})
        (rigging.*set)(along);
    for (auto set : {&cKranLoadRigging::SetZ1, &cKranLoadRigging::SetZ2, &cKranLoadRigging::SetZ3,
                     &cKranLoadRigging::SetZ4})
        (rigging.*set)(s.width * 0.2);
    rigging.SetY1(s.length * 0.4);
    rigging.SetY2(s.length * 0.3);
    rigging.SetL1(s.length * 0.8);
    rigging.SetL2(s.length * 0.4);
    load.CenterHook();
}

class LoadObserver : public velmarond::ILoadObserver
{
public:
    void LoadModified() override { ++modified; }
    int modified = 0;
};

} // namespace cranetest
