// The drawing-object inspector: the rows each kind of object shows, its
// heading and help page, the values written back around the edited row,
// and what a changed row does to the selected objects, on the plan's
// drawing and on the active crane's measurement sketch.
#include "PlanReportTestSupport.h"

#include "core/ColorText.h"
#include "core/NumberText.h"
#include "crane/core/cKranMeasurementsView.h"
#include "planner/DrawObjectInspector.h"
#include "planner/DrawObjectInspectorRules.h"
#include "planner/PlanViewPages.h"
#include "site/cBaseObject.h"
#include "site/cCuboid.h"
#include "site/cDraw.h"
#include "site/cImage.h"
#include "site/cMeasurementEntities.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cRectangle.h"
#include "site/cText.h"

#include <QImage>

namespace {

using velmarond::DrawObjectInspector;
using I = DrawObjectInspector;

// The recorder window owns a real inspector, which the plan reaches through DrawObjectPanel.
// FillDrawObjectInspector carries values from the selected objects into its rows; a user's edit
// goes the other way, through the change handler to DrawObjectInspectorRules, which writes to the
// objects. The tests therefore read the same rows the plan filled, and compare them with the
// objects.
class InspectorWindow : public planertest::ReportWindowRecorder
{
public:
    velmarond::DrawObjectInspector* DrawObjectPanel() override { return &inspector; }
    DrawObjectInspector inspector;
};

// The fixture joins a report plan to the inspector window and records two side effects: the help
// pages asked for and the changes that call for a refresh. Both run on through a test, so a test
// that loops over cases clears them itself.
class DrawObjectInspectorTest : public planertest::PlanReportTest
{
protected:
    void SetUp() override
    {
        PlanReportTest::SetUp();
        report = NewReportPlan(&window);
        // The page decides whose objects the inspector works on. On PageTop it is the plan's
        // drawing; the tests that switch to PageMeasurements get the active crane's sketch
        // instead.
        window.pageIndex = velmarond::PageTop;
        window.pageCount = velmarond::ViewPageCount;
        window.inspector.ShowHelpPage = [this](const QString& page) { helpPages << page; };
        // Change returns true when the edit took effect, so refreshes counts only those edits; an
        // emptied length row leaves it as it was. The rules object is made anew for each edit, so
        // nothing it holds can carry over to the next.
        window.inspector.Rows().SetChangeHandler([this](const QString& row, const QString& value) {
            if (velmarond::DrawObjectInspectorRules(*report).Change(row, value))
                ++refreshes;
        });
    }

    cObjectList& Objects() { return *report->DrawLayer->GetObjectList(); }
    velmarond::InspectorModel& Rows() { return window.inspector.Rows(); }

    // Object type in view 1 between (0, 0) and (w, h), selected alone.
    cBaseObject* AddSelected(int type, double w = 3.0, double h = 4.0)
    {
        cBaseObject* object = report->DrawLayer->AddObject(type, 1, cVector3D(0, 0, 0), cVector3D(w, h, 0), "Text");
        // A fatal ASSERT returns without a value and cannot stand in a function that returns a
        // pointer. A failure is therefore recorded here and the null is still passed on, which is
        // why several callers check the pointer again.
        EXPECT_NE(object, nullptr) << type;
        // A new object is last in the list, hence Count() - 1. Select keeps the earlier selection:
        // two calls in a row leave both objects selected, which the tests of several objects rely
        // on. A test that wants one object after another calls UnselectAll first.
        Objects().Select(Objects().Count() - 1);
        return object;
    }

    // The names come in the model's own order, so comparing this list checks the order of the rows
    // as well as which ones are shown.
    QStringList VisibleRows()
    {
        QStringList shown;
        for (const QString& row : Rows().Rows())
            if (Rows().Visible(row))
                shown << row;
        return shown;
    }

    // Size rows are compared as text with three decimals. A value the fill wrote equals Size(6.0),
    // while one left as typed is still "6", so the two can be told apart.
    static QString Size(double value) { return FormatFloat(QStringLiteral("0.000"), value); }

