// The plan's 2D views as the plan window's refresh draws them: a plan of the
// three sample cranes with 5,000 drawing objects of every kind and a
// 4000 x 3000 ground plan under the top view, each of the four views drawn
// whole (background, grid, terrain, cranes, objects, rulers) into a
// 1920 x 1080 picture, against the same calls replayed on a bare QPainter.
//   ratio = DrawView through TCanvas / bare replay (target <= 1.5), per view
#include <benchmark/benchmark.h>

#include "RecordedReplay.h"
#include "SampleCranePlan.h"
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
        const QString sample = QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
        const QString copy = m_dir.filePath(QStringLiteral("Velmarond.dat"));
        if (!QFile::copy(sample, copy))
            return;
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        if (!m_db.Open(copy))
            return;
        cPlanerServices services;
        services.Database = &m_db;
        services.Options = &m_options;
        services.UserDataFolder = m_dir.path() + QStringLiteral("/user/");
        services.CommonDataFolder = m_dir.path() + QStringLiteral("/common/");
        m_plan = std::make_unique<cPlaner>(&m_window, services);
        if (!AddCranes())
            return;
        AddObjects(*m_plan->DrawLayer->GetObjectList());
        if (!m_plan->ImageStorage->Add(cBackgroundPicture::kGroundPlanName, GroundPlan()))
            return;
        cBackgroundPicture& background = *m_plan->BackgroundPicture;
        background.SetTopVisible(true);
        background.SetDistanceFactor(50.0);  // 80 m x 60 m
        background.SetGroundPlanCenter({kGroundPlanWidth / 2, kGroundPlanHeight / 2});
        m_plan->DrawLayer->ViewAngle = 30.0;
        m_valid = true;
    }

    bool Valid() const { return m_valid; }
    cPlaner& Plan() { return *m_plan; }

private:
    bool AddCranes()
    {
        const struct { bench::SampleModel model; double x; } cranes[] = {{{1, 1}, 0.0}, {{2, 7}, -18.0}, {{3, 13}, 18.0}};
        for (const auto& c : cranes) {
            if (!bench::AddSampleCrane(*m_plan->Cranes, m_db, c.model, 0.0, c.x * 3.0 + 40.0))
                return false;
            m_plan->Cranes->GetActiveCrane()->SetOriginX(c.x);
        }
        m_plan->Cranes->SetActiveCrane(0);
        return true;
    }

    QTemporaryDir m_dir;
    cSqliteDB m_db;
    cPropertyList m_config;
    cOptions m_options{&m_config};
    bench::SilentPlanWindow m_window;
    std::unique_ptr<cPlaner> m_plan;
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
