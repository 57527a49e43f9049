// The welcome page's recent-plan list as the user types into its search
// field: FillListView over 5,000 entries (and the eight samples) once per
// key of the word "weiden", against the unfiltered fill of the same list
// as often. Counter "ratio" (target <= 1.5) and "ms_per_key", the time of
// one filtered fill.
#include <benchmark/benchmark.h>

#include "app/RecentFileRows.h"

#include <QStringList>

#include <array>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 5000;

// Each entry is one string of nine fields joined by "||", the path first. Entry 7 gets town 7 % 6
// = 1, so its path is /srv/plans/Bayreuth/Project 00007.plan and its sixth field is Bayreuth.
QStringList Entries()
{
    static const std::array<const char*, 6> towns{"Weiden", "Bayreuth", "Regensburg", "Nürnberg", "Amberg", "Hof"};
    QStringList entries;
    for (int i = 0; i < kEntries; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        // Weiden, at index 0, falls on every sixth entry, 834 of the 5,000, and stands in both the
        // path and the town field. Decoding as UTF-8 keeps the ü of Nürnberg one character.
        const QString town = QString::fromUtf8(towns[static_cast<size_t>(i) % towns.size()]);
        entries << QStringList{QStringLiteral("/srv/plans/%1/Project %2.plan").arg(town, number),
                               QStringLiteral("Hall %1").arg(number),
                               QStringLiteral("Construction company %1").arg(i % 97),
                               QStringLiteral("Mr Contact %1").arg(i % 13),
                               QStringLiteral("Main street %1").arg(i % 200),
                               town,
                               QStringLiteral("Deutschland"),
                               number,
                               QStringLiteral("Lift %1").arg(i % 7)}
                       .join(QStringLiteral("||"));
    }
    return entries;
}

void BM_FilterRecentFiles(benchmark::State& state)
{
    // Built before the timed loop, so that making the strings counts for neither side.
    const QStringList entries = Entries();
    const QString samples = QStringLiteral("/usr/share/velmarond/samples/");
    const QString word = QStringLiteral("weiden");
    double floor = 0;
    double ours = 0;
    size_t shown = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (qsizetype key = 1; key <= word.size(); ++key)
            shown += velmarond::FillListView(entries, QString(), samples, 0).size();
        const auto t1 = Clock::now();
        // The prefixes run from "w" to the whole word; starting at 1 leaves out the empty one,
        // which would be the unfiltered fill again. Six fills here face six above, so the ratio
        // compares fill with fill.
        for (qsizetype key = 1; key <= word.size(); ++key)
            shown += velmarond::FillListView(entries, word.left(key), samples, 0).size();
        const auto t2 = Clock::now();
        floor += std::chrono::duration<double>(t1 - t0).count();
        ours += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(shown);
    // Ten iterations of the six-letter word make 60 keys, the divisor for both times per key.
    const double keys = double(state.iterations()) * double(word.size());
    state.counters["ratio"] = floor > 0.0 ? ours / floor : 0.0;
    state.counters["ms_per_key"] = keys > 0 ? 1e3 * ours / keys : 0.0;
    state.counters["bare_ms_per_key"] = keys > 0 ? 1e3 * floor / keys : 0.0;
}
BENCHMARK(BM_FilterRecentFiles)->Unit(benchmark::kMillisecond);

} // namespace
