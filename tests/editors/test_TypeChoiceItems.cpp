// The drawn items of the crane record editor's type and style choices, and
// the small rules of its part lists and views.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "editors/PartListControls.h"
#include "editors/TypeChoiceItems.h"
#include "language/cLanguage.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "support/TestSupport.h"

#include <QImage>

namespace {

using velmarond::TypeChoice;

class TypeChoiceItemsTest : public ::testing::Test
{
protected:
    // The calls of one item in a 240 x 36 rectangle at (10, 100), after its
    // background, each as its log line.
    QStringList Shapes(TypeChoice choice, int code, bool selected = false)
    {
        TRecordingCanvas canvas;
        velmarond::DrawTypeChoiceItem(canvas, choice, code, TRect(10, 100, 250, 136), selected, 6, language);
        QStringList log = canvas.Log();
        // The background is checked here once for all tests. value(0) gives an empty string if
        // nothing was drawn, so the check then fails without reading past the end.
        EXPECT_EQ(log.value(0), QStringLiteral("FillRect(10,100,250,136)"));
        return log.mid(1);
    }

    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
};

TEST_F(TypeChoiceItemsTest, ItemsDrawTheirTablesFromTheItemsCornerAndBottom)
{
    const QStringList chassis = Shapes(TypeChoice::ChassisType, 0);
    ASSERT_EQ(chassis.size(), 6);
    // The item's corner (10, 100) is added to the table's points: the first one, (42, 29), is
    // drawn at (52, 129).
    EXPECT_EQ(chassis[0], "Polygon(52,129,170,129,170,117,80,117,80,109,42,109,40,121,40,127)");
    EXPECT_EQ(chassis[1], "Ellipse(60,124,72,136)");
    // B - 11 lies 11 pixels above the item's bottom edge.
    const QStringList outriggers = Shapes(TypeChoice::OutriggerBaseType, 4);
    EXPECT_EQ(outriggers[0], "Rectangle(50,110,130,126)");
    EXPECT_EQ(outriggers[2], "Rectangle(70,125,73,134)");
    EXPECT_TRUE(outriggers.last().startsWith("LineTo(212,131,195,126)")) << outriggers.last().toStdString();
    // The slewing-ring base closes its open side with an arc about (60, 20).
    const QStringList ring = Shapes(TypeChoice::BaseStyle, 3);
    // The centre lands at (70, 120) once the item's corner is added. The box from 48 to 92 and
    // from 98 to 142 is therefore a circle of radius 22 around it.
    EXPECT_EQ(ring.last(), "Arc(48,98,92,142,48,110,51,130)");
    const QStringList set = Shapes(TypeChoice::OutriggerBaseType, 5);
    EXPECT_TRUE(set.last().startsWith("TextOut(180,112)")) << set.last().toStdString();
    EXPECT_TRUE(set.last().contains(language.GetText("word.buildingset")));
}

TEST_F(TypeChoiceItemsTest, BrushesAndPensFollowTheTable)
{
    TRecordingCanvas canvas;
    velmarond::DrawTypeChoiceItem(canvas, TypeChoice::ChassisType, 3, TRect(0, 0, 240, 36), false, 5, language);
    // Unlike Shapes(), this list still holds the background fill as call 0, so the indices below
    // are one higher and calls[0] gives the item colour.
    const QList<TCanvasCall> calls = canvas.Calls();
    // The track from the side is black on black; the front track's frame
    // goes back to the item colour.
    EXPECT_EQ(calls[2].Brush.Color(), clBlack);
    EXPECT_EQ(calls[2].Pen.Color(), clBlack);
    EXPECT_EQ(calls[5].Brush.Color(), calls[0].Brush.Color());
    TRecordingCanvas building;
    velmarond::DrawTypeChoiceItem(building, TypeChoice::SuperstructureType, 3, TRect(0, 0, 240, 36), true, 4,
                                  language);
    const QList<TCanvasCall> parts = building.Calls();
    EXPECT_EQ(parts[1].Brush.Color(), clSilver);
    EXPECT_EQ(parts[2].Brush.Color(), 0xA4A0A0);
    EXPECT_EQ(parts[3].Brush.Color(), clGray);
    EXPECT_EQ(parts.last().Font.Size(), 8);
}

TEST_F(TypeChoiceItemsTest, NoneAndCodesPastTheTableDrawOnlyTheBackground)
{
    // ChassisType is missing from this list because its code 0 is a real chassis with a drawing of
    // its own.
    for (TypeChoice choice : {TypeChoice::SuperstructureType, TypeChoice::OutriggerBaseType, TypeChoice::BaseStyle,
                              TypeChoice::CabStyle, TypeChoice::SuspensionStyle}) {
        EXPECT_TRUE(Shapes(choice, 0).isEmpty());
        EXPECT_TRUE(Shapes(choice, 6).isEmpty());
        EXPECT_TRUE(Shapes(choice, -1).isEmpty());
    }
    // The crane types end one code earlier than the others here: 4 still draws its text and 5
    // draws nothing.
    EXPECT_TRUE(Shapes(TypeChoice::CraneType, 5).isEmpty());
    const QStringList lorry = Shapes(TypeChoice::CraneType, 4);
    ASSERT_EQ(lorry.size(), 1);  // no picture given: the text only
    EXPECT_EQ(lorry[0], QStringLiteral("TextOut(90,105) \"%1\"").arg(language.GetText("word.lorry")));
}

TEST_F(TypeChoiceItemsTest, SelectedItemsAreYellowTheOthersPaleYellow)
{
    QImage image(240, 72, QImage::Format_RGB32);
    {
        // The canvas lives in its own block so that it is gone, and its painting finished, before
        // the pixels are read from the image.
        TCanvas canvas(&image);
        velmarond::DrawTypeChoiceItem(canvas, TypeChoice::CabStyle, 1, TRect(0, 0, 240, 36), true, 2, language);
        velmarond::DrawTypeChoiceItem(canvas, TypeChoice::CabStyle, 1, TRect(0, 36, 240, 72), false, 2, language);
    }
    EXPECT_EQ(image.pixelColor(200, 5), QColor(255, 255, 0));
    // The same spot as above in the second item, which begins at y = 36: 36 + 5 = 41.
    EXPECT_EQ(image.pixelColor(200, 41), QColor(255, 255, 153));
    // Inside the cab outline the item colour fills the shape too.
    EXPECT_EQ(image.pixelColor(30, 20), QColor(255, 255, 0));
    // This pixel lies on the black outline of the cab, eight pixels left of the filled spot
    // checked above.
    EXPECT_EQ(image.pixelColor(22, 20), QColor(0, 0, 0));
}

TEST(RotationCentreCaption, OnlyChassisTwoMeasuresFromTheBack)
{
    for (int type : {-1, 0, 1, 3, 4})
        EXPECT_EQ(velmarond::RotationCenterCaptionKey(type), "objectedit.rotationcenter");
    EXPECT_EQ(velmarond::RotationCenterCaptionKey(2), "objectedit.rotationcenterback");
}

TEST(PartListControls, WeightListsSortAscendingAndKeepEqualRows)
{
    velmarond::ListRows rows{{"0", "12.5", "no"}, {"1", "8", "yes"}, {"2", "x", "no"}, {"3", "8", "no"}};
    // The result is 1 if the first weight is greater and 0 otherwise, never -1 for a smaller one.
    // 12.5 against 8 gives 1; the reverse gives 0, the same as two equal weights.
    EXPECT_EQ(velmarond::CounterweightCompare(rows[0], rows[1]), 1);
    EXPECT_EQ(velmarond::CounterweightCompare(rows[1], rows[0]), 0);
    EXPECT_EQ(velmarond::CounterweightCompare(rows[1], rows[3]), 0);
    velmarond::SortByFirstSubItem(rows);
    QStringList ids;
    for (const QStringList& row : rows)
        ids << row[0];
    // The unreadable "x" comes first, as a zero would. Rows 1 and 3 both weigh 8 and keep their
    // earlier order, and 8 stands before 12.5, which a comparison as text would reverse.
    EXPECT_EQ(ids, (QStringList{"2", "1", "3", "0"}));
}

TEST(PartListControls, ViewAnglesStepByFiveAroundTheCircle)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const testsupport::ScopedDecimalSeparator locale(separator);
        QString label = QStringLiteral("0");
        // Each result is fed back in, so a label must be readable again with the separator it was
        // written with. The 71 steps end at 355.
        for (int i = 1; i < 72; ++i) {
            label = velmarond::StepViewAngle(label, true);
            EXPECT_EQ(label, QString::number(i * 5) + separator + QLatin1Char('0'));
        }
        // The step from 355 comes back to a plain "0", without the decimal that the other angles
        // have.
        EXPECT_EQ(velmarond::StepViewAngle(label, true), "0");
        EXPECT_EQ(velmarond::StepViewAngle(QStringLiteral("0"), false), QStringLiteral("355") + separator + "0");
        // A label that can't be read counts as 0, so one step up gives 5.
        EXPECT_EQ(velmarond::StepViewAngle(QStringLiteral("no"), true), QStringLiteral("5") + separator + "0");
    }
}

