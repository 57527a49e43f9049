// The crane's element of a plan file: what one crane writes, that a plan
// written under one decimal separator reads back whole under the other, and
// what the reader makes of values that are no values, of legacy elements,
// of the telescoping column, of rounded configuration numbers and of a
// crane the database does not have.
#include "PlanTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKranMeasurementsView.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <QDir>
#include <QMap>

#include <functional>
#include <sstream>

namespace {

using testsupport::ScopedDecimalSeparator;

// Takes cranes through saving and opening a plan and checks what survives. Most tests go through
// Reopened: it configures a crane in a temporary collection, saves it as plan text, lets the test
// change the XML of the crane element and opens the result in another collection. The collections
// share one database, view and set of options, so differences come from the text. The reader
// reports in two ways, which the tests keep apart: messages to the window, and problems that
// TakeReadProblems hands out.
class CranePlanElement : public cranetest::PlanCranesTest
{
protected:
    // Gives the reading collection its window, so that messages raised while a plan is opened end
    // up in window.messages.
    CranePlanElement() { reopened.SetOwnerForm(&window); }

    // Crane 1 on chart record 1, its third telescoping column chosen by
    // hand, with a place, turns, pads, feet, a load and a zoomed sketch.
    cKran& AddConfiguredCrane(cCranes& into)
    {
        // EXPECT_TRUE, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(into.AddCrane(1, -1));
        into.ApplyLoadChartConfiguration(1);
        cKran& crane = *into.GetActiveCrane();
        crane.FindLoadChartID(db);
        // Manual mode comes with the column: for an automatically telescoped crane no column is
        // written to the plan, and the reader finds one from the length.
        crane.GetChart()->SetAutomaticTelescope(false);
        crane.GetChart()->SetTelescopeCellX(3);
        crane.SetOriginX(12.5);
        crane.SetOriginZ(-3.25);
        crane.SetShowFreeCircle(true);
        crane.SetFreeCircleRadius(14.125);
        crane.SetCraneRegistrationNumber(QStringLiteral("VM-K 60"));
        crane.SetCraneMass(48.5);
        crane.GetChassis()->SetAngle(30);
        crane.GetSuperstructure()->SetAngle(135.5);
        crane.GetBoom()->SetMainAngle(62.4);
        // Comes after the main angle, so that the boom is built with the angle the plan will hold.
        crane.GetBoom()->Build3D();
        cKranOutriggerbase& base = *crane.GetOutriggerbase();
        base.SetPadsLength(0.8);
        base.SetPadsWidth(0.6);
        base.SetPadsHeight(0.1);
        base.SetFootType(0);
        base.SetFootLength(1.2);
        base.SetFootWidth(1.5);
        cKranLoad& load = *crane.GetBoom()->GetLoad();
        load.SetType(0);
        load.SetWeight(7.5);
        load.SetLength(4);
        load.SetWidth(2);
        load.SetHeight(1.5);
        load.SetCenterX(2);
        load.SetCenterZ(1);
        load.SetRopeToLoad(6.5);
        crane.GetMeasurementsView()->Zoom = 1.25;
        // The crane belongs to the collection passed in, so the reference is good only as long as
        // that collection keeps it.
        return crane;
    }

    // The plan text with the first crane element changed by `edit`.
    static std::string Edited(const std::string& plan, const std::function<void(pugi::xml_node)>& edit)
    {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(plan.c_str()));
        // A child or attribute that does not exist gives an empty pugixml handle, and setting a
        // value on it does nothing. A misspelt name in an edit therefore leaves the plan as it
        // was, without an error.
        edit(document.child("Plan").child("Crane"));
        std::ostringstream text;
        document.save(text);
        return text.str();
    }

    // A plan of the configured crane, edited, opened into a new collection.
    cKran* Reopened(cCranes& into, const std::function<void(pugi::xml_node)>& edit)
    {
        // Lives only inside this function; nothing but the saved text passes from it to the
        // collection that reads.
        cCranes written(&view, nullptr, db, defaults.options);
        AddConfiguredCrane(written);
        OpenPlan(into, Edited(SavedPlan(written), edit));
        // The first crane of the collection read into, so callers pass an empty one and check the
        // pointer before they use it. When the reader drops the crane there is none to return.
        return into.GetCrane(0);
    }

