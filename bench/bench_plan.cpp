// Opening and saving a large plan, two of them: 20 cranes with 2,000
// drawing objects of every kind and three 4000 x 3000 pictures (argument
// 2000/1, a file that is mostly picture text), and the same cranes with
// 10,000 objects and no picture (10000/0), each against a floor in the same
// run:
//   open_ratio = LoadFromFile / pugixml load_file of the file and the bare
//                reads of the crane rows the cranes are made of (each
//                crane's record and manufacturer, its chart record, chart
//                points and telescoping columns, prepared, stepped and every
//                value read as text on a connection kept open) (target <= 2)
//   save_ratio = SaveToFile / its floor (target <= 2): bare pugixml
//                building the plan's tree again from strings recorded once
//                (each picture's text, as the plan's writer holds it, put in
//                where its element's text goes), writing it and handing the
//                pieces to the same safe save
//   peak_mb    = the process's peak resident memory after the runs
//   pictures_first_use_ms = the pictures decoded at their first use (after
//                the open, not part of it)
//   safe_write_ms = the saved file's bytes alone written through the safe
//                save, which flushes them to the disk
#include <benchmark/benchmark.h>

#include "PhotoPictures.h"
#include "SampleCranePlan.h"
#include "SilentPlanWindow.h"
#include "SiteObjects.h"
#include "XmlTreeReplay.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "crane/core/cCranes.h"
#include "db/cSqliteDB.h"
#include "planner/cPlaner.h"
#include "platform/SafeSave.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kCranes = 20;

void AddObjects(cObjectList& list, int count)
{
    bench::AddObjectsOfEveryKind(list, count, 23, {0.0, 500.0, 0.0, 500.0, 1.0, 20.0},
                                 [](int i, bool text) { return text ? 1 : i % 3; });
}

class LargePlan
{
public:
    LargePlan(int objects, bool pictures)
    {
        const QString sample = QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
        const QString copy = m_dir.filePath(QStringLiteral("Velmarond.dat"));
        QFile::copy(sample, copy);
        m_db.Open(copy);
        m_services.Database = &m_db;
        m_services.Options = &m_options;
        m_services.UserDataFolder = m_dir.path() + QStringLiteral("/user/");
        m_services.CommonDataFolder = m_dir.path() + QStringLiteral("/common/");
        std::unique_ptr<cPlaner> plan = NewPlan();
        // The three sample models in turn, each on one of its charts.
        const bench::SampleModel models[] = {{1, 1}, {2, 7}, {3, 13}};
        for (int i = 0; i < kCranes; ++i)
            m_valid = bench::AddSampleCrane(*plan->Cranes, m_db, models[i % 3], i * 7.0, i * 23.0)
                && (i == 0 || m_valid);
        AddObjects(*plan->DrawLayer->GetObjectList(), objects);
        if (pictures) {
            const char* names[] = {"groundplan", "panorama", "Image1"};
            for (int i = 0; i < 3; ++i)
                plan->ImageStorage->AddEncoded(QString::fromLatin1(names[i]),
                                               bench::PhotoJpeg(4000, 3000, unsigned(i), 15));
            plan->DrawLayer->GetObjectList()->AddImage(plan->ImageStorage->Get(QStringLiteral("Image1")).Picture, 1,
                                                       {0, 0}, {40, 30});
        }
        plan->SaveToFile(PlanPath());
    }

    bool Valid() const { return m_valid; }
    QString DatabasePath() const { return m_dir.filePath(QStringLiteral("Velmarond.dat")); }

    std::unique_ptr<cPlaner> NewPlan() { return std::make_unique<cPlaner>(&m_window, m_services); }
    QString PlanPath() const { return m_dir.filePath(QStringLiteral("large.plan")); }
    QString CopyPath() const { return m_dir.filePath(QStringLiteral("copy.plan")); }

private:
    QTemporaryDir m_dir;
    cSqliteDB m_db;
    cPropertyList m_config;
    cOptions m_options{&m_config};
    bench::SilentPlanWindow m_window;
    cPlanerServices m_services;
    bool m_valid = false;
};

using bench::XmlTreeReplay;

// The plan's tree as its writer builds it: each picture's text is held
// apart, its element given a stand-in where the text goes.
struct SaveFloor
{
    XmlTreeReplay replay{pugi::xml_node()};
    QByteArrayList pictures;       // shared with the saved file's bytes
    std::vector<qsizetype> cuts;   // where each picture's text goes, found once
};

