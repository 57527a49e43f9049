// A new plan from the project assistant.
#include "planner/cPlaner.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "planner/AssistantPlacement.h"
#include "planner/AssistantResult.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlanCranes.h"
#include "planner/cProject.h"
#include "planner/cUpdatesLock.h"
#include "platform/WaitCursor.h"
#include "scene/cOpenGL.h"
#include "site/ObjectKinds.h"
#include "site/cDraw.h"

namespace {

constexpr int kFrontView = 0;
// The radius arrow comes down from this height; dimension lines run this
// far above their borderline.
constexpr double kArrowHeight = 4.0;
constexpr double kDimensionRise = 2.0;

// The load's numbers keep three decimals at most, as the load inspector
// shows them.
double LoadNumber(double value)
{
    return StrToFloatLocale(FormatFloat(QStringLiteral("0.00#"), value));
}

void ApplyLoad(cKranLoad& load, const AssistantResult& result)
{
    load.SetType(result.LoadType);
    load.SetWeight(LoadNumber(result.LoadWeight));
    load.SetWidth(LoadNumber(result.LoadWidth));
    load.SetHeight(LoadNumber(result.LoadHeight));
    load.SetLength(LoadNumber(result.LoadLength));
    load.CenterHook();
}

} // namespace

void cPlaner::NewFromAssistant(const AssistantResult& result)
{
    if (!HasWindow())
        return;
    // A crane that does not load is told by the crane list and leaves
    // none behind; the rest of the plan is built all the same.
    cPlanCranes(*this).AddCrane(result.CraneId, result.FleetId);
    LoadNewPlanPanorama();
    cKran* crane = Cranes->GetActiveCrane();
    if (crane) {
        crane->GetChassis()->SetAngle(result.ChassisTurned ? 90.0 : 0.0);
        crane->GetSuperstructure()->SetAngle(result.ChassisTurned ? 270.0 : 0.0);
        ApplyLoad(*crane->GetBoom()->GetLoad(), result);
    }

    for (const QString& key : cProject::InspectorKeys())
        Project->Set(key, result.Project.value(key));
    FillProjectInspector();

    const auto add = [this](int type, double x1, double y1, double x2, double y2) {
        Modified = true;
        DrawLayer->AddObject(type, kFrontView, cVector3D(x1, y1, 0.0), cVector3D(x2, y2, 0.0), QString());
    };
    add(velmarond::otArrow2D, result.Radius, kArrowHeight, result.Radius, 0.0);
    for (const velmarond::AssistantBorderline& b : result.Borderlines) {
        const double d = b.distance;
        const double l = b.length;
        const double h = b.height;
        add(velmarond::otCuboid, d, 0.0, d + l, h);
        if (!result.AddDimensioningLines)
            continue;
        add(velmarond::otDimensioning, 0.0, h + kDimensionRise, d, h + kDimensionRise);
        add(velmarond::otDimensioning, d, h + kDimensionRise, d + l, h + kDimensionRise);
        add(velmarond::otDimensioning, d + l * 0.5, 0.0, d + l * 0.5, h);
    }

    // The plan window starts locked; the cascade frees it at its end, and
    // without a crane no cascade runs: the guard frees it then.
    {
        const cUpdatesLock lock(UpdatesLocked);
        const velmarond::ScopedWaitCursor wait;
        if (crane) {
            Cranes->ApplyLoadChartConfiguration(result.ChartId);
            Cranes->UpdateCraneInspector();
            UpdateCraneConfiguration(0);
            // The lift the assistant found: its chart column, the hook at
            // its radius.
            velmarond::AssistantPlacement placement(*this, *crane);
            placement.SelectBoomLength(result.BoomLength);
            placement.PutHookAt(result.Radius);
        }
        OpenGL->BuildGeometry();
    }
    ShowNewPlanSettings();
    if (!crane)
        OwnerForm->RefreshAll();
}