    // A copy of chart record 1 with another counterweight; its id.
    int AddChartWithCounterweight(double counterweight)
    {
        // Copies the columns of the kranlast record one by one and replaces only the ballast, so
        // that the counterweight is the single thing that tells the two configurations apart.
        db.Exec(QStringLiteral("INSERT INTO kranlast(idkran, auslegertyp, auslegerzusatz, betriebsart, ballast,"
                               " zentralballast, schwebeballast, arbeitsbereich, abstuetzbasis, kipplast, sonstiges)"
                               " SELECT idkran, auslegertyp, auslegerzusatz, betriebsart, ?, zentralballast,"
                               " schwebeballast, arbeitsbereich, abstuetzbasis, kipplast, sonstiges"
                               " FROM kranlast WHERE id=1;"),
                {counterweight});
        // Takes the highest id for that of the new record, and gives -1 when the query returns no
        // number.
        return velmarond::StrToIntDef(testsupport::FirstValue(db, QStringLiteral("SELECT max(id) FROM kranlast;")),
                                      -1);
    }

    // Replaces the text of a direct child; the child has to exist already, as none is created.
    static void SetText(pugi::xml_node crane, const char* child, const char* text)
    {
        crane.child(child).text().set(text);
    }

    // Declared before the collection below, so that it is built and used under "." unless a test
    // sets another separator for a while.
    ScopedDecimalSeparator point{QLatin1Char('.')};
    cCranes reopened{&view, nullptr, db, defaults.options};
};

TEST_F(CranePlanElement, OneCraneIsWrittenAsTheGoldenElement)
{
    const QString golden = QDir(testsupport::FixturesDir()).filePath(QStringLiteral("crane/crane-element.xml"));
    // Both separators are compared with the same golden file: the numbers in a plan must not
    // depend on how the user writes them.
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const ScopedDecimalSeparator scoped(separator);
        // A new collection for each separator, so that the crane's display texts are made under
        // the one being tested.
        cCranes plan(&view, nullptr, db, defaults.options);
        AddConfiguredCrane(plan);
        const std::string written = SavedPlan(plan, QStringLiteral("golden.xml"));
        // QFile::copy does not overwrite, so the copy of an earlier run is removed first. Copying
        // before the comparison leaves the written plan in the output folder even when the test
        // fails.
        QFile::remove(QDir(testsupport::OutputDir()).filePath(QStringLiteral("crane-element.xml")));
        QFile::copy(dir.filePath(QStringLiteral("golden.xml")),
                    QDir(testsupport::OutputDir()).filePath(QStringLiteral("crane-element.xml")));
        EXPECT_EQ(written, ReadFile(golden)) << "separator " << separator.toLatin1();
    }
}

class CranePlanRoundTrip : public CranePlanElement, public ::testing::WithParamInterface<const char*>
{
protected:
    // The parameter is the name of the sample database, so the same round trip runs on metric and
    // on US data.
    QString DatabaseName() const override { return QString::fromLatin1(GetParam()); }
};

