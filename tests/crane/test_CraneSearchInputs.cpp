// The configuration search reads of a crane's record only its boom pivot
// and keeps it per state of the database file. Its answers are those of
// the search that loaded a whole crane for the pivot and asked the
// crane-wide lift check first (kept here as the reference), on both sample
// databases and on a generated catalogue whose dimension texts hold every
// kind of "MN" record; the kept pivots are read again after a write of the
// program, a write of another program (also one in write-ahead mode that
// leaves the file as it was within one tick of the file clock) and on
// another file, never after a mere reopen of a file with a rollback
// journal; nothing read under uncommitted writes is kept, nor anything read
// while another file stands at the open database's name.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "support/DatabaseFileTestSupport.h"
#include "support/DatabaseTestSupport.h"

#include "../bench/SearchCatalogue.h"

#include "crane/boom/ChartDescription.h"
#include "crane/boom/ConfigurationSearch.h"
#include "crane/boom/CraneSearchInputs.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/RotationCenterRecord.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

using velmarond::AssistantLift;
using velmarond::BoomPivot;
using velmarond::CraneSearchInputs;

// What one search gave; the ids start as 7 and 8 so that untouched outputs
// show.
struct Answer
{
    bool found = false;
    int boomType = 7;
    int chartId = 8;
    double boomLength = 9.0;
    std::vector<cVector2D> outline;
};

Answer Search(cSqliteDB& db, int craneId, const AssistantLift& lift)
{
    Answer answer;
    answer.found = velmarond::SearchConfiguration(db, craneId, lift, answer.boomType, answer.chartId, answer.outline,
                                                  &answer.boomLength);
    return answer;
}

// The search as it was made before: a whole crane loaded from its record
// for the pivot, and the crane-wide lift check before the candidates.
Answer WholeCraneSearch(cSqliteDB& db, const cOptions& options, int craneId, const AssistantLift& lift)
{
    Answer answer;
    answer.boomLength = -1.0;
    cKran crane(nullptr, options);
    if (!crane.LoadFromDB(db, craneId)) {
        answer.boomType = -1;
        answer.chartId = -1;
        return answer;
    }
    if (!CraneCanLiftAtRadius(db, &crane, lift.load, lift.radius))
        return answer;
    const BoomPivot pivot{crane.GetBoom()->GetRotationPointX(), crane.GetBoom()->GetRotationPointY()};
    answer.found = velmarond::SearchConfigurationWithPivot(db, pivot, craneId, lift, answer.boomType, answer.chartId,
                                                           answer.outline, &answer.boomLength);
    return answer;
}

// Equal numbers, or both no number.
bool Same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void ExpectSameAnswer(const Answer& ours, const Answer& reference, const QString& what)
{
    EXPECT_EQ(ours.found, reference.found) << what.toStdString();
    EXPECT_EQ(ours.boomType, reference.boomType) << what.toStdString();
    EXPECT_EQ(ours.chartId, reference.chartId) << what.toStdString();
    EXPECT_TRUE(Same(ours.boomLength, reference.boomLength)) << what.toStdString();
    ASSERT_EQ(ours.outline.size(), reference.outline.size()) << what.toStdString();
    for (size_t i = 0; i < ours.outline.size(); ++i) {
        EXPECT_TRUE(Same(ours.outline[i].x, reference.outline[i].x)) << what.toStdString() << " point " << i;
        EXPECT_TRUE(Same(ours.outline[i].y, reference.outline[i].y)) << what.toStdString() << " point " << i;
    }
}

struct Obstacle
{
    double x;
    double y;
};

// Every crane of `craneIds` for every lift of the grid; the number of
// searches that found a configuration.
int ExpectSameAnswers(cSqliteDB& db, const std::vector<int>& craneIds, const std::vector<const char*>& loads,
                      const std::vector<const char*>& radii, const std::vector<Obstacle>& obstacles,
                      const QString& file)
{
    cranetest::DefaultOptions defaults;
    int found = 0;
    for (const int crane : craneIds) {
        for (const char* load : loads) {
            for (const char* radius : radii) {
                for (const Obstacle& obstacle : obstacles) {
                    const AssistantLift lift{QString::fromLatin1(load), QString::fromLatin1(radius), obstacle.x,
                                             obstacle.y};
                    const QString what = QStringLiteral("%1 crane %2, %3 at %4, edge (%5, %6)")
                                             .arg(file)
                                             .arg(crane)
                                             .arg(lift.load, lift.radius)
                                             .arg(obstacle.x)
                                             .arg(obstacle.y);
                    const Answer ours = Search(db, crane, lift);
                    ExpectSameAnswer(ours, WholeCraneSearch(db, defaults.options, crane, lift), what);
                    found += ours.found;
                }
            }
        }
    }
    return found;
}

