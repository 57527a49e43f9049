// The welcome page's project folder with 10,000 plans: the scan (names and
// change texts, kept in name order) and the rows of the unfiltered list,
// against a bare QDirIterator listing that reads the same file infos (name
// and last change) in the folder's own order. Counter "ratio" (target
// <= 1.5) and "ms", the time of one scan and fill.
#include <benchmark/benchmark.h>

#include "app/ProjectFolderFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlans = 10000;

const QTemporaryDir& Folder()
{
    static const QTemporaryDir folder = [] {
        QTemporaryDir dir;
        static const char* const towns[] = {"Weiden", "bayreuth", "Regensburg", "Nürnberg", "amberg", "Hof"};
        for (int i = 0; i < kPlans; ++i) {
            // Created in no name order, as plans are saved over the years.
            const int n = (i * 7919) % kPlans;
            const QString name = QStringLiteral("%1 Hall %2.plan").arg(QString::fromUtf8(towns[n % 6])).arg(n);
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write("<Velmarond-Document/>");
        }
        return dir;
    }();
    return folder;
}

size_t BareListing(const QString& folder)
{
    size_t seen = 0;
    QDirIterator it(folder, {QStringLiteral("*.plan")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        seen += static_cast<size_t>(info.fileName().size()) + (info.lastModified().isValid() ? 1 : 0);
    }
    return seen;
}

void BM_ScanProjectFolder(benchmark::State& state)
{
    const QString folder = Folder().path();
    ProjectFolderFiles files;
    double floor = 0;
    double ours = 0;
    size_t seen = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        seen += BareListing(folder);
        const auto t1 = Clock::now();
        files.Scan(folder);
        seen += files.Shown(QString()).size();
        const auto t2 = Clock::now();
        floor += std::chrono::duration<double>(t1 - t0).count();
        ours += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(seen);
    const double runs = double(state.iterations());
    state.counters["ratio"] = floor > 0.0 ? ours / floor : 0.0;
    state.counters["ms"] = runs > 0 ? 1e3 * ours / runs : 0.0;
    state.counters["bare_ms"] = runs > 0 ? 1e3 * floor / runs : 0.0;
    state.counters["plans"] = double(files.Files().size());
}
BENCHMARK(BM_ScanProjectFolder)->Unit(benchmark::kMillisecond);

} // namespace
