// The plan window's terrain panel and drawing-object panel on screen, and
// the picture editors the window opens for the ground plan and for a
// picture object.
#include "app/widgets/WindowTestApp.h"
#include "planner/DrawObjectInspector.h"
#include "planner/PlanPictureCommands.h"
#include "planner/PlanViewPages.h"
#include "planner/ViewInputState.h"
#include "app/widgets/Messages.h"
#include "app/cApp.h"
#include "language/cLanguage.h"
#include "platform/Beep.h"
#include "planner/cPlaner.h"
#include "app/cSkin.h"
#include "core/cColor.h"
#include "planner/widgets/DrawObjectPictures.h"
#include "planner/widgets/TFlipPanel.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorView.h"
#include "planner/widgets/TerrainPanelWidget.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "scene/widgets/TKranView.h"
#include "scene/widgets/TOGLPanel.h"
#include "site/cDraw.h"
#include "site/cMeasurementEntities.h"
#include "site/cObject2D_TwoPoint.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "site/cImage.h"
#include "site/cObjectList.h"
#include "support/TestSupport.h"
#include "ui/pictures/PictureEditorFactories.h"
#include "ui/pictures/frmGroundPlanPicture.h"
#include "ui/pictures/frmImageEdit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace velmarond;

namespace {

// Every message Qt or the program prints while it lives.
class PrintedMessages
{
public:
    // The handler is process-wide, so the one it replaces is kept and put back by the destructor.
    // In between, Record only stores the text and passes nothing on to the previous handler.
    PrintedMessages() { m_previous = qInstallMessageHandler(Record); }
    ~PrintedMessages() { qInstallMessageHandler(m_previous); }
    // Hands out the collected lines and leaves the list empty, so each call reports only what was
    // printed since the one before.
    static QStringList Take() { return std::exchange(Lines(), {}); }

private:
    // A Qt message handler is a plain function pointer with no object to write to, hence the
    // static list. It outlives an instance: lines nobody took are still there for the next one.
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }
    static void Record(QtMsgType, const QMessageLogContext&, const QString& text) { Lines() << text; }
    QtMessageHandler m_previous;
};

// Holds the test application and one plan window. A test calls NewPlan first, because the
// accessors below go through form without checking it.
class PlanWindowSidePanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before a window exists, so the panels created by a test already find the probe that
        // answers false.
        TOGLPanel::SetContextProbe([] { return false; });
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    }
    void TearDown() override
    {
        // The window goes first, while the factories and the probe it worked with are still in
        // place.
        form.reset();
        // Both factories belong to the class and not to a window, so they are emptied here;
        // otherwise the next test would inherit the editors of this one.
        TFormPlaner::SetGroundPlanDialogFactory({});
        TFormPlaner::SetImageEditorFactory({});
        TOGLPanel::SetContextProbe(nullptr);
    }

    TFormPlaner& NewPlan()
    {
        form = std::make_unique<TFormPlaner>(nullptr);
        // An empty file name starts a new plan; the preview test passes a real path here to open a
        // saved one.
        form->OpenFile(QString(), 1, -1);
        // A fixed size keeps the click positions and the saved pictures independent of the
        // window's default size.
        form->resize(1200, 900);
        return *form;
    }

    // Looked up by object name at each call, so it follows form when a test replaces the window. A
    // reference kept from an earlier window dies with it.
    TerrainPanelWidget& Terrain() { return *form->findChild<TerrainPanelWidget*>(QStringLiteral("pnlTerrain")); }
    cTerrain& PlanTerrain() { return *form->GetPlaner()->OpenGL->GetScene()->GetTerrain(); }
    cObjectList& Objects() { return *form->GetPlaner()->DrawLayer->GetObjectList(); }

    static void Save(QWidget& widget, const char* name)
    {
        // An expectation and not an assertion: a picture that can't be written fails the test, but
        // the checks after it still run.
        EXPECT_TRUE(widget.grab().save(testsupport::OutputDir() + QLatin1Char('/') + QLatin1String(name)));
    }

    // The next modal editor is recorded by its kind and closed.
    void CloseNextEditor()
    {
        // A zero timer fires once an event loop runs, and a modal editor runs its own. It has to
        // be armed before the call that opens the editor, since that call returns only after the
        // editor is closed. One call serves one editor.
        QTimer::singleShot(0, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (qobject_cast<TFormGroundPlanPicture*>(dialog))
                opened << QStringLiteral("ground plan");
            else if (qobject_cast<TFormImageEdit*>(dialog))
                opened << QStringLiteral("image");
            // A dialog of another kind is closed as well but leaves no entry in opened, so the
            // test fails on the list instead of hanging.
            if (auto* modal = qobject_cast<QDialog*>(dialog))
                modal->reject();
        });
    }

    // A picture object over the whole top view, selected alone, with the
    // inspector filled.
    void SelectLargePicture()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        Objects().UnselectAll();
        // The picture spans 1000 by 1000 units around the origin, so a click in the top view hits
        // it without exact aiming. A failed assertion leaves only this helper; the calling test
        // goes on.
        ASSERT_NE(form->GetPlaner()->DrawLayer->AddImageObject(1, cVector3D(-500, -500, 0), cVector3D(500, 500, 0),
                                                               picture),
                  nullptr);
        // A new object is appended, so the last index is the picture just added. Selecting through
        // the list is followed by an explicit fill of the inspector.
        Objects().Select(Objects().Count() - 1);
        form->GetPlaner()->FillDrawObjectInspector();
    }

    // Declared before form and therefore destroyed after it: the window never outlives the
    // application it uses.
    WindowTestApp test;
    std::unique_ptr<TFormPlaner> form;
    // Kinds of the editors closed by CloseNextEditor, in the order they appeared.
    QStringList opened;
};

