// One frame of the 3D view with 20 cranes of the sample database (its
// models in turn, each on one of its charts, side by side) against the bare
// loop of the same primitives (SceneFrame.h).
#include "SceneFrame.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "scene/cGLParam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kCranes = 20;

// Crane record and chart: main boom, extension, lattice, luffing jib,
// self-erecting.
constexpr int kModels[][2] = {{1, 1}, {1, 5}, {2, 7}, {2, 10}, {3, 13}};

void BM_CraneFrame(benchmark::State& state)
{
    benchscene::OffscreenTarget target;
    if (target.error != nullptr) {
        state.SkipWithError(target.error);
        return;
    }
    QTemporaryDir dir;
    const QString sample = QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
    const QString path = dir.filePath(QStringLiteral("cranes.dat"));
    cSqliteDB db;
    if (!QFile::copy(sample, path) || !db.Open(path)) {
        state.SkipWithError("no copy of the sample database");
        return;
    }
    cPropertyList config;
    cOptions options(&config);
    cOpenGL view;
    cSceneNode* node = view.GetScene()->Append(
        std::make_unique<cCranes>(view.GetGLParam(), view.GetScene(), db, options));
    auto& cranes = static_cast<cCranes&>(*node);
    for (int i = 0; i < kCranes; ++i) {
        const int* model = kModels[i % std::size(kModels)];
        if (!cranes.AddCrane(model[0], -1)) {
            state.SkipWithError("a sample crane did not load");
            return;
        }
        cranes.ApplyLoadChartConfiguration(model[1]);
        cranes.GetActiveCrane()->SetOriginX(25.0 * (i % 5) - 50.0);
        cranes.GetActiveCrane()->SetOriginZ(30.0 * (i / 5) - 45.0);
    }
    view.BuildGeometry();
    view.GetCamera()->LookEye = cVector3D(0, 90, 200);
    benchscene::TimeFrames(state, view);
}

BENCHMARK(BM_CraneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
