// Plans of file version 1 opened into a plan document: the cranes in their
// order with the load and hook values that reach each, the document
// settings, terrain and project, the drawing items, the unit check, a
// reading that ends early, and a crane's telescope column chosen by hand.
#include "planner/PlanerTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/undercarriage/cKranChassis.h"
#include "files/LoadFileVersion1.h"
#include "planner/cProject.h"
#include "platform/PlanWindowModel.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cText.h"
#include "support/TestSupport.h"

#include <QImage>

namespace planertest {

namespace {

using velmarond::PlanLoadResult;

QString Fixture(const char* name)
{
    return testsupport::FixturesDir() + QStringLiteral("/files/") + QLatin1String(name);
}

// Wraps the given elements in a version 1 document. They keep their order, which the tests rely
// on: what stands after a bad value shows whether the reading went on.
QByteArray Plan(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VelmarondDocument><FileVersion>1</FileVersion>" + body
           + "</VelmarondDocument>";
}

// Title and serial number, by which a crane is looked up in the database. Directly under the
// document element they describe the root crane, inside a craneposition that position's crane.
const QByteArray kSampleCrane = "<kranbezeichnung>QT 60-4</kranbezeichnung><seriennr>QT60-0001</seriennr>";

} // namespace

// Adds to PlanerTest the ways to feed a version 1 plan in: a fixture read in place, a fixture
// copied to where it may be overwritten, or text written to a file of its own.
class ReadVersion1 : public PlanerTest
{
protected:
    // The fixture copied beside the database, so that a save can go next
    // to it.
    QString Copy(const char* name)
    {
        QFile source(Fixture(name));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << name;
        return WriteFile(QLatin1String(name), source.readAll());
    }
    PlanLoadResult Read(const QByteArray& text)
    {
        // The counter goes up before each use, so a test that reads several texts gets plan1.plan,
        // plan2.plan and so on, and no reading sees the file of an earlier one.
        return LoadFileVersion1(plan.get(), WriteFile(QStringLiteral("plan%1.plan").arg(++files), text));
    }
    // Dereferences without a check, so a test asserts the crane count before it asks for an index.
    cKran& Crane(int index) const { return *plan->Cranes->GetCrane(index); }
    static cKranLoad& Load(const cKran& crane) { return *crane.GetBoom()->GetLoad(); }
    // A plan whose window shows the crane panel, so the cascade runs.
    void WithPanel()
    {
        // The panel is set before the plan is made, so the plan has it from its first contact with
        // the window. The plan made here replaces the one the test had before.
        window.panel = &panel;
        plan = NewPlan(&window);
    }
    // Returns void because the ASSERT macros leave a function with a plain return. A failed ASSERT
    // ends only this method, so the loop over the separators still goes on to its next pass.
    void ReadThreeCranes();
    int files = 0;
    velmarond::PlanWindowModel panel;
};

TEST_F(ReadVersion1, CranePositionsComeFirstInTheirOrderAndTheRootCraneLastAndActive)
{
    // The numbers in the file must give the same values whether the program's decimal separator is
    // a point or a comma.
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        // The recorder counts calls, and one page change is expected per reading. Without a fresh
        // recorder the second pass would find the count of the first still in it.
        window = PlanerWindowRecorder();
        plan = NewPlan(&window);
        ReadThreeCranes();
    }
}