TEST_F(PlanWindowSidePanelsTest, TheTerrainPanelAppliesWhatTheUserTypesOnly)
{
    NewPlan();
    ASSERT_NE(form->TerrainControls(), nullptr);
    form->show();
    TerrainPanelWidget& panel = Terrain();
    // No user's choice is signalled here, so the change is applied by calling
    // TerrainProfileChanged directly.
    panel.SetTerrainProfileIndex(2);
    panel.TerrainProfileChanged();
    QLineEdit* length1 = panel.Edits[ITerrainControls::EditLength1];
    // isVisibleTo asks whether the field would show if the panel did, so the answer doesn't depend
    // on the panel itself being on screen. Profile 2 offers the first length but not the second
    // height.
    EXPECT_TRUE(length1->isVisibleTo(&panel));
    EXPECT_FALSE(panel.Edits[ITerrainControls::EditHeight2]->isVisibleTo(&panel));
    // The guide picture's width depends on the screen resolution: 103 pixels at 96 dpi, 118 at
    // another one.
    EXPECT_EQ(panel.Guide(QStringLiteral("Bevel1"))->width(), panel.logicalDpiX() == 96 ? 103 : 118);
    // What the program writes is not applied.
    const double before = PlanTerrain().GetLength1();
    panel.SetTerrainEditText(ITerrainControls::EditLength1, QStringLiteral("42"));
    EXPECT_EQ(PlanTerrain().GetLength1(), before);
    // A typed value is; a refused key still modifies the plan.
    length1->setFocus();
    // The field still holds the "42" written above. Selecting it makes the typed keys replace it
    // instead of adding to it.
    length1->selectAll();
    QTest::keyClicks(length1, QStringLiteral("-7"));
    EXPECT_EQ(PlanTerrain().GetLength1(), -7.0);
    // Typing the value came before, so the flag is cleared to make sure that only the refused key
    // can set it again.
    form->GetPlaner()->Modified = false;
    QTest::keyClick(length1, Qt::Key_A);
    EXPECT_EQ(length1->text(), QStringLiteral("-7"));
    EXPECT_TRUE(form->GetPlaner()->Modified);
}

