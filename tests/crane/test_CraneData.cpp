// What the crane collection brings into a crane from the crane database: a
// fleet record's registration, colours, mass and feet, and the
// configuration of a load-chart record, by its boom type.
#include "PlanTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

namespace {

using testsupport::ScopedDecimalSeparator;

// The tests put rows into the database through the two Add helpers, which return the new row's id,
// and then look at what cCranes makes of them. Both helpers tie their rows to crane 1, so a test
// that applies such a row first adds crane 1 to the plan.
class CraneData : public cranetest::PlanCranesTest
{
protected:
    // Registration and settings are bound, not pasted into the SQL, so any punctuation in them
    // reaches the row unchanged. The id is read back as the highest in the table, which is the row
    // just inserted as long as ids rise; -1 stands for an answer that is no number.
    int AddFleetRecord(const QString& settings, const QString& registration = QStringLiteral("VM-K 61"))
    {
        db.Exec(QStringLiteral("INSERT INTO fuhrpark(idkran, kennzeichen, sonstiges) VALUES (1, ?, ?);"),
                {registration, settings});
        return velmarond::StrToIntDef(testsupport::FirstValue(db, QStringLiteral("SELECT max(id) FROM fuhrpark;")),
                                      -1);
    }

    // A chart record of crane 1 with the columns given, the others as the
    // table's defaults.
    int AddChartRecord(const QString& boomType, double main, double addOn = 0, double angle = 0,
                       double angleTo = 0, double height = 0)
    {
        // The literals here are the values that AChartRecordGivesItsConfigurationInDisplayForm
        // expects, from mode '5' to tipping load '85%'. Changing one means changing that test too.
        db.Exec(QStringLiteral("INSERT INTO kranlast(idkran, auslegertyp, betriebsart, ballast, zentralballast,"
                               " schwebeballast, arbeitsbereich, abstuetzbasis, kipplast, hauptauslegerlaenge,"
                               " verlaengerung, abgewinkelt, abgewinkeltbis, auslegerhoehe)"
                               " VALUES (1, ?, '5', 12, 2.5, 0.125, 0, 7.2, '85%', ?, ?, ?, ?, ?);"),
                {boomType, main, addOn, angle, angleTo, height});
        return velmarond::StrToIntDef(testsupport::FirstValue(db, QStringLiteral("SELECT max(id) FROM kranlast;")),
                                      -1);
    }

    // The boom keys a chart record may set, as the crane holds them.
    static QStringList BoomTexts(const cKran& crane)
    {
        const cKranBoom& boom = *crane.GetBoom();
        // The order is that of Case::expected in TheBoomColumnsFollowTheBoomType. The main angle
        // comes as a number and is turned into text here, so that all six values compare as one
        // list.
        return {boom.GetMainLengthText(), boom.GetMainAddOnLengthText(), boom.GetJibLengthText(),
                boom.GetJibAngleText(), boom.GetHeightText(), FloatToStrDot(boom.GetMainAngle())};
    }
};

TEST_F(CraneData, TheFleetSettingsText)
{
    // The rows cover the limits of the text: the last semicolon may be missing, the kind "round"
    // reads as 1, a repeated key takes its last value (MASS:12 then MASS:13.25 gives 13.25), the
    // key OTHER has no effect, and a single colour sets the chassis only.
    struct Case
    {
        const char* settings;
        TColor chassis;
        TColor superstructure;
        double mass;
        // -1 when the text has no OUTRIGGER key; both foot sizes are then 0.
        int footKind;
        double footLength;
        double footWidth;
    };
    // Colours the text does not give stay as they came in: 11 and 22.
    const Case cases[] = {
        {"COLOR:255,65280;MASS:48.5;OUTRIGGER:0,0.6,0.8;", 255, 65280, 48.5, 0, 0.6, 0.8},
        {"OUTRIGGER:1,0.9", 11, 22, 0.0, 1, 0.9, 0.0},
        {"OUTRIGGER:round,1.2;", 11, 22, 0.0, 1, 1.2, 0.0},
        {"COLOR:255;MASS:12;MASS:13.25;OTHER:5;", 255, 22, 13.25, -1, 0.0, 0.0},
        {"", 11, 22, 0.0, -1, 0.0, 0.0},
    };
    // The stored text has a decimal point whatever the user's separator is, so 48.5 must come out
    // the same under a comma.
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            const int id = AddFleetRecord(QString::fromLatin1(c.settings));
            cCranes::FleetData data;
            data.chassisColor = 11;
            data.superstructureColor = 22;
            // Unlike the colours, the mass does not keep its start value: without a MASS key it
            // must become 0, and 99 would show that it was left alone.
            data.mass = 99;
            cranes.ReadFleetData(id, data);
            EXPECT_EQ(data.registration, QStringLiteral("VM-K 61"));
            EXPECT_EQ(data.chassisColor, c.chassis) << c.settings;
            EXPECT_EQ(data.superstructureColor, c.superstructure) << c.settings;
            EXPECT_EQ(data.mass, c.mass) << c.settings;
            EXPECT_EQ(data.footKind, c.footKind) << c.settings;
            EXPECT_EQ(data.footLength, c.footLength) << c.settings;
            EXPECT_EQ(data.footWidth, c.footWidth) << c.settings;
        }
    }
    // No record: only the start values.
    cCranes::FleetData none;
    none.registration = QStringLiteral("kept");
    // An id without a row leaves the registration as the caller set it.
    cranes.ReadFleetData(9999, none);
    EXPECT_EQ(none.registration, QStringLiteral("kept"));
    EXPECT_EQ(none.footKind, -1);
}

