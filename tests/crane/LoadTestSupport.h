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

class LoadObserver : public velmarond::ILoadObserver
{
public:
    void LoadModified() override { ++modified; }
    int modified = 0;
};

} // namespace cranetest