// Dimension texts of the catalogue's cranes: the sample's truck crane and
// every kind of "MN" record a file may hold.
const char* const kDimensionTexts[] = {
    "",  // the truck crane of the sample database
    "MN:3.00,2.00,1.00;AB:;",
    "AB:;UW:0,12.50,2.55",                              // no pivot: (0, 0)
    "MN:1,2.5,1.2;MN:1,,x;",                            // an empty item is 0, a word keeps the value
    "MN:2,1.5,0.5; MN:1,5,5",                           // " MN" is no such record
    "MNX:1,9,9;MN:1,2",                                 // another key; a record without a distance
    "MN,1,4,0.8;",                                      // "," cuts items as ":" does
    "MN:1,3.123456789012345678,1.98765432109876543",    // more digits than a key holds
    "MN:1,1e400,2",                                     // a number beyond the double range
    "MN:1;3;1",                                         // the items as records of their own
    "MN:1,-2.5,-0.75",
    "MN:1,2,3;UW:0,12.5;MN:1,4",                        // the later record wins item by item
};

TEST(CraneSearchInputs, ThePivotIsTheLoadedCranes)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    cranetest::DefaultOptions defaults;
    for (const char* text : kDimensionTexts) {
        cKran crane(nullptr, defaults.options);
        crane.SetDBDimensions(QString::fromLatin1(text));
        crane.getFromDBFieldsVars();
        const BoomPivot pivot = velmarond::BoomPivotOfDimensions(QString::fromLatin1(text));
        EXPECT_TRUE(Same(pivot.distance, crane.GetBoom()->GetRotationPointX())) << text;
        EXPECT_TRUE(Same(pivot.height, crane.GetBoom()->GetRotationPointY())) << text;
    }
}

TEST(CraneSearchInputs, SearchesAsTheWholeCraneSearchOnBothSampleDatabases)
{
    testsupport::ScopedErrorLog log;
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    QTemporaryDir dir;
    int found = 0;
    for (const char* file : {"Velmarond.dat", "Velmarond-us.dat"}) {
        cSqliteDB db;
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QString::fromLatin1(file))));
        found += ExpectSameAnswers(db, {1, 2, 3, 4, 99}, {"1", "5", "14", "30", "60.5", "5 t"},
                                   {"3", "12", "20", "45.5", ""}, {{-1, -1}, {6, 8}, {10, 2}, {-1, 5}, {0, 30}},
                                   QString::fromLatin1(file));
    }
    EXPECT_GT(found, 50);
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CraneSearchInputs, SearchesAsTheWholeCraneSearchOnAGeneratedCatalogue)
{
    constexpr int kCranes = 240;
    const QString sample = QDir(testsupport::ShareDir()).filePath(QStringLiteral("Velmarond.dat"));
    searchbench::Shape shape;
    shape.cranes = kCranes;
    shape.capacityOf = [](int k) { return 20.0 + (k % 40) * 5.0; };
    const QByteArray truck = searchbench::SampleDimensions(sample);
    shape.dimensionsOf = [&](int k) {
        const char* text = kDimensionTexts[size_t(k) % std::size(kDimensionTexts)];
        return *text ? QByteArray(text) : truck;
    };
    shape.columns = 4;
    shape.radii = 6;
    const searchbench::Catalogue catalogue(shape, sample);
    ASSERT_TRUE(catalogue.Valid());
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(catalogue.Path()));
    std::vector<int> cranes;
    for (int k = 0; k <= kCranes + 1; ++k)
        cranes.push_back(k);
    const int found =
        ExpectSameAnswers(db, cranes, {"5", "30"}, {"9", "15"}, {{-1, -1}, {8, 45}, {10, 2}}, catalogue.Path());
    EXPECT_GT(found, kCranes);
}