TEST_P(CranePlanRoundTrip, WrittenUnderCommaReadsBackWholeUnderPoint)
{
    std::string written;
    QMap<QString, QPair<QString, double>> before;  // text and number of every key
    {
        // Holds for this block only. The crane is built, saved and its keys are noted under ",";
        // after the block "." is back, and the plan is opened under it.
        const ScopedDecimalSeparator comma(QLatin1Char(','));
        cCranes plan(&view, nullptr, db, defaults.options);
        const cKran& crane = AddConfiguredCrane(plan);
        // Without a chart found, the round trip would leave out most of the configuration it is
        // meant to prove.
        ASSERT_NE(crane.GetChart()->GetID(), -1);
        written = SavedPlan(plan);
        for (const QString& key : crane.GetProperties()->Keys()) {
            const QString text = crane.GetProperties()->GetString(key);
            // The number is read while "," still holds, as "12,5" would not be read as 12.5 later
            // on.
            before.insert(key, qMakePair(text, StrToFloatLocale(text)));
        }
    }
    OpenPlan(reopened, written);
    ASSERT_EQ(reopened.Count(), 1);
    const cKran& crane = *reopened.GetCrane(0);
    // Saving the reopened crane must give the same text to the last character, which also covers
    // what is not kept as a key.
    EXPECT_EQ(SavedPlan(reopened, QStringLiteral("again.xml")), written);
    // Every key comes back: the same text, or a display text of the same
    // number now with ".".
    const cPropertyList& after = *crane.GetProperties();
    // Compares the key names first, so that a lost or added key shows up even where the loop below
    // has nothing to compare.
    EXPECT_EQ(after.Keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // The value of this key is not compared; its presence was checked with the key lists.
        if (it.key() == QLatin1String("Color.Selection"))
            continue;
        const QString text = after.GetString(it.key());
        // "12,5" before and "12.5" after differ as texts but read as the same number, each under
        // its own separator.
        EXPECT_TRUE(text == it.value().first || StrToFloatLocale(text) == it.value().second)
            << it.key().toStdString() << ": " << text.toStdString() << " was " << it.value().first.toStdString();
    }
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_TRUE(reopened.TakeReadProblems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SampleDatabases, CranePlanRoundTrip,
                         ::testing::Values("Velmarond.dat", "Velmarond-us.dat"));

TEST_F(CranePlanElement, ValuesThatAreNoNumbersReadAsTheirRuleSays)
{
    cKran* crane = Reopened(reopened, [](pugi::xml_node c) {
        c.attribute("RadiusCircleFillColor").set_value("light grey");
        c.attribute("FreeCircleRadius").set_value("wide");
        c.child("Chassis").attribute("Color").set_value("red");
        c.child("BoomType").text().set("main");
        c.child("Counterweight").text().set("heavy");
    });
    ASSERT_NE(crane, nullptr);
    // The circle's fill falls back to white, 16777215 being hexadecimal FFFFFF, while the chassis
    // colour below falls back to 0.
    EXPECT_EQ(crane->GetRadiusCircleFillColor(), 16777215);
    EXPECT_EQ(crane->GetFreeCircleRadius(), 0.0);
    EXPECT_EQ(crane->GetChassis()->GetColorFill(), 0);
    EXPECT_EQ(crane->GetChart()->GetBoomType(), -1);
    // The word does not survive as text either: the chart holds the number text of zero.
    EXPECT_EQ(crane->GetChart()->GetCounterweight(), QStringLiteral("0.0"));
    // None of these is a problem: each rule has its value for them.
    EXPECT_TRUE(reopened.TakeReadProblems().isEmpty());
}

TEST_F(CranePlanElement, AWordInABooleanKeepsTheCraneWithItsDefaultAndIsLogged)
{
    cKran* crane = Reopened(reopened, [](pugi::xml_node c) {
        // Neither a number nor a boolean word the reader takes, so it is reported; the "0" on the
        // next line is read as false without a report.
        c.attribute("Active").set_value("yes");
        c.attribute("Visible").set_value("0");
        c.child("OutriggerBase").attribute("FootType").set_value("round");
    });
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(reopened.Count(), 1);
    EXPECT_FALSE(crane->GetVisible());  // a number is a boolean
    EXPECT_EQ(crane->GetOutriggerbase()->GetFootType(), -1);
    const QStringList problems = reopened.TakeReadProblems();
    // One problem for "yes" and one for "round", in the order in which they stand in the file.
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("\"Active\" of \"Crane\" holds \"yes\"")));
    EXPECT_TRUE(problems[1].contains(QStringLiteral("\"FootType\" of \"OutriggerBase\"")));
    EXPECT_EQ(log.Lines().size(), 2);
    // The log line may begin with something of its own, so only its end is compared with the
    // problem.
    EXPECT_TRUE(log.Lines()[0].endsWith(problems[0]));
    // Taking the problems empties the list, so a second call has none to hand out.
    EXPECT_TRUE(reopened.TakeReadProblems().isEmpty());
    EXPECT_TRUE(window.messages.isEmpty());
}