void ReadVersion1::ReadThreeCranes()
{
    const PlanLoadResult result = LoadFileVersion1(plan.get(), Fixture("plan-v1-three-cranes.plan"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Read) << result.Dropped.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(window.messages.isEmpty());
    ASSERT_EQ(plan->Cranes->Count(), 3);
    // One row per crane in list order. The first has its own angle of 30 and a weight of 4.5; the
    // other two share 7.25 and 10. Only the root crane, completed at the end of the file, has hook
    // 2 with its weight of 0.5.
    struct Expected
    {
        const char* title;
        bool visible;
        double originX;
        double weight;
        double angle;
        int hookID;
        double hookWeight;
    };
    // Load and hook values reach a crane as read up to its end; the
    // first crane keeps its own load angle and passes over its weight.
    const Expected expected[] = {{"VK 300", false, 12.5, 4.5, 30.0, 0, 0.0},
                                 {"OB 28", false, 0.0, 7.25, 10.0, 0, 0.0},
                                 {"QT 60-4", true, 0.0, 7.25, 10.0, 2, 0.5}};
    for (int i = 0; i < 3; ++i) {
        const Expected& e = expected[i];
        const cKran& crane = Crane(i);
        EXPECT_EQ(crane.GetCraneTitle(), QLatin1String(e.title));
        EXPECT_EQ(crane.GetVisible(), e.visible) << e.title;
        EXPECT_EQ(crane.GetActive(), i == 2) << e.title;
        EXPECT_EQ(crane.GetOrigin().x, e.originX) << e.title;
        EXPECT_EQ(Load(crane).GetWeight(), e.weight) << e.title;
        EXPECT_EQ(Load(crane).GetAngle(), e.angle) << e.title;
        EXPECT_EQ(Load(crane).GetHook()->GetID(), e.hookID) << e.title;
        EXPECT_EQ(Load(crane).GetHook()->GetWeight(), e.hookWeight) << e.title;
        // The text is the same for all three cranes, although only the last one has hook 2. It
        // does not follow the hook ID checked above.
        EXPECT_EQ(crane.GetProperties()->GetString(QStringLiteral("Hook.CBOText")),
                  QStringLiteral("2;1;40;4;40;0.5;1.2"));
    }
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), 2);
    // The draw layer must point to the very crane that is active in the list, so the addresses are
    // compared and not the titles.
    EXPECT_EQ(plan->DrawLayer->GetCrane(), &Crane(2));
    // The record's colours, not the file's; the rest as the file has it.
    EXPECT_EQ(Crane(2).GetChassis()->GetColorFill(), 65535);
    EXPECT_EQ(Crane(2).GetCraneRegistrationNumber(), QStringLiteral("GZ-123"));
    EXPECT_EQ(Crane(2).GetProperties()->GetDouble(QStringLiteral("Outriggerbase.YOffset")), 0.25);

    EXPECT_EQ(plan->OriginCoordinate.x, 1.5);
    EXPECT_EQ(window.pageIndex, 2);
    EXPECT_EQ(window.pageChanges, 1);
    EXPECT_EQ(window.gridDimension, 40);
    EXPECT_TRUE(window.rotateAutomatically);
    EXPECT_FALSE(window.panoramaShown);
    EXPECT_EQ(plan->DrawLayer->GridMode, 2);
    const cTerrain& terrain = *plan->OpenGL->GetScene()->GetTerrain();
    EXPECT_EQ(terrain.GetType(), 2);
    EXPECT_EQ(terrain.GetHeight1(), 1.25);
    EXPECT_EQ(terrain.GetLength1(), 12.5);
    EXPECT_EQ(plan->Project->GetName(), QStringLiteral("Harbour"));
    EXPECT_EQ(plan->Project->GetTown(), QStringLiteral("Graz"));
    // Reading sets many values, yet a plan read in full counts as unchanged, and the lock on
    // updates must be released by the end.
    EXPECT_FALSE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);
}

