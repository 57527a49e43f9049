// Plan files of every version through the version dispatch of the plan
// document, with a window that shows nothing, on a fresh copy of the sample
// crane database. A plan read whole is saved; the saved plan read again
// saves the same bytes.
#include "support/FuzzInput.h"
#include "support/SilentPlanWindow.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "planner/cPlaner.h"

#include <QDir>

namespace {

struct PlanDocument
{
    explicit PlanDocument(cSqliteDB& db)
    {
        cPlanerServices services;
        services.Database = &db;
        services.Options = &options;
        services.UserDataFolder = fuzzinput::Folder() + QStringLiteral("user/");
        services.CommonDataFolder = fuzzinput::Folder() + QStringLiteral("common/");
        services.DatabaseUnit = [] { return 0; };
        services.ApplicationUnit = [] { return 0; };
        services.UnitSystemName = [](int unit) { return QString::number(unit); };
        services.Text = [](const QString& key) { return key; };
        services.WeightUnitText = [] { return QStringLiteral("t"); };
        services.AreaUnitText = [] { return QStringLiteral("m²"); };
        plan = std::make_unique<cPlaner>(&window, services);
    }

    fuzzinput::SilentPlanWindow window;
    cPropertyList config;
    cOptions options{&config};
    std::unique_ptr<cPlaner> plan;
};

// The plan saved after reading the file; empty when it was not read whole.
QByteArray ReadAndSave(cSqliteDB& db, const QString& path)
{
    PlanDocument document(db);
    if (document.plan->LoadFromFile(path).outcome != velmarond::PlanLoadResult::Read)
        return QByteArray();
    return document.plan->SaveToBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDir().mkpath(fuzzinput::Folder() + QStringLiteral("user"));
    QDir().mkpath(fuzzinput::Folder() + QStringLiteral("common"));
    cSqliteDB db;
    if (!db.Open(fuzzinput::FreshSampleDatabase()))
        return 0;
    const QByteArray first = ReadAndSave(db, fuzzinput::WriteFile(QStringLiteral("input.plan"), fuzzinput::Bytes(data, size)));
    if (first.isEmpty())
        return 0;
    // A plan of an older version may come back in the current version with
    // what its reading settles (the active crane); from then on a save read
    // again saves the same bytes.
    const QByteArray second = ReadAndSave(db, fuzzinput::WriteFile(QStringLiteral("first.plan"), first));
    fuzzinput::Require(!second.isEmpty(), "a saved plan is read whole");
    const QByteArray third = ReadAndSave(db, fuzzinput::WriteFile(QStringLiteral("second.plan"), second));
    fuzzinput::Require(third == second, "a saved plan read again saves the same bytes");
    return 0;
}
