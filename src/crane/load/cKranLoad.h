#pragma once
// The load on the hook ("Load." keys), a part group of the crane; it owns
// the hook block and the rigging, which keep their keys in the same list.
//
// Shapes ("Load.Type"): 0 box, 1 standing cylinder, 2 lying cylinder (axis
// along the length), 3 pyramid, 4 saddle roof (ridge across the length),
// 5 cone; any other type is a load without a body. Width is the diameter of
// types 1, 2 and 5. Load coordinates (u, v) run along the length from the
// body's end and across from its side; the hook sits at (CenterX, CenterZ).
// The load's frame has its origin under the hook on the body's top plane.
#include "crane/core/PartKeys.h"
#include "crane/load/IRiggingDialog.h"
#include "crane/load/RiggingGeometry.h"
#include "scene/cGroup.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class TCanvas;
class cKranHook;
class cKranLines;
class cKranLoadRigging;
class cOptions;
class cPart;
class cPropertyList;
class cVector3D;

namespace velmarond {
class ILoadObserver;
struct LoadViewStyle;
}

class cKranLoad : public cGroup
{
public:
    // Creates the hook and the rigging, then writes the load defaults; the
    // colours and the rope width come from the options.
    cKranLoad(cBase3DObject* parent, cPropertyList* properties, const cOptions& options);
    ~cKranLoad() override;
    // Rebuilds the load's group from the keys: the part "Load.Fill" with the
    // body (only while the load is visible and has the sizes its shape
    // needs) and the part "Load.Rigging" with the slings, drops and
    // traverse, in the load's frame; tubes of the rope width. Sizes fixed
    // in metres are taken in the application's unit system.
    void Build3D();
    // unit: the application's unit system (1 imperial).
    void Build3D(int unit);
    // Adds the rope falls and the hook block to `part` of the boom's group,
    // hanging from the rope's top point (x, y, z) of that group's frame;
    // first raises "Load.RopeToLoad" to the smallest distance the rope
    // allows, as the 2D views do.
    void BuildRope(double x, double y, double z, cGroup* group, cPart* part);
    void BuildRope(double x, double y, double z, cGroup* group, cPart* part, int unit);
    // The boom's build is put off (cKranBoom::Invalidate3D): the rope is
    // kept above its smallest distance, as BuildRope keeps it, when it is
    // next read.
    void DeferRopeMinimum();

    cKranHook* GetHook() const;
    cKranLoadRigging* GetRigging() const;
    // Told when a drawing raises the rope distance; may be null.
    void SetObserver(velmarond::ILoadObserver* observer);

    int GetType() const;
    void SetType(int type);
    double GetWeight() const;
    void SetWeight(double weight);
    double GetWeightTraverse() const;
    void SetWeightTraverse(double weight);
    double GetWeightShackle() const;
    void SetWeightShackle(double weight);
    double GetWeightOther() const;
    void SetWeightOther(double weight);
    double GetLength() const;
    void SetLength(double length);
    double GetWidth() const;
    void SetWidth(double width);
    double GetHeight() const;
    void SetHeight(double height);
    double GetAngle() const;
    void SetAngle(double degrees);
    double GetCenterX() const;
    void SetCenterX(double x);
    double GetCenterZ() const;
    void SetCenterZ(double z);
    double GetRopeToLoad() const;
    void SetRopeToLoad(double length);
    bool GetVisible() const;
    void SetVisible(bool visible);

    // The weights of the load and its lifting gear that a plan can leave
    // unknown.
    enum class Weight { Load, Traverse, Shackle, Other };
    // A weight as a plan gives it: the number, or nothing for a weight it
    // refused, which stays unknown (its getter reads 0, its text is empty)
    // until a number is set.
    void SetKnownWeight(Weight which, std::optional<double> weight);
    // The weight as the inspector shows it ("0.0##"), empty while unknown.
    QString GetWeightText(Weight which) const;
    // The current load on the hook: the load, its lifting gear and the hook
    // block; nothing while one of them is unknown or below 0.
    std::optional<double> GetLiftedWeight() const;

    // Depth of the body's upper surface below the top plane at (u, v); the
    // full height beside the body.
    double GetSurfaceDepth(double u, double v) const;
    // Height of the hook's lowest point above the top plane: where the legs
    // meet, or on the body's surface under the hook without rigging.
    double GetRiggingHeight() const;
    // Puts the hook over the middle of the body (three decimals as the user
    // sees them) and fits the rigging to the width; a load without a body
    // keeps everything.
    void CenterHook();
    // The body as a drawing-object box (type and two opposite corners) below
    // the rope's top point. False, with the outputs untouched, when there is
    // no box to give: the top point is unknown (x or y at -1), the load has
    // no body or a size the shape needs is 0.
    bool GetExtents(const cVector3D& top, int& objectType, cVector3D& corner1, cVector3D& corner2) const;

