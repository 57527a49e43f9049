#pragma once
// The benchmarks' own copy of the sample crane database and a plan on it:
// the copy is writable and lives in the benchmark's temporary folder, as
// do the plan's user and common data folders.
#include "app/cOptions.h"
#include "db/cSqliteDB.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace bench {

// The sample database copied into `folder` as `name` and opened in `db`;
// false when either fails.
inline bool OpenSampleDatabaseCopy(const QTemporaryDir& folder, cSqliteDB& db,
                                   const QString& name = QStringLiteral("Velmarond.dat"))
{
    const QString sample = QDir(QStringLiteral(VELMAROND_BENCH_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat"));
    const QString copy = folder.filePath(name);
    if (!QFile::copy(sample, copy))
        return false;
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return db.Open(copy);
}

// A new plan on `db`, its data folders inside `folder`.
inline std::unique_ptr<cPlaner> NewBenchPlan(velmarond::IPlanerWindow& window, cSqliteDB& db, cOptions& options,
                                             const QTemporaryDir& folder)
{
    cPlanerServices services;
    services.Database = &db;
    services.Options = &options;
    services.UserDataFolder = folder.path() + QStringLiteral("/user/");
    services.CommonDataFolder = folder.path() + QStringLiteral("/common/");
    return std::make_unique<cPlaner>(&window, services);
}

} // namespace bench
