// Dragging 1,000 selected drawing objects in the front view of the four-view
// page (three sample cranes, quarters of a 1920 x 1080 page, rulers and full
// guide lines on): each pointer move through the view input (cursor, guide
// lines in three views, coordinates, the erased and the new drag feedback,
// labels) against the two DrawSelectedObjects calls of that move made bare,
// on the same pictures in the same run.
//   move_ratio = ViewInput::MouseMove / two DrawSelectedObjects (target <= 1.3)
//   move_ms    = milliseconds per move
#include <benchmark/benchmark.h>

#include "FourViewPlan.h"

#include "planner/IViewInputWindow.h"
#include "planner/ViewInput.h"
#include "site/cObjectList.h"

#include <chrono>

namespace {

constexpr int kObjects = 1000;
constexpr int kQuarterWidth = 960;
constexpr int kQuarterHeight = 540;
constexpr int kFourFront = 3;

// A window that shows nothing: the views' pictures and no controls.
class PictureWindow : public velmarond::IViewInputWindow
{
public:
    explicit PictureWindow(velmarond::IPlanViewSurfaces& surfaces) : m_surfaces(surfaces) {}

    velmarond::IPlanViewSurfaces& Surfaces() override { return m_surfaces; }
    int Cursor(int) const override { return velmarond::crDefault; }
    void SetCursor(int, int) override {}
    void RefreshView(int) override {}
    bool HandDown() const override { return false; }
    void SetCoordinateTexts(const QString&, const QString&) override {}
    void ShowLabel(Label, bool) override {}
    bool LabelShown(Label) const override { return true; }
    QSize LabelSize(Label) const override { return QSize(40, 12); }
    void MoveLabel(Label, QPoint) override {}
    void SetLabelText(Label, const QString&) override {}
    void SetLabelsParent(int) override {}
    void SetViewPopups(bool) override {}
    void ShowSelectionPanels(bool, bool) override {}
    void SelectTool() override {}
    void OpenPictureFile(int) override {}
    void ShowTerrainLength1(const QString&) override {}
    void RefreshAll() override {}

private:
    velmarond::IPlanViewSurfaces& m_surfaces;
};

void BM_DragSelectedObjectsAgainstBareFeedback(benchmark::State& state)
{
    bench::FourViewPlan four(kObjects, [](int) { return 0; });
    if (!four.Valid()) {
        state.SkipWithError("the sample plan could not be built");
        return;
    }
    cPlaner& plan = *four.plan;
    cDraw& layer = *plan.DrawLayer;
    cObjectList& list = *layer.GetObjectList();
    for (int i = 0; i < list.Count(); ++i)
        list.Select(i);
    layer.ShowRuler = true;
    layer.MouseLineType = 2;
    bench::PictureSurfaces surfaces(kQuarterWidth, kQuarterHeight);
    PictureWindow window(surfaces);
    velmarond::ViewInput input(plan, window);
    using S = velmarond::IPlanViewSurfaces;
    // The grab of a press on the objects.
    const QPoint press(kQuarterWidth / 2, kQuarterHeight / 2);
    velmarond::ViewInputState& s = input.State();
    s.ActiveView = kFourFront;
    s.DownPixel = press;
    s.Band.DownPoint = input.WorldPoint(kFourFront, press);
    s.GripPoint = cVector2D(s.Band.DownPoint.x, s.Band.DownPoint.y);
    s.ObjectGrabbed = true;
    input.SyncLayerFlags();
    using Clock = std::chrono::steady_clock;
    Clock::duration moves{}, bare{};
    int step = 0;
    cVector2D delta(0.0, 0.0);
    cVector2D current = s.GripPoint;
    for (auto _ : state) {
        const QPoint pointer = press + QPoint(step % 40 - 20, step % 30 - 15);
        ++step;
        auto t0 = Clock::now();
        input.MouseMove(kFourFront, true, pointer);
        auto t1 = Clock::now();
        TCanvas* canvas = surfaces.Canvas(S::FourFront);
        plan.SetViewOrigin(canvas, 0, surfaces.Client(S::FourFront), nullptr);
        for (int k = 0; k < 2; ++k) {
            layer.DrawSelectedObjects(&list, canvas, surfaces.Canvas(S::FourFront), surfaces.Canvas(S::FourLeft),
                                      surfaces.Canvas(S::FourTop), delta, current, 0, &window);
            delta = cVector2D(delta.x + 0.01, delta.y);
        }
        auto t2 = Clock::now();
        moves += t1 - t0;
        bare += t2 - t1;
    }
    const auto ms = [&state](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["move_ratio"] = ms(moves) / ms(bare);
    state.counters["move_ms"] = ms(moves);
    state.counters["bare_ms"] = ms(bare);
}
BENCHMARK(BM_DragSelectedObjectsAgainstBareFeedback)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
