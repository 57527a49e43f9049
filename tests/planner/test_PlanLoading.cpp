// Opening plans: the choice by file version, files that are no plan, a new
// plan, a plan read in part, and a whole plan saved, opened and saved again.
#include "PlanerTestSupport.h"
#include "platform/PlanWindowModel.h"

#include "crane/core/IMeasurementEntities.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "planner/cProject.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/EveryKindSupport.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "site/cText.h"

namespace planertest {

namespace {

// Builds a very small plan around the given version text, which goes in unchecked, so a case can
// leave the element out, repeat it or nest another in it. ScalaMode is there as a probe: a file
// that was really read leaves its 2 in the drawing layer's GridMode.
QByteArray PlanWithVersion(const QByteArray& version)
{
    return "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit>" + version
           + "<ScalaMode>2</ScalaMode></Velmarond-Document>";
}

} // namespace

using velmarond::PlanLoadResult;

TEST_F(PlanerTest, TheFileVersionChoosesTheReaderOrRefusesTheFile)
{
    struct Case
    {
        QByteArray text;
        PlanLoadResult::Outcome outcome;
        const char* key;
    };
    // The placeholder word is matched in any case. Versions 2 and 3 are read; a version that is
    // higher, below 1 or no plain number asks for a newer program. With two version elements the
    // first decides. A file without a version, or one that is not well-formed XML, is reported as
    // wrong instead.
    const Case cases[] = {
        {PlanWithVersion("<FileVersion>DUMMY</FileVersion>"), PlanLoadResult::Placeholder, ""},
        {PlanWithVersion("<FileVersion>dUmMy</FileVersion>"), PlanLoadResult::Placeholder, ""},
        {PlanWithVersion("<FileVersion>4</FileVersion>"), PlanLoadResult::Refused, "msg.neednewerversion"},
        {PlanWithVersion("<FileVersion>0</FileVersion>"), PlanLoadResult::Refused, "msg.neednewerversion"},
        {PlanWithVersion("<FileVersion>-1</FileVersion>"), PlanLoadResult::Refused, "msg.neednewerversion"},
        {PlanWithVersion("<FileVersion>3a</FileVersion>"), PlanLoadResult::Refused, "msg.neednewerversion"},
        {PlanWithVersion("<FileVersion><v>3</v></FileVersion>"), PlanLoadResult::Refused, "msg.neednewerversion"},
        {PlanWithVersion("<FileVersion>2</FileVersion>"), PlanLoadResult::Read, ""},
        {PlanWithVersion("<FileVersion>3</FileVersion><FileVersion>4</FileVersion>"), PlanLoadResult::Read, ""},
        {"no XML at all", PlanLoadResult::Refused, "msg.filewrong"},
        {PlanWithVersion("").replace("</Velmarond-Document>", ""), PlanLoadResult::Refused, "msg.filewrong"},
        {PlanWithVersion(""), PlanLoadResult::Refused, "msg.filewrong"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new recorder and a new plan for each case, so that neither the grid mode nor the count
        // of print settings can carry over from the case before.
        PlanerWindowRecorder shown;
        std::unique_ptr<cPlaner> opened = NewPlan(&shown);
        const QString path = WriteFile(QStringLiteral("case%1.plan").arg(index++), c.text);
        const PlanLoadResult result = opened->LoadFromFile(path);
        const std::string text = c.text.toStdString();
        EXPECT_EQ(result.outcome, c.outcome) << text;
        EXPECT_EQ(result.MessageKey, QLatin1String(c.key)) << text;
        if (result.MessageKey == QLatin1String("msg.filewrong"))
            EXPECT_EQ(result.Argument, path);
        const bool read = c.outcome == PlanLoadResult::Read;
        // Of the outcomes in this table just Read keeps the window open; a placeholder closes it
        // as a refusal does.
        EXPECT_EQ(result.ClosesWindow(), !read) << text;
        // Both versions reach the one reader; a refused file runs no step more.
        EXPECT_EQ(opened->DrawLayer->GridMode, read ? 2 : 1) << text;
        EXPECT_EQ(opened->FileName, read ? path : QString()) << text;
        EXPECT_EQ(shown.printSettingsShown, read ? 1 : 0) << text;
    }
}

TEST_F(PlanerTest, AMissingFileChangesNothing)
{
    // Told apart from a refused file: the window stays open, and the plan does not take over the
    // name of a file that was not there.
    const PlanLoadResult result = plan->LoadFromFile(PathOf(QStringLiteral("nowhere.plan")));
    EXPECT_EQ(result.outcome, PlanLoadResult::Missing);
    EXPECT_FALSE(result.ClosesWindow());
    EXPECT_TRUE(plan->FileName.isEmpty());
    EXPECT_EQ(window.printSettingsShown, 0);
}

TEST_F(PlanerTest, ANewPlanGetsTheChosenCraneAndTheDefaultPrintSettings)
{
    const PlanLoadResult result = plan->LoadFromFile(QString(), 1, -1);
    EXPECT_EQ(result.outcome, PlanLoadResult::NewPlan);
    EXPECT_EQ(plan->Cranes->Count(), 1);
    EXPECT_EQ(plan->Cranes->GetActiveIndex(), 0);
    EXPECT_EQ(window.printSettingsShown, 1);
    EXPECT_FALSE(window.customChartPanelShown);
    // A new plan has no project data yet, so no project rows are sent to the window; opening a
    // file does send them.
    EXPECT_TRUE(window.projectRowOrder.isEmpty());
    EXPECT_TRUE(plan->Project->Keys().isEmpty());
    EXPECT_FALSE(plan->UpdatesLocked);
    EXPECT_TRUE(plan->FileName.isEmpty());
}

// A plan window with a crane panel gets the configuration lists of the new
// plan's crane, filled from the database, and one refresh at the end.
TEST_F(PlanerTest, ANewPlanRunsTheConfigurationCascadeIntoItsWindowsCranePanel)
{
    velmarond::PlanWindowModel panel;
    PlanerWindowRecorder panelled;
    // Set before the plan is made and loaded, since the load fills the lists. The panel and the
    // recorder are also declared before the plan, so they are still there when the plan is
    // destroyed.
    panelled.panel = &panel;
    const std::unique_ptr<cPlaner> withPanel = NewPlan(&panelled);
    ASSERT_EQ(withPanel->LoadFromFile(QString(), 1, -1).outcome, PlanLoadResult::NewPlan);
    EXPECT_FALSE(panel.Choices(QStringLiteral("nxcboBoomType")).lines.isEmpty());
    // The list must not just be filled but also have a line selected, as an index below 0 would
    // mean no choice.
    EXPECT_GE(panel.ItemIndex(QStringLiteral("nxcboBoomType")), 0);
    EXPECT_GE(panelled.refreshes, 1);
    EXPECT_FALSE(withPanel->UpdatesLocked);
}

TEST_F(PlanerTest, AnOpenedPlanFillsTheTerrainControlsAndTheProjectRowsInTheirOrder)
{
    // The file names a single project field. After the load the project still has all 14 keys and
    // the window all its rows, in the order of InspectorKeys() and not in that of the file.
    const QString path = WriteFile(QStringLiteral("project.plan"),
                                   PlanWithVersion("<FileVersion>3</FileVersion><Project><item name=\"Town\""
                                                   " type=\"string\">Linz</item></Project>"));
    plan->UpdatesLocked = true;  // as the window sets it before opening
    ASSERT_EQ(plan->LoadFromFile(path).outcome, PlanLoadResult::Read);
    // Opening has to release the lock itself, or the handlers would go on ignoring changes to the
    // crane rows.
    EXPECT_FALSE(plan->UpdatesLocked);
    EXPECT_EQ(window.terrainProfile, plan->OpenGL->GetScene()->GetTerrain()->GetType());
    EXPECT_EQ(window.projectRowOrder, cProject::InspectorKeys());
    EXPECT_EQ(window.projectRows.value(QStringLiteral("Town")), QStringLiteral("Linz"));
    EXPECT_EQ(plan->Project->Keys().size(), 14);
}

// A plan opened in part is modified and never written over its file.
TEST_F(PlanerTest, APlanReadInPartGoesToSaveAs)
{
    // The version is fine and the XML is whole, but the grid dimension is no number. Such a plan
    // is opened without that value rather than refused, so the message is the one for a wrong file
    // while the window stays open.
    const QByteArray text = PlanWithVersion("<FileVersion>3</FileVersion><GridDimension>x</GridDimension>");
    const QString path = WriteFile(QStringLiteral("part.plan"), text);
    const PlanLoadResult result = plan->LoadFromFile(path);
    EXPECT_EQ(result.outcome, PlanLoadResult::Partial);
    EXPECT_EQ(result.MessageKey, QStringLiteral("msg.filewrong"));
    EXPECT_FALSE(result.ClosesWindow());
    EXPECT_TRUE(plan->Modified);
    EXPECT_TRUE(plan->MustSaveAs());
    // Saving over the same path would lose for good what could not be read. The call therefore
    // returns without touching the file, which is compared byte for byte, and the plan stays
    // modified.
    EXPECT_EQ(plan->SaveToFile(path), velmarond::PlanSaveResult::NeedsSaveAs);
    EXPECT_EQ(ReadFile(path), text);
    EXPECT_TRUE(plan->Modified);
    // Under another name nothing can be lost, so the save goes through and clears both the flag
    // and the demand for a new name.
    ASSERT_EQ(plan->SaveToFile(PathOf(QStringLiteral("part copy.plan"))), velmarond::PlanSaveResult::Saved);
    EXPECT_FALSE(plan->MustSaveAs());
    EXPECT_FALSE(plan->Modified);
}

TEST_F(PlanerTest, AWholePlanSavedOpenedAndSavedAgainIsTheSameFile)
{
    for (int id = 1; id <= 3; ++id)
        ASSERT_TRUE(plan->Cranes->AddCrane(id, -1));
    FillWithEveryKind(*plan->DrawLayer->GetObjectList());
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(plan->ImageStorage->Add(QStringLiteral("groundplan"), picture));
    ASSERT_TRUE(plan->ImageStorage->Add(QStringLiteral("panorama"), picture.mirrored()));
    plan->BackgroundPicture->SetVisible(true);
    plan->BackgroundPicture->SetTopVisible(true);
    // Each field gets its own key as text, so mixed-up fields would show, together with characters
    // that XML must escape and a letter outside ASCII.
    for (const QString& key : cProject::InspectorKeys())
        plan->Project->Set(key, key + QStringLiteral(" <&> ü"));
    plan->ViewOffset = cVector3D(1.5, -2.25, 0);
    plan->OriginCoordinate = cVector3D(3, 0, -4);
    plan->DrawLayer->ViewAngle = 30;
    // The empty row in the middle has to survive: if it were dropped, "three" would move up to the
    // second row.
    plan->PrintPage->Text->Rows = QStringList{QStringLiteral("one"), QString(), QStringLiteral("three")};
    window.pageIndex = 2;
    window.gridDimension = 52;
    window.rotationPosition = 30;
    const QString first = PathOf(QStringLiteral("first.plan"));
    ASSERT_EQ(plan->SaveToFile(first), velmarond::PlanSaveResult::Saved);

    PlanerWindowRecorder again;
    std::unique_ptr<cPlaner> opened = NewPlan(&again);
    const PlanLoadResult result = opened->LoadFromFile(first);
    // Partial is not good enough here. On failure the message lists what the reader dropped.
    ASSERT_EQ(result.outcome, PlanLoadResult::Read) << result.Dropped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(opened->Cranes->Count(), 3);
    EXPECT_TRUE(again.panoramaShown);
    EXPECT_TRUE(again.groundPlanShown);
    const QString second = PathOf(QStringLiteral("second.plan"));
    ASSERT_EQ(opened->SaveToFile(second), velmarond::PlanSaveResult::Saved);
    // Comparing the bytes covers everything the plan writes without a check for each value:
    // whatever the load loses or changes makes the second file differ from the first.
    EXPECT_EQ(ReadFile(second), ReadFile(first));
}

// Every free text a plan keeps as an element's text: a text object's, the
// project's fields, the print text's rows, a note in a crane's sketch.
TEST_F(PlanerTest, TextsOfBlanksComeBackAsWritten)
{
    // XML readers often drop text made up of blanks alone, taking it for indentation between
    // elements. Here the blanks are what the user wrote and have to come back in the same number.
    const QString blanks = QStringLiteral("   ");
    ASSERT_TRUE(plan->Cranes->AddCrane(1, -1));
    cKran* crane = plan->Cranes->GetActiveCrane();
    crane->SetCraneRegistrationNumber(blanks);
    ASSERT_TRUE(crane->GetMeasurementsView()->GetEntities().CreateEntity(9, 1, cVector2D(1, 2), cVector2D(), blanks));
    plan->DrawLayer->GetObjectList()->AddText(1, cVector2D(3, 4), blanks);
    for (const QString& key : cProject::InspectorKeys())
        plan->Project->Set(key, blanks);
    plan->PrintPage->Text->Rows = QStringList{QStringLiteral("one"), blanks, QStringLiteral("three")};
    const QString first = PathOf(QStringLiteral("blanks.plan"));
    ASSERT_EQ(plan->SaveToFile(first), velmarond::PlanSaveResult::Saved);
    // Checks the written file by itself, so that a fault in saving is not taken for one in
    // loading.
    EXPECT_TRUE(ReadFile(first).contains("<Text>   </Text>"));

    PlanerWindowRecorder again;
    std::unique_ptr<cPlaner> opened = NewPlan(&again);
    const PlanLoadResult result = opened->LoadFromFile(first);
    ASSERT_EQ(result.outcome, PlanLoadResult::Read) << result.Dropped.join(QLatin1Char('\n')).toStdString();
    const cObjectList& list = *opened->DrawLayer->GetObjectList();
    // Must hold before the next line, which takes the first object and casts it to cText without a
    // check. That is right because the text added above is the one object in the list.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(static_cast<const cText*>(list.GetObject(0))->GetText(), blanks);
    for (const QString& key : cProject::InspectorKeys())
        EXPECT_EQ(opened->Project->Get(key), blanks) << key.toStdString();
    EXPECT_EQ(opened->PrintPage->Text->Rows, plan->PrintPage->Text->Rows);
    ASSERT_EQ(opened->Cranes->Count(), 1);
    EXPECT_EQ(opened->Cranes->GetCrane(0)->GetCraneRegistrationNumber(), blanks);
    // The sketch's note too: the file written again is the same.
    const QString second = PathOf(QStringLiteral("blanks again.plan"));
    ASSERT_EQ(opened->SaveToFile(second), velmarond::PlanSaveResult::Saved);
    EXPECT_EQ(ReadFile(second), ReadFile(first));
}

} // namespace planertest