    // The shortest rope distance that keeps the anti-two-block distance and
    // the hook's height D above the hook block of the given height.
    double GetMinimumRopeToLoad(double antiTwoBlockDistance, double hookBlockHeight) const;
    // Raises "Load.RopeToLoad" to that minimum when it is more than 0.01
    // short of it and tells the observer; true when it raised it. A
    // minimum put off is kept by this.
    bool KeepMinimumRopeToLoad(double antiTwoBlockDistance, double hookBlockHeight);

    // The load and rigging dialog over this load: fills it, runs it and,
    // after OK, stores the load type, weight, sizes and hook position (each
    // rounded as the dialog shows it) and the rigging. After Cancel nothing
    // changes. True after OK; false too when the factory gives no dialog.
    bool EditRigging(const velmarond::RiggingDialogFactory& makeDialog);

    // The rigging's legs, drops and traverse in the load's frame, each end
    // on the body's surface where it meets the load.
    std::vector<velmarond::RiggingLine> GetRiggingLines() const;

    // The rope, hook block, rigging and outline in a 2D view of the crane.
    // scale: pixels per length unit; (originX, originY) the pixel of the
    // slewing centre at height 0; top the rope's top point (top.x its
    // distance from the slewing centre, top.y its height), turned into the
    // plan by slewAngle; viewAngle turns the load with the view. The side
    // view shows all of it, the top view the outline and, on a body with
    // all its sizes, the slings. First raises "Load.RopeToLoad" to the
    // smallest distance the rope allows, as the 3D rope does.
    // A position or scale that is no finite number draws nothing.
    void Draw2D(TCanvas* canvas, double scale, double originX, double originY, const cVector3D& top,
                double slewAngle, double viewAngle, bool topView, int craneType,
                const velmarond::LoadViewStyle& style);
    // The body's outline, nothing when the load is hidden. (x0, y0): the
    // hook's plan pixel in the top view; in the side view the hook's x and
    // the y of the body's top plane. angle is added to "Load.Angle". Leaves
    // the brush clear.
    void DrawOutline(TCanvas* canvas, double scale, double x0, double y0, double angle, bool topView,
                     const velmarond::LoadViewStyle& style) const;

    // Appends "Load", "RopeLength", "Weight", "Hook" and "Rigging" to the
    // crane's element.
    void SaveToPlan(pugi::xml_node craneElement) const;
    // Reads one child of the crane's element; other names are ignored, and
    // an attribute a file lacks keeps its value. A weight of the load, its
    // gear or the hook that is below 0 or no number is not taken: it is
    // left unknown, and the line returned names it.
    QStringList LoadFromPlan(pugi::xml_node child);
    // What the crane's reader does with its element: every load child in
    // document order, then the hook centred when the file left it at 0, 0.
    // The lines of the weights refused.
    QStringList LoadFromCraneElement(pugi::xml_node craneElement);

private:
    // Width for the round shapes 1 and 5, else the length.
    double EffectiveLength() const;
    // Width for the lying cylinder, else the height.
    double EffectiveHeight() const;
    // Whether every size the shape is built from is non-zero; a type
    // without a body counts as having them.
    bool HasShapeSizes() const;
    velmarond::RiggingLayout GetRiggingLayout() const;
    // The rigging lines into a line list of the 2D views.
    void AddRiggingLines(cKranLines& lines, double ropeWidth, TColor color) const;
    void SaveLoadElement(pugi::xml_node craneElement, const cPropertyList::Found* values) const;
    QStringList LoadHookElement(pugi::xml_node element);
    static QString WeightName(Weight which);

    // The radius of rope and sling tubes: "Load.Rope.Width", or the thin
    // fixed rope of a mini crane.
    double TubeRadius(int unit) const;
    void BuildRigging(cPart& part, double radius);
    void BuildBody(cPart& part);
    // The minimum BuildRope keeps, in the unit system given.
    void KeepRopeMinimum(int unit);
    void KeepDeferredRopeMinimum() const;

    velmarond::PartKeys m_keys;
    const cOptions* m_options;
    std::unique_ptr<cKranHook> m_hook;
    std::unique_ptr<cKranLoadRigging> m_rigging;
    velmarond::ILoadObserver* m_observer = nullptr;
    // Kept by the const readers of the rope: it is what they read.
    mutable bool m_ropeMinimumDeferred = false;
};
