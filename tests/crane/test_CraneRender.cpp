// Drawing a crane into the 3D view, recorded: when it draws at all, and the
// transforms that place carrier, superstructure, boom and load.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLParam.h"
#include "scene/cGLRecorder.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <stdexcept>
#include <vector>

namespace {

// One recorded matrix call, reduced to what the placement test compares. Unused arguments stay
// zero in the expected lists, so an expected translation also demands a zero fourth argument.
struct Transform
{
    cGLRecorder::Kind kind;
    std::array<double, 4> args;
};

// Keeps the recorder's call order and drops colours, vertices and other calls, so that a change in
// what is drawn does not disturb a check of where it is drawn.
std::vector<Transform> Transforms(const cGLRecorder& recorder)
{
    std::vector<Transform> transforms;
    for (const cGLRecorder::Call& call : recorder.Calls()) {
        if (call.kind == cGLRecorder::CallTranslate || call.kind == cGLRecorder::CallRotate
            || call.kind == cGLRecorder::CallPushMatrix || call.kind == cGLRecorder::CallPopMatrix)
            transforms.push_back({call.kind, call.args});
    }
    return transforms;
}

// The scope is declared after the recorder it refers to, so it ends first. A crane created in a
// test body goes before the view and options it was given.
class CraneRender : public ::testing::Test
{
protected:
    cranetest::DefaultOptions defaults;
    cGLParam view;
    cGLRecorder recorder;
    cGLEmitterScope scope{recorder};
};

TEST_F(CraneRender, DrawsNothingWithoutCraneRecordOrOutsideAView)
{
    cKran crane(&view, defaults.options);
    crane.Render();
    EXPECT_TRUE(recorder.Calls().empty());

    // A record alone is not enough: this crane has an id but no view. The recorder is not reset
    // between the steps, so each emptiness check covers all drawing so far.
    cKran unplaced(nullptr, defaults.options);
    unplaced.SetCraneID(4);
    unplaced.Draw();
    EXPECT_TRUE(recorder.Calls().empty());

    crane.SetCraneID(4);
    crane.Draw();
    EXPECT_FALSE(recorder.Calls().empty());
    EXPECT_TRUE(recorder.Balanced());
    EXPECT_EQ(crane.GetClassName(), QStringLiteral("cKran"));
}

TEST_F(CraneRender, PlacesCarrierSuperstructureAndLoadInTurn)
{
    cKran crane(&view, defaults.options);
    crane.SetCraneID(1);
    crane.SetOriginX(10.0);
    crane.SetOriginY(2.0);
    crane.SetOriginZ(-5.0);
    crane.GetOutriggerbase()->SetYOffset(0.5);
    crane.GetOutriggerbase()->SetWheelYOffset(0.25);
    crane.GetChassis()->SetAngle(30.0);
    crane.GetSuperstructure()->SetAngle(45.0);
    cKranBoom& boom = *crane.GetBoom();
    boom.SetRadius(12.0);
    boom.SetRadiusHeight(20.0);
    boom.GetLoad()->SetRopeToLoad(1.5);
    boom.GetLoad()->SetAngle(10.0);
    crane.Render();

    using R = cGLRecorder;
    // The height is one translation of 2 + 0.5 + 0.25 = 2.75. Carrier and superstructure angles
    // enter negated. The load hangs at 20 - 1.5 = 18.5, and its turn of 30 + 45 + 10 = 85 cancels
    // both earlier turns, leaving its own 10 degrees.
    const std::vector<Transform> expected = {
        {R::CallPushMatrix, {}},
        {R::CallTranslate, {10, 0, 0}},
        {R::CallTranslate, {0, 2.75, 0}},
        {R::CallTranslate, {0, 0, -5}},
        {R::CallRotate, {-30, 0, 1, 0}},
        {R::CallRotate, {-45, 0, 1, 0}},
        {R::CallTranslate, {12, 0, 0}},
        {R::CallTranslate, {0, 18.5, 0}},
        {R::CallRotate, {85, 0, 1, 0}},
        {R::CallPopMatrix, {}},
    };
    const std::vector<Transform> actual = Transforms(recorder);
    // Stops here on a different count, since the loop indexes both lists by the expected size.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].kind, expected[i].kind) << i;
        for (size_t k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(actual[i].args[k], expected[i].args[k]) << i << "/" << k;
    }
}

TEST_F(CraneRender, DrawsTheBoomsPartsTurnedWithTheSuperstructure)
{
    cKran crane(&view, defaults.options);
    crane.SetCraneID(1);
    crane.GetChassis()->SetAngle(90.0);
    cKranBoom& boom = *crane.GetBoom();
    cPart* mainBoom = boom.AddPart(QStringLiteral("Boom.MainBoom"), QStringLiteral("Boom.Color.MainBoom"),
                                   QStringLiteral("Color.Wireframe"));
    // The head is stored first but the line runs from foot to head, so the head is the second
    // recorded point.
    const int head = boom.GetVertexStore()->AddVertex(cVector3D(10.0, 0.0, 0.0));
    const int foot = boom.GetVertexStore()->AddVertex(cVector3D(0.0, 0.0, 0.0));
    mainBoom->AddLines(cPart::FillListCode, foot, head);
    crane.Render();

    const std::vector<cVector3D> points = recorder.WorldVertices();
    ASSERT_EQ(points.size(), 2u);
    // The boom's x axis turned by minus 90 degrees about y points along +z.
    EXPECT_NEAR(points[1].x, 0.0, 1e-9);
    EXPECT_NEAR(points[1].z, 10.0, 1e-9);
}

} // namespace