TEST(PartListControls, TheWheelMarginStopsAtItsLimits)
{
    int margin = 60;
    // Positive wheel deltas make the margin smaller. From 60 the lower limit is reached well
    // before the 100 turns are over, and the rest must not go past it.
    for (int i = 0; i < 100; ++i)
        margin = velmarond::WheelViewMargin(margin, 120);
    EXPECT_EQ(margin, -60);
    // Every second delta is 0 and still has to raise the margin. At 2 per turn the way from -60 to
    // 300 takes 180 turns, more than the 100 negative ones alone.
    for (int i = 0; i < 200; ++i)
        margin = velmarond::WheelViewMargin(margin, i % 2 ? 0 : -120);
    EXPECT_EQ(margin, 300);
    // The size of the delta doesn't matter, only its sign: even a delta of 1 moves the margin by
    // the full step of 2.
    EXPECT_EQ(velmarond::WheelViewMargin(60, 1), 58);
}

TEST(PartListControls, TheCabTemplateFillsFiveMeasures)
{
    const QStringList names = velmarond::CabTemplateNames();
    ASSERT_EQ(names.size(), 1);
    const std::vector<velmarond::TemplateMeasure> measures = velmarond::CabTemplateMeasures(names[0]);
    // Must stop the test on failure, since measures[4] is read below.
    ASSERT_EQ(measures.size(), 5u);
    EXPECT_STREQ(measures[0].edit, "edtCab1Height1");
    EXPECT_DOUBLE_EQ(measures[4].value, 0.95);
    // The name has to match exactly, including upper and lower case. An unknown name gives an
    // empty list, so no measure is filled in.
    EXPECT_TRUE(velmarond::CabTemplateMeasures(names[0].toLower()).empty());
}

} // namespace