TEST_F(ReadVersion1, ARootCraneNotFoundLeavesTheOthersWithNoneActiveAndNoCascade)
{
    // The panel is needed for the check on the boom type choices below: without one the list would
    // be empty in any case and would not show that the cascade was left out.
    WithPanel();
    const PlanLoadResult result = LoadFileVersion1(plan.get(), Fixture("plan-v1-root-missing.plan"));
    ASSERT_EQ(plan->Cranes->Count(), 2);
    EXPECT_EQ(Crane(0).GetCraneTitle(), QStringLiteral("VK 300"));
    EXPECT_EQ(Crane(1).GetCraneTitle(), QStringLiteral("OB 28"));
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), -1);
    EXPECT_EQ(plan->DrawLayer->GetCrane(), nullptr);
    EXPECT_TRUE(panel.Choices(QStringLiteral("nxcboBoomType")).lines.isEmpty());
    EXPECT_EQ(window.refreshes, 0);
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages[0].first, QStringLiteral("msg.notfound"));
    // The message names the crane as title, ", S/N:" and serial number, so the user can tell which
    // record the database lacks.
    EXPECT_EQ(window.messages[0].second, QStringLiteral("QT 99, S/N:X-1"));
    // The crane the file describes is not in the plan: it is not saved over.
    EXPECT_EQ(result.outcome, PlanLoadResult::Partial);
    EXPECT_TRUE(plan->Modified);
}

TEST_F(ReadVersion1, AFileWithoutRootCraneElementsLooksTheRootCraneUpOnce)
{
    const PlanLoadResult result = Read(Plan("<ScalaMode>2</ScalaMode>"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Read);
    ASSERT_EQ(window.messages.size(), 1);
    // Title and serial number are both empty here, which leaves just the fixed middle of the text.
    // Exactly one message shows that the lookup ran once, and the outcome stays Read because the
    // file described no crane that could be lost.
    EXPECT_EQ(window.messages[0].second, QStringLiteral(", S/N:"));
    EXPECT_EQ(plan->Cranes->Count(), 0);
}

// The file that stopped early is never written over with the part read.
TEST_F(ReadVersion1, AValueThatIsNoWholeNumberEndsTheReadingAndTheRootCraneIsStillCompleted)
{
    // Works on a copy because the test tries to save to the same path. The bytes are kept from
    // before the load, to be compared after the save was turned down.
    const QString path = Copy("plan-v1-bad-page.plan");
    const QByteArray original = ReadFile(path);
    const PlanLoadResult result = plan->LoadFromFile(path);
    EXPECT_EQ(result.outcome, PlanLoadResult::Partial);
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.filewrong"));
    EXPECT_EQ(result.Argument, path);
    ASSERT_EQ(plan->Cranes->Count(), 1);
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), 0);
    // The root crane is completed with what had been read up to the bad value, so its load weight
    // is there even though the reading stopped.
    EXPECT_EQ(Load(Crane(0)).GetWeight(), 3.0);
    EXPECT_EQ(plan->DrawLayer->GridMode, 1);
    EXPECT_TRUE(plan->Modified);
    // After a partial reading the plan asks for another file name rather than writing to its own
    // path.
    EXPECT_EQ(plan->SaveToFile(path), velmarond::PlanSaveResult::NeedsSaveAs);
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(ReadVersion1, EveryStrictPlanValueEndsTheReadingWhenItIsNoValueOfItsKind)
{
    // Each value is close to a valid one but not of its kind: a fraction for a whole number,
    // letters for a number, words other than a truth value, and a digit with a letter after it.
    const char* const elements[] = {"<rastergroesse>1.5</rastergroesse>", "<gelaendetyp>x</gelaendetyp>",
                                    "<backgroundpicview>maybe</backgroundpicview>",
                                    "<autobesttelescope>yes</autobesttelescope>", "<autorotate>2x</autorotate>"};
    for (const char* element : elements) {
        // Each element needs a new plan, since the check below relies on the grid mode a plan
        // starts with.
        plan = NewPlan(&window);
        const PlanLoadResult result = Read(Plan(element + QByteArray("<ScalaMode>2</ScalaMode>")));
        EXPECT_EQ(result.outcome, PlanLoadResult::Partial) << element;
        EXPECT_EQ(result.MessageKey, QStringLiteral("msg.filewrong")) << element;
        // ScalaMode 2 stands right after the bad element. The grid mode still being 1, the value
        // of a new plan, proves that nothing after that element was applied.
        EXPECT_EQ(plan->DrawLayer->GridMode, 1) << element;
    }
}