TEST_F(CranePlanElement, ACraneTheDatabaseLacksIsToldAndDropped)
{
    Reopened(reopened, [](pugi::xml_node c) {
        // Both the UUID and the ID must be unknown: the next test shows that a known UUID alone is
        // enough to find the crane.
        c.attribute("UUID").set_value("{00000000-0000-4000-8000-00000000FFFF}");
        c.attribute("CraneID").set_value("99");
        c.attribute("Title").set_value("QT 99");
        c.attribute("SerialNumber").set_value("QT99-0007");
    });
    EXPECT_EQ(reopened.Count(), 0);
    // With the crane dropped the collection is empty, and no index may be left pointing at it.
    EXPECT_EQ(reopened.GetActiveIndex(), -1);
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages[0].first, QStringLiteral("msg.notfound"));
    // The message names the crane by title and serial number as they stand in the plan, since
    // there is no record to take them from.
    EXPECT_EQ(window.messages[0].second, QStringLiteral("QT 99, S/N:QT99-0007"));
}

TEST_F(CranePlanElement, ANewCraneIdFoundByUuidLoadsItsRecord)
{
    // The ID 77 matches no record, but the UUID still does: the crane takes the ID 1 of the record
    // found, and its chart is bound as well.
    cKran* crane = Reopened(reopened, [](pugi::xml_node c) { c.attribute("CraneID").set_value("77"); });
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(crane->GetCraneID(), 1);
    EXPECT_EQ(crane->GetChart()->GetID(), 1);
}

TEST_F(CranePlanElement, TheColumnCountsOnlyForManualTelescoping)
{
    struct Case
    {
        const char* automatic;
        const char* cellX;  // null: no attribute
        int expectedCellX;
        const char* expectedMainLength;
    };
    const Case cases[] = {
        {"true", "6", 1, "10.5"},   // automatic: the shortest column of the length read
        {"false", "6", 6, "48.0"},  // manual: column 6 with its length
        {"false", nullptr, -1, "10.5"},
    };
    for (const Case& c : cases) {
        // A new collection for each case, because Reopened returns the first crane of the
        // collection it reads into.
        cCranes plan(&view, nullptr, db, defaults.options);
        cKran* crane = Reopened(plan, [&c](pugi::xml_node element) {
            // The plan was written with column 3, so the length is changed to show which of the
            // two values decides: 10.5 leads to column 1 when automatic, and column 6 brings its
            // own 48.0 when manual.
            element.child("MainBoom").attribute("Length").set_value("10.5");
            pugi::xml_node telescope = element.child("Telescope");
            telescope.attribute("Auto").set_value(c.automatic);
            // Always removed and added again only where the case has a value, so the null case
            // leaves the element without a column. The crane then has column -1 and keeps the
            // length it read.
            telescope.remove_attribute("CellX");
            if (c.cellX != nullptr)
                telescope.append_attribute("CellX").set_value(c.cellX);
        });
        ASSERT_NE(crane, nullptr);
        EXPECT_EQ(crane->GetChart()->GetTelescopeCellX(), c.expectedCellX) << c.automatic << " " << c.cellX;
        EXPECT_EQ(crane->GetBoom()->GetMainLengthText(), QString::fromLatin1(c.expectedMainLength));
    }
}

