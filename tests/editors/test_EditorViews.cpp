// The crane record editor's views from its fields: scale and slewing
// centre from the typed chassis measures, the outriggers drawn, and the
// three views cleared and drawn without a boom.
#include <gtest/gtest.h>

#include "crane/ChartTestSupport.h"
#include "crane/CraneTestSupport.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "editors/EditorViews.h"
#include "platform/TRecordingCanvas.h"
#include "support/DatabaseTestSupport.h"

namespace {

using velmarond::EditorCanvas;

struct PlacementCase
{
    int chassisType;
    const char* length;
    const char* centre;
    int scale;
    int offset;
};

TEST(EditorViewPlacement, FollowsTheChassisLengthAndRotationCentreOfTheChosenType)
{
    // The typed measures below use a comma, so the separator must be set for "12,5" to be read as
    // 12.5.
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    // The scale is (width - margin) / length, cut to whole pixels, and the offset is the centre
    // times that whole scale: 3.2 * 59 = 188.8 gives 188. A zero, empty or unreadable length, or
    // no chosen type, gives scale 40. An empty centre counts as 2 (offset 80), an unreadable one
    // as 0.
    const PlacementCase cases[] = {
        {0, "12,5", "3,2", 59, 188},  // (800 - 60) / 12.5 = 59.2
        {0, "0", "3,2", 40, 128},
        {0, "", "", 40, 80},
        {0, "abc", "x", 40, 0},
        {2, "10", "1", 74, 74},
        {3, "20", "5", 37, 185},     // the crawler's length and axle edits
        {-1, "12,5", "1", 40, 40},
    };
    for (const PlacementCase& c : cases) {
        cranetest::FormFields form;
        form.indices["cboChassisType"] = c.chassisType;
        const QString length = velmarond::ChassisLengthField(c.chassisType);
        const QString centre = c.chassisType == 3 ? "edtChainAxle" : "edtRotationCenterFromBack";
        // The edits of the other kind of chassis are filled with 1 here and with 9 further down.
        // If the placement read the wrong edit, scale or offset would differ from the expected
        // values.
        form.texts[c.chassisType == 3 ? "edt0ChassisLength" : "edtChainLength"] = "1";
        if (!length.isEmpty())
            form.texts[length] = c.length;
        form.texts[centre] = c.centre;
        form.texts[c.chassisType == 3 ? "edtRotationCenterFromBack" : "edtChainAxle"] = "9";
        const velmarond::EditorViewPlacement place = velmarond::PlaceEditorViews(form, 800, 400, 60);
        EXPECT_EQ(place.Scale, c.scale) << c.chassisType << " " << c.length;
        EXPECT_EQ(place.Offset, c.offset) << c.chassisType << " " << c.centre;
        // Half of the margin of 60 stays free at the right: 800 - 30 - 188 = 582 in the first
        // case.
        EXPECT_EQ(place.FrontX, 800 - 30 - c.offset);
        EXPECT_EQ(place.GroundY, 350);
    }
}

class EditorViewsTest : public cranetest::SampleCraneTest
{
};

TEST_F(EditorViewsTest, TheOutriggerBaseDrawnFollowsTheOutriggerType)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    struct Case
    {
        int type;
        bool tracksUseBase;
        const char* list;
        double length;
    };
    // Type 2 takes the first value of the list, and -1 when that value is blank, even if a later
    // one is filled. Type 0 uses the list only with tracksUseBase set. Type 5 leaves the crane's
    // own length alone, and without a type the length is -1 whatever the flag.
    const Case cases[] = {{2, false, "6,5;5,2", 6.5}, {2, false, "", -1},    {2, false, " ;5", -1},
                          {0, false, "6,5", -1},      {0, true, "6,5", 6.5}, {5, false, "6,5", 3.25},
                          {-1, true, "6,5", -1}};
    for (const Case& c : cases) {
        // The same crane serves all cases, so the length is reset each time. 3.25 occurs in no
        // list, which tells a length left alone from one that was set.
        crane.GetOutriggerbase()->SetLength(3.25);
        cranetest::FormFields form;
        form.indices["cboOutriggerBaseType"] = c.type;
        form.texts["edtOutriggerBase"] = c.list;
        velmarond::SetViewOutriggerLength(crane, form, c.tracksUseBase);
        EXPECT_DOUBLE_EQ(crane.GetOutriggerbase()->GetLength(), c.length) << c.type << " " << c.list;
    }
}

TEST_F(EditorViewsTest, TheViewsAreClearedAndDrawnWithoutABoom)
{
    ASSERT_TRUE(crane.LoadFromDB(db, 1));
    // Gives the crane a boom type first, so the -1 checked after drawing must come from
    // DrawEditorViews itself.
    crane.GetBoom()->SetType(10);
    cranetest::FormFields form;
    form.indices["cboChassisType"] = 0;
    form.texts["edt0ChassisLength"] = "12.5";
    form.texts["edtRotationCenterFromBack"] = "3.2";
    TRecordingCanvas front, side, top;
    velmarond::DrawEditorViews(crane, form, false, {&front, 800, 400}, {&side, 300, 400}, {&top, 300, 400}, 60, 0);
    EXPECT_EQ(crane.GetBoom()->GetType(), -1);
    for (TRecordingCanvas* canvas : {&front, &side, &top}) {
        ASSERT_FALSE(canvas->Calls().isEmpty());
        // The white rectangle has to be the first call; drawn later, it would cover the view.
        const TCanvasCall& clear = canvas->Calls().first();
        EXPECT_EQ(clear.Name, QStringLiteral("Rectangle"));
        EXPECT_EQ(clear.Brush.Color(), clWhite);
        EXPECT_GT(canvas->Calls().size(), 5);
    }
    EXPECT_EQ(front.Calls().first().Coords, (QList<int>{0, 0, 800, 400}));
}

} // namespace
