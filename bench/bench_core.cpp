// Core services on the hot paths of the crane model: typed get/set of a
// double in a property list by dotted key, and storage-form number text.
// The *Ratio benchmarks time both sides in the same run and report
// ratio = ours / baseline. Targets: the property list <= 2 against a hash
// of plain doubles (QHash<QString, double>), <= 1.5 against a hash of number
// texts; FormatFloat <= 3.
#include <benchmark/benchmark.h>

#include "core/NumberText.h"
#include "core/cPropertyList.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

namespace {

// The state of a crane part: a few hundred dotted keys.
const QStringList& Keys()
{
    // Built once, on first use, so later calls return the same list. 8 parts x 8 values x 4
    // indices give 256 keys; the index varies fastest, so the list starts Boom0.Radius,
    // Boom1.Radius, Boom2.Radius, Boom3.Radius, Boom0.Angle.
    static const QStringList keys = [] {
        static const char* const parts[] = {"Boom", "Jib", "Hook", "Counterweight", "Outrigger",
                                            "Superstructure", "Carrier", "Load"};
        static const char* const values[] = {"Radius", "Angle", "Length", "Height", "Mass",
                                             "OffsetX", "OffsetY", "OffsetZ"};
        QStringList list;
        for (const char* part : parts)
            for (const char* value : values)
                for (int i = 0; i < 4; ++i)
                    list << QStringLiteral("%1%2.%3").arg(QLatin1String(part)).arg(i).arg(QLatin1String(value));
        return list;
    }();
    return keys;
}

// The 256 numbers the loops store or format, in a fixed order so that both sides of a ratio get
// the same input. The formula mixes signs and sizes: i = 0 gives 0.333..., i = 1 gives -11.88, i =
// 255 about 20871.75; the results for i = 1 to 33 are negative. The reciprocal term adds a
// fraction that rarely ends after a few decimals.
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::vector<double> v;
        for (int i = 0; i < 256; ++i)
            v.push_back(0.37 * i * i - 12.5 * i + 1.0 / (i + 3));
        return v;
    }();
    return values;
}

class PropertyListLoop
{
public:
    PropertyListLoop()
    {
        // Seeds every key up front, so Run sets keys that are already there and the timing is of
        // updates, not of first insertions.
        for (const QString& key : Keys())
            m_list.SetDouble(key, 1.0);
    }
    double Run()
    {
        double sum = 0;
        const auto& values = Values();
        const QStringList& keys = Keys();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            // The modulo keeps the index inside the value table should the key list outgrow it;
            // with 256 of each, key i gets value i.
            m_list.SetDouble(keys[i], values[static_cast<size_t>(i) % values.size()]);
            sum += m_list.GetDouble(keys[i]);
        }
        // The sum depends on every value read back; the callers hand it to DoNotOptimize, so the
        // compiler can't drop the reads.
        return sum;
    }

private:
    cPropertyList m_list;
};

// The baseline that keeps numbers as text: each step formats a double on the way in and parses it
// on the way out, so its time holds two conversions besides the hash lookups.
class QHashLoop
{
public:
    QHashLoop()
    {
        for (const QString& key : Keys())
            m_hash.insert(key, QStringLiteral("1"));
    }
    double Run()
    {
        double sum = 0;
        const auto& values = Values();
        const QStringList& keys = Keys();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            // The key exists since the constructor, so operator[] finds the entry and replaces its
            // text; the hash doesn't grow during a run.
            m_hash[keys[i]] = FloatToStrDot(values[static_cast<size_t>(i) % values.size()]);
            sum += StrToFloatLocale(m_hash.value(keys[i]));
        }
        return sum;
    }

private:
    QHash<QString, QString> m_hash;
};

// The floor: a hash of plain doubles, no text at all.
class QHashDoubleLoop
{
public:
    QHashDoubleLoop()
    {
        for (const QString& key : Keys())
            m_hash.insert(key, 1.0);
    }
    double Run()
    {
        double sum = 0;
        const auto& values = Values();
        const QStringList& keys = Keys();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            m_hash[keys[i]] = values[static_cast<size_t>(i) % values.size()];
            sum += m_hash.value(keys[i]);
        }
        return sum;
    }

