#pragma once
// The configuration cascade of a plan on a private crane database: the
// plan's cranes, the plan window's model, the updates lock, the refreshes
// and beeps counted. The model's change handler stands in for the window's
// inspector handler: it would start a cascade whenever the lock is clear.
#include "crane/PlanTestSupport.h"
#include "support/DatabaseTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "planner/CascadeLevels.h"
#include "planner/cCraneConfigurationCascade.h"
#include "platform/Beep.h"
#include "platform/PlanWindowModel.h"

#include <QFile>

namespace cascadetest {

// A crane database made from the project's schema with what the samples
// lack: crane 10 with a chart row of every boom kind (one frame: add-on 0,
// mode "5", counterweight 10, outrigger base 6, tipping load "85%"), a
// main boom of 10.125, a jib angle range, jib angle lists and two hook
// heights; crane 11 of type 4; crane 12 without rows or hooks; crane 13
// with the operation modes "6" and "7".
inline bool MakeFixtureDatabase(cSqliteDB& db, const QString& fileName)
{
    QFile file(testsupport::SourceDir() + QStringLiteral("/data/database/schema.sql"));
    if (!db.Create(fileName) || !file.open(QIODevice::ReadOnly) || !db.Exec(QString::fromUtf8(file.readAll())))
        return false;
    return db.Exec(QStringLiteral(
        "INSERT INTO programm(field, wert) VALUES ('Unit', '0');"
        "INSERT INTO kran(id, krantyp, bezeichnung, abmessungen) VALUES"
        " (10, 0, 'All kinds', 'MN:3.00,2.00,1.00;AB:;'), (11, 4, 'Lorry', 'MN:3.00,2.00,1.00;AB:;'),"
        " (12, 0, 'Bare', 'MN:3.00,2.00,1.00;AB:;'), (13, 0, 'Modes', 'MN:3.00,2.00,1.00;AB:;');"
        "INSERT INTO kranlast(id, idkran, auslegertyp, auslegerzusatz, betriebsart, ballast, abstuetzbasis, kipplast,"
        " hauptauslegerlaenge, verlaengerung, abgewinkelt, abgewinkeltbis, auslegerhoehe, minhaken,"
        " montagespitzenwinkel, sonstiges) VALUES"
        " (101, 10, 0, 0, '5', 10, 6, '85%', 0, 0, 0, 0, 0, 0, '', 'otlu=kN;'),"
        " (110, 10, 10, 0, '5', 10, 6, '85%', 10.125, 8, 20, 0, 0, 0, '', ''),"
        " (111, 10, 10, 0, '5', 10, 6, '85%', 12.5, 8, 20, 0, 0, 0, '', ''),"
        " (120, 10, 20, 0, '5', 10, 6, '85%', 30, 9, 10, 12.5, 0, 0, '', ''),"
        " (130, 10, 30, 0, '5', 10, 6, '85%', 40, 12, 15, 0, 0, 0, '', ''),"
        " (140, 10, 40, 0, '5', 10, 6, '85%', 42, 0, 85, 30, 0, 0, '', ''),"
        " (150, 10, 50, 0, '5', 10, 6, '85%', 11, 2, 0, 0, 0, 0, '10;20', ''),"
        " (151, 10, 51, 0, '5', 10, 6, '85%', 11, 2, 0, 0, 0, 0, '10;20', ''),"
        " (152, 10, 51, 0, '5', 10, 6, '85%', 11, 2, 0, 0, 0, 0, '20; 30;', ''),"
        " (160, 10, 60, 0, '5', 10, 6, '85%', 0, 0, 0, 0, 20, 0.5, '', ''),"
        " (161, 10, 60, 0, '5', 10, 6, '85%', 0, 0, 0, 0, 20, 0.8, '', ''),"
        " (199, 10, 100, 0, '5', 10, 6, '85%', 0, 0, 0, 0, 0, 0, '', ''),"
        " (130001, 13, 0, 0, '6', 10, 6, '85%', 0, 0, 0, 0, 0, 0, '', ''),"
        " (130002, 13, 0, 0, '7', 10, 6, '85%', 0, 0, 0, 0, 0, 0, '', '');"
        "INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, zustand) VALUES"
        " (101, 1, 10.5, '0'), (101, 2, 20, '50'), (101, 3, 20, '100'), (110, 1, 10.125, '0');"
        "INSERT INTO kranhaken(idkran, geschirr, seilstraenge, traglast, gewicht, hoehe) VALUES"
        " (10, 40, 4, 40, 0.5, 1.2), (10, 10, 1, 10, 0.2, 0.9);"));
}

class CascadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousBeep = velmarond::SetBeepHandler([this] { ++beeps; });
        cranes.SetOwnerForm(&window);
        model.SetChangeHandler([this](const QString& row) {
            if (locked) {
                ++changesWhileLocked;
                return;
            }
            const cKran* crane = cranes.GetActiveCrane();
            const int boomType = crane ? crane->GetChart()->GetBoomType() : -1;
            if (const auto level = velmarond::CascadeLevelForChange(row, boomType)) {
                ++cascadesStarted;
                cascade.UpdateCraneConfiguration(*level);
            }
        });
    }
    void TearDown() override { velmarond::SetBeepHandler(previousBeep); }

    bool OpenSample(const QString& name) { return db.Open(testsupport::CopySampleDatabase(dir, name)); }
    bool OpenFixture() { return MakeFixtureDatabase(db, dir.filePath(QStringLiteral("fixture.dat"))); }

    // Adds crane record `craneId` to the plan as its active crane and runs
    // the cascade from step 0, as adding a crane does.
    void AddCrane(int craneId)
    {
        ASSERT_TRUE(cranes.AddCrane(craneId, -1));
        cascade.UpdateCraneConfiguration(0);
    }
    // What the user does in the crane inspector: chooses line `text` of a
    // row; the change handler runs the cascade from that row's level.
    void UserChooses(const char* row, const QString& text)
    {
        const int index = int(Lines(row).indexOf(text));
        ASSERT_NE(index, -1) << row << " has no " << text.toStdString();
        model.Choose(QLatin1String(row), index);
    }
    cKran& Crane() const { return *cranes.GetActiveCrane(); }
    QStringList Lines(const char* row) const { return model.Choices(QLatin1String(row)).lines; }
    QString Chosen(const char* row) const { return model.Value(QLatin1String(row)); }

    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    cranetest::DefaultOptions defaults;
    cGLParam view;
    cranetest::PlanWindowRecorder window;
    cCranes cranes{&view, nullptr, db, defaults.options};
    velmarond::PlanWindowModel model;
    bool locked = false;
    int refreshes = 0;
    int beeps = 0;
    int changesWhileLocked = 0;
    int cascadesStarted = 0;
    velmarond::BeepHandler previousBeep;
    cCraneConfigurationCascade cascade{
        db, cranes, &model, locked,
        cCraneConfigurationCascade::Services{[](const QString& key) { return QStringLiteral("<%1>").arg(key); },
                                             [] { return QStringLiteral("t"); }, [] { return 0; },
                                             [this] {
                                                 EXPECT_FALSE(locked) << "the refresh runs after the lock is clear";
                                                 ++refreshes;
                                             }}};
};

} // namespace cascadetest
