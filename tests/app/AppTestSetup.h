#pragma once
// Folders for an application object under test: the user data and the
// cache in folders of the test's own, the shipped data of the build, a
// program that is not installed (its crane databases beside it, in "bin"),
// English as the user's language. And a crane database that holds nothing
// but its unit rows in otherwise empty tables.
#include "app/cApp.h"
#include "db/cSqliteDB.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <vector>

inline cApp::Setup AppTestSetup(const QString& folder)
{
    cApp::Setup setup;
    QDir().mkpath(folder + QStringLiteral("/user"));
    QDir().mkpath(folder + QStringLiteral("/bin"));
    setup.userDataFolder = folder + QStringLiteral("/user/");
    setup.cacheFolder = folder + QStringLiteral("/cache/");
    setup.commonDataFolder = testsupport::ShareDir() + QLatin1Char('/');
    setup.programFile = folder + QStringLiteral("/bin/velmarond");
    setup.programFilesFolder = QStringLiteral("/nowhere/");
    setup.systemLanguage = QStringLiteral("en");
    return setup;
}

inline void MakeUnitDatabase(const QString& path, const std::vector<const char*>& units)
{
    cSqliteDB db;
    ASSERT_TRUE(db.Create(path));
    QFile schema(testsupport::SourceDir() + QStringLiteral("/data/database/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(db.Exec(QString::fromUtf8(schema.readAll())));
    for (const char* unit : units)
        ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO programm VALUES ('Unit', ?);"), {unit}));
}