private:
    QHash<QString, double> m_hash;
};

double FormatFloatLoop()
{
    qsizetype total = 0;
    // Static, so making the pattern string isn't charged to each pass over the values.
    static const QString pattern = QStringLiteral("0.00#");
    for (double v : Values())
        total += FormatFloat(pattern, v).size();
    return static_cast<double>(total);
}

double QStringNumberLoop()
{
    qsizetype total = 0;
    // Three decimals for every value: 0.333... gives "0.333", 5 characters, and -11.88 gives
    // "-11.880", 7. Adding up the lengths makes the result depend on each text.
    for (double v : Values())
        total += QString::number(v, 'f', 3).size();
    return static_cast<double>(total);
}

template <typename Loop>
void RunLoop(benchmark::State& state, Loop&& loop, qsizetype itemsPerRun)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loop());
    // One iteration handles the whole table, so the count is scaled to single items: 10 iterations
    // over 256 keys count as 2,560.
    state.SetItemsProcessed(state.iterations() * itemsPerRun);
}

// Alternates both loops so that both see the same machine state.
template <typename Ours, typename Baseline>
void RunRatio(benchmark::State& state, Ours&& ours, Baseline&& baseline)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration baselineTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(ours());
        auto t1 = Clock::now();
        // t1 both ends our side and starts the baseline, so the two spans adjoin. The benchmark's
        // own time column covers both together; only the counter separates them.
        benchmark::DoNotOptimize(baseline());
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        baselineTime += t2 - t1;
    }
    // A ratio of totals over all iterations, not a mean of per-iteration ratios. The casts come
    // before the division because tick counts are integers: 3 ticks against 2 would otherwise give
    // 1 instead of 1.5. A baseline of zero ticks reports 0.
    state.counters["ratio"] = baselineTime.count() > 0
                                  ? static_cast<double>(oursTime.count()) / static_cast<double>(baselineTime.count())
                                  : 0.0;
}

void BM_PropertyListDouble(benchmark::State& state)
{
    // Constructed before the timed loop starts, so seeding the keys stays out of the figure.
    PropertyListLoop loop;
    RunLoop(state, [&] { return loop.Run(); }, Keys().size());
}
BENCHMARK(BM_PropertyListDouble);

// Times the hash of number texts, despite the name; the hash of doubles is BM_QHashPlainDouble.
void BM_QHashDouble(benchmark::State& state)
{
    QHashLoop loop;
    RunLoop(state, [&] { return loop.Run(); }, Keys().size());
}
BENCHMARK(BM_QHashDouble);

void BM_PropertyListVsQHashRatio(benchmark::State& state)
{
    PropertyListLoop ours;
    QHashLoop baseline;
    RunRatio(state, [&] { return ours.Run(); }, [&] { return baseline.Run(); });
}
BENCHMARK(BM_PropertyListVsQHashRatio);

void BM_QHashPlainDouble(benchmark::State& state)
{
    QHashDoubleLoop loop;
    RunLoop(state, [&] { return loop.Run(); }, Keys().size());
}
BENCHMARK(BM_QHashPlainDouble);

void BM_PropertyListVsQHashDoubleRatio(benchmark::State& state)
{
    PropertyListLoop ours;
    QHashDoubleLoop baseline;
    RunRatio(state, [&] { return ours.Run(); }, [&] { return baseline.Run(); });
}
BENCHMARK(BM_PropertyListVsQHashDoubleRatio);

void BM_FormatFloat_00h(benchmark::State& state)
{
    // Asking for the size also builds the value table before the timing begins.
    RunLoop(state, FormatFloatLoop, static_cast<qsizetype>(Values().size()));
}
BENCHMARK(BM_FormatFloat_00h);

void BM_QStringNumberF3(benchmark::State& state)
{
    RunLoop(state, QStringNumberLoop, static_cast<qsizetype>(Values().size()));
}
BENCHMARK(BM_QStringNumberF3);

void BM_FormatFloatVsQStringNumberRatio(benchmark::State& state)
{
    RunRatio(state, FormatFloatLoop, QStringNumberLoop);
}
BENCHMARK(BM_FormatFloatVsQStringNumberRatio);

} // namespace