// The kept pivot of crane 1 and how many records were read for it.
struct Reading
{
    std::optional<BoomPivot> pivot;
    quint64 read = 0;
};

Reading PivotOfCraneOne(cSqliteDB& db)
{
    const quint64 before = CraneSearchInputs::Kept().RecordsRead();
    Reading reading;
    reading.pivot = CraneSearchInputs::Kept().Of(db, 1);
    reading.read = CraneSearchInputs::Kept().RecordsRead() - before;
    return reading;
}

TEST(CraneSearchInputs, KeptWhileTheFileKeepsItsState)
{
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir);
    const QString otherPath = dir.filePath(QStringLiteral("other.dat"));
    ASSERT_TRUE(QFile::copy(path, otherPath));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    const auto setPivot = [](cSqliteDB& on, const char* text) {
        return on.Exec(QStringLiteral("UPDATE kran SET abmessungen = ? WHERE id = 1;"), {QString::fromLatin1(text)});
    };
    struct Step
    {
        const char* name;
        std::function<void()> change;
        BoomPivot pivot;  // of crane 1 afterwards
        quint64 read;     // records read for it
    };
    const Step steps[] = {
        {"first search", [] {}, {1.20, 3.05}, 1},
        {"the next lift", [] {}, {1.20, 3.05}, 0},
        {"the database reopened",
         [&] {
             db.Close();
             ASSERT_TRUE(db.Open(path));
         },
         {1.20, 3.05},
         0},
        {"a write of the program", [&] { ASSERT_TRUE(setPivot(db, "MN:0,4.00,2.00;")); }, {2.0, 4.0}, 1},
        {"a write of another program",
         [&] {
             cSqliteDB other;
             ASSERT_TRUE(other.Open(path));
             ASSERT_TRUE(setPivot(other, "MN:0,5.00,2.50;"));
         },
         {2.5, 5.0},
         1},
        {"a write that keeps the file's size and time",
         [&] {
             struct stat before = {};
             ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
             cSqliteDB other;
             ASSERT_TRUE(other.Open(path));
             ASSERT_TRUE(setPivot(other, "MN:0,5.00,2.75;"));
             other.Close();
             const struct timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
             struct stat after = {};
             ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
             ASSERT_EQ(after.st_size, before.st_size);
         },
         {2.75, 5.0},
         1},
        {"another file",
         [&] {
             db.Close();
             ASSERT_TRUE(db.Open(otherPath));
         },
         {1.20, 3.05},
         1},
        {"the same file again", [] {}, {1.20, 3.05}, 0},
    };
    for (const Step& step : steps) {
        step.change();
        const Reading reading = PivotOfCraneOne(db);
        ASSERT_TRUE(reading.pivot) << step.name;
        EXPECT_EQ(reading.pivot->distance, step.pivot.distance) << step.name;
        EXPECT_EQ(reading.pivot->height, step.pivot.height) << step.name;
        EXPECT_EQ(reading.read, step.read) << step.name;
    }

    // Read under a write not yet committed: what it read is not kept, and
    // after the rollback the kept pivot stands.
    db.Transaction([&] {
        EXPECT_TRUE(setPivot(db, "MN:0,6.00,3.00;"));
        const Reading inside = PivotOfCraneOne(db);
        EXPECT_EQ(inside.read, 1u);
        EXPECT_EQ(inside.pivot->height, 6.0);
        return false;
    });
    const Reading after = PivotOfCraneOne(db);
    EXPECT_EQ(after.read, 0u);
    EXPECT_EQ(after.pivot->height, 3.05);

    // A crane without a record is kept as such.
    const quint64 before = CraneSearchInputs::Kept().RecordsRead();
    EXPECT_FALSE(CraneSearchInputs::Kept().Of(db, 99));
    EXPECT_FALSE(CraneSearchInputs::Kept().Of(db, 99));
    EXPECT_EQ(CraneSearchInputs::Kept().RecordsRead() - before, 1u);
}