TEST_F(ReadVersion1, TheHookBlockIdEndsTheReadingWhenItIsNoWholeNumber)
{
    // The first hook ID, 3, is taken. The second one is no number and ends the reading, so the
    // weight of 9 after it never arrives and stays 0, while hook 3 remains on the crane. The load
    // type "x" leaves the type at -1.
    const PlanLoadResult result =
        Read(Plan(kSampleCrane + "<hakenflascheid>3</hakenflascheid><lasttyp>x</lasttyp>"
                                 "<hakenflascheid>x</hakenflascheid><lastgewicht>9</lastgewicht>"));
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.filewrong"));
    ASSERT_EQ(plan->Cranes->Count(), 1);
    EXPECT_EQ(Load(Crane(0)).GetHook()->GetID(), 3);
    EXPECT_EQ(Load(Crane(0)).GetType(), -1);
    EXPECT_EQ(Load(Crane(0)).GetWeight(), 0.0);
}

TEST_F(ReadVersion1, AFailingCranePositionIsLeftOutAndTheReadingGoesOn)
{
    // The bad idkran fails only its own position. ScalaMode and the root crane stand after it, so
    // grid mode 2 and a count of 1 show that both were still read.
    const PlanLoadResult result = Read(Plan("<craneposition><idkran>abc</idkran>" + kSampleCrane
                                            + "</craneposition><ScalaMode>2</ScalaMode>" + kSampleCrane));
    EXPECT_EQ(plan->Cranes->Count(), 1);
    EXPECT_EQ(plan->DrawLayer->GridMode, 2);
    // The reader does not speak to the window about the dropped position; the result carries the
    // message key and its argument for the caller to show.
    EXPECT_TRUE(window.messages.isEmpty());
    // What was left out is told once, as a plan of the later versions tells it.
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.plan.partial"));
    // Positions are numbered from 1 in messages, so this is the first one in the file.
    EXPECT_EQ(result.Argument, QStringLiteral("craneposition 1"));
    EXPECT_EQ(result.Dropped, QStringList{QStringLiteral("craneposition 1")});
    EXPECT_TRUE(plan->Modified);
}

TEST_F(ReadVersion1, APlanOfTheOtherUnitSystemIsRefusedAndAddsNoCrane)
{
    // The unit is set before the plan is made, so that this plan works with unit 1, which the
    // result names "Imperial", against a metric file.
    databaseUnit = 1;
    plan = NewPlan(&window);
    const PlanLoadResult result = plan->LoadFromFile(Fixture("plan-v1-metric.plan"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Refused);
    EXPECT_TRUE(result.ClosesWindow());
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.wrong.unit.planeropen"));
    EXPECT_EQ(result.Argument, QStringLiteral("Metric"));     // the file's, for "%%"
    EXPECT_EQ(result.Argument2, QStringLiteral("Imperial"));  // the program's, for "%%2"
    // The file is refused as a whole: grid mode and active index are still those of an empty plan,
    // so nothing was applied before the units were compared.
    EXPECT_EQ(plan->DrawLayer->GridMode, 1);
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), -1);
}

