// Plan files of every version through the version dispatch of the plan
// document, headless, on a fresh copy of the sample crane database. A plan
// read whole is saved; the saved plan read again saves the same bytes.
#include "support/FuzzInput.h"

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
        plan = std::make_unique<cPlaner>(nullptr, services);
    }

    cPropertyList config;
    cOptions options{&config};
    std::unique_ptr<cPlaner> plan;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDir().mkpath(fuzzinput::Folder() + QStringLiteral("user"));
    QDir().mkpath(fuzzinput::Folder() + QStringLiteral("common"));
    cSqliteDB db;
    if (!db.Open(fuzzinput::FreshSampleDatabase()))
        return 0;
    QByteArray saved;
    {
        PlanDocument first(db);
        const velmarond::PlanLoadResult result =
            first.plan->LoadFromFile(fuzzinput::WriteFile(QStringLiteral("input.plan"), fuzzinput::Bytes(data, size)));
        if (result.outcome != velmarond::PlanLoadResult::Read)
            return 0;
        saved = first.plan->SaveToBytes();
    }
    if (saved.isEmpty())
        return 0;
    QByteArray savedAgain;
    {
        PlanDocument second(db);
        const velmarond::PlanLoadResult result =
            second.plan->LoadFromFile(fuzzinput::WriteFile(QStringLiteral("saved.plan"), saved));
        fuzzinput::Require(result.outcome == velmarond::PlanLoadResult::Read, "a saved plan is read whole");
        savedAgain = second.plan->SaveToBytes();
    }
    fuzzinput::Require(savedAgain == saved, "a saved plan read again saves the same bytes");
    return 0;
}