TEST_F(CraneData, AFleetCraneTakesItsRecordAndKeepsTheModelColoursItLacks)
{
    // The second argument is the id of the fleet record. This one has no COLOR key, so the fill
    // colours expected below do not come from it.
    ASSERT_TRUE(cranes.AddCrane(1, AddFleetRecord(QStringLiteral("MASS:48.5;OUTRIGGER:0,0.6,0.8;"))));
    const cKran& fleet = *cranes.GetActiveCrane();
    EXPECT_EQ(fleet.GetCraneRegistrationNumber(), QStringLiteral("VM-K 61"));
    EXPECT_EQ(fleet.GetCraneMass(), 48.5);
    EXPECT_EQ(fleet.GetChassis()->GetColorFill(), 65535);  // the model's
    EXPECT_EQ(fleet.GetSuperstructure()->GetColorFill(), 12632256);
    EXPECT_EQ(fleet.GetOutriggerbase()->GetFootType(), 0);
    EXPECT_EQ(fleet.GetOutriggerbase()->GetFootLength(), 0.6);
    EXPECT_EQ(fleet.GetOutriggerbase()->GetFootWidth(), 0.8);

    // The second record has colours only. Mass 0 and foot type -1 show that nothing carries over
    // from the crane added before it.
    ASSERT_TRUE(cranes.AddCrane(1, AddFleetRecord(QStringLiteral("COLOR:255,65280;"))));
    const cKran& coloured = *cranes.GetActiveCrane();
    EXPECT_EQ(coloured.GetChassis()->GetColorFill(), 255);
    EXPECT_EQ(coloured.GetSuperstructure()->GetColorFill(), 65280);
    EXPECT_EQ(coloured.GetCraneMass(), 0.0);
    EXPECT_EQ(coloured.GetOutriggerbase()->GetFootType(), -1);

    // -1 adds a crane without a fleet record, which leaves its registration empty.
    ASSERT_TRUE(cranes.AddCrane(2, -1));
    EXPECT_EQ(cranes.GetActiveCrane()->GetFleetID(), -1);
    EXPECT_EQ(cranes.GetActiveCrane()->GetCraneRegistrationNumber(), QString());
}