TEST_F(ReadVersion1, DrawingItemsBecomeObjectsAndCarryTheirTypeOver)
{
    const PlanLoadResult result = LoadFileVersion1(plan.get(), Fixture("plan-v1-drawitems.plan"));
    const cObjectList& list = *plan->DrawLayer->GetObjectList();
    // This has to be an ASSERT: the checks below use fixed indices up to 6, and types has exactly
    // seven entries.
    ASSERT_EQ(list.Count(), 7);
    const QList<int> types = {9, 3, 10, 4, 5, 5, 2};
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.GetObjectType(i), types[i]) << i;

    // The cast checks the class behind the type number, and the ASSERT after it stops the test
    // before a null pointer is used.
    const auto* text = dynamic_cast<const cText*>(list.GetObject(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), QStringLiteral("Gate"));
    EXPECT_EQ(text->GetX(), 5.0);
    EXPECT_EQ(text->GetY(), 7.0);
    EXPECT_EQ(text->GetViewIn(), 1);
    ASSERT_EQ(list.GetPointCount(1), 3);
    EXPECT_EQ(list.GetPoint(1, 0), cVector2D(1, 2));
    EXPECT_EQ(list.GetPoint(1, 1), cVector2D(3, 4));
    EXPECT_EQ(list.GetPoint(1, 2), cVector2D(5, 6.5));
    const auto* cuboid = dynamic_cast<const cObject3D_TwoPoint*>(list.GetObject(2));
    ASSERT_NE(cuboid, nullptr);
    EXPECT_EQ(cuboid->GetP1(), cVector3D(0, 0, 0));
    EXPECT_EQ(cuboid->GetP2(), cVector3D(2, 3, 4));
    EXPECT_EQ(cuboid->GetRotationY(), 30.0);
    ASSERT_EQ(list.GetPointCount(3), 1);
    EXPECT_EQ(list.GetPoint(3, 0), cVector2D(4, 0));
    // Objects 4 and 5 are both of type 5. The second is checked for its own view and end points,
    // so that a type carried over does not bring the previous item's values along.
    const auto* repeated = dynamic_cast<const cObject2D_TwoPoint*>(list.GetObject(5));
    ASSERT_NE(repeated, nullptr);
    EXPECT_EQ(repeated->GetViewIn(), 2);
    EXPECT_EQ(repeated->GetP1(), cVector2D(6, 0));
    EXPECT_EQ(repeated->GetP2(), cVector2D(8, 0));
    // The item whose type is no number is the one left out.
    EXPECT_EQ(result.Dropped, QStringList{QStringLiteral("drawitem 9")});
}

// A view that is no whole number loses no object: the solid lives in every
// view, the flat object goes to the top view, and the next item without a
// view of its own takes the last one that could be read.
TEST_F(ReadVersion1, AnUnreadableViewKeepsTheItemsObject)
{
    const PlanLoadResult result = LoadFileVersion1(plan.get(), Fixture("plan-v1-viewin-unreadable.plan"));
    const cObjectList& list = *plan->DrawLayer->GetObjectList();
    // Item 1 has view 2. Item 2 says "three" but is a solid and gets 3, its view for everywhere.
    // Item 3 says "top" and falls back to 1. Item 4 has no view and takes 2 from item 1, because
    // neither unreadable value replaced the last good one.
    struct Case
    {
        int type;
        int view;
    } const expected[] = {{5, 2}, {10, 3}, {5, 1}, {5, 2}};
    ASSERT_EQ(list.Count(), 4);
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.GetObjectType(i), expected[i].type) << i;
        EXPECT_EQ(list.GetObject(i)->GetViewIn(), expected[i].view) << i;
    }
    // The fields beside the bad view must still arrive, so corner and rotation are checked here
    // and the second corner of the rectangle below.
    const auto* cuboid = dynamic_cast<const cObject3D_TwoPoint*>(list.GetObject(1));
    ASSERT_NE(cuboid, nullptr);
    EXPECT_EQ(cuboid->GetP2(), cVector3D(2, 3, 4));
    EXPECT_EQ(cuboid->GetRotationY(), 30.0);
    const auto* rectangle = dynamic_cast<const cObject2D_TwoPoint*>(list.GetObject(2));
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->GetP2(), cVector2D(7, 8));
    // The outcome is Partial although all four objects exist: a value was lost, and each entry
    // names the item with the text that could not be read.
    EXPECT_EQ(result.outcome, PlanLoadResult::Partial);
    EXPECT_EQ(result.Dropped, (QStringList{QStringLiteral("drawitem 2: viewin \"three\""),
                                           QStringLiteral("drawitem 3: viewin \"top\"")}));
    EXPECT_TRUE(plan->Modified);
}