    InspectorWindow window;
    QStringList helpPages;
    int refreshes = 0;
};

TEST_F(DrawObjectInspectorTest, EachKindShowsItsRowsHeadingAndHelpPage)
{
    // A group row such as kStart comes before its coordinates. The 2D list has no Z rows; the 3D
    // list adds one to each point.
    const QStringList points2D = {I::kPosition, I::kStart, I::kStartX, I::kStartY, I::kEnd, I::kEndX, I::kEndY};
    const QStringList points3D = {I::kPosition, I::kStart, I::kStartX, I::kStartY, I::kStartZ,
                                  I::kEnd,      I::kEndX,  I::kEndY,   I::kEndZ};
    struct Case
    {
        int type;
        QStringList rows;  // besides the heading, in tree order
        const char* suffix;
        const char* help;
    };
    const QStringList sizes = {I::kLength, I::kHeight};
    const Case cases[] = {
        {5, sizes + QStringList{I::kLineColor, I::kLineWidth, I::kLocked} + points2D, " (2D)",
         "planner.property.rectangle"},
        {2, sizes + QStringList{I::kDiagonal, I::kLineColor, I::kLineWidth, I::kLocked} + points2D, " (2D)",
         "planner.property.line"},
        {19, sizes + QStringList{I::kDiagonal, I::kLineColor, I::kLineWidth, I::kLocked} + points2D, " (2D)",
         "planner.property.arrow"},
        {15, sizes + QStringList{I::kDiagonal, I::kLineColor, I::kFontSize, I::kLineWidth, I::kLocked} + points2D,
         " (2D)", "planner.property.dimensioning"},
        {9, {I::kText, I::kLineColor, I::kFontSize, I::kLocked, I::kPosition, I::kStart, I::kStartX, I::kStartY},
         " (2D)", "planner.property.text"},
        {3, {I::kLineColor, I::kLineWidth, I::kLocked}, " (2D)", "planner.property.polygone"},
        {4, {I::kLineColor, I::kLineWidth, I::kLocked}, " (2D)", "planner.property.polygone"},
        {10, sizes + QStringList{I::kDepth, I::kAngle, I::kLineColor, I::kFillColor, I::kLineWidth, I::kLocked}
                 + points3D,
         " (3D)", "planner.property.cuboid"},
        {12, sizes + QStringList{I::kDepth, I::kLineColor, I::kFillColor, I::kLineWidth, I::kLocked} + points3D,
         " (3D)", "planner.property.cylinder"},
        {20, sizes + QStringList{I::kDepth, I::kLineColor, I::kFillColor, I::kLineWidth, I::kLocked} + points3D,
         " (3D)", "planner.property.cone"},
        {14, sizes + QStringList{I::kDepth, I::kLineColor, I::kFillColor, I::kLineWidth, I::kLocked} + points3D,
         " (3D)", "planner.property.3dline"},
    };
    for (const Case& c : cases) {
        // Objects of earlier cases stay in the drawing. Without clearing the selection, the second
        // case would have two objects selected and show the rows for several instead of its own.
        Objects().UnselectAll();
        helpPages.clear();
        const cBaseObject* object = AddSelected(c.type);
        report->FillDrawObjectInspector();
        EXPECT_EQ(VisibleRows(), QStringList{I::kHeading} + c.rows) << c.type;
        // Name and picture are taken from the object itself, so the test fixes only the suffix and
        // does not depend on the wording of the display name.
        EXPECT_EQ(Rows().Caption(I::kHeading), object->GetDisplayName() + QLatin1String(c.suffix)) << c.type;
        EXPECT_EQ(window.inspector.ImageIndex(I::kHeading), object->GetImageIndex()) << c.type;
        EXPECT_EQ(helpPages, QStringList{QLatin1String(c.help)}) << c.type;
        EXPECT_FALSE(window.inspector.ImageEditVisible()) << c.type;
        // The fill leaves updates unlocked; a lock left behind would hold for whatever the plan
        // does next.
        EXPECT_FALSE(report->UpdatesLocked) << c.type;
    }
}

TEST_F(DrawObjectInspectorTest, APictureShowsProportionalAndTheEditActionOnly)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    cImage* image = report->DrawLayer->AddImageObject(1, cVector3D(0, 0, 0), cVector3D(4, 3, 0), picture);
    ASSERT_NE(image, nullptr);
    // The value is set explicitly so the unchecked row below is known to come from this picture,
    // whatever a new one starts with.
    image->SetProportional(false);
    Objects().Select(Objects().Count() - 1);
    report->FillDrawObjectInspector();
    EXPECT_EQ(VisibleRows(), (QStringList{I::kHeading, I::kLength, I::kHeight, I::kProportional, I::kLocked}));
    EXPECT_FALSE(Rows().Checked(I::kProportional));
    EXPECT_TRUE(window.inspector.ImageEditVisible());
    EXPECT_EQ(helpPages, QStringList{QStringLiteral("planner.property.image")});
    // Any other selection hides the action again.
    Objects().UnselectAll();
    AddSelected(5);
    report->FillDrawObjectInspector();
    EXPECT_FALSE(window.inspector.ImageEditVisible());
}