QByteArray StandIn(qsizetype index)
{
    return QByteArray("picture-") + QByteArray::number(index);
}

QByteArray StandInAsWritten(qsizetype index)
{
    return QByteArray("<![CDATA[") + StandIn(index) + QByteArray("]]>");
}

struct BytesWriter : pugi::xml_writer
{
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
    QByteArray bytes;
};

QByteArray TreeBytes(const XmlTreeReplay& replay)
{
    pugi::xml_document document;
    replay.AppendTo(document);
    BytesWriter writer;
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(writer.bytes);
}

// The tree built again and written as the plan writes it, in the pieces
// the safe save takes: the tree's bytes cut where the pictures' texts go.
QByteArrayList FloorPieces(const SaveFloor& floor)
{
    const QByteArray bytes = TreeBytes(floor.replay);
    QByteArrayList pieces;
    qsizetype from = 0;
    for (qsizetype i = 0; i < floor.pictures.size(); ++i) {
        pieces << bytes.mid(from, floor.cuts[size_t(i)] - from) << floor.pictures[i];
        from = floor.cuts[size_t(i)] + StandInAsWritten(i).size();
    }
    pieces << bytes.mid(from);
    return pieces;
}

// Records the saved plan's tree, its declaration and comment too, each
// picture's text replaced by a stand-in; false when the floor would not
// write the same bytes.
bool RecordSaveFloor(const QByteArray& saved, SaveFloor& floor)
{
    pugi::xml_document document;
    document.load_buffer(saved.constData(), size_t(saved.size()),
                         pugi::parse_default | pugi::parse_declaration | pugi::parse_comments);
    const pugi::xml_node store = document.child("Velmarond-Document").child("ImageStorage");
    for (pugi::xml_node picture = store.child("Storage"); picture; picture = picture.next_sibling("Storage")) {
        const pugi::xml_node text = picture.first_child();
        if (text.type() != pugi::node_pcdata)
            continue;
        const qsizetype length = qsizetype(std::strlen(text.value()));
        const qsizetype offset = saved.indexOf(QByteArrayView(text.value(), length));
        floor.pictures << QByteArray::fromRawData(saved.constData() + offset, length);
        picture.remove_child(text);
        picture.append_child(pugi::node_cdata).set_value(StandIn(floor.pictures.size() - 1).constData());
    }
    floor.replay = XmlTreeReplay(document, std::string_view(saved.constData(), size_t(saved.size())));
    const QByteArray bytes = TreeBytes(floor.replay);
    for (qsizetype i = 0; i < floor.pictures.size(); ++i)
        floor.cuts.push_back(bytes.indexOf(StandInAsWritten(i), floor.cuts.empty() ? 0 : floor.cuts.back()));
    return FloorPieces(floor).join() == saved;
}

