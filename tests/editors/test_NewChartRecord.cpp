// A new load chart: missing fields, the stored codes with their angles, the
// refused crane id and a refused write, and the written row's id.
#include "../crane/ChartTestSupport.h"

#include "core/NumberText.h"
#include "editors/NewChartRecord.h"
#include "crane/boom/ConfigurationCodes.h"
#include "language/cLanguage.h"

namespace {

using namespace velmarond;

class NewChartRecordTest : public cranetest::SampleCraneTest
{
protected:
    // The smallest input that can be stored. The operation mode is given as its display text in
    // the current language, the way a user picks it, and not as the code 5 that ends up in the
    // row.
    NewChartInput Complete() const
    {
        NewChartInput input;
        input.boomType = QStringLiteral("10");
        input.outriggerBase = QStringLiteral("7.20");
        input.operationMode = OperationModeGetTextFromValue(QStringLiteral("5"), language);
        return input;
    }
    QString Text(const char* key) const { return language.GetText(QLatin1String(key)); }

    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    // Starts at -1 so that the tests can see whether a refused call has written to it.
    qint64 newId = -1;
};

TEST_F(NewChartRecordTest, NothingChosenListsBoomTypeAndOutriggerBase)
{
    NewChartInput input;
    // The three counterweights aren't listed for a fresh input, so their starting values count as
    // filled in. They are reported only once they hold blanks, nothing or a lone "-".
    EXPECT_EQ(NewChartMissingFields(input, language), (QStringList{Text("word.boom.type"), Text("word.outrigger.base")}));
    input.counterweight = QStringLiteral("  ");
    input.centralCounterweight = QString();
    input.suspendCounterweight = QStringLiteral("-");
    EXPECT_EQ(NewChartMissingFields(input, language),
              (QStringList{Text("word.boom.type"), Text("word.counterweight"), Text("word.centralcounterweight"),
                           Text("word.suspendcounterweight"), Text("word.outrigger.base")}));
    // Counts the charts of all cranes, so a row written under a wrong crane would be noticed too.
    const int before = db.Count(QStringLiteral("kranlast"));
    EXPECT_EQ(StoreNewChart(db, 1, input, language, newId), NewChartResult::MissingFields);
    EXPECT_EQ(db.Count(QStringLiteral("kranlast")), before);
}

TEST_F(NewChartRecordTest, AnglesFollowTheirCodesInThreeDigits)
{
    // The angle is appended to the code, padded to three digits: "-10" with 5 gives "-10005", and
    // an empty angle gives 000. When the angle isn't shown, whatever it still holds is ignored and
    // the code stays "3".
    const struct { const char* addOn; const char* angle; bool shown; const char* stored; } addOns[] = {
        {"-20", "", true, "-20000"}, {"-20", "45", true, "-20045"}, {"3", "45", false, "3"}, {"-10", "5", true, "-10005"}};
    for (const auto& c : addOns) {
        NewChartInput input;
        input.addOn = QLatin1String(c.addOn);
        input.addOnAngle = QLatin1String(c.angle);
        input.addOnAngleShown = c.shown;
        EXPECT_EQ(NewChartAddOnValue(input), QLatin1String(c.stored));
    }
    // The code decides which angles count: -30 takes rear then front (045 and 090), -10 only the
    // rear one, -20 only the front one. A code such as 3 takes neither, although both are filled.
    const struct { const char* code; const char* rear; const char* front; const char* stored; } areas[] = {
        {"-30", "45", "90", "-30045090"}, {"-10", "7", "", "-10007"}, {"-20", "", "90", "-20090"}, {"3", "5", "5", "3"}};
    for (const auto& c : areas) {
        NewChartInput input;
        input.workingArea = QLatin1String(c.code);
        input.workingAngleRear = QLatin1String(c.rear);
        input.workingAngleFront = QLatin1String(c.front);
        EXPECT_EQ(NewChartWorkingAreaValue(input), QLatin1String(c.stored));
    }
}

TEST_F(NewChartRecordTest, CounterweightsAreShownAsNumbers)
{
    EXPECT_EQ(NewChartCounterweightText(QStringLiteral("12.")), QStringLiteral("12.0"));
    EXPECT_EQ(NewChartCounterweightText(QStringLiteral("-1")), QStringLiteral("-1.0"));
    // Unreadable text isn't refused but becomes zero.
    EXPECT_EQ(NewChartCounterweightText(QStringLiteral("abc")), QStringLiteral("0.0"));
}

TEST_F(NewChartRecordTest, ACraneWithoutIdIsRefusedAfterTheCounterweightIsShownAsANumber)
{
    NewChartInput input = Complete();
    input.counterweight = QStringLiteral("12.");
    // The input is complete, so the crane id 0 is the only reason to refuse it.
    EXPECT_EQ(StoreNewChart(db, 0, input, language, newId), NewChartResult::WrongCraneId);
    // The counterweight is rewritten in the caller's input before the id is checked, so the input
    // can change even when nothing is stored.
    EXPECT_EQ(input.counterweight, QStringLiteral("12.0"));
    EXPECT_EQ(newId, -1);
}

TEST_F(NewChartRecordTest, TheWrittenRowIsTheOnesIdGivenToTheOpener)
{
    NewChartInput input = Complete();
    input.addOn = QStringLiteral("-20");
    input.addOnAngle = QStringLiteral("45");
    input.addOnAngleShown = true;
    // A negative counterweight is a valid entry and must reach the row as -1, whereas a lone "-"
    // counts as missing.
    input.counterweight = QStringLiteral("-1");
    input.tippingLoad = QStringLiteral(" 85% ");
    ASSERT_EQ(StoreNewChart(db, 2, input, language, newId), NewChartResult::Stored);
    const sqlite_result rows = db.Query(QStringLiteral("SELECT * FROM kranlast WHERE id = ?;"), {newId});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(u"idkran"), QStringLiteral("2"));
    // The add-on code -20 and its angle 45 share this one column, joined as "-20045".
    EXPECT_EQ(rows[0].value(u"auslegerzusatz"), QStringLiteral("-20045"));
    // Compared as a number, because the stored text may be written with or without decimals; the
    // same goes for the outrigger base below.
    EXPECT_EQ(StrToFloatLocale(rows[0].value(u"ballast")), -1.0);
    EXPECT_EQ(rows[0].value(u"betriebsart"), QStringLiteral("5"));
    EXPECT_EQ(StrToFloatLocale(rows[0].value(u"abstuetzbasis")), 7.2);
    EXPECT_EQ(rows[0].value(u"kipplast"), QStringLiteral("85%"));
}

TEST_F(NewChartRecordTest, ARefusedWriteIsReportedAndGivesNoId)
{
    // Makes the insert itself fail after all checks on the input have passed, which is the only
    // way to Refused rather than MissingFields or WrongCraneId.
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON kranlast BEGIN"
                                       " SELECT RAISE(ABORT, 'read only'); END;")));
    NewChartInput input = Complete();
    EXPECT_EQ(StoreNewChart(db, 1, input, language, newId), NewChartResult::Refused);
    EXPECT_EQ(newId, -1);
}

} // namespace
