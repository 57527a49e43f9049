// The 2D views of the crane parts: side and top views of 50 copies of sample
// crane 2 (a superstructure built from parts) on one of its charts, painted
// part by part through TCanvas into a 1920 x 1080 picture, against the same
// calls replayed on a bare QPainter.
//   ratio = part views through TCanvas / bare replay (target <= 1.5).
#include <benchmark/benchmark.h>

#include "RecordedReplay.h"
#include "SampleCranePlan.h"

#include "core/DegreeMath.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/load/cKranLoad.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"

namespace {

constexpr int kCranes = 50;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kScale = 4.0;  // pixels per metre: the side view fills its cell

bench::SampleCranePlan& Plan()
{
    static bench::SampleCranePlan plan({{2, 7}}, kCranes);
    return plan;
}

void PrepareCanvas(TCanvas& canvas)
{
    canvas.Brush().SetColor(clWhite);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetWidth(1);
}

// One crane's parts from the side and from above, in the order the crane
// paints them.
void DrawParts(TCanvas& canvas, cKran& crane, const velmarond::LoadViewStyle& style, const bench::CraneCell& cell)
{
    const double a = 360.0 - crane.GetChassis()->GetAngle();
    const double b = -crane.GetChassis()->GetAngle() - crane.GetSuperstructure()->GetAngle();
    const cKranOutriggerbase& base = *crane.GetOutriggerbase();
    const int wheelOffset = velmarond::TruncToInt(base.GetWheelYOffset() * kScale);
    const double x = cell.x;
    const double carrierY = cell.groundY - velmarond::TruncToInt(base.GetYOffset() * kScale) - wheelOffset;
    const cVector3D hook(crane.GetBoom()->GetRadius(), crane.GetBoom()->GetRadiusHeight(), 0.0);
    cKranLoad& load = *crane.GetBoom()->GetLoad();

    PrepareCanvas(canvas);
    base.DrawSide(&canvas, kScale, x, cell.groundY, a, wheelOffset, true);
    crane.GetWheelChain()->DrawSide(&canvas, kScale, x, carrierY, a, true);
    crane.GetChassis()->DrawSide(&canvas, kScale, x, carrierY, a);
    crane.GetSuperstructure()->DrawSideView(&canvas, kScale, x, carrierY, b, 1.0);
    crane.GetWheelChain()->DrawSide(&canvas, kScale, x, carrierY, a, false);
    base.DrawSide(&canvas, kScale, x, cell.groundY, a, wheelOffset, false);
    load.Draw2D(&canvas, kScale, x, carrierY, hook, b, 0.0, false, crane.GetCraneType(), style);
    crane.GetLines()->Draw(&canvas, kScale, x, carrierY, b, false);

    PrepareCanvas(canvas);
    base.DrawTop(&canvas, kScale, x, cell.topY, a);
    crane.GetChassis()->DrawTop(&canvas, kScale, x, cell.topY, a);
    crane.GetWheelChain()->DrawTop(&canvas, kScale, x, cell.topY, a);
    crane.GetSuperstructure()->DrawTopView(&canvas, kScale, x, cell.topY, -1, b);
    load.Draw2D(&canvas, kScale, x, cell.topY, hook, b, 0.0, true, crane.GetCraneType(), style);
    crane.GetLines()->Draw(&canvas, kScale, x, cell.topY, b, true);
}

void DrawAll(TCanvas& canvas)
{
    bench::SampleCranePlan& plan = Plan();
    const velmarond::LoadViewStyle style = velmarond::LoadViewStyle::FromOptions(plan.Options(), 0);
    for (int i = 0; i < plan.Count(); ++i)
        DrawParts(canvas, plan.Crane(i), style, bench::CraneCell::Of(i, plan.Count(), kWidth, kHeight));
}

void BM_PartViewsAgainstBareReplay(benchmark::State& state)
{
    if (!Plan().Valid()) {
        state.SkipWithError("the 50 cranes were not built");
        return;
    }
    bench::MeasureAgainstReplay(state, kWidth, kHeight, DrawAll);
}
BENCHMARK(BM_PartViewsAgainstBareReplay)->Unit(benchmark::kMillisecond);

} // namespace