TEST_F(PlanWindowSidePanelsTest, NoColourInAPickerGivesTheDefault)
{
    NewPlan();
    TerrainPanelWidget& panel = Terrain();
    // Starts from another colour, so the default found below can't have been there already.
    panel.NxColorPickerTerrainLine->SetColor(clRed);
    panel.NxColorPickerTerrainLine->setCurrentIndex(0);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand.
    emit panel.NxColorPickerTerrainLine->activated(0);
    EXPECT_EQ(PlanTerrain().GetLineColor().GetColor(), TColor(128));
    EXPECT_EQ(panel.NxColorPickerTerrainLine->Color(), TColor(128));
}

// The preview strip is drawn whole: the margin under the small crane is the
// window's colour in a new plan and in a saved plan opened twice, and the
// picture of one plan is the same each time it is drawn.
TEST_F(PlanWindowSidePanelsTest, TheTerrainPreviewIsTheSamePictureForOnePlanOpenedTwice)
{
    // Pending layout and drawing are finished before the pixmap is read. The common format matters
    // because two QImages of different formats compare as unequal.
    const auto preview = [this] {
        QApplication::processEvents();
        return Terrain().imgGelaende->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Collects the distinct colours of the lowest kPreviewMargin rows. A margin of one colour
    // gives a set with a single entry, and one stray pixel adds a second.
    const auto marginColours = [](const QImage& picture) {
        QSet<QRgb> colours;
        for (int y = picture.height() - TerrainPanelModel::kPreviewMargin; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        return colours;
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("slope.plan"));
    NewPlan();
    form->show();
    const QRgb window = Terrain().palette().color(QPalette::Window).rgb();
    EXPECT_EQ(marginColours(preview()), QSet<QRgb>{window}) << "new plan";
    Terrain().SetTerrainProfileIndex(2);
    emit Terrain().cboTerrain->activated(2);
    // Asserted, because the saved file and the comparisons below mean nothing if the profile did
    // not reach the terrain.
    ASSERT_EQ(PlanTerrain().GetType(), 2);
    const QImage drawn = preview();
    ASSERT_EQ(form->GetPlaner()->SaveToFile(file), PlanSaveResult::Saved);

    for (const char* opening : {"first opening", "second opening"}) {
        // Destroys the old window before the new one is built. The assignment alone would
        // construct the second window while the first still lives.
        form.reset();
        form = std::make_unique<TFormPlaner>(nullptr);
        form->OpenFile(file, 1, -1);
        form->resize(1200, 900);
        form->show();
        const QImage reopened = preview();
        EXPECT_EQ(marginColours(reopened), QSet<QRgb>{window}) << opening;
        // Each opening is compared with the picture drawn before saving, not with the other
        // opening, so a change that both share is noticed too.
        EXPECT_EQ(reopened, drawn) << opening;
        Save(*Terrain().imgGelaende, "terrain-preview-reopened.png");
    }
}

// Every entry of Planner > Drawing has a name of its own, in each language.
TEST_F(PlanWindowSidePanelsTest, TheDrawingMenusEntriesAreNamedApart)
{
    NewPlan();
    for (const char* language : {"English", "Deutsch"}) {
        ASSERT_TRUE(test.app->Language->SetLanguage(QLatin1String(language)));
        // Switching the application's language is followed by telling the window, which then
        // renews its menu texts.
        form->SetLanguage();
        QStringList names;
        for (QAction* entry : form->mnuDrawing->actions())
            if (!entry->isSeparator())
                names << entry->text();
        // A submenu appears among the actions under its title, so this shows that the collected
        // names include submenus.
        EXPECT_TRUE(names.contains(form->mnuDrawImage->title())) << language;
        const int count = int(names.size());
        names.removeDuplicates();
        // Removing duplicates shortens the list exactly when two entries share a name; the message
        // then lists the names that remain.
        EXPECT_EQ(names.size(), count) << language << ": " << names.join(QLatin1Char('|')).toStdString();
    }
    ASSERT_TRUE(test.app->Language->SetLanguage(QStringLiteral("English")));
}

TEST_F(PlanWindowSidePanelsTest, ScreenshotsOfTheTerrainComboAndACuboidsInspector)
{
    NewPlan();
    form->show();
    TerrainPanelWidget& panel = Terrain();
    panel.SetTerrainProfileIndex(6);
    panel.TerrainProfileChanged();
    QApplication::processEvents();
    Save(panel, "terrain-panel.png");
    panel.cboTerrain->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = panel.cboTerrain->view();
    EXPECT_EQ(list->sizeHintForRow(0), TerrainPanelModel::kItemHeight);
    // The open list is a popup window of its own, so it is grabbed through its window and would be
    // missing from a picture of the panel.
    Save(*list->window(), "terrain-combo-open.png");
    panel.cboTerrain->hidePopup();

    cPlaner& plan = *form->GetPlaner();
    plan.DrawLayer->AddObject(10, 1, cVector3D(1, 2, 0), cVector3D(4, 6, 0), QString());
    Objects().Select(Objects().Count() - 1);
    plan.FillDrawObjectInspector();
    QApplication::processEvents();
    // The last five characters are the blank and "(3D)", the mark of a solid in the heading.
    EXPECT_EQ(form->DrawObjectPanel()->Rows().Caption(DrawObjectInspector::kHeading).right(5), QStringLiteral(" (3D)"));
    EXPECT_TRUE(form->DrawObjectPanel()->Rows().Visible(DrawObjectInspector::kAngle));
    // Shown, its inspector is as high as its rows: none of them out of sight.
    form->NxFlipPanelDrawingObject->show();
    QApplication::processEvents();
    const auto* rows = form->NxFlipPanelDrawingObject->findChild<InspectorView*>();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->height(), rows->ShownRowsHeight());
    // A scroll range of zero means there is nothing to scroll to, which confirms the height
    // comparison from the view's side.
    EXPECT_EQ(rows->verticalScrollBar()->maximum(), 0);
    Save(*form->NxFlipPanelDrawingObject, "drawing-object-inspector-cuboid.png");
}

// The object inspector shows the kind's picture in its heading and the
// solid's start and end pictures in its point groups, from the window's
// pictures of the drawing-object kinds; the skin gives it and the crane
// and load inspectors their grid and category colours.
TEST_F(PlanWindowSidePanelsTest, TheObjectInspectorShowsTheKindsPicturesInTheSkinsColours)
{
    NewPlan();
    form->show();
    cPlaner& plan = *form->GetPlaner();
    plan.DrawLayer->AddObject(10, 1, cVector3D(1, 2, 0), cVector3D(4, 6, 0), QString());
    Objects().Select(Objects().Count() - 1);
    plan.FillDrawObjectInspector();
    auto* view = form->findChild<InspectorView*>(DrawObjectInspector::kName);
    ASSERT_NE(view, nullptr);
    // Compares addresses: the view must use the shared picture list itself, not a copy of it.
    EXPECT_EQ(view->Images(), &DrawObjectPictures());
    const InspectorModel& rows = form->DrawObjectPanel()->Rows();
    EXPECT_EQ(rows.ImageIndex(DrawObjectInspector::kHeading), 35);
    EXPECT_EQ(rows.ImageIndex(DrawObjectInspector::kStart), 49);
    EXPECT_EQ(rows.ImageIndex(DrawObjectInspector::kEnd), 50);
    // A correct index alone would still show nothing if the list had no picture there.
    for (int index : {35, 49, 50})
        EXPECT_FALSE(DrawObjectPictures().Pixmap(index).isNull()) << index;

    // The heading's picture is on screen, left in its row.
    auto* items = static_cast<InspectorItemModel*>(view->model());
    // Expanded before the heading's rectangle is taken, since expanding can change the layout of
    // the rows.
    view->expand(items->IndexOf(DrawObjectInspector::kPosition, 0));
    QApplication::processEvents();
    const QRect heading = view->visualRect(items->IndexOf(DrawObjectInspector::kHeading, 0));
    const QImage shown = view->viewport()->grab().toImage();
    const QImage picture = DrawObjectPictures().Pixmap(35).toImage();
    // Middle of a 16-pixel picture that starts 2 pixels from the left and is centred in the row.
    // In a row 20 high it starts 2 below the top, so the sample lies at left + 10, top + 10, which
    // is pixel (8, 8) of the picture.
    const QPoint inPicture(heading.left() + 2 + 8, heading.top() + (heading.height() - 16) / 2 + 8);
    EXPECT_EQ(shown.pixel(inPicture), picture.pixel(8, 8));
    Save(*form->NxFlipPanelDrawingObject, "drawing-object-inspector-pictures.png");
    // The line width steps by 0.01 in its spin editor.
    const QModelIndex width = items->IndexOf(DrawObjectInspector::kLineWidth, 1);
    view->setCurrentIndex(width);
    // Column 1 holds the values. Editing the cell creates the spin box as a child of the view,
    // where findChild then finds it.
    view->edit(width);
    QApplication::processEvents();
    auto* spin = view->findChild<QAbstractSpinBox*>();
    ASSERT_NE(spin, nullptr);
    const double before = Objects().GetObject(Objects().GetSelectedIndex(0))->GetLineWidth();
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_NEAR(Objects().GetObject(Objects().GetSelectedIndex(0))->GetLineWidth(), before + 0.01, 1e-9);
    Save(*form->NxFlipPanelDrawingObject, "drawing-object-inspector-spin.png");

    const TColor background = cColor::ResolveColor(test.app->Skin->background);
    EXPECT_EQ(view->GridColor(), clSilver);
    // Both sides are resolved first, so a symbolic colour and its actual value count as equal.
    EXPECT_EQ(cColor::ResolveColor(view->CategoryColor()), background);
    auto* load = form->findChild<InspectorView*>(QStringLiteral("NextInspectorLoadOther"));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(cColor::ResolveColor(load->CategoryColor()), test.app->Skin->GetColored() ? TColor(0x60FFD9) : background);
}

TEST_F(PlanWindowSidePanelsTest, TheWindowOpensThePictureEditors)
{
    InstallPictureEditors();
    NewPlan();
    form->show();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QApplication::clipboard()->setImage(picture);
    QAction* groundPlan = form->Action(QStringLiteral("actGroundplanFromClipboard"));
    ASSERT_TRUE(groundPlan->isEnabled());
    // Armed before the trigger, which doesn't return while the modal editor is open.
    CloseNextEditor();
    groundPlan->trigger();

    SelectLargePicture();
    QAction* edit = form->Action(QStringLiteral("actDrawImageEdit"));
    EXPECT_TRUE(edit->isVisible());
    CloseNextEditor();
    edit->trigger();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("ground plan"), QStringLiteral("image")}));
}