TEST_F(ReadVersion1, ATextOfBlanksIsReadAsItStands)
{
    const QString blanks = QStringLiteral("   ");
    // Blanks occur in two roles here: as the content of a text element, where all three must
    // survive, and as indentation between elements, where they must not disturb the reading.
    const PlanLoadResult result = Read(Plan(kSampleCrane
                                            + "\n  <krankennzeichen>   </krankennzeichen>\n"
                                              "  <bauvorhaben>   </bauvorhaben>\n  <ort>   </ort>\n"
                                              "  <drawitem>\n    <type>9</type><viewin>1</viewin><text>   </text>\n"
                                              "  </drawitem>\n"));
    EXPECT_EQ(result.outcome, PlanLoadResult::Read) << result.Dropped.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(plan->Project->GetName(), blanks);
    EXPECT_EQ(plan->Project->GetTown(), blanks);
    ASSERT_EQ(plan->Cranes->Count(), 1);
    EXPECT_EQ(Crane(0).GetCraneRegistrationNumber(), blanks);
    const cObjectList& list = *plan->DrawLayer->GetObjectList();
    ASSERT_EQ(list.Count(), 1);
    // A plain cast is enough because type 9 gives a cText, as the test of the drawing items
    // checks.
    EXPECT_EQ(static_cast<const cText*>(list.GetObject(0))->GetText(), blanks);
}

TEST_F(ReadVersion1, ThePanoramaIsTakenFromTheBackgroundFolderAndShownAsTheFileSays)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The picture must be in the folder before the plan is read. The file names it without the
    // extension, "Site", and the reader has to find Site.jpg from that.
    ASSERT_TRUE(picture.save(plan->BackgroundPicture->GetBackgroundFolder() + QStringLiteral("Site.jpg")));
    Read(Plan("<backgroundpicname>Site</backgroundpicname><backgroundpicview>true</backgroundpicview>"));
    EXPECT_TRUE(plan->ImageStorage->Contains(QLatin1String(cBackgroundPicture::kPanoramaName)));
    EXPECT_TRUE(plan->BackgroundPicture->GetVisible());
    EXPECT_TRUE(window.panoramaShown);
}

TEST_F(ReadVersion1, TheRotationAngleIsReadWithEitherSeparator)
{
    // 90.5 puts the track bar at 90, and the angle ends at the bar's whole degree. For -45.7 the
    // bar stays at 0 and the angle keeps its fraction. An element that holds a child instead of a
    // number leaves the angle of 7, which the bar then takes over.
    struct Case
    {
        QByteArray element;
        QChar separator;
        double angle;
        int position;
    };
    // The window starts with the track bar at 0 and the angle at 7.
    const Case cases[] = {
        {"<rotateviewangle>90.5</rotateviewangle>", u'.', 90.0, 90},
        {"<rotateviewangle>12,5</rotateviewangle>", u'.', 12.0, 12},
        {"<rotateviewangle>12.5</rotateviewangle>", u',', 12.0, 12},
        {"<rotateviewangle>-45.7</rotateviewangle>", u'.', -45.7, 0},
        {"<rotateviewangle><a>1</a></rotateviewangle>", u'.', 7.0, 7},
    };
    for (const Case& c : cases) {
        testsupport::ScopedDecimalSeparator separator(c.separator);
        plan = NewPlan(&window);
        // Angle and track bar start apart on purpose, 7 against 0, so the last case can show that
        // the bar is set from the angle even when the file gives no number.
        plan->DrawLayer->ViewAngle = 7.0;
        window.rotationPosition = 0;
        window.rotateAutomatically = true;
        Read(Plan(c.element));
        EXPECT_DOUBLE_EQ(plan->DrawLayer->ViewAngle, c.angle) << c.element.constData();
        EXPECT_EQ(window.rotationPosition, c.position) << c.element.constData();
        // Automatic rotation starts switched on and survives only where the bar stays at 0; each
        // case that moves the bar has switched it off.
        EXPECT_EQ(window.rotateAutomatically, c.position == 0) << c.element.constData();
    }
}

