// Opening and saving a large plan: 20 cranes, 2,000 drawing objects of
// every kind and three 4000 x 3000 pictures, against pugixml alone parsing
// and writing the same document, in the same run.
//   open_ratio = LoadFromFile / pugixml load_file (target <= 2)
//   save_ratio = SaveToFile / its floor (target <= 2): bare pugixml
//                building the same tree again from strings recorded once,
//                writing it and handing the bytes to the same safe save
//   peak_mb    = the process's peak resident memory after the runs
//   pictures_first_use_ms = the three pictures decoded at their first use
//                (after the open, not part of it)
//   safe_write_ms = the saved file's bytes alone written through the safe
//                save, which flushes them to the disk
#include <benchmark/benchmark.h>

#include "PhotoPictures.h"
#include "SilentPlanWindow.h"
#include "SiteObjects.h"
#include "XmlTreeReplay.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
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

#include <chrono>
#include <memory>
#include <pugixml.hpp>
#include <random>
#include <sys/resource.h>

namespace {

constexpr int kCranes = 20;
constexpr int kObjects = 2000;

void AddObjects(cObjectList& list)
{
    bench::AddObjectsOfEveryKind(list, kObjects, 23, {0.0, 500.0, 0.0, 500.0, 1.0, 20.0},
                                 [](int i, bool text) { return text ? 1 : i % 3; });
}

class LargePlan
{
public:
    LargePlan()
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
        for (int i = 0; i < kCranes; ++i)
            plan->Cranes->AddCrane(1 + i % 3, -1);
        AddObjects(*plan->DrawLayer->GetObjectList());
        const char* names[] = {"groundplan", "panorama", "Image1"};
        for (int i = 0; i < 3; ++i)
            plan->ImageStorage->AddEncoded(QString::fromLatin1(names[i]), bench::PhotoJpeg(4000, 3000, unsigned(i), 15));
        plan->DrawLayer->GetObjectList()->AddImage(plan->ImageStorage->Get(QStringLiteral("Image1")).Picture, 1,
                                                   {0, 0}, {40, 30});
        plan->SaveToFile(PlanPath());
    }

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
};

using bench::XmlTreeReplay;

// The saved plan's tree, its declaration and comment too.
XmlTreeReplay ReplayOfFile(const QByteArray& text)
{
    pugi::xml_document document;
    document.load_buffer(text.constData(), size_t(text.size()),
                         pugi::parse_default | pugi::parse_declaration | pugi::parse_comments);
    return XmlTreeReplay(document, std::string_view(text.constData(), size_t(text.size())));
}

struct BytesWriter : pugi::xml_writer
{
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
    QByteArray bytes;
};

// The tree built again and written as the plan writes it.
QByteArray FloorBytes(const XmlTreeReplay& replay)
{
    pugi::xml_document document;
    replay.AppendTo(document);
    BytesWriter writer;
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(writer.bytes);
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_OpenAndSaveAgainstPugixml(benchmark::State& state)
{
    LargePlan large;
    const QByteArray path = QFile::encodeName(large.PlanPath());
    using Clock = std::chrono::steady_clock;
    const QByteArray saved = [&] {
        QFile file(large.PlanPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    const XmlTreeReplay replay = ReplayOfFile(saved);
    if (FloorBytes(replay) != saved) {
        state.SkipWithError("the floor of the save writes other bytes than the plan's save");
        return;
    }
    Clock::duration open{}, save{}, parse{}, floor{}, firstUse{}, safeWrite{};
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
        benchmark::DoNotOptimize(velmarond::SafeSaveFile(large.CopyPath(), FloorBytes(replay)));
        auto t4 = Clock::now();
        for (int i = 0; i < plan->ImageStorage->Count(); ++i)
            benchmark::DoNotOptimize(plan->ImageStorage->Get(plan->ImageStorage->GetNameAt(i)).Picture.width());
        auto t5 = Clock::now();
        benchmark::DoNotOptimize(velmarond::SafeSaveFile(large.CopyPath(), saved));
        safeWrite += Clock::now() - t5;
        firstUse += t5 - t4;
        open += t1 - t0;
        save += t2 - t1;
        parse += t3 - t2;
        floor += t4 - t3;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["open_ratio"] = ms(open) / ms(parse);
    state.counters["save_ratio"] = ms(save) / ms(floor);
    state.counters["open_ms"] = ms(open);
    state.counters["save_ms"] = ms(save);
    state.counters["pugixml_parse_ms"] = ms(parse);
    state.counters["save_floor_ms"] = ms(floor);
    state.counters["pictures_first_use_ms"] = ms(firstUse);
    state.counters["safe_write_ms"] = ms(safeWrite);
    state.counters["file_mb"] = double(QFile(large.PlanPath()).size()) / (1024.0 * 1024.0);
    state.counters["peak_mb"] = PeakMegabytes();
}
BENCHMARK(BM_OpenAndSaveAgainstPugixml)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