// A save after the crane changed writes what it holds now: the crane's id,
// the column chosen and its length and state, the automatic choice.
TEST_F(CranePlanElement, ASecondSaveWritesTheCranesValuesAsTheyAreThen)
{
    cCranes plan(&view, nullptr, db, defaults.options);
    cKran& crane = AddConfiguredCrane(plan);
    // Holds the crane by reference, so each call compares the saved text with the values the crane
    // has at that moment and not with those of the first save.
    const auto expectWritten = [&crane](const std::string& text) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(text.c_str()));
        const pugi::xml_node element = document.child("Plan").child("Crane");
        cKranChart& chart = *crane.GetChart();
        EXPECT_EQ(element.attribute("CraneID").as_int(), crane.GetCraneID());
        EXPECT_EQ(element.attribute("Version").as_int(), crane.GetVersion());
        EXPECT_DOUBLE_EQ(element.child("BoomLength").text().as_double(), chart.GetTelescopeBoomLength());
        const pugi::xml_node telescope = element.child("Telescope");
        EXPECT_EQ(telescope.attribute("Auto").as_bool(), chart.GetAutomaticTelescope());
        // The attribute is present exactly when telescoping is manual.
        EXPECT_EQ(telescope.attribute("CellX").empty(), chart.GetAutomaticTelescope());
        if (!chart.GetAutomaticTelescope())
            EXPECT_EQ(telescope.attribute("CellX").as_int(), chart.GetTelescopeCellX());
        EXPECT_EQ(QString::fromUtf8(telescope.text().get()), chart.GetTelescopeState());
    };
    expectWritten(SavedPlan(plan));
    // Columns 1 and 3 must differ in length; otherwise a length left over from the first save
    // would pass after the change to column 1.
    ASSERT_NE(crane.GetChart()->GetTelescopeBoomLength(1), crane.GetChart()->GetTelescopeBoomLength(3));
    crane.GetChart()->SetTelescopeCellX(1);
    crane.SetVersion(7);
    expectWritten(SavedPlan(plan));
    crane.GetChart()->SetAutomaticTelescope(true);
    expectWritten(SavedPlan(plan));
}

TEST_F(CranePlanElement, ChildrenApplyInDocumentOrder)
{
    // The working area "over the front" turns a slewing angle read before it.
    cKran* turned = Reopened(reopened, [](pugi::xml_node c) {
        // Here the angle stands before the working area in the file: 10 is read first, then area 2
        // turns the superstructure to 180.
        c.child("Superstructure").attribute("Angle").set_value("10");
        SetText(c, "WorkingArea", "2");
    });
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->GetSuperstructure()->GetAngle(), 180.0);
    cCranes plan(&view, nullptr, db, defaults.options);
    cKran* later = Reopened(plan, [](pugi::xml_node c) {
        SetText(c, "WorkingArea", "2");
        // Moves the superstructure behind the working area. Its angle is then read last and 10
        // stays, so reading the children in a fixed order instead of the file's would break one of
        // the two cases.
        c.insert_move_after(c.child("Superstructure"), c.child("WorkingArea"));
        c.child("Superstructure").attribute("Angle").set_value("10");
    });
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->GetSuperstructure()->GetAngle(), 10.0);
}

// An older plan's trolley radius is where a self-erecting crane's hook
// hangs: the tower boom keeps it as read.
TEST_F(CranePlanElement, OlderTrolleyRadiusIsTheSelfErectingHookPoint)
{
    cKran* crane = Reopened(reopened, [](pugi::xml_node c) {
        // Without the newer element the radius can only come from the older one.
        c.remove_child("Radius");
        c.append_child("TrolleyRadius").text().set("17.5");
        // Type 60 makes the boom self-erecting, and for that type the radius is a value of its
        // own; the next test reads the same 17.5 into a telescopic boom, where it does not last.
        c.child("BoomType").text().set("60");
    });
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(crane->GetBoom()->GetType(), 60);
    EXPECT_EQ(crane->GetBoom()->GetRadius(), 17.5);
}

TEST_F(CranePlanElement, OlderElementsAndSkippedChildren)
{
    cKran* crane = Reopened(reopened, [](pugi::xml_node c) {
        c.remove_child("Radius");
        c.append_child("TrolleyRadius").text().set("17.5");
        // A length of 9 that must have no effect: the pads keep the 0.8 from the attributes of the
        // outrigger base.
        c.append_child("OutriggerPads").append_attribute("Length").set_value("9");
        c.child("BoomLength").text().set("not read");
        c.remove_child("AddOn");
        c.append_child("AddOn");  // empty: the crane's value stays
        c.child("TippingLoad").append_child("b").text().set("75%");  // no plain text: skipped
    });
    ASSERT_NE(crane, nullptr);
    // The trolley radius is read, but a telescopic boom's geometry fixes
    // the hook point again.
    EXPECT_NEAR(crane->GetBoom()->GetRadius(), 12.3745738290119, 1e-9);
    EXPECT_EQ(crane->GetOutriggerbase()->GetPadsLength(), 0.8);
    EXPECT_EQ(crane->GetChart()->GetBoomAddOn(), QString());
    EXPECT_EQ(crane->GetChart()->GetTippingLoad(), QString());
}

