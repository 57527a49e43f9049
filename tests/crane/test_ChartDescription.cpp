// The list row describing one load chart: caption and sub-items by boom
// type, numbers in the user's format, stored texts as stored.
#include "ChartTestSupport.h"

#include "language/cLanguage.h"
#include "crane/boom/ChartDescription.h"
#include "crane/boom/ConfigurationCodes.h"

namespace {

using testsupport::ScopedDecimalSeparator;

// The tests read rows of kranlast straight from the database and hand them to ChartDescription, so
// a row can be checked without loading a chart into the crane.
class ChartDescriptionTest : public cranetest::SampleCraneTest
{
protected:
    // A missing row fails the expectation without ending the test and gives an empty list, so
    // callers assert the size before they index into it.
    QStringList Describe(int id)
    {
        const sqlite_result rows = db.Query(QStringLiteral("SELECT * FROM kranlast WHERE id=?;"), {id});
        EXPECT_EQ(rows.size(), 1u) << id;
        return rows.empty() ? QStringList() : velmarond::ChartDescription(rows.front(), language, with);
    }

    // The row differs only in boom type and angles. The lengths 30.125 and 2, the ballast 12, the
    // base 7.2 and the text '75%' are the same for each call, and no hook height is set.
    void AddRow(int id, int boomType, double angle, double angleTo, const char* mountingAngles)
    {
        db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, betriebsart, ballast, abstuetzbasis,"
                               " kipplast, hauptauslegerlaenge, verlaengerung, abgewinkelt, abgewinkeltbis,"
                               " montagespitzenwinkel) VALUES (?, 1, ?, '5', 12, 7.2, '75%', 30.125, 2, ?, ?, ?);"),
                {id, boomType, angle, angleTo, mountingAngles});
    }

    cPropertyList config;
    // The language holds the address of config, so config has to be declared before it, to be
    // built first and destroyed last.
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    // The "base " prefix shows that the support base went through the callback, which receives the
    // number already formatted: 7.2 arrives as 7.20.
    velmarond::ChartTexts with{QStringLiteral("m"), QStringLiteral("t"),
                               [](const QString& base) { return QStringLiteral("base ") + base; }};
};

TEST_F(ChartDescriptionTest, AMainBoomChartKeepsTheBoomColumnsEmpty)
{
    const QStringList texts = Describe(1);
    ASSERT_EQ(texts.size(), 10);
    EXPECT_EQ(texts.at(0), QStringLiteral("1"));
    EXPECT_EQ(texts.at(1), BoomTypeGetTextFromValue(0, language));
    EXPECT_EQ(texts.at(2), OperationModeGetTextFromValue(QStringLiteral("5"), language));
    EXPECT_EQ(texts.at(3), AddOnGetTextFromValue(0, language));
    // The two boom columns are empty but still present, so the list has ten entries and the later
    // indexes stay put.
    EXPECT_EQ(texts.at(4), QString());
    EXPECT_EQ(texts.at(5), QString());
    EXPECT_EQ(texts.at(6), QStringLiteral("12.0 t-0.0 t-0.0 t"));
    EXPECT_EQ(texts.at(7), QStringLiteral("base 7.20"));
    EXPECT_EQ(texts.at(8), QStringLiteral("85%"));
    EXPECT_EQ(texts.at(9), WorkingAreaGetTextFromValue(0, language));
}

struct BoomCase
{
    int boomType;
    double angle;
    double angleTo;
    const char* mountingAngles;
    const char* lengths;
    const char* angles;
};

TEST_F(ChartDescriptionTest, BoomColumnsFollowTheBoomType)
{
    // The comma reaches the lengths and angles, even the stored list "0;12.5", while the stored
    // text '75%' is passed on as it is.
    ScopedDecimalSeparator comma(QLatin1Char(','));
    // An end angle of 0 means a single angle for type 40. With one, type 20 writes the degree sign
    // once at the end and type 40 after both angles. Type 60 shows a height, 0,00 here because
    // AddRow stores none.
    const BoomCase cases[] = {
        {10, 20.0, 0.0, "", "30,125 m + 2,00 m", "20,0\u00B0"},
        {20, 20.0, 30.0, "", "30,125 m + 2,00 m", "20,0-30,0\u00B0"},
        {40, 85.0, 0.0, "", "30,125 m + 2,00 m", "85,0\u00B0"},
        {40, 20.0, 10.0, "", "30,125 m + 2,00 m", "20,0\u00B0-10,0\u00B0"},
        {50, 0.0, 0.0, "0;12.5", "30,125 m + 2,00 m", "0;12,5\u00B0"},
        {60, 12.5, 0.0, "", "h=0,00 m", "12,5\u00B0"},
    };
    int id = 100;
    for (const BoomCase& c : cases) {
        AddRow(++id, c.boomType, c.angle, c.angleTo, c.mountingAngles);
        const QStringList texts = Describe(id);
        ASSERT_EQ(texts.size(), 10) << c.boomType;
        EXPECT_EQ(texts.at(4), QString::fromUtf8(c.lengths)) << c.boomType;
        EXPECT_EQ(texts.at(5), QString::fromUtf8(c.angles)) << c.boomType;
        EXPECT_EQ(texts.at(8), QStringLiteral("75%"));
    }
    EXPECT_EQ(Describe(13).at(4), QStringLiteral("h=20,50 m"));
}

TEST_F(ChartDescriptionTest, OtherBoomTypesHaveNoBoomColumns)
{
    // Type 100 drops both boom columns instead of leaving them empty, so what follows moves up by
    // two: the counterweights from 6 to 4, the tipping text from 8 to 6.
    AddRow(120, 100, 0.0, 0.0, "");
    const QStringList texts = Describe(120);
    ASSERT_EQ(texts.size(), 8);
    EXPECT_EQ(texts.at(4), QStringLiteral("12.0 t-0.0 t-0.0 t"));
    EXPECT_EQ(texts.at(6), QStringLiteral("75%"));
}

TEST_F(ChartDescriptionTest, CraneCanLiftAtRadiusAsksTheCranesCharts)
{
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    EXPECT_TRUE(CraneCanLiftAtRadius(db, &crane, QStringLiteral("5"), QStringLiteral("12")));
    EXPECT_FALSE(CraneCanLiftAtRadius(db, &crane, QStringLiteral("61"), QStringLiteral("3")));
    // A null crane is answered with false.
    EXPECT_FALSE(CraneCanLiftAtRadius(db, nullptr, QStringLiteral("5"), QStringLiteral("12")));
}

} // namespace
