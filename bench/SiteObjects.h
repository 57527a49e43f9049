#pragma once
// Drawing objects of every kind for the benchmarks of plans, in the order of
// the kinds; a picture's turn gets a site text instead.
#include "site/ObjectKinds.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"

#include <QString>

#include <memory>
#include <random>

namespace bench {

struct ObjectPlacement
{
    double fromX, toX;   // the first corner's horizontal range
    double fromY, toY;   // and its vertical one
    double minSize, maxSize;
};

// count objects at random places (seeded) of the placement; object i (and
// a text in its place) in view viewOf(i, isText).
template <class ViewOf>
void AddObjectsOfEveryKind(cObjectList& list, int count, unsigned seed, const ObjectPlacement& placement,
                           ViewOf viewOf)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(placement.fromX, placement.toX);
    std::uniform_real_distribution<double> up(placement.fromY, placement.toY);
    std::uniform_real_distribution<double> size(placement.minSize, placement.maxSize);
    for (int i = 0; i < count; ++i) {
        const velmarond::ObjectKind& kind = velmarond::kObjectKinds[size_t(i) % velmarond::kObjectKinds.size()];
        if (kind.Type == velmarond::otImage) {
            list.AddText(viewOf(i, true), {across(random), up(random)}, QStringLiteral("Site text %1").arg(i));
            continue;
        }
        std::unique_ptr<cBaseObject> object = list.CreateObject(QString(), kind.Type, viewOf(i, false));
        if (!object)
            continue;
        const cVector2D a(across(random), up(random));
        const cVector2D b(a.x + size(random), a.y + size(random));
        if (auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object.get()))
            solid->SetFromView(a, b, 1);
        else if (auto* flat = dynamic_cast<cObject2D_TwoPoint*>(object.get())) {
            flat->SetP1(a);
            flat->SetP2(b);
        } else if (auto* chain = dynamic_cast<cPolygone*>(object.get()))
            for (int k = 0; k < 5; ++k)
                chain->AddPoint({a.x + size(random), a.y + size(random)});
        list.AddObject(std::move(object));
    }
}

} // namespace bench