void ExpectPivot(const Reading& reading, BoomPivot pivot, quint64 read, const char* what)
{
    ASSERT_TRUE(reading.pivot) << what;
    EXPECT_EQ(reading.pivot->distance, pivot.distance) << what;
    EXPECT_EQ(reading.pivot->height, pivot.height) << what;
    EXPECT_EQ(reading.read, read) << what;
}

// A lift whose outline leans on crane 1's pivot: the search over an obstacle
// finds a configuration, as the search that loads the whole crane does.
void ExpectTheFreshSearch(cSqliteDB& db, const char* what)
{
    cranetest::DefaultOptions defaults;
    const AssistantLift lift{QStringLiteral("5"), QStringLiteral("12"), 6.0, 8.0};
    const Answer answer = Search(db, 1, lift);
    EXPECT_TRUE(answer.found) << what;
    EXPECT_FALSE(answer.outline.empty()) << what;
    ExpectSameAnswer(answer, WholeCraneSearch(db, defaults.options, 1, lift), QString::fromLatin1(what));
}

TEST(CraneSearchInputs, AFileRenamedOverTheOpenDatabaseKeepsNothingUntilItIsOpened)
{
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir);
    const QString newer = dir.filePath(QStringLiteral("newer.dat"));
    ASSERT_TRUE(QFile::copy(path, newer));
    testsupport::WriteAsAnotherProgram(newer, QStringLiteral("UPDATE kran SET abmessungen = 'MN:0,6.00,3.00;' WHERE id = 1;"));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    ExpectPivot(PivotOfCraneOne(db), {1.20, 3.05}, 1, "before");
    testsupport::RenameOver(newer, path);
    // The connection reads the file it opened, whose pivot the search takes
    // as it comes: kept under no state, neither the old file's nor the new.
    ExpectPivot(PivotOfCraneOne(db), {1.20, 3.05}, 1, "renamed over");
    ExpectPivot(PivotOfCraneOne(db), {1.20, 3.05}, 1, "renamed over, the next lift");
    ExpectTheFreshSearch(db, "renamed over");
    db.Close();
    ASSERT_TRUE(db.Open(path));
    ExpectPivot(PivotOfCraneOne(db), {3.0, 6.0}, 1, "reopened");
    ExpectPivot(PivotOfCraneOne(db), {3.0, 6.0}, 0, "reopened, the next lift");
    ExpectTheFreshSearch(db, "reopened");
}

TEST(CraneSearchInputs, ACommitOfAnotherProgramWithinOneTickIsSeen)
{
    testsupport::ScopedDecimalSeparator dot(QLatin1Char('.'));
    QTemporaryDir dir;
    const QString path = testsupport::CopySampleDatabase(dir);
    testsupport::MakeWriteAhead(path);
    testsupport::WriteAsAnotherProgram(path, QStringLiteral("UPDATE kran SET abmessungen = 'MN:0,4.00,2.00;' WHERE id = 1;"));
    cSqliteDB db;
    ASSERT_TRUE(db.Open(path));
    ExpectPivot(PivotOfCraneOne(db), {2.0, 4.0}, 1, "before");
    ExpectPivot(PivotOfCraneOne(db), {2.0, 4.0}, 0, "the next lift");
    testsupport::WriteWithinOneTick(path, QStringLiteral("UPDATE kran SET abmessungen = 'MN:0,5.00,2.50;' WHERE id = 1;"));
    ExpectPivot(PivotOfCraneOne(db), {2.5, 5.0}, 1, "after the commit");
    ExpectPivot(PivotOfCraneOne(db), {2.5, 5.0}, 0, "after the commit, the next lift");
    ExpectTheFreshSearch(db, "after the commit");
}

TEST(CraneSearchInputs, NothingIsKeptOfADatabaseInMemory)
{
    cSqliteDB db;
    ASSERT_TRUE(db.Open(QStringLiteral(":memory:")));
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE kran(id INTEGER PRIMARY KEY, abmessungen TEXT);"
                                       " INSERT INTO kran VALUES (1, 'MN:0,2,1');")));
    EXPECT_EQ(PivotOfCraneOne(db).read, 1u);
    const Reading again = PivotOfCraneOne(db);
    EXPECT_EQ(again.read, 1u);
    ASSERT_TRUE(again.pivot);
    EXPECT_EQ(again.pivot->height, 2.0);
}

} // namespace
