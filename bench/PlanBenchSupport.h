/*
 * SilentWindow lets a plan run without a user interface: its setters drop what they are given and
 * its getters return constants. AddObjects fills an object list from a seeded generator, so
 * repeated runs of a build measure the same site. The two are independent of each other; a
 * benchmark passes the window to the plan and the plan's object list to AddObjects.
 */
#pragma once
// Pieces of the plan benchmarks: a plan window that shows nothing, and
// drawing objects of every kind spread over the site.
#include "planner/IPlanerWindow.h"
#include "scene/ITerrainControls.h"
#include "site/ObjectKinds.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"

#include <memory>
#include <random>

namespace benchplan {

// A plan window that shows nothing.
class SilentWindow : public velmarond::IPlanerWindow, public ITerrainControls
{
public:
    void UpdateLoadInfoPanel() override {}
    int CraneGridWidth() const override { return -1; }
    void ShowCraneGrid(const CraneGrid&) override {}
    void ShowErrorMessage(const QString&, const QString&) override {}
    int ViewPageIndex() const override { return 0; }
    void SetViewPageIndex(int) override {}
    void SetRulerShown(bool) override {}
    int GridDimension() const override { return 30; }
    void SetGridDimension(int) override {}
    int RotationPosition() const override { return 0; }
    void SetRotationPosition(int) override {}
    bool RotateAutomatically() const override { return false; }
    void SetRotateAutomatically(bool) override {}
    void SetViewStyleChecked(int) override {}
    void ShowBackgroundState(bool, bool) override {}
    void ShowPrintSettings(const cPrintPage&) override {}
    void SetProjectRow(const QString&, const QString&) override {}
    // The window is its own terrain controls, so callers get a valid object whose setters do
    // nothing.
    ITerrainControls* TerrainControls() override { return this; }
    void SetPlanCaption(const QString&) override {}
    // Declines at once, so a benchmark does not wait for an answer.
    bool AskToLoadPicture(const QString&) override { return false; }
    void SetTerrainProfileIndex(int) override {}
    void SetTerrainEditText(Edit, const QString&) override {}
    void TerrainProfileChanged() override {}
    void SetTerrainFillColor(TColor) override {}
    void SetTerrainLineColor(TColor) override {}
};

// count objects in turn of every kind, within extent world units of the
// origin along x and y.
inline void AddObjects(cObjectList& list, int count, double extent = 500.0)
{
    // A fixed seed, local to the call: two calls with the same arguments produce the same objects.
    std::mt19937 random(23);
    std::uniform_real_distribution<double> place(0.0, extent);
    std::uniform_real_distribution<double> size(1.0, 20.0);
    for (int i = 0; i < count; ++i) {
        const velmarond::ObjectKind& kind = velmarond::kObjectKinds[size_t(i) % velmarond::kObjectKinds.size()];
        // Picture objects would need image data, so a text takes their turn and the object count
        // stays the same.
        if (kind.Type == velmarond::otImage) {
            list.AddText(1, {place(random), place(random)}, QStringLiteral("Site text %1").arg(i));
            continue;
        }
        std::unique_ptr<cBaseObject> object = list.CreateObject(QString(), kind.Type, i % 3);
        // A kind that yields no object is skipped without a replacement, so the list can end up
        // with fewer than count objects.
        if (!object)
            continue;
        const cVector2D a(place(random), place(random));
        // b lies 1 to 20 units beyond a on both axes, so no object is degenerate: a = (100, 50)
        // with sizes 4 and 7 gives b = (104, 57). It may therefore reach past extent.
        const cVector2D b(a.x + size(random), a.y + size(random));
        // The class decides how the geometry is set: two corners for solid and flat objects, five
        // points scattered beyond a for chains. An object of another class is added as
        // CreateObject made it.
        if (auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object.get()))
            solid->SetFromView(a, b, 1);
        else if (auto* flat = dynamic_cast<cObject2D_TwoPoint*>(object.get())) {
            flat->SetP1(a);
            flat->SetP2(b);
        } else if (auto* chain = dynamic_cast<cPolygone*>(object.get()))
            for (int k = 0; k < 5; ++k)
                chain->AddPoint({a.x + size(random), a.y + size(random)});
        // Ownership passes to the list; object must not be used after this.
        list.AddObject(std::move(object));
    }
}

} // namespace benchplan