TEST_F(CraneData, AChartRecordGivesItsConfigurationInDisplayForm)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const ScopedDecimalSeparator scoped(separator);
        // Turns an expected text with a point into the form of the current separator, so "2.5" is
        // expected as "2,5" in the comma pass.
        const auto shown = [](const char* text) { return DotToDecimalSeparator(QString::fromLatin1(text)); };
        // A new plan for each separator keeps texts formatted in the first pass out of the second.
        cCranes plan(&view, nullptr, db, defaults.options);
        ASSERT_TRUE(plan.AddCrane(1, -1));
        // The configuration goes to the active crane, so AddCrane has to come first.
        plan.ApplyLoadChartConfiguration(AddChartRecord(QStringLiteral("0"), 35.5));
        const cKranChart& chart = *plan.GetActiveCrane()->GetChart();
        EXPECT_EQ(chart.GetBoomType(), 0);
        EXPECT_EQ(chart.GetBoomOperationMode(), QStringLiteral("5"));
        // The weights show at least one decimal and keep further ones, so 12 gives "12.0" and
        // 0.125 stays whole, while the outrigger base shows two, so 7.2 gives "7.20". The tipping
        // load is text and passes through as it is.
        EXPECT_EQ(chart.GetCounterweight(), shown("12.0"));
        EXPECT_EQ(chart.GetCentralCounterweight(), shown("2.5"));
        EXPECT_EQ(chart.GetSuspendCounterweight(), shown("0.125"));
        EXPECT_EQ(chart.GetOutriggerBase(), shown("7.20"));
        EXPECT_EQ(chart.GetTippingLoad(), QStringLiteral("85%"));
        EXPECT_EQ(chart.GetWorkingArea(), QStringLiteral("0"));
        // The setters act on the parts they serve.
        EXPECT_EQ(plan.GetActiveCrane()->GetOutriggerbase()->GetLength(), 7.2);
        // The boom holds the weight as a number, so the expected value does not depend on the
        // separator.
        EXPECT_EQ(plan.GetActiveCrane()->GetBoom()->GetSuspendCounterweight(), 0.125);
    }
}

TEST_F(CraneData, TheBoomColumnsFollowTheBoomType)
{
    // The same columns serve different keys by type. For 40, angle 85.27 becomes the main angle
    // 85.3 and angleTo 12.34 the jib angle 12.3; for 10, 30 and 60, angle is the jib angle. For
    // 50, main is the jib length. Type 20 shows 35.123 as "35.12", where type 10 keeps three
    // decimals.
    struct Case
    {
        const char* boomType;
        double main, addOn, angle, angleTo, height;
        // main length, add-on length, jib length, jib angle, height, main angle
        QStringList expected;
    };
    // An empty text marks a key that the boom type leaves unset, even though its column holds a
    // value.
    const QString none;
    const Case cases[] = {
        {"0", 35.123, 8, 20, 30, 12, {none, none, none, none, none, "90"}},
        {"", 35.123, 8, 20, 30, 12, {none, none, none, none, none, "90"}},
        {"10", 35.123, 8, 20.25, 30, 12, {"35.123", none, none, "20.25", none, "90"}},
        {"20", 35.123, 8.5, 20, 30, 12, {"35.12", "8.5", none, none, none, "90"}},
        {"30", 54, 12.125, 10, 30, 12, {"54.0", "12.125", none, "10.0", none, "90"}},
        {"40", 42, 0, 85.27, 12.34, 12, {"42.0", "0.0", none, "12.3", none, "85.3"}},
        {"50", 6.5, 8, 20, 30, 12, {none, none, "6.5", none, none, "90"}},
        {"60", 0, 8, 10, 30, 20.5, {none, none, none, "10.0", "20.50", "90"}},
        {"100", 35, 8, 20, 30, 12, {none, none, none, none, none, "90"}},
    };
    // The expected texts are written with a point, so the separator is fixed to match them.
    const ScopedDecimalSeparator point(QLatin1Char('.'));
    for (const Case& c : cases) {
        // Each case starts from a new crane; otherwise keys set for one boom type could still be
        // there for the next.
        cCranes plan(&view, nullptr, db, defaults.options);
        ASSERT_TRUE(plan.AddCrane(1, -1));
        plan.ApplyLoadChartConfiguration(
            AddChartRecord(QString::fromLatin1(c.boomType), c.main, c.addOn, c.angle, c.angleTo, c.height));
        const cKran& crane = *plan.GetActiveCrane();
        // The empty type has no number and is expected as -1, the same default the conversion here
        // uses.
        EXPECT_EQ(crane.GetChart()->GetBoomType(), velmarond::StrToIntDef(QString::fromLatin1(c.boomType), -1));
        EXPECT_EQ(BoomTexts(crane), c.expected) << "boom type " << c.boomType;
    }
}

TEST_F(CraneData, ARecordThatIsNotThereAppliesNothing)
{
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    cranes.ApplyLoadChartConfiguration(1);
    cranes.ApplyLoadChartConfiguration(9999);
    EXPECT_EQ(cranes.GetActiveCrane()->GetChart()->GetCounterweight(), QStringLiteral("12.0"));

    // Without an active crane there is nothing to apply to.
    cCranes empty(&view, nullptr, db, defaults.options);
    empty.ApplyLoadChartConfiguration(1);
    // Applying a configuration must not create a crane either.
    EXPECT_EQ(empty.Count(), 0);
}

} // namespace
