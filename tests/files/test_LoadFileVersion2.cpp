// Plans of file versions 2 and 3 read into a plan document: the plan-level
// values with their conversions, the older print settings and project
// fields, the unit check, and a reading that ends early.
#include "planner/PlanerTestSupport.h"

#include "crane/core/cCranes.h"
#include "files/LoadFileVersion2.h"
#include "planner/cProject.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/ObjectKinds.h"
#include "site/cObject3D.h"
#include "site/cObjectList.h"
#include "site/cText.h"
#include "support/TestSupport.h"

#include <QFile>
#include <sstream>
#include "scene/cGLParam.h"
#include "site/cPlanReadReport.h"

namespace planertest {

namespace {

using velmarond::PlanLoadResult;

// Wraps a fragment in the XML declaration and the root element, with FileVersion ahead of the
// body. The body is inserted as it stands, so the caller must pass well-formed elements; tests
// that need the older layout pass "2" as the version.
QByteArray Plan(const QByteArray& body, const QByteArray& version = "3")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Velmarond-Document><FileVersion>" + version
           + "</FileVersion>" + body + "</Velmarond-Document>";
}

// The "Crane" element of sample crane 1, as the collection writes it.
QByteArray CraneElement(cSqliteDB& db, const cOptions& options)
{
    // The view is declared before the collection that receives its address, so it is destroyed
    // after it.
    cGLParam view;
    cCranes cranes(&view, nullptr, db, options);
    EXPECT_TRUE(cranes.AddCrane(1, -1));
    pugi::xml_document document;
    cranes.SaveToPlan(document.append_child("Plan"));
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, so the element can be pasted into another
    // plan's body without bringing layout blanks along.
    document.child("Plan").child("Crane").print(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

} // namespace

// Gives the tests one way in: a text is written to a file of its own and loaded into the fixture's
// current plan. A test that needs fresh values for each case replaces that plan with NewPlan
// first.
class ReadVersion2 : public PlanerTest
{
protected:
    // The counter is raised before it is used, so the first call writes plan1.plan and a second
    // call in the same test writes plan2.plan instead of overwriting the first. The plan is not
    // reset between calls; values from an earlier reading stay in it.
    PlanLoadResult Read(const QByteArray& text)
    {
        return LoadFileVersion2(plan.get(), WriteFile(QStringLiteral("plan%1.plan").arg(++files), text));
    }
    int files = 0;
};

TEST_F(ReadVersion2, TheRotationAngleGoesThroughTheTrackBar)
{
    struct Case
    {
        const char* attributes;
        QChar separator;
        double angle;
        int position;
        bool automatically;
    };
    // The window starts with the track bar at 0 and the button down.
    const Case cases[] = {
        {"angle=\"123.4\"", u'.', 123.0, 123, false},
        {"angle=\"123.4\" automatically=\"true\"", u'.', 123.0, 123, true},
        {"angle=\"400\"", u'.', 360.0, 360, false},
        {"angle=\"-45.7\"", u'.', -45.7, 0, true},
        {"angle=\"123.4\"", u',', 123.0, 123, false},
        {"angle=\"12,5\"", u',', 12.0, 12, false},
        {"automatically=\"false\"", u'.', 7.0, 0, false},
    };
    for (const Case& c : cases) {
        // Set before the reading, because the conversion depends on it: "12,5" is tried under the
        // comma and gives 12, while "123.4" still gives 123 there.
        testsupport::ScopedDecimalSeparator separator(c.separator);
        plan = NewPlan(&window);
        // 7 matches no angle in the table's attributes, so the last case, which has no angle
        // attribute, proves that a missing one leaves the old value alone.
        plan->DrawLayer->ViewAngle = 7.0;
        window.rotationPosition = 0;
        // Starting with the button down makes a false in the table a visible effect of the
        // reading, not a leftover.
        window.rotateAutomatically = true;
        const PlanLoadResult result = Read(Plan("<RotationView " + QByteArray(c.attributes) + "/>"));
        EXPECT_EQ(result.outcome, PlanLoadResult::Read) << c.attributes;
        EXPECT_DOUBLE_EQ(plan->DrawLayer->ViewAngle, c.angle) << c.attributes;
        EXPECT_EQ(window.rotationPosition, c.position) << c.attributes;
        EXPECT_EQ(window.rotateAutomatically, c.automatically) << c.attributes;
    }
}

TEST_F(ReadVersion2, ViewValuesAreReadWhenPresent)
{
    // Three distinct values are set beforehand because the file gives x alone: x becomes 1.5, and
    // y must still be 6.
    plan->ViewOffset = cVector3D(5, 6, 7);
    const PlanLoadResult result =
        Read(Plan("<PageIndex>9</PageIndex><ViewOffSet x=\"1.5\"/><Ruler Show=\"false\"/>"
                  "<GridDimension>44</GridDimension><ScalaMode>2</ScalaMode>"
                  "<OriginCoordinate x=\"1\" y=\"2\" z=\"abc\"/>"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Read);
    // The page number 9 does not reach the window, yet the reading still counts as complete.
    EXPECT_EQ(window.pageIndex, -1);
    EXPECT_EQ(plan->ViewOffset.x, 1.5);
    EXPECT_EQ(plan->ViewOffset.y, 6.0);
    EXPECT_FALSE(plan->DrawLayer->ShowRuler);
    EXPECT_FALSE(window.rulerShown);
    EXPECT_EQ(window.gridDimension, 44);
    EXPECT_EQ(plan->DrawLayer->GridMode, 2);
    EXPECT_EQ(plan->OriginCoordinate.y, 2.0);
    // The unreadable "abc" ends as 0 and, unlike a bad GridDimension, does not turn the outcome
    // into Partial.
    EXPECT_EQ(plan->OriginCoordinate.z, 0.0);
    // A complete reading must leave the plan unmodified and its updates released; the partial
    // readings further down expect Modified to be true.
    EXPECT_FALSE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);

    // Reads into the same plan and window again, now as version 2. A page index that is no number
    // gives page 0, not the -1 that the 9 left standing.
    Read(Plan("<PageIndex>x</PageIndex>", "2"));
    EXPECT_EQ(window.pageIndex, 0);
}

TEST_F(ReadVersion2, AValueThatIsNoWholeNumberEndsTheReadingButTheCranesStay)
{
    const QByteArray crane = CraneElement(db, options);
    // The bad value sits between two cranes and ahead of ScalaMode, so the checks can tell what
    // was read before the stop from what came after it.
    const PlanLoadResult result =
        Read(Plan(crane + "<GridDimension>x</GridDimension><ScalaMode>2</ScalaMode>" + crane));
    EXPECT_EQ(result.outcome, PlanLoadResult::Partial);
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.filewrong"));
    EXPECT_EQ(result.Argument, plan->FileName);
    // One crane, not two: the first was finished before the bad GridDimension, and the second
    // stands behind it and is never reached.
    EXPECT_EQ(plan->Cranes->Count(), 1);
    EXPECT_NE(plan->DrawLayer->GetCrane(), nullptr);
    // Still 1; had the reading gone on, ScalaMode would have made it 2.
    EXPECT_EQ(plan->DrawLayer->GridMode, 1);
    EXPECT_TRUE(plan->Modified);
}

// A file is refused when its unit is 0 or 1 and differs from the program's. A missing unit, or the
// 7 that names neither system, does not stop the reading.
TEST_F(ReadVersion2, TheUnitSystemMustBeTheProgramsOwn)
{
    struct Case
    {
        QByteArray unit;
        int program;
        PlanLoadResult::Outcome outcome;
    };
    const Case cases[] = {{"<Unit>1</Unit>", 0, PlanLoadResult::Refused},
                          {"<Unit>0</Unit>", 1, PlanLoadResult::Refused},
                          {"<Unit>1</Unit>", 1, PlanLoadResult::Read},
                          {"<Unit>7</Unit>", 0, PlanLoadResult::Read},
                          {"", 1, PlanLoadResult::Read}};
    for (const Case& c : cases) {
        // Set before the plan is made, so that both the new plan and the reading run under the
        // unit of this case.
        databaseUnit = c.program;
        plan = NewPlan(&window);
        const PlanLoadResult result = Read(Plan(c.unit + "<ScalaMode>2</ScalaMode>"));
        EXPECT_EQ(result.outcome, c.outcome) << c.unit.constData() << c.program;
        // The message and its arguments are checked for refusals alone; the remaining cases end
        // with the outcome.
        if (c.outcome != PlanLoadResult::Refused)
            continue;
        EXPECT_EQ(result.MessageKey, QStringLiteral("msg.wrong.unit.planeropen"));
        // The first argument names the file's unit and the second the program's. With 0 in the
        // file and 1 in the program they are "Metric" and "Imperial"; the opposite pair swaps
        // them.
        EXPECT_EQ(result.Argument, c.program == 1 ? QStringLiteral("Metric") : QStringLiteral("Imperial"));
        EXPECT_EQ(result.Argument2, c.program == 1 ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
        // ScalaMode follows Unit in the file, so a mode still at 1 shows that a refused plan
        // changes nothing through its later elements.
        EXPECT_EQ(plan->DrawLayer->GridMode, 1);
    }
}

TEST_F(ReadVersion2, OlderPrintSettingsAndProjectFieldsAreRead)
{
    // The two switches use different spellings, "false" and "0", and both must read as off. Street
    // holds an element where text is expected, which the last check relies on.
    const PlanLoadResult result = Read(Plan(
        "<PrintPreview Footer=\"Old footer\" ShowLogo=\"false\" ShowDBCraneTitle=\"0\" UserCraneTitle=\"Own\">"
        "<Text FontSize=\"4.5\" Color=\"#00FF00\"><Row>first</Row><Row>second</Row></Text></PrintPreview>"
        "<ProjectNumber>P-7</ProjectNumber><Project>Harbour</Project><Orderer>City</Orderer>"
        "<Telefon>123</Telefon><City>Graz</City><Street><b>bold</b></Street>",
        "2"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Read);
    const cPrintPage& page = *plan->PrintPage;
    EXPECT_EQ(page.FooterText, QStringLiteral("Old footer"));
    EXPECT_FALSE(page.Logo);
    EXPECT_FALSE(page.UseObjTitle);
    EXPECT_EQ(page.ObjTitle, QStringLiteral("Own"));
    EXPECT_EQ(page.Text->Rows, (QStringList{"first", "second"}));
    EXPECT_EQ(page.Text->FontSize, 4.5);
    EXPECT_EQ(page.Text->Color, 0x00FF00);
    EXPECT_EQ(plan->Project->GetNumber(), QStringLiteral("P-7"));
    EXPECT_EQ(plan->Project->GetName(), QStringLiteral("Harbour"));
    // Some fields change names on the way in: Orderer becomes the customer, Telefon the telephone
    // and City the town.
    EXPECT_EQ(plan->Project->GetCustomer(), QStringLiteral("City"));
    EXPECT_EQ(plan->Project->GetTelephone(), QStringLiteral("123"));
    EXPECT_EQ(plan->Project->GetTown(), QStringLiteral("Graz"));
    // A field without text of its own must not create a key, not even one with an empty value.
    EXPECT_EQ(plan->Project->Keys().contains(QStringLiteral("Street")), false);
}

// A text of blanks is a text; blanks that only lay the file out between
// elements, or inside a container that holds nothing, are no text.
TEST_F(ReadVersion2, ATextOfBlanksIsReadAsItStands)
{
    const QString blanks = QStringLiteral("   ");
    // Mixes blanks that are content, such as the three inside Project and Row, with line breaks
    // and indentation around elements. Entities and Pages also appear holding nothing but layout.
    const PlanLoadResult result = Read(Plan(
        "\n  <Project>   </Project>\n  <Orderer>   </Orderer>\n"
        "  <PrintPreview>\n    <Text>\n      <Row>   </Row>\n    </Text>\n  </PrintPreview>\n"
        "  <Entities>\n    <Text ViewIn=\"1\">\n      <Text>   </Text>\n"
        "      <Points><Point x=\"1\" y=\"2\"/></Points>\n    </Text>\n  </Entities>\n"
        "  <Entities>\n\t</Entities>\n  <Pages>\n  </Pages>\n",
        "2"));
    // Layout blanks reported as unreadable content would make this Partial; the entries of Dropped
    // are printed to show which.
    EXPECT_EQ(result.outcome, PlanLoadResult::Read) << result.Dropped.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(plan->Project->GetName(), blanks);
    EXPECT_EQ(plan->Project->GetCustomer(), blanks);
    EXPECT_EQ(plan->PrintPage->Text->Rows, QStringList{blanks});
    const cObjectList& list = *plan->DrawLayer->GetObjectList();
    // Must stop the test on failure, since the next lines take object 0 and cast it to a text
    // without a check. The second, blank Entities adds no object.
    ASSERT_EQ(list.Count(), 1);
    const auto* text = static_cast<const cText*>(list.GetObject(0));
    EXPECT_EQ(text->GetText(), blanks);
    EXPECT_EQ(text->GetY(), 2.0);
}

TEST_F(ReadVersion2, OlderAndCurrentObjectsAreBothReadAndThePanoramaFlagKept)
{
    QFile old(testsupport::FixturesDir() + QStringLiteral("/site/old-drawitems.xml"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    pugi::xml_document fixture;
    const QByteArray oldText = old.readAll();
    ASSERT_TRUE(fixture.load_buffer(oldText.constData(), size_t(oldText.size())));
    std::ostringstream items;
    for (const pugi::xml_node item : fixture.child("Plan").children("DrawItem"))
        item.print(items, "", pugi::format_raw);
    // The fixture's items are also read straight into a separate list. That list supplies the
    // expected count, so the test holds no number that depends on the fixture.
    cObjectList reference(nullptr);
    cPlanReadReport report;
    for (const pugi::xml_node item : fixture.child("Plan").children("DrawItem"))
        reference.LoadFromXML(item, report);

    const PlanLoadResult result = Read(Plan(QByteArray::fromStdString(items.str())
                                            + "<Entities><Line2D ViewIn=\"1\"><Points><Point x=\"1\" y=\"1\"/>"
                                              "<Point x=\"2\" y=\"2\"/></Points></Line2D></Entities>"
                                              "<BackgroundPicture Visible=\"true\" TopVisible=\"false\"/>"));
    // The one extra object is the Line2D in the current form, which must join the older DrawItem
    // objects instead of replacing them.
    EXPECT_EQ(plan->DrawLayer->GetObjectList()->Count(), reference.Count() + 1);
    EXPECT_TRUE(plan->BackgroundPicture->GetVisible());
    // The picture is visible but not in the top view, so the panorama button is on and the ground
    // plan button off.
    EXPECT_TRUE(window.panoramaShown);
    EXPECT_FALSE(window.groundPlanShown);
    // The outcome follows from the direct reading: if that reported nothing, the whole plan must
    // load as Read, otherwise as Partial.
    EXPECT_EQ(result.outcome, report.IsEmpty() ? PlanLoadResult::Read : PlanLoadResult::Partial);
}

// A solid lives in every view and a flat object without a view of its own
// goes to the top view: a view that cannot be read loses neither.
TEST_F(ReadVersion2, AnUnreadableViewKeepsTheObjectAndIsTold)
{
    const PlanLoadResult result =
        plan->LoadFromFile(testsupport::FixturesDir() + QStringLiteral("/files/plan-v3-viewin-unreadable.plan"));
    const cObjectList& list = *plan->DrawLayer->GetObjectList();
    struct Case
    {
        int type;
        int view;
    } const expected[] = {{velmarond::otCuboid, 3},
                          {velmarond::otCylinder, 3},
                          {velmarond::otRectangle, 1},
                          {velmarond::otText, 1}};
    // The table is indexed by position in the list, so a differing count must end the test before
    // the loop and the casts below.
    ASSERT_EQ(list.Count(), 4);
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.GetObjectType(i), expected[i].type) << i;
        EXPECT_EQ(list.GetObject(i)->GetViewIn(), expected[i].view) << i;
    }
    // The cuboid's rotation and the text's words survive, so an unreadable view costs no more than
    // the view itself.
    EXPECT_EQ(static_cast<const cObject3D*>(list.GetObject(0))->GetRotationY(), 30.0);
    EXPECT_EQ(static_cast<const cText*>(list.GetObject(3))->GetText(), QStringLiteral("North"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Partial);
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.plan.partial"));
    // Each entry gives the element's name, its place and the raw value in quotes. The place counts
    // objects of all kinds together from 1, so the only cylinder is number 2.
    EXPECT_EQ(result.Dropped, (QStringList{QStringLiteral("Cuboid 1: ViewIn \"three\""),
                                           QStringLiteral("Cylinder 2: ViewIn \"\""),
                                           QStringLiteral("Rectangle 3: ViewIn \"top\""),
                                           QStringLiteral("Text 4: ViewIn \"\"")}));
    EXPECT_TRUE(plan->Modified);
    EXPECT_TRUE(plan->MustSaveAs());
}

TEST_F(ReadVersion2, WhatWasLeftOutIsToldOnceAndMarksThePlanModified)
{
    // The rectangle has one unreadable attribute but valid points, while the circle has no points.
    // Two entries are expected in Dropped, yet one object stays in the list.
    const PlanLoadResult result = Read(Plan(
        "<Entities><Rectangle ViewIn=\"1\" Locked=\"maybe\"><Points><Point x=\"1\" y=\"1\"/>"
        "<Point x=\"2\" y=\"2\"/></Points></Rectangle><Circle ViewIn=\"1\"/></Entities>"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Partial);
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.plan.partial"));
    EXPECT_EQ(result.Dropped.size(), 2) << result.Dropped.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(plan->DrawLayer->GetObjectList()->Count(), 1);
    EXPECT_TRUE(plan->Modified);
}

} // namespace planertest

namespace planertest {

// Each section its owner cannot read is told by the name the file gives it,
// cranes by their place among the file's cranes; a value element that holds
// elements instead of text is passed over.
TEST_F(ReadVersion2, ASectionLeftOutIsToldByItsNameAndTheReadingGoesOn)
{
    // Differs from the 9 in the file, so a value still at 7 proves that the nested element was not
    // read as a number.
    window.gridDimension = 7;
    const QByteArray crane = CraneElement(db, options);
    const PlanLoadResult result =
        Read(Plan(crane + "<Crane/><Terrain type=\"2.5\"/><GridDimension><b>9</b></GridDimension>"
                  "<ScalaMode>2</ScalaMode>"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Partial);
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.plan.partial"));
    // The empty crane is number 2 because the good one before it counts too; Terrain is named
    // without a number.
    EXPECT_TRUE(result.Dropped.contains(QStringLiteral("Crane 2")))
        << result.Dropped.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(result.Dropped.contains(QStringLiteral("Terrain")));
    EXPECT_EQ(plan->Cranes->Count(), 1);
    EXPECT_EQ(window.gridDimension, 7);
    // ScalaMode stands after all the faulty sections, so 2 shows that none of them ended the
    // reading.
    EXPECT_EQ(plan->DrawLayer->GridMode, 2);
}

} // namespace planertest