TEST_F(DrawObjectInspectorTest, ATextOpensItsTextRowWithItsPosition)
{
    auto* text = dynamic_cast<cText*>(AddSelected(9));
    ASSERT_NE(text, nullptr);
    text->SetPosition(1.5, -2.25);
    text->SetText(QStringLiteral("Gate"));
    report->FillDrawObjectInspector();
    EXPECT_EQ(Rows().Value(I::kText), QStringLiteral("Gate"));
    // For a lone text the fill also makes kText the edit row.
    EXPECT_EQ(window.inspector.EditRow(), I::kText);
    EXPECT_EQ(Rows().Value(I::kStartX), Size(1.5));
    EXPECT_EQ(Rows().Value(I::kStartY), Size(-2.25));
}

TEST_F(DrawObjectInspectorTest, ATextLongerThanTheViewsShowIsShownAsTheyShowItAndNotEdited)
{
    auto* text = dynamic_cast<cText*>(AddSelected(9));
    ASSERT_NE(text, nullptr);
    // 4 << 20 is 4,194,304 characters, far beyond what the views show.
    const QString whole(4 << 20, u'x');
    text->SetText(whole);
    report->FillDrawObjectInspector();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings, as EXPECT_EQ
    // would.
    EXPECT_TRUE(Rows().Value(I::kText) == text->ShownText());
    // The row holds only the shortened text, so writing it back would cut the stored one. That is
    // why it is read-only and no edit row is opened; the size check below shows the object still
    // has its full text.
    EXPECT_TRUE(Rows().ReadOnly(I::kText));
    EXPECT_TRUE(window.inspector.EditRow().isEmpty());
    EXPECT_EQ(text->GetText().size(), whole.size());

    // A text the views show whole is edited as before.
    text->SetText(QString(cText::kShownLength, u'x'));
    // kShownLength itself is the boundary: a text of exactly that length is still shown whole, so
    // the row must become editable again after having been read-only.
    report->FillDrawObjectInspector();
    EXPECT_TRUE(Rows().Value(I::kText) == text->GetText());
    EXPECT_FALSE(Rows().ReadOnly(I::kText));
    EXPECT_EQ(window.inspector.EditRow(), I::kText);
}

TEST_F(DrawObjectInspectorTest, TwoObjectsShowTheStyleRowsOfTheFirst)
{
    cBaseObject* first = AddSelected(5);
    first->SetPenColor(clRed);
    first->SetLineWidth(0.25);
    cBaseObject* second = AddSelected(10);
    second->SetPenColor(clBlue);
    report->FillDrawObjectInspector();
    // The rows for several objects are a set of their own, not the sum of the two kinds: kFontSize
    // is shown although neither a rectangle nor a cuboid shows it alone, and the size and point
    // rows are gone.
    EXPECT_EQ(VisibleRows(), (QStringList{I::kHeading, I::kLineColor, I::kFillColor, I::kFontSize, I::kLineWidth,
                                          I::kLocked}));
    EXPECT_EQ(Rows().Caption(I::kHeading), QString());
    EXPECT_EQ(window.inspector.ImageIndex(I::kHeading), -1);
    // The two pen colours differ, so red can only come from the first object selected.
    EXPECT_EQ(Rows().Value(I::kLineColor), velmarond::ColorToString(clRed));
    EXPECT_EQ(Rows().Value(I::kLineWidth), FloatToStr(0.25));
    EXPECT_TRUE(helpPages.isEmpty());
}

TEST_F(DrawObjectInspectorTest, AFillRaisesNoChangeAndClearsTheLockItsCallerSet)
{
    cBaseObject* rectangle = AddSelected(5);
    // The lock is set as a caller would have left it. The fill ends by clearing it and does not
    // restore the earlier state, so a caller cannot count on its lock outlasting the call.
    report->UpdatesLocked = true;
    report->FillDrawObjectInspector();
    EXPECT_FALSE(report->UpdatesLocked);
    // Filling writes many rows, but none of these writes may reach the change handler; otherwise
    // showing an object would mark the plan as modified.
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(report->Modified);
    EXPECT_EQ(Rows().Value(I::kLength), Size(3.0));
    // An empty selection leaves the rows as they are.
    dynamic_cast<cObject2D_TwoPoint*>(rectangle)->SetWidth(7.0);
    // The object is now 7 wide while the row still says 3. A refill would show 7.000, so the old
    // value below proves that a fill without a selection returns early.
    Objects().UnselectAll();
    report->FillDrawObjectInspector();
    EXPECT_EQ(Rows().Value(I::kLength), Size(3.0));
}

