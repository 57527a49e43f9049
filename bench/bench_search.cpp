// The project assistant's configuration search over a synthetic crane
// database built here once: 2,000 cranes with the truck crane's dimension
// text of the sample database, 20 charts each (every boom type, 150 cells a
// chart: 3,000 a crane), with the tables and indexes of the shipped crane
// database.
//  - the full search for one lift, crane by crane, against reading the
//    same rows alone with bare SQLite (the crane record, the candidate
//    rows and, for every candidate the search tried, its configuration row
//    and chart points): counter "ratio" (target <= 2) for the searches of
//    later lifts, which find each crane's search inputs kept, and
//    "ratio_first" for the first search after the file changed, which reads
//    every crane's record again; the time per crane "us_per_crane" and the
//    floor's "floor_us_per_crane".
// Argument 1: an obstacle edge steep above the pivot that most booms do not
// pass (many candidates are tried before an extension or the self-erecting
// crane passes); argument 0: no obstacle (the first candidate is the
// answer).
#include <benchmark/benchmark.h>

#include "crane/boom/ConfigurationSearch.h"
#include "crane/boom/CraneSearchInputs.h"
#include "crane/boom/cKranBoom.h"
#include "db/cSqliteDB.h"
#include "SearchCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <vector>

namespace {

constexpr int kCranes = 2000;

using searchbench::Statement;

// The catalogue of this benchmark, built on first use.
const searchbench::Catalogue* CatalogueOrSkip(benchmark::State& state)
{
    static const searchbench::Catalogue catalogue({kCranes, [](int k) { return 20.0 + (k % 40) * 5.0; }},
                                                  searchbench::SamplePath());
    if (catalogue.Valid())
        return &catalogue;
    state.SkipWithError("synthetic catalogue not built");
    return nullptr;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// What the search reads of the database, read alone: the crane record, the
// candidates and, for each candidate up to the one the search stopped at
// (all of them when it found none), the configuration row and its points;
// without an obstacle the candidates only.
class DataFloor
{
public:
    DataFloor(sqlite3* db)
        : m_crane(db, QStringLiteral("SELECT abmessungen FROM kran WHERE id = ?;")),
          m_candidates(db, velmarond::ConfigurationCandidatesStatement()),
          m_configuration(db, QStringLiteral("SELECT hauptauslegerlaenge, verlaengerung, abgewinkelt, abgewinkeltbis,"
                                             " auslegerhoehe, minhaken, winkelabstand, montagespitzenwinkel"
                                             " FROM kranlast WHERE id = ?;")),
          m_points(db, QStringLiteral("SELECT auslegerlaenge, ausladung FROM kranlastdaten WHERE idkranlast = ?"
                                      " AND traglast >= ? AND ausladung >= ? AND ausladung <> 1000 ORDER BY id;"))
    {
    }

    double Read(int craneId, double load, double radius, int stopAt, bool tried)
    {
        double sum = 0.0;
        m_crane.Bind({double(craneId)});
        if (sqlite3_step(m_crane.get()) == SQLITE_ROW)
            sum += sqlite3_column_bytes(m_crane.get(), 0);
        m_candidates.Bind({double(craneId), load, radius});
        std::vector<int> ids;
        while (sqlite3_step(m_candidates.get()) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int(m_candidates.get(), 0));
            sum += sqlite3_column_int(m_candidates.get(), 1);
        }
        if (!tried)
            return sum;
        for (const int id : ids) {
            m_configuration.Bind({double(id)});
            while (sqlite3_step(m_configuration.get()) == SQLITE_ROW) {
                for (int i = 0; i < 6; ++i)
                    sum += sqlite3_column_double(m_configuration.get(), i);
                sum += sqlite3_column_bytes(m_configuration.get(), 6) + sqlite3_column_bytes(m_configuration.get(), 7);
            }
            m_points.Bind({double(id), load, radius});
            while (sqlite3_step(m_points.get()) == SQLITE_ROW)
                sum += sqlite3_column_double(m_points.get(), 0) + sqlite3_column_double(m_points.get(), 1);
            if (id == stopAt)
                break;
        }
        return sum;
    }

private:
    Statement m_crane;
    Statement m_candidates;
    Statement m_configuration;
    Statement m_points;
};

// One search of every crane for the lift; the cranes found.
int SearchEveryCrane(cSqliteDB& db, double obstacleX, double obstacleY, std::vector<int>& stops)
{
    int found = 0;
    for (int k = 1; k <= kCranes; ++k) {
        int boomType = -1;
        std::vector<cVector2D> outline;
        if (cKranBoom::AssistantSearch(db, k, QStringLiteral("5"), QStringLiteral("20"), obstacleX, obstacleY,
                                       boomType, stops[size_t(k)], outline))
            ++found;
    }
    return found;
}

double ReadEveryCrane(DataFloor& floor, const std::vector<int>& stops, bool obstacle)
{
    double sum = 0.0;
    for (int k = 1; k <= kCranes; ++k)
        sum += floor.Read(k, 5.0, 20.0, stops[size_t(k)], obstacle);
    return sum;
}

void BM_SearchAgainstItsRows(benchmark::State& state)
{
    const searchbench::Catalogue* catalogue = CatalogueOrSkip(state);
    if (!catalogue)
        return;
    const bool obstacle = state.range(0) != 0;
    const double obstacleX = obstacle ? 8.0 : -1.0;
    const double obstacleY = obstacle ? 45.0 : -1.0;
    cSqliteDB db;
    db.Open(catalogue->Path());
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(catalogue->Path()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    DataFloor floor(raw);
    std::vector<int> stops(kCranes + 1, -1);

    searchbench::ChangeTheFile(catalogue->Path());
    const quint64 readBefore = velmarond::CraneSearchInputs::Kept().RecordsRead();
    const auto f0 = Clock::now();
    int found = SearchEveryCrane(db, obstacleX, obstacleY, stops);
    const auto f1 = Clock::now();
    benchmark::DoNotOptimize(ReadEveryCrane(floor, stops, obstacle));
    const auto f2 = Clock::now();
    const quint64 readFirst = velmarond::CraneSearchInputs::Kept().RecordsRead() - readBefore;

    double ours = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        found = SearchEveryCrane(db, obstacleX, obstacleY, stops);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadEveryCrane(floor, stops, obstacle));
        const auto t2 = Clock::now();
        ours += Seconds(t0, t1);
        bare += Seconds(t1, t2);
    }
    const quint64 readLater = velmarond::CraneSearchInputs::Kept().RecordsRead() - readBefore - readFirst;
    sqlite3_close(raw);
    if (readFirst != quint64(kCranes) || readLater != 0) {
        state.SkipWithError("the search did not read every crane record once after the file changed");
        return;
    }
    const double n = double(state.iterations()) * kCranes;
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
    state.counters["ratio_first"] = Seconds(f1, f2) > 0.0 ? Seconds(f0, f1) / Seconds(f1, f2) : 0.0;
    state.counters["us_per_crane"] = n > 0 ? 1e6 * ours / n : 0.0;
    state.counters["floor_us_per_crane"] = n > 0 ? 1e6 * bare / n : 0.0;
    state.counters["cranes_found"] = double(found);
}
BENCHMARK(BM_SearchAgainstItsRows)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