// Chosen by hand while the chart had no columns yet, the column is selected
// once the cascade has loaded the chart, and a save keeps it.
TEST_F(ReadVersion1, ACraneOnItsSecondColumnOfOneLengthReopensOnIt)
{
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        // The panel is needed because the cascade is what loads the chart here, and the telescope
        // column can be selected only once the chart has its columns.
        WithPanel();
        const PlanLoadResult result = plan->LoadFromFile(Copy("plan-v1-telescope.plan"));
        ASSERT_EQ(result.outcome, PlanLoadResult::Read);
        ASSERT_EQ(plan->Cranes->Count(), 1);
        EXPECT_FALSE(Crane(0).GetChart()->GetAutomaticTelescope());
        EXPECT_EQ(Crane(0).GetChart()->GetTelescopeCellX(), 4);
        EXPECT_EQ(Crane(0).GetChart()->GetTelescopeBoomLength(), 29.3);
        const QString saved = PathOf(QStringLiteral("telescope.plan"));
        ASSERT_EQ(plan->SaveToFile(saved), velmarond::PlanSaveResult::Saved);

        // The second plan gets a window and a panel of its own, so the column it shows can come
        // only from the saved file. Both are declared before the plan and therefore outlive it.
        velmarond::PlanWindowModel otherPanel;
        PlanerWindowRecorder other;
        other.panel = &otherPanel;
        const std::unique_ptr<cPlaner> reopened = NewPlan(&other);
        ASSERT_EQ(reopened->LoadFromFile(saved).outcome, PlanLoadResult::Read);
        // The column number is compared and not the length, since two columns share the length of
        // 29.3 and the length alone would not show which one was restored.
        EXPECT_EQ(reopened->Cranes->GetCrane(0)->GetChart()->GetTelescopeCellX(), 4);
    }
}

// A craneposition crane is loaded with its chart when it chose a column;
// the next crane's choice starts again at boom length 0, matches no column
// and leaves the chart's own choice for 29.3 m, the first such column.
TEST_F(ReadVersion1, ACranePositionChoosesItsColumnOnceItsChartIsLoaded)
{
    // Both positions share this configuration and the same choice. They differ only in
    // auslegerlaenge, so the different columns expected below can come from that element alone.
    const QByteArray configuration =
        kSampleCrane + "<auslegertyp>0</auslegertyp><zusatz>0</zusatz><betriebsart>5</betriebsart>"
                       "<ballast>12</ballast><zentralballast>0</zentralballast><schwebeballast>0</schwebeballast>"
                       "<arbeitsbereich>0</arbeitsbereich><abstuetzbasis>7.2</abstuetzbasis>"
                       "<kipplast>85%</kipplast><hauptauslegerlaenge>29.3</hauptauslegerlaenge>";
    const QByteArray choice = "<teleskopierung>100;100;0;0;;;</teleskopierung>";
    Read(Plan("<craneposition>" + configuration + "<auslegerlaenge>29.3</auslegerlaenge>" + choice
              + "</craneposition><craneposition>" + configuration + choice + "</craneposition>"));
    // The file has no root crane elements, so the list holds just the two positions.
    ASSERT_EQ(plan->Cranes->Count(), 2);
    EXPECT_EQ(Crane(0).GetChart()->GetID(), 1);
    // The first crane gives 29.3 as its boom length, and its choice matches column 4. The second
    // gives none, so its choice is compared at length 0, finds nothing, and column 3 stays.
    EXPECT_EQ(Crane(0).GetChart()->GetTelescopeCellX(), 4);
    EXPECT_EQ(Crane(1).GetChart()->GetTelescopeCellX(), 3);
}

} // namespace planertest
