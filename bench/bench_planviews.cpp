// The plan's 2D views as the plan window's refresh draws them: a plan of the
// three sample cranes with 5,000 drawing objects of every kind and a
// 4000 x 3000 ground plan under the top view, each of the four views drawn
// whole (background, grid, terrain, cranes, objects, rulers) into a
// 1920 x 1080 picture, against the same calls replayed on a bare QPainter.
//   ratio = DrawView through TCanvas / bare replay (target <= 1.5), per view
#include <benchmark/benchmark.h>

#include "RecordedReplay.h"
#include "SilentPlanWindow.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranLines.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "db/cSqliteDB.h"
#include "planner/cPlaner.h"
#include "site/ObjectKinds.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

constexpr int kObjects = 5000;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kGroundPlanWidth = 4000;
constexpr int kGroundPlanHeight = 3000;

// Every kind but pictures, in views 0, 1, 2 and all views in turn, over
// the 60 m the views show.
void AddObjects(cObjectList& list)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> across(-30.0, 30.0);
    std::uniform_real_distribution<double> up(0.0, 30.0);
    std::uniform_real_distribution<double> size(0.5, 6.0);
    for (int i = 0; i < kObjects; ++i) {
        const velmarond::ObjectKind& kind = velmarond::kObjectKinds[size_t(i) % velmarond::kObjectKinds.size()];
        const int view = i % 4 == 3 ? 3 : i % 4;
        if (kind.Type == velmarond::otImage) {
            list.AddText(view, {across(random), up(random)}, QStringLiteral("Site text %1").arg(i));
            continue;
        }
        std::unique_ptr<cBaseObject> object = list.CreateObject(QString(), kind.Type, view);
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
        const struct { int crane, chart; double x; } models[] = {{1, 1, 0.0}, {2, 7, -18.0}, {3, 13, 18.0}};
        cCranes& cranes = *m_plan->Cranes;
        for (const auto& m : models) {
            if (!cranes.AddCrane(m.crane, -1))
                return false;
            cranes.ApplyLoadChartConfiguration(m.chart);
            cKran& crane = *cranes.GetActiveCrane();
            crane.FindLoadChartID(m_db);
            if (crane.GetChart()->GetID() != m.chart)
                return false;
            crane.GetChart()->ClampBoomAngle();
            crane.GetChart()->Update();
            crane.SetOriginX(m.x);
            crane.GetSuperstructure()->SetAngle(m.x * 3.0 + 40.0);
            crane.GetLines()->Clear();
            crane.GetBoom()->BuildLines(crane.GetLines());
        }
        cranes.SetActiveCrane(0);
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
