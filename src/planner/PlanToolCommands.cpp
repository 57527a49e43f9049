/*
 * Turns draw actions, pages and window controls into tool numbers, view codes and table rows, and
 * carries out the delete, duplicate and crane-copy commands on the plan. The action queries work
 * from names alone and touch no plan. Deleting and duplicating first find their object list
 * through CommandObjects, while the two pop-up queries look at the drawing layer's list only. The
 * tables are function-local statics, built on first use and constant afterwards, so rows can be
 * handed out by pointer.
 */
#include "planner/PlanToolCommands.h"

#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "planner/ViewInputState.h"
#include "planner/cPlaner.h"
#include "planner/cUpdatesLock.h"
#include "scene/cOpenGL.h"
#include "site/ObjectKinds.h"
#include "site/cDraw.h"
#include "site/cMeasurementEntities.h"
#include "site/cObjectList.h"

namespace velmarond {

const std::vector<PlanToolCommands::ToolRow>& PlanToolCommands::ToolTable()
{
    // The tool numbers have gaps (no row has 7 or 21), so a tool cannot be worked out from a row's
    // position. The 16 of actObjectMove is also the number PlanViewDrawing::ToolDrag compares with
    // to draw a crane preview.
    static const std::vector<ToolRow> table = {
        {"actDrawSelect", 0},      {"actDrawTapeMeasure", 1},     {"actDrawLine", 2},
        {"actDrawPolygon", 3},     {"actDrawClosedPolygone", 4},  {"actDrawRectangle", 5},
        {"actDrawEllipse", 6},     {"actDrawTriangle", 8},        {"actDrawText", 9},
        {"actDrawCube", 10},       {"actDrawPyramide", 11},       {"actDrawZylinder", 12},
        {"actDrawBall", 13},       {"actDraw3DLine", 14},         {"actDrawDimensioning", 15},
        {"actObjectMove", 16},     {"actDrawSaddleroof", 17},     {"actDrawTank", 18},
        {"actDrawArrow", 19},      {"actDrawCone", 20},           {"actDrawPentRoof", 22},
        {"actDrawImage", -1},
    };
    return table;
}

const PlanToolCommands::ToolRow* PlanToolCommands::ToolOf(const QString& action)
{
    // The comparison is case-sensitive and the first match wins. The pointer leads into the static
    // table: it stays valid and the caller must not free it.
    for (const ToolRow& row : ToolTable())
        if (action == QLatin1String(row.action))
            return &row;
    return nullptr;
}

int PlanToolCommands::CursorOf(const QString& action)
{
    // Only the select action gives the arrow; a name the table does not know gets the cross as
    // well.
    return action == QLatin1String("actDrawSelect") ? crArrow : crCross;
}

bool PlanToolCommands::StartsPolyline(const QString& action)
{
    return action == QLatin1String("actDrawPolygon") || action == QLatin1String("actDrawClosedPolygone");
}

bool PlanToolCommands::KeepsSelection(const QString& action)
{
    return action == QLatin1String("actDrawSelect") || action == QLatin1String("actDrawTapeMeasure");
}

cObjectList* PlanToolCommands::CommandObjects(cPlaner& plan, bool measurementsPage)
{
    if (!measurementsPage)
        return plan.DrawLayer ? plan.DrawLayer->GetObjectList() : nullptr;
    // Each link of the chain may be missing, and the cast gives null when the sketch's entities
    // are of another class. The callers then skip the list operation.
    const cKran* crane = plan.Cranes ? plan.Cranes->GetActiveCrane() : nullptr;
    cKranMeasurementsView* sketch = crane ? crane->GetMeasurementsView() : nullptr;
    auto* entities = sketch ? dynamic_cast<cMeasurementEntities*>(&sketch->GetEntities()) : nullptr;
    return entities ? &entities->GetObjectList() : nullptr;
}

void PlanToolCommands::DeleteSelected(cPlaner& plan, bool measurementsPage)
{
    if (cObjectList* list = CommandObjects(plan, measurementsPage))
        list->DeleteSelected();
    plan.Modified = true;
}

void PlanToolCommands::DuplicateSelected(cPlaner& plan, bool measurementsPage)
{
    if (cObjectList* list = CommandObjects(plan, measurementsPage))
        list->DuplicateSelected();
    plan.Modified = true;
}

int PlanToolCommands::CopyViewCode(int page, int focusedFourView)
{
    static constexpr int fourViewCodes[] = {0, 2, 1, 4};
    switch (page) {
    // Pages and view codes number left and top the other way round: page 1 is code 2 and page 2 is
    // code 1.
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    // The range test keeps the index inside the four entries. A focus of 1 gives code 2, the same
    // as page 1 does; -1 or 4 gives 6, the code of page 5.
    case 3: return focusedFourView >= 0 && focusedFourView < 4 ? fourViewCodes[focusedFourView] : 6;
    case 4: return 4;
    case 5: return 6;
    case 6: return 5;
    case 7: return 8;
    default: return -1;
    }
}

bool PlanToolCommands::PopupDeleteEnabled(const cPlaner& plan)
{
    const cObjectList* list = plan.DrawLayer ? plan.DrawLayer->GetObjectList() : nullptr;
    return list && list->GetSelectedCount() > 0;
}

bool PlanToolCommands::PopupImageEditVisible(const cPlaner& plan)
{
    const cObjectList* list = plan.DrawLayer ? plan.DrawLayer->GetObjectList() : nullptr;
    // The count is tested first, so the type is asked for only when exactly one object is selected
    // and GetFirstSelected has something to name.
    return list && list->GetSelectedCount() == 1 && list->GetObjectType(list->GetFirstSelected()) == otImage;
}

bool PlanToolCommands::DuplicateCrane(cPlaner& plan, int index)
{
    cCranes* cranes = plan.Cranes;
    const cKran* original = cranes ? cranes->GetCrane(index) : nullptr;
    // Everything the copy needs is checked before the plan is touched, so an early false leaves it
    // as it was.
    if (!original || !cranes->GetActiveCrane() || !original->GetChassis() || !original->GetSuperstructure())
        return false;
    const TColor chassis = original->GetChassis()->GetColorFill();
    const TColor superstructure = original->GetSuperstructure()->GetColorFill();
    const int count = cranes->Count();
    {
        // RefreshPlan returns at once while UpdatesLocked is set, so no refresh shows the copy
        // before it has its colours and geometry. The inner braces end the lock before the result
        // is returned.
        cUpdatesLock lock(plan.UpdatesLocked);
        plan.DuplicateCrane(index);
        // A grown count is the sign that a copy was made, and the active crane is then the copy.
        // If the count stays at 2, say, copy is null and the crane that was active before is not
        // recoloured.
        cKran* copy = cranes->Count() > count ? cranes->GetActiveCrane() : nullptr;
        if (copy && copy->GetChassis() && copy->GetSuperstructure()) {
            copy->GetChassis()->SetColorFill(chassis);
            copy->GetSuperstructure()->SetColorFill(superstructure);
        }
        // This comes after the colours are set, so that the 3D geometry is built from the final
        // state of the copy.
        if (plan.OpenGL)
            plan.OpenGL->BuildGeometry();
    }
    return cranes->Count() > count;
}

const std::vector<PlanToolCommands::UpDownRow>& PlanToolCommands::UpDownTable()
{
    // In each row the left arrow carries the Up action and the right arrow the Down action.
    static const std::vector<UpDownRow> table = {
        {"UpDownChassis", "actChassisAngleUp", "actChassisAngleDown"},
        {"UpDownSuperstructure", "actSuperstructureAngleUp", "actSuperstructureAngleDown"},
        {"UpDownLoadRotate", "actLoadAngleUp", "actLoadAngleDown"},
    };
    return table;
}

const std::vector<PlanToolCommands::HelpRow>& PlanToolCommands::HelpTable()
{
    // Each control has one row and reacts to one event, but several controls may share a page key.
    static const std::vector<HelpRow> table = {
        {"popBackgroundPics", "popup", "planner.view.panorama"},
        {"NextInspectorProject", "enter", "planner.project"},
        {"NxFlipPanelProject", "click", "planner.project"},
        {"NxFlipPanelTerrain", "click", "planner.terrain"},
        {"NxFlipPanelObject", "click", "planner.object"},
        {"NxFlipPanelObjects", "click", "planner.objects"},
        {"sgCranes", "enter", "planner.objects"},
        {"NxFlipPanelDrawingObject", "click", "planner.draw.property"},
        {"imgMainBoomLength", "click", "planner.object.move.mainboom.length"},
        {"imgMainBoomAngle", "click", "planner.object.move.mainboom.angle"},
        {"imgExtensionLength", "click", "planner.object.move.jib.length"},
        {"imgExtensionAngle", "click", "planner.object.move.jib.angle"},
        {"imgLoadUpDown", "click", "planner.object.move.load"},
        {"Image19", "click", "planner.object.move.runner"},
        {"pnlSelfErectingMobilCraneRopePosition", "click", "planner.object.move.runner"},
        {"nxInspectorCrane", "enter", "planner.object.propertys"},
        {"NextInspectorLoadOther", "enter", "planner.object.load.propertys"},
        {"pnlInfoLoad", "click", "planner.object.info"},
        {"mnuPlanerMain", "popup", "mainmenu.planner"},
        {"edtFreeCircleRadius", "enter", "planner.object.toolbar"},
        {"popCircelColor", "popup", "planner.object.toolbar"},
        {"ToolBarCranedata", "click", "planner.object.toolbar"},
    };
    return table;
}

} // namespace velmarond
