// The cranes' part of a plan file, 50 cranes of the sample database (the
// three models in turn, each on one of its charts), on a copy of the sample
// database:
//  - reading the 50 crane elements against what reading cannot do without,
//    LoadFromDB, BuildGeometry and FindLoadChartID of the same cranes alone
//    (counter "ratio");
//  - writing them against bare pugixml appending the same elements,
//    attributes and texts (counter "ratio").
#include <benchmark/benchmark.h>

#include "XmlTreeReplay.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CranePlanElement.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "scene/cGLParam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCranes = 50;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// A plan of 50 cranes on a copy of the sample database.
struct BenchPlan
{
    BenchPlan()
    {
        const QString sample =
            QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
        const QString path = dir.filePath(QStringLiteral("cranes.dat"));
        if (!QFile::copy(sample, path))
            return;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (!db.Open(path))
            return;
        // Each model on a chart of its own: main boom, main boom, self-erecting.
        const int models[3][2] = {{1, 1}, {2, 7}, {3, 13}};
        for (int i = 0; i < kCranes; ++i) {
            const int* model = models[i % 3];
            if (!cranes.AddCrane(model[0], -1))
                return;
            cranes.ApplyLoadChartConfiguration(model[1]);
            cKran& crane = *cranes.GetActiveCrane();
            crane.SetOriginX(7.5 * i);
            crane.FindLoadChartID(db);
            if (crane.GetChart()->GetID() != model[1])
                return;
        }
        cranes.SaveToPlan(document.append_child("Plan"));
        valid = true;
    }

    std::vector<std::unique_ptr<cKran>> NewCranes()
    {
        std::vector<std::unique_ptr<cKran>> made;
        for (int i = 0; i < kCranes; ++i)
            made.push_back(std::make_unique<cKran>(&view, options));
        return made;
    }

    QTemporaryDir dir;
    cSqliteDB db;
    cPropertyList config;
    cOptions options{&config};
    cGLParam view;
    cCranes cranes{&view, nullptr, db, options};
    pugi::xml_document document;
    bool valid = false;
};

BenchPlan& Plan()
{
    static BenchPlan plan;
    return plan;
}

void BM_ReadCranesAgainstLoadingThem(benchmark::State& state)
{
    BenchPlan& plan = Plan();
    if (!plan.valid) {
        state.SkipWithError("the plan of 50 cranes was not built");
        return;
    }
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node element : plan.document.child("Plan").children("Crane"))
        elements.push_back(element);
    double reading = 0.0;
    double loading = 0.0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<cKran>> read = plan.NewCranes();
        std::vector<std::unique_ptr<cKran>> loaded = plan.NewCranes();
        const auto t0 = Clock::now();
        for (int i = 0; i < kCranes; ++i) {
            velmarond::CranePlanReport report;
            benchmark::DoNotOptimize(read[i]->LoadFromPlan(elements[i], plan.db, report));
        }
        const auto t1 = Clock::now();
        // The same configurations, loaded without the plan element.
        for (int i = 0; i < kCranes; ++i)
            loaded[i]->GetProperties()->Assign(*read[i]->GetProperties());
        const auto t2 = Clock::now();
        for (int i = 0; i < kCranes; ++i) {
            cKran& crane = *loaded[i];
            crane.LoadFromDB(plan.db, read[i]->GetCraneID());
            crane.BuildGeometry();
            crane.FindLoadChartID(plan.db);
        }
        const auto t3 = Clock::now();
        for (int i = 0; i < kCranes; ++i) {
            if (read[i]->GetChart()->GetID() != loaded[i]->GetChart()->GetID()
                || read[i]->GetChart()->GetID() == -1) {
                state.SkipWithError("a crane did not find its chart");
                return;
            }
        }
        reading += Seconds(t0, t1);
        loading += Seconds(t2, t3);
    }
    state.counters["ratio"] = loading > 0.0 ? reading / loading : 0.0;
}
BENCHMARK(BM_ReadCranesAgainstLoadingThem)->Unit(benchmark::kMillisecond)->Iterations(20);

std::string Text(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text);
    return text.str();
}

void BM_WriteCranesAgainstBarePugixml(benchmark::State& state)
{
    BenchPlan& plan = Plan();
    if (!plan.valid) {
        state.SkipWithError("the plan of 50 cranes was not built");
        return;
    }
    const bench::XmlTreeReplay replay(plan.document.child("Plan"));
    const std::string expected = Text(plan.document);
    // Both sides build fresh documents; memory handed back to the system
    // after each round would make whichever side runs first pay the page
    // faults of the next.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    double ours = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        pugi::xml_document written;
        pugi::xml_document replayed;
        const auto t0 = Clock::now();
        plan.cranes.SaveToPlan(written.append_child("Plan"));
        const auto t1 = Clock::now();
        replay.AppendTo(replayed.append_child("Plan"));
        const auto t2 = Clock::now();
        if (Text(written) != expected || Text(replayed) != expected) {
            state.SkipWithError("the two writers disagree");
            return;
        }
        ours += Seconds(t0, t1);
        bare += Seconds(t1, t2);
    }
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
}
BENCHMARK(BM_WriteCranesAgainstBarePugixml)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