TEST_F(CranePlanElement, ThePlansValuesOutliveLoadingTheRecordAndPadsTakeTheFileValues)
{
    cKran* crane = Reopened(reopened, [](pugi::xml_node c) {
        // These values differ from what the crane was saved with. Opening the plan also loads the
        // crane's record, whose colours and counterweight must not replace the ones in the file.
        SetText(c, "SuspendCounterweight", "2.5");
        c.child("Chassis").attribute("Color").set_value("255");
        c.child("Superstructure").attribute("Color").set_value("8421376");
        c.child("OutriggerBase").attribute("PadsType").set_value("1");
        c.child("OutriggerBase").attribute("PadsDiameter").set_value("0.9");
    });
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(crane->GetChassis()->GetColorFill(), 255);
    EXPECT_EQ(crane->GetSuperstructure()->GetColorFill(), 8421376);
    EXPECT_EQ(crane->GetBoom()->GetSuspendCounterweight(), 2.5);
    // The common type and diameter of the file reach each single pad, and the length of 0.8
    // written by the saved crane is still there beside them.
    for (cOutriggerPad* pad : crane->GetOutriggerbase()->Pads()) {
        EXPECT_EQ(pad->GetType(), 1);
        EXPECT_EQ(pad->GetDiameter(), 0.9);
        EXPECT_EQ(pad->GetLength(), 0.8);
    }
    EXPECT_EQ(crane->GetOutriggerbase()->GetLength(), 7.2);
}

TEST_F(CranePlanElement, ConfigurationNumbersFindExactlyTheirChartAgain)
{
    const int quarter = AddChartWithCounterweight(12.25);
    {
        // Written with every decimal: the neighbour 12.3 is no match.
        const int neighbour = AddChartWithCounterweight(12.3);
        cCranes plan(&view, nullptr, db, defaults.options);
        cKran& crane = AddConfiguredCrane(plan);
        plan.ApplyLoadChartConfiguration(quarter);
        crane.FindLoadChartID(db);
        // Makes sure that the crane is bound to the copied record before it is saved; the
        // comparison after reopening depends on it.
        ASSERT_EQ(crane.GetChart()->GetID(), quarter);
        const std::string written = SavedPlan(plan);
        EXPECT_NE(written.find("<Counterweight>12.25</Counterweight>"), std::string::npos);
        cCranes again(&view, nullptr, db, defaults.options);
        OpenPlan(again, written);
        ASSERT_EQ(again.Count(), 1);
        EXPECT_EQ(again.GetCrane(0)->GetChart()->GetCounterweight(), QStringLiteral("12.25"));
        EXPECT_EQ(again.GetCrane(0)->GetChart()->GetID(), quarter);
        // Removed because a file with 12.3 would match this record exactly. Without it only 12.25,
        // which rounds to 12.3, is left to be found.
        db.Exec(QStringLiteral("DELETE FROM kranlast WHERE id=?;"), {neighbour});
    }
    // A file that holds the counterweight rounded binds the one it rounds.
    cKran* rounded = Reopened(reopened, [](pugi::xml_node c) { SetText(c, "Counterweight", "12.3"); });
    ASSERT_NE(rounded, nullptr);
    // The crane keeps the 12.3 of the file as its text although the chart bound to it holds 12.25.
    EXPECT_EQ(rounded->GetChart()->GetCounterweight(), QStringLiteral("12.3"));
    EXPECT_EQ(rounded->GetChart()->GetID(), quarter);
}

} // namespace