TEST_F(DrawObjectInspectorTest, TheTypedLengthStaysWhileTheOtherRowsRefill)
{
    auto* rectangle = dynamic_cast<cObject2D_TwoPoint*>(AddSelected(5));
    report->FillDrawObjectInspector();
    // UserEdited sends the value through the change handler as typing does, so this one call
    // covers the write to the rectangle and the refill of the rows around it.
    Rows().UserEdited(I::kLength, QStringLiteral("6"));
    EXPECT_EQ(rectangle->GetWidth(), 6.0);
    // The edited row keeps "6" and is not reformatted to three decimals, since rewriting it would
    // disturb the user's typing.
    EXPECT_EQ(Rows().Value(I::kLength), QStringLiteral("6"));
    // The height stays 4, so the diagonal is the root of 36 + 16 = 52, about 7.211. The row is
    // refilled even though a rectangle does not show it.
    EXPECT_EQ(Rows().Value(I::kDiagonal), Size(std::sqrt(52.0)));
    EXPECT_EQ(Rows().Value(I::kEndX), Size(6.0));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(report->Modified);
    // Emptied, the row does nothing: no write-back, no refresh.
    Rows().UserEdited(I::kLength, QString());
    EXPECT_EQ(rectangle->GetWidth(), 6.0);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Rows().Value(I::kEndX), Size(6.0));
}

TEST_F(DrawObjectInspectorTest, TheDiagonalKeepsTheAngle)
{
    struct Case
    {
        double w, h;
        const char* typed;
        double wantW, wantH;
        int refreshes;
    };
    // A typed diagonal scales both sides by the same factor: 6 by 8 has a diagonal of 10, so 5
    // halves it to 3 by 4. Zero, a tiny 0.0001 and an empty row leave the line alone and ask for
    // no refresh. Typing the diagonal it already has, 5 for 3 by 4, still counts as a change.
    const Case cases[] = {
        {3.0, 4.0, "5", 3.0, 4.0, 1},
        {6.0, 8.0, "5", 3.0, 4.0, 1},
        {6.0, 8.0, "0", 6.0, 8.0, 0},
        {6.0, 8.0, "0.0001", 6.0, 8.0, 0},
        {6.0, 8.0, "", 6.0, 8.0, 0},
    };
    for (const Case& c : cases) {
        Objects().UnselectAll();
        // The counter belongs to the fixture and would otherwise add up over the cases, while each
        // expects its own 0 or 1.
        refreshes = 0;
        auto* line = dynamic_cast<cObject2D_TwoPoint*>(AddSelected(2, c.w, c.h));
        report->FillDrawObjectInspector();
        Rows().UserEdited(I::kDiagonal, QString::fromLatin1(c.typed));
        // The sides are recomputed from the diagonal in floating point, so they are compared
        // within 1e-9 and not exactly.
        EXPECT_NEAR(line->GetWidth(), c.wantW, 1e-9) << c.typed;
        EXPECT_NEAR(line->GetHeight(), c.wantH, 1e-9) << c.typed;
        EXPECT_EQ(refreshes, c.refreshes) << c.typed;
    }
}

TEST_F(DrawObjectInspectorTest, StyleReachesTheUnlockedOfSeveralAndTheLockReachesAll)
{
    // The three calls add to one selection. The middle object is locked afterwards, so a change
    // that stopped at the locked one would miss the last.
    cBaseObject* objects[] = {AddSelected(5), AddSelected(2), AddSelected(6)};
    objects[1]->SetLocked(true);
    report->FillDrawObjectInspector();
    Rows().UserEdited(I::kLineColor, velmarond::ColorToString(clRed));
    EXPECT_EQ(objects[0]->GetPenColor(), clRed);
    EXPECT_NE(objects[1]->GetPenColor(), clRed);
    EXPECT_EQ(objects[2]->GetPenColor(), clRed);
    Rows().UserEdited(I::kFillColor, QString());
    // An emptied fill colour is not ignored, unlike an emptied length: it sets the default
    // 0xC0C0C0. Line colour has its own default, black, checked at the end.
    EXPECT_EQ(objects[0]->GetFillColor(), TColor(0xC0C0C0));
    // After this all three objects are locked, so the single selection below works on a locked
    // object.
    Rows().UserChecked(I::kLocked, true);
    for (cBaseObject* object : objects)
        EXPECT_TRUE(object->IsLocked());
    // One selected, locked object takes its colour all the same; an empty
    // line colour is black.
    Objects().UnselectAll();
    Objects().Select(1);
    report->FillDrawObjectInspector();
    Rows().UserEdited(I::kLineColor, QString());
    EXPECT_EQ(objects[1]->GetPenColor(), clBlack);
}

