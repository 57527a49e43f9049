#pragma once
// Shared pieces of the plan-file and crane-collection tests: a recorder in
// place of the plan window, a collection of a view on a private copy of a
// sample crane database, and plan files written to and read from disk.
#include "CraneTestSupport.h"
#include "support/DatabaseTestSupport.h"

#include "crane/core/IPlanWindow.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "scene/cGLParam.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <string>

namespace cranetest {

// What the model asked of the plan window.
class PlanWindowRecorder : public velmarond::IPlanWindow
{
public:
    void UpdateLoadInfoPanel() override
    {
        ++loadInfoUpdates;
        if (loadInfoPanel)
            loadInfoPanel();
    }
    int CraneGridWidth() const override { return gridWidth; }
    void ShowCraneGrid(const CraneGrid& shown) override
    {
        grid = shown;
        ++gridUpdates;
    }
    void ShowErrorMessage(const QString& key, const QString& argument) override { messages << qMakePair(key, argument); }
    velmarond::PlanWindowModel* CranePanelModel() override { return panel; }

    int gridWidth = 200;
    velmarond::PlanWindowModel* panel = nullptr;
    CraneGrid grid;
    int gridUpdates = 0;
    int loadInfoUpdates = 0;
    std::function<void()> loadInfoPanel;  // what the window's panel does, when a test wants it
    QList<QPair<QString, QString>> messages;
};

// A plan's crane collection on a private copy of a sample database, in a
// view (so every crane gets its own picking colour), told to a recorder.
class PlanCranesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, DatabaseName())));
        cranes.SetOwnerForm(&window);
    }
    virtual QString DatabaseName() const { return QStringLiteral("Velmarond.dat"); }

    // The plan text of the collection, written to disk and read back.
    std::string SavedPlan(const cCranes& from, const QString& name = QStringLiteral("plan.xml"))
    {
        pugi::xml_document document;
        from.SaveToPlan(document.append_child("Plan"));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(document.save_file(QFile::encodeName(path).constData()));
        return ReadFile(path);
    }

    static std::string ReadFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll().toStdString();
    }

    // Reads every "Crane" of a plan text into `into`, then selects the
    // active crane as the plan loader does.
    static void OpenPlan(cCranes& into, const std::string& plan)
    {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(plan.c_str()));
        for (const pugi::xml_node crane : document.child("Plan").children("Crane"))
            into.LoadCraneFromPlan(crane);
        into.SelectActiveAfterLoad();
    }

    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    DefaultOptions defaults;
    cGLParam view;
    PlanWindowRecorder window;
    cCranes cranes{&view, nullptr, db, defaults.options};
};

} // namespace cranetest