namespace {

// A crane with one main-boom line in a known colour.
class CraneHighlight : public CraneRender
{
protected:
    // The one line gives each pass a single fill colour and two vertices, which lets the tests
    // compare complete colour lists.
    void SetUp() override
    {
        crane.SetCraneID(1);
        cKranBoom& boom = *crane.GetBoom();
        crane.GetProperties()->SetColor(QStringLiteral("Boom.Color.MainBoom"), cColor(kFill));
        cPart* part = boom.AddPart(QStringLiteral("Boom.MainBoom"), QStringLiteral("Boom.Color.MainBoom"),
                                   QStringLiteral("Color.Wireframe"));
        part->AddLines(cPart::FillListCode, boom.GetVertexStore()->AddVertex(0, 0, 0),
                       boom.GetVertexStore()->AddVertex(1, 0, 0));
    }

    // Repeated colours are kept, so comparing the list also checks how many colour calls were
    // made.
    std::vector<TColor> Colors() const
    {
        std::vector<TColor> colors;
        for (const cGLRecorder::Call& call : recorder.Calls()) {
            if (call.kind == cGLRecorder::CallColor)
                colors.push_back(call.color.GetColor());
        }
        return colors;
    }

    static constexpr TColor kFill = 0x404080;
    // As a member of the derived fixture, the crane is built after the view and options of the
    // base and destroyed before them.
    cKran crane{&view, defaults.options};
};

TEST_F(CraneHighlight, ThePickingPassDrawsInTheSelectionColourOnly)
{
    view.SetPicking(true);
    crane.Render();
    EXPECT_EQ(Colors(), std::vector<TColor>({crane.GetSelectionColor().GetColor()}));
    // The selection colour is set before anything else, even the matrix push.
    EXPECT_EQ(recorder.Calls().front().kind, cGLRecorder::CallColor);
    EXPECT_EQ(recorder.Count(cGLRecorder::CallVertex), 2);
}

TEST_F(CraneHighlight, TheHighlightedCraneDrawsLightenedThenTheFlagIsOff)
{
    // A view colour equal to the crane's selection colour is what marks it for highlighting in the
    // next render.
    view.SetColor(crane.GetSelectionColor());
    crane.Render();
    EXPECT_EQ(Colors(), std::vector<TColor>({cColor::Lighten(kFill, 20.0)}));
    EXPECT_FALSE(view.GetHighlight());

    // Without the reset, the lightened colour of the first pass would still be in the list.
    recorder.Reset();
    view.SetColor(cColor(0x010203));
    crane.Render();
    EXPECT_EQ(Colors(), std::vector<TColor>({kFill}));
}

// Drawing breaks at the first primitive.
class FailingRecorder : public cGLRecorder
{
public:
    // Throws after the matrix has been pushed, so the pop has to happen while the exception
    // unwinds.
    void Begin(GLenum) override { throw std::runtime_error("broken"); }
};

TEST_F(CraneHighlight, ABrokenDrawingLeavesTheHighlightOffAndTheMatrixBalanced)
{
    FailingRecorder failing;
    cGLEmitterScope failingScope(failing);
    view.SetColor(crane.GetSelectionColor());
    // The call is unguarded: an exception leaving Render would fail the test.
    crane.Render();
    EXPECT_FALSE(view.GetHighlight());
    EXPECT_TRUE(failing.Balanced());
    // One push shows that drawing had really started; with none, the balance check would pass
    // without proving anything.
    EXPECT_EQ(failing.Count(cGLRecorder::CallPushMatrix), 1);
}

} // namespace