TEST_F(DrawObjectInspectorTest, AStartRowOfACuboidAppliesAllSixPointRows)
{
    auto* cuboid = dynamic_cast<cCuboid*>(AddSelected(10));
    ASSERT_NE(cuboid, nullptr);
    report->FillDrawObjectInspector();
    {
        // While quiet lives, setting rows does not reach the change handler, so the cuboid does
        // not yet know the new end point. The inner braces end the silence before the edit below,
        // which has to be heard.
        velmarond::InspectorModel::Silence quiet(Rows());
        Rows().SetValue(I::kEndY, QStringLiteral("9"));
        Rows().SetValue(I::kEndZ, QStringLiteral("-2"));
    }
    Rows().UserEdited(I::kStartX, QStringLiteral("1"));
    EXPECT_EQ(cuboid->GetP1X(), 1.0);
    // Only the start X was edited, yet the end point takes 9 and -2 from its rows. Any point edit
    // writes whole points, so the rows must hold current values beforehand or stale ones would be
    // written along.
    EXPECT_EQ(cuboid->GetP2Y(), 9.0);
    EXPECT_EQ(cuboid->GetP2Z(), -2.0);
    // The height row is refilled from the cuboid after the point change, so sizes and points agree
    // again.
    EXPECT_EQ(Rows().Value(I::kHeight), Size(cuboid->GetSizeY()));
    Rows().UserEdited(I::kAngle, QStringLiteral("30"));
    EXPECT_EQ(cuboid->GetRotationY(), 30.0);
}

TEST_F(DrawObjectInspectorTest, TheDimensionPageWorksOnTheCranesSketch)
{
    cKran& crane = AddSampleCrane(1);
    // The cast to a reference throws std::bad_cast if the sketch holds another type, so the test
    // stops here instead of going on with a null pointer.
    auto& entities = dynamic_cast<cMeasurementEntities&>(crane.GetMeasurementsView()->GetEntities());
    ASSERT_TRUE(crane.GetMeasurementsView()->AddEntity(5, 1, cVector3D(0, 0, 0), cVector3D(2, 2, 0), QString()));
    entities.GetObjectList().Select(0);
    // A line on the plan's own drawing is selected as well, so both lists have a selection and
    // only the page can decide between them. The rectangle help page below shows that the sketch
    // was chosen.
    AddSelected(2);
    window.pageIndex = velmarond::PageMeasurements;
    report->FillDrawObjectInspector();
    EXPECT_EQ(helpPages, QStringList{QStringLiteral("planner.property.rectangle")});
    Rows().UserEdited(I::kLength, QStringLiteral("5"));
    auto* sketched = dynamic_cast<cObject2D_TwoPoint*>(entities.GetObjectList().GetObject(0));
    EXPECT_EQ(sketched->GetWidth(), 5.0);
    // The line of the plan keeps the default width 3 of AddSelected, so the edit too went to the
    // sketch alone.
    EXPECT_EQ(dynamic_cast<cObject2D_TwoPoint*>(Objects().GetObject(0))->GetWidth(), 3.0);
}

TEST_F(DrawObjectInspectorTest, TheDimensionPageWithoutACraneLeavesTheRows)
{
    AddSelected(5);
    window.pageIndex = velmarond::PageMeasurements;
    report->FillDrawObjectInspector();
    EXPECT_TRUE(helpPages.isEmpty());
    // The rectangle on the plan is selected, but this page does not fall back to it. The length
    // row is still empty because no fill has ever written it.
    EXPECT_EQ(Rows().Value(I::kLength), QString());
}

TEST_F(DrawObjectInspectorTest, ThePanelIsAsTallAsItsShownRows)
{
    window.inspector.RowHeight = 17;
    window.inspector.ToolBarHeight = 24;
    window.inspector.HeaderHeight = 20;
    AddSelected(9);
    report->FillDrawObjectInspector();
    // A text shows nine rows, the heading and eight more. Each takes RowHeight plus 1, here 18, so
    // the height is 162 + 24 + 20 + 2 = 208.
    EXPECT_EQ(window.inspector.PanelHeight(), 9 * 18 + 24 + 20 + 2);
    // ShownRowCount, once set, replaces the count of visible rows: 6 * 18 + 46 = 154. The layout
    // call alone applies it, without filling the rows again.
    window.inspector.ShownRowCount = [] { return 6; };
    report->LayoutDrawObjectInspector();
    EXPECT_EQ(window.inspector.PanelHeight(), 6 * 18 + 24 + 20 + 2);
}

} // namespace