TEST_F(PlanWindowSidePanelsTest, ADoubleClickOnThePictureOpensItsEditorOnce)
{
    InstallPictureEditors();
    NewPlan();
    form->SetViewPageIndex(PageTop);
    form->show();
    QApplication::processEvents();
    SelectLargePicture();
    CloseNextEditor();
    // A click, then the double click as the system delivers it: one event
    // in place of the second press, then the release.
    const QPoint at(200, 150);
    QTest::mouseClick(form->KranViewTop, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at), form->KranViewTop->mapToGlobal(QPointF(at)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->KranViewTop, &doubleClick);
    QTest::mouseRelease(form->KranViewTop, Qt::LeftButton, Qt::NoModifier, at);
    // Lets anything the window postponed run, along with the closing timer, before the list is
    // read.
    QApplication::processEvents();
    EXPECT_EQ(opened, QStringList{QStringLiteral("image")});
    // The press the double click brought was no gesture: the picture stays
    // selected, nothing is grabbed.
    EXPECT_FALSE(form->InputState().SkipNextMouseDown);
    EXPECT_FALSE(form->InputState().ObjectGrabbed);
    EXPECT_EQ(Objects().GetSelectedCount(), 1);
    // Two selected: neither the command nor a double click edits.
    form->GetPlaner()->DrawLayer->AddObject(5, 1, cVector3D(0, 0, 0), cVector3D(2, 2, 0), QString());
    // Select adds to the selection, so the picture stays selected beside the new object. No closer
    // is armed from here on, as no editor may open.
    Objects().Select(Objects().Count() - 1);
    ASSERT_EQ(Objects().GetSelectedCount(), 2);
    form->Action(QStringLiteral("actDrawImageEdit"))->trigger();
    form->KranViewFrontDblClick();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(PlanWindowSidePanelsTest, ASelectionInACraneViewFillsTheInspector)
{
    NewPlan();
    form->SetViewPageIndex(PageTop);
    form->show();
    QApplication::processEvents();
    SelectLargePicture();
    Objects().UnselectAll();
    // Selection and edit button are both reset by hand after the helper set them, so only the
    // click below can bring them back.
    form->DrawObjectPanel()->SetImageEditVisible(false);
    QTest::mouseClick(form->KranViewTop, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(Objects().GetSelectedCount(), 1);
    EXPECT_TRUE(form->DrawObjectPanel()->ImageEditVisible());
    EXPECT_TRUE(form->DrawObjectPanel()->Rows().Visible(DrawObjectInspector::kProportional));
}

TEST_F(PlanWindowSidePanelsTest, TheDimensionViewDrawsOnTheCranesSketch)
{
    NewPlan();
    form->SetViewPageIndex(PageMeasurements);
    form->show();
    QApplication::processEvents();
    form->RefreshAll();
    cKran& crane = *form->GetPlaner()->Cranes->GetActiveCrane();
    cKranMeasurementsView& sketch = *crane.GetMeasurementsView();
    // The scale is the divisor in the checks below and has to be known by now, hence the refresh
    // before it is read.
    ASSERT_GT(sketch.Scale, 0.0);
    cObjectList& entities = dynamic_cast<cMeasurementEntities&>(sketch.GetEntities()).GetObjectList();
    // The sketch may already hold entities. This count is also the index of the first one drawn
    // here.
    const int before = entities.Count();
    TKranView* view = form->kvMeasurements;
    const QPoint a(int(sketch.OriginX) + 20, int(sketch.OriginY) + 10);
    const QPoint b = a + QPoint(40, 30);
    // A line by two clicks.
    form->Action(QStringLiteral("actDrawLine"))->trigger();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(view, b);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, b);
    ASSERT_EQ(entities.Count(), before + 1);
    const auto* line = dynamic_cast<const cObject2D_TwoPoint*>(entities.GetObject(before));
    ASSERT_NE(line, nullptr);
    // Pixels become sketch units by dividing by the scale: at 2 pixels per unit the 40 pixels
    // would be 20 units. Y keeps its sign, so downwards on screen is positive in the sketch.
    EXPECT_NEAR(line->GetP2X() - line->GetP1X(), 40.0 / sketch.Scale, 0.01);
    EXPECT_NEAR(line->GetP2Y() - line->GetP1Y(), 30.0 / sketch.Scale, 0.01);
    // The line belongs to the crane's sketch; the plan's own object list stays empty.
    EXPECT_EQ(Objects().Count(), 0);
    // The text tool places "Text", selects it and opens its row for
    // editing, silently; a second text the same.
    const PrintedMessages printed;
    QModelIndex textCell;
    InspectorView* inspector = nullptr;
    // The window has several inspectors. The one wanted is recognised by having a text row, for
    // which IndexOf returns a valid cell.
    for (auto* candidate : form->findChildren<InspectorView*>())
        if (auto* items = dynamic_cast<InspectorItemModel*>(candidate->model()))
            if (const QModelIndex cell = items->IndexOf(DrawObjectInspector::kText, 1); cell.isValid())
                std::tie(inspector, textCell) = std::pair(candidate, cell);
    for (int placed = 1; placed <= 2; ++placed) {
        form->Action(QStringLiteral("actDrawText"))->trigger();
        // The clicks land 40 and 70 pixels below b, so the two texts don't share a position.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, b + QPoint(10, 10 + 30 * placed));
        ASSERT_EQ(entities.Count(), before + 1 + placed);
        // The tool falls back to 0 after each placing, which is why the loop triggers the action
        // anew.
        EXPECT_EQ(form->GetPlaner()->Tool, 0);
        EXPECT_EQ(entities.GetSelectedCount(), 1);
        EXPECT_EQ(form->DrawObjectPanel()->Rows().Value(DrawObjectInspector::kText), QStringLiteral("Text"));
        EXPECT_EQ(form->DrawObjectPanel()->EditRow(), DrawObjectInspector::kText);
        QApplication::processEvents();
        EXPECT_EQ(PrintedMessages::Take().join(QLatin1Char('\n')).toStdString(), "") << "text " << placed;
        ASSERT_NE(inspector, nullptr);
        // indexWidget returns the open editor of a cell and null if there is none.
        EXPECT_NE(inspector->indexWidget(textCell), nullptr) << "text " << placed;
    }
    Save(*view, "dimension-view-line-and-text.png");
}

TEST_F(PlanWindowSidePanelsTest, EditingALineOnlyBeeps)
{
    NewPlan();
    int beeps = 0;
    // The handler refers to a local counter, so the previous one has to be back in place before
    // the test ends.
    const BeepHandler previous = SetBeepHandler([&beeps] { ++beeps; });
    form->GetPlaner()->DrawLayer->AddObject(2, 1, cVector3D(0, 0, 0), cVector3D(3, 4, 0), QString());
    Objects().Select(Objects().Count() - 1);
    // Adding the object came before; cleared so that the check below speaks only for the edit
    // command.
    form->GetPlaner()->Modified = false;
    form->Action(QStringLiteral("actDrawImageEdit"))->trigger();
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(form->GetPlaner()->Modified);
    SetBeepHandler(previous);
}

TEST_F(PlanWindowSidePanelsTest, TheClipboardCommandWantsAPicture)
{
    NewPlan();
    QAction* fromClipboard = form->Action(QStringLiteral("actDrawAddClipboard"));
    QApplication::clipboard()->setText(QStringLiteral("no picture"));
    // The command's state is renewed when the menu is about to show; emitting the signal stands in
    // for opening it.
    emit form->PopInsertImage->aboutToShow();
    EXPECT_FALSE(fromClipboard->isEnabled());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QApplication::clipboard()->setImage(picture);
    emit form->PopInsertImage->aboutToShow();
    EXPECT_TRUE(fromClipboard->isEnabled());
}

TEST_F(PlanWindowSidePanelsTest, AnAddedPictureGoesWhereThePageSays)
{
    NewPlan();
    form->show();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QApplication::clipboard()->setImage(picture);
    QStringList messages;
    // Takes the place of the message box, so nothing waits for an answer. It writes into a local
    // list and is therefore removed at the end.
    SetMessageHook([&messages](TFormMessageBox::Kind, const QString& text) {
        messages << text;
        return 0;
    });
    QAction* fromClipboard = form->Action(QStringLiteral("actDrawAddClipboard"));
    // The load-chart page takes no picture.
    form->SetViewPageIndex(PageChart);
    fromClipboard->trigger();
    EXPECT_EQ(form->InputState().PictureSource, 0);
    EXPECT_EQ(Objects().Count(), 0);
    // The four-view page waits for a click into one of its views.
    form->SetViewPageIndex(PageFourViews);
    QApplication::processEvents();
    fromClipboard->trigger();
    EXPECT_EQ(form->GetPlaner()->Tool, PlanPictureCommands::kPlacePictureTool);
    EXPECT_EQ(Objects().Count(), 0);
    // The list was not cleared after the chart page, so a count of one also shows that the chart
    // page gave no message.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], test.Text("planner.draw.image.addtoview"));
    QTest::mouseClick(form->KranView3DTop, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(Objects().GetObjectType(0), 23);
    EXPECT_EQ(form->GetPlaner()->Tool, 0);
    // The front page takes it at once.
    form->SetViewPageIndex(PageFront);
    fromClipboard->trigger();
    // One picture came from the click in the four-view page; the second is added by the trigger
    // alone, without a click.
    EXPECT_EQ(Objects().Count(), 2);
    SetMessageHook({});
}

} // namespace
