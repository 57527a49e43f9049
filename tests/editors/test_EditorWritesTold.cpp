// Every write of the crane database editors tells the database's readers
// (the open plans) which crane's records it changed, once it succeeded, and
// a write that failed or was refused tells nothing.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "editors/CraneRecordLists.h"
#include "editors/HookRecord.h"
#include "editors/NewChartRecord.h"
#include "language/cLanguage.h"
#include "support/DatabaseTestSupport.h"

#include <functional>
#include <vector>

namespace {

class EditorWritesToldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
        listening = db.CraneChanges().Listen([this](int craneId) { told << craneId; });
    }

    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    velmarond::CraneRecordChanges::Subscription listening;
    QList<int> told;
};

TEST_F(EditorWritesToldTest, EachWriteTellsTheCraneItChanged)
{
    // Sample hooks 1 to 3 are crane 1's, 4 and 5 crane 2's; charts 7 to 9 crane 2's.
    const velmarond::HookFields hook{QStringLiteral("H"), QStringLiteral("2"), QStringLiteral("20"),
                                     QStringLiteral("0.4"), QStringLiteral("1.1")};
    velmarond::NewChartInput chart;
    chart.boomType = QStringLiteral("0");
    chart.operationMode = QStringLiteral("5");
    chart.outriggerBase = QStringLiteral("6");
    chart.tippingLoad = QStringLiteral("85%");
    qint64 newId = -1;
    const struct
    {
        const char* write;
        std::function<bool()> run;
        std::vector<int> told;
    } cases[] = {
        {"a hook stored anew", [&] { return velmarond::StoreHook(db, -1, 1, hook); }, {1}},
        {"a hook stored again", [&] { return velmarond::StoreHook(db, 4, 2, hook); }, {2}},
        {"a hook copied", [&] { return velmarond::CopyHook(db, 5); }, {2}},
        {"a hook deleted", [&] { return velmarond::DeleteHook(db, 2); }, {1}},
        {"a new chart", [&] {
             return velmarond::StoreNewChart(db, 2, chart, language, newId) == velmarond::NewChartResult::Stored;
         }, {2}},
        {"charts of two cranes deleted", [&] { return velmarond::DeleteLoadCharts(db, {1, 7, 8}); }, {1, 2}},
        {"a copy of no hook", [&] { return !velmarond::CopyHook(db, 9999); }, {}},
    };
    for (const auto& c : cases) {
        told.clear();
        EXPECT_TRUE(c.run()) << c.write;
        // As a vector: two empty lists compare through a null pointer.
        EXPECT_EQ(std::vector<int>(told.begin(), told.end()), c.told) << c.write;
    }

    // A failed write tells nothing.
    told.clear();
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON kranlast BEGIN SELECT RAISE(ABORT, 'no'); END;")));
    EXPECT_FALSE(velmarond::DeleteLoadCharts(db, {9}));
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(EditorWritesToldTest, AListenerGoesWhenItsSubscriptionGoesEvenWhileTold)
{
    QList<int> second;
    velmarond::CraneRecordChanges::Subscription later;
    // The first listener lets the second go while both are being told.
    listening = db.CraneChanges().Listen([&](int craneId) {
        told << craneId;
        later = {};
    });
    later = db.CraneChanges().Listen([&](int craneId) { second << craneId; });
    db.CraneChanges().Changed(3);
    db.CraneChanges().Changed(4);
    EXPECT_EQ(told, (QList<int>{3, 4}));
    EXPECT_TRUE(second.isEmpty());

    // A subscription may outlive what it listens to.
    auto notifier = std::make_unique<velmarond::CraneRecordChanges>();
    velmarond::CraneRecordChanges::Subscription outliving = notifier->Listen([](int) {});
    notifier.reset();
}

} // namespace
