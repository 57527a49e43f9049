// The plan's 2D views as the plan window's refresh draws them: a plan of the
// three sample cranes with 5,000 drawing objects of every kind and a
// 4000 x 3000 ground plan under the top view, each of the four views drawn
// whole (background, grid, terrain, cranes, objects, rulers) into a
// 1920 x 1080 picture, against the same calls replayed on a bare QPainter.
//   ratio = DrawView through TCanvas / bare replay (target <= 1.5), per view
#include <benchmark/benchmark.h>

#include "RecordedReplay.h"
#include "SamplePlanDocument.h"
#include "SilentPlanWindow.h"
#include "SiteObjects.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "planner/cPlaner.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kObjects = 5000;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kGroundPlanWidth = 4000;
constexpr int kGroundPlanHeight = 3000;

// Every kind (texts for pictures) over the 60 m the views show, in views
// 0, 1, 2 and all views in turn.
void AddObjects(cObjectList& list)
{
    bench::AddObjectsOfEveryKind(list, kObjects, 5, {-30.0, 30.0, 0.0, 30.0, 0.5, 6.0},
                                 [](int i, bool) { return i % 4; });
}

// A picture with some structure, as a scanned site plan has.
QImage GroundPlan()
{
    QImage image(kGroundPlanWidth, kGroundPlanHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (x % 200 < 3 || y % 150 < 3) ? qRgb(60, 60, 90) : qRgb(240 - y / 30, 235, 220 - x / 40);
    }
    return image;
}

class SampleSitePlan
{
public:
    SampleSitePlan()
    {
        if (!m_document.Valid())
            return;
        cPlaner& plan = m_document.Plan();
        AddObjects(*plan.DrawLayer->GetObjectList());
        if (!plan.ImageStorage->Add(cBackgroundPicture::kGroundPlanName, GroundPlan()))
            return;
        cBackgroundPicture& background = *plan.BackgroundPicture;
        background.SetTopVisible(true);
        background.SetDistanceFactor(50.0);  // 80 m x 60 m
        background.SetGroundPlanCenter({kGroundPlanWidth / 2, kGroundPlanHeight / 2});
        plan.DrawLayer->ViewAngle = 30.0;
        m_valid = true;
    }

    bool Valid() const { return m_valid; }
    cPlaner& Plan() { return m_document.Plan(); }

private:
    bench::SilentPlanWindow m_window;
    bench::SamplePlanDocument m_document{m_window};
    bool m_valid = false;
};

SampleSitePlan& Site()
{
    static SampleSitePlan site;
    return site;
}

// The height of the ruler labels' text on a picture: the recording measures
// with it, so that its rulers, zoom and ground-plan size are the picture's.
int RulerTextHeight()
{
    QImage image(8, 8, QImage::Format_RGB32);
    TCanvas canvas(&image);
    Site().Plan().DrawLayer->PrepareLabelFont(&canvas);
    return canvas.TextHeight(QStringLiteral("WWW"));
}

void BM_PlanViewAgainstBareReplay(benchmark::State& state)
{
    if (!Site().Valid()) {
        state.SkipWithError("the sample plan was not built");
        return;
    }
    const int view = int(state.range(0));
    bench::MeasureAgainstReplay(state, kWidth, kHeight, [view](TCanvas& canvas) {
        Site().Plan().DrawView(&canvas, view, TRect(0, 0, kWidth, kHeight));
    }, RulerTextHeight());
}
BENCHMARK(BM_PlanViewAgainstBareReplay)->ArgName("view")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