// The rows the plan's cranes are made of, read bare on a connection of
// its own, kept open as the plan's is.
class CraneRows
{
public:
    explicit CraneRows(const QString& database)
    {
        sqlite3_open_v2(QFile::encodeName(database).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        Prepare("SELECT * FROM kran WHERE id=?;");
        Prepare("SELECT name FROM hersteller WHERE id=(SELECT idhersteller FROM kran WHERE id=?);");
        Prepare("SELECT * FROM kranlast WHERE id=?;");
        Prepare("SELECT DISTINCT cellx, celly, auslegerlaenge, ausladung, traglast, stuetzkraft, sonstiges"
                " FROM kranlastdaten WHERE idkranlast=?;");
        Prepare("SELECT * FROM teleskopzustand WHERE idkranlast=?;");
    }
    ~CraneRows()
    {
        for (sqlite3_stmt* statement : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    CraneRows(const CraneRows&) = delete;
    CraneRows& operator=(const CraneRows&) = delete;

    // The values of the crane's rows and its chart's; their bytes. Kept a
    // call of its own, for instruction counts.
    [[gnu::noinline]] size_t Read(int crane, int chart)
    {
        size_t bytes = 0;
        for (size_t i = 0; i < m_statements.size(); ++i)
            bytes += Step(m_statements[i], i < 2 ? crane : chart);
        return bytes;
    }

private:
    void Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        m_statements.push_back(statement);
    }

    static size_t Step(sqlite3_stmt* statement, int id)
    {
        sqlite3_bind_int(statement, 1, id);
        const int columns = sqlite3_column_count(statement);
        size_t bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
                bytes += size_t(sqlite3_column_bytes(statement, i));
            }
        }
        sqlite3_reset(statement);
        return bytes;
    }

    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Each crane's record and chart, as the opened plan holds them.
std::vector<std::pair<int, int>> CranesAndCharts(const cPlaner& plan)
{
    std::vector<std::pair<int, int>> cranes;
    for (int i = 0; i < plan.Cranes->Count(); ++i) {
        const cKran* crane = plan.Cranes->GetCrane(i);
        cranes.emplace_back(crane->GetCraneID(), crane->GetChart()->GetID());
    }
    return cranes;
}

// Arguments: the drawing objects, and 1 for the three pictures.
void BM_OpenAndSaveAgainstPugixml(benchmark::State& state)
{
    LargePlan large(int(state.range(0)), state.range(1) != 0);
    const QByteArray path = QFile::encodeName(large.PlanPath());
    using Clock = std::chrono::steady_clock;
    const QByteArray saved = [&] {
        QFile file(large.PlanPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    SaveFloor saveFloor;
    if (!RecordSaveFloor(saved, saveFloor)) {
        state.SkipWithError("the floor of the save writes other bytes than the plan's save");
        return;
    }
    std::vector<std::pair<int, int>> cranes;
    {
        std::unique_ptr<cPlaner> plan = large.NewPlan();
        plan->LoadFromFile(large.PlanPath());
        cranes = CranesAndCharts(*plan);
    }
    CraneRows rows(large.DatabasePath());
    if (!large.Valid() || cranes.size() != size_t(kCranes) || cranes.front().second < 0) {
        state.SkipWithError("the plan did not open its cranes on their charts");
        return;
    }
    Clock::duration open{}, save{}, parse{}, craneRows{}, floor{}, firstUse{}, safeWrite{};
    for (auto _ : state) {
        std::unique_ptr<cPlaner> plan = large.NewPlan();
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(plan->LoadFromFile(large.PlanPath()).outcome);
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(plan->SaveToFile(large.CopyPath()));
        auto t2 = Clock::now();
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file(path.constData()));
        auto t3 = Clock::now();
        for (const auto& [crane, chart] : cranes)
            benchmark::DoNotOptimize(rows.Read(crane, chart));
        auto t4 = Clock::now();
        benchmark::DoNotOptimize(velmarond::SafeSaveFile(large.CopyPath(), FloorPieces(saveFloor)));
        auto t5 = Clock::now();
        for (int i = 0; i < plan->ImageStorage->Count(); ++i)
            benchmark::DoNotOptimize(plan->ImageStorage->Get(plan->ImageStorage->GetNameAt(i)).Picture.width());
        auto t6 = Clock::now();
        benchmark::DoNotOptimize(velmarond::SafeSaveFile(large.CopyPath(), saved));
        safeWrite += Clock::now() - t6;
        firstUse += t6 - t5;
        open += t1 - t0;
        save += t2 - t1;
        parse += t3 - t2;
        craneRows += t4 - t3;
        floor += t5 - t4;
        if (CranesAndCharts(*plan) != cranes) {
            state.SkipWithError("the plan opened other cranes or charts than it was saved with");
            break;
        }
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["open_ratio"] = ms(open) / (ms(parse) + ms(craneRows));
    state.counters["save_ratio"] = ms(save) / ms(floor);
    state.counters["open_ms"] = ms(open);
    state.counters["save_ms"] = ms(save);
    state.counters["pugixml_parse_ms"] = ms(parse);
    state.counters["crane_rows_ms"] = ms(craneRows);
    state.counters["save_floor_ms"] = ms(floor);
    state.counters["pictures_first_use_ms"] = ms(firstUse);
    state.counters["safe_write_ms"] = ms(safeWrite);
    state.counters["file_mb"] = double(QFile(large.PlanPath()).size()) / (1024.0 * 1024.0);
    state.counters["peak_mb"] = PeakMegabytes();
}
BENCHMARK(BM_OpenAndSaveAgainstPugixml)
    ->Args({2000, 1})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
