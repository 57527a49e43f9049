// Camera and mouse navigation of the perspective view, without OpenGL: the
// navigation is plain vector arithmetic on the camera's three vectors.
#include <gtest/gtest.h>

#include "scene/ScreenPointer.h"
#include "scene/cCamera.h"
#include "scene/cKeyState.h"
#include "scene/cMouse.h"
#include "support/TestSupport.h"
#include "XmlText.h"

#include <cmath>
#include <pugixml.hpp>
#include <vector>

namespace {

// A pointer the test moves by hand; it records the warps asked of it.
class FakePointer : public velmarond::ScreenPointer
{
public:
    cVector2D GetPos() const override { return pos; }
    // Every request is noted, even when canWarp is false. In that case the position stays and
    // false is returned, as on a system that does not let a program move the pointer.
    bool SetPos(const cVector2D& p) override
    {
        warps.push_back(p);
        if (canWarp)
            pos = p;
        return canWarp;
    }
    cVector2D pos{100.0, 100.0};
    bool canWarp = true;
    std::vector<cVector2D> warps;
};

void ExpectVector(const cVector3D& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-9);
    EXPECT_NEAR(v.y, y, 1e-9);
    EXPECT_NEAR(v.z, z, 1e-9);
}

// Pointer and keys are declared before mouse and camera, since members are built in that order and
// the later two are handed their addresses. The fixture starts focused with pane 3 active, the
// state in which the camera reacts to input.
class CameraTest : public ::testing::Test
{
protected:
    CameraTest() : mouse(&pointer), camera(&keys)
    {
        mouse.Focused = true;
        mouse.ActivePane = 3;
    }
    // One held key for one frame.
    void Press(int key)
    {
        keys.KeyDown(key);
        // One call stands for one frame. The key is released afterwards, so that it does not act
        // again in the next Navigate of the same test.
        camera.Navigate(&mouse);
        keys.KeyUp(key);
    }
    FakePointer pointer;
    cKeyState keys;
    cMouse mouse;
    cCamera camera;
};

TEST_F(CameraTest, StartsAtItsDefaults)
{
    ExpectVector(camera.LookEye, 0, 20, 40);
    ExpectVector(camera.LookAt, 0, 0, 0);
    ExpectVector(camera.LookUp, 0, 1, 0);
    EXPECT_EQ(camera.RotationAngle, 0.0);
    EXPECT_EQ(camera.step, 0.5);
}

TEST_F(CameraTest, ZoomMovesEyeAndTargetAlongTheViewAndCtrlTakesTenSteps)
{
    // The view runs from (0, 20, 40) to the origin, a length of about 44.72. A zoom of 0.5
    // therefore lowers the eye by 0.224 and brings it 0.447 nearer, and the target shifts by the
    // same amounts.
    const double n = std::sqrt(20.0 * 20.0 + 40.0 * 40.0);
    camera.Zoom(0.5);
    ExpectVector(camera.LookEye, 0, 20 - 0.5 * 20 / n, 40 - 0.5 * 40 / n);
    ExpectVector(camera.LookAt, 0, -0.5 * 20 / n, -0.5 * 40 / n);
    camera.Reset();
    // With Ctrl held, -0.5 becomes -5 along the view: the eye backs off to about (0, 22.24,
    // 44.47).
    keys.KeyDown(Qt::Key_Control);
    camera.Zoom(-0.5);
    ExpectVector(camera.LookEye, 0, 20 + 5 * 20 / n, 40 + 5 * 40 / n);
}

TEST_F(CameraTest, EachKeyMovesTheCameraOncePerFrame)
{
    struct Case { int key; cVector3D eye; cVector3D at; };
    const double d = 0.5 / std::sqrt(2000.0);  // one step along the view, per unit
    // Turning swings the target around the eye, which stays put. The horizontal distance is 40, so
    // a left turn of 0.025 radians takes the target to about x = -1.0, z = 0.0125, while its
    // height is kept.
    const double a = 0.025;                   // 0.05 x step radians
    const Case cases[] = {
        {Qt::Key_Up, {0, 20 - 20 * d, 40 - 40 * d}, {0, -20 * d, -40 * d}},
        {Qt::Key_W, {0, 20 - 20 * d, 40 - 40 * d}, {0, -20 * d, -40 * d}},
        {Qt::Key_Down, {0, 20 + 20 * d, 40 + 40 * d}, {0, 20 * d, 40 * d}},
        {Qt::Key_S, {0, 20 + 20 * d, 40 + 40 * d}, {0, 20 * d, 40 * d}},
        {Qt::Key_Q, {-0.5, 20, 40}, {-0.5, 0, 0}},
        {Qt::Key_E, {0.5, 20, 40}, {0.5, 0, 0}},
        {Qt::Key_Left, {0, 20, 40}, {-40 * std::sin(a), 0, 40 - 40 * std::cos(a)}},
        {Qt::Key_A, {0, 20, 40}, {-40 * std::sin(a), 0, 40 - 40 * std::cos(a)}},
        {Qt::Key_Right, {0, 20, 40}, {40 * std::sin(a), 0, 40 - 40 * std::cos(a)}},
        {Qt::Key_D, {0, 20, 40}, {40 * std::sin(a), 0, 40 - 40 * std::cos(a)}},
        {Qt::Key_PageUp, {0, 20.5, 40}, {0, 0.5, 0}},
        {Qt::Key_X, {0, 20.5, 40}, {0, 0.5, 0}},
        {Qt::Key_PageDown, {0, 19.5, 40}, {0, -0.5, 0}},
        {Qt::Key_C, {0, 19.5, 40}, {0, -0.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case starts from the default vectors, because the expected values are absolute and
        // not steps from the case before.
        camera.Reset();
        Press(c.key);
        ExpectVector(camera.LookEye, c.eye.x, c.eye.y, c.eye.z);
        ExpectVector(camera.LookAt, c.at.x, c.at.y, c.at.z);
        ExpectVector(camera.LookUp, 0, 1, 0);
    }
}

TEST_F(CameraTest, KeysDoNothingWithoutFocusOrOutsideThePerspectivePane)
{
    // Focus and pane are taken away one at a time, so each condition is shown to block the key by
    // itself.
    mouse.Focused = false;
    Press(Qt::Key_W);
    ExpectVector(camera.LookEye, 0, 20, 40);
    mouse.Focused = true;
    mouse.ActivePane = 0;
    Press(Qt::Key_W);
    ExpectVector(camera.LookEye, 0, 20, 40);
}

TEST_F(CameraTest, LeftDragTurnsAndWarpsThePointerBack)
{
    // The press comes before the move because it stores the pointer's position, here 100,100, as
    // the point the drag is measured from and warped back to.
    mouse.ButtonDown(0);
    pointer.pos = cVector2D(60.0, 100.0);  // 40 pixels to the left
    camera.Navigate(&mouse);
    ASSERT_EQ(pointer.warps.size(), 1u);
    EXPECT_EQ(pointer.warps[0], cVector2D(100.0, 100.0));
    // 40 pixels at 0.00125 radians each make 0.05 radians, which puts the target near x = -2.0, z
    // = 0.05.
    const double yaw = 40 * 0.00125;
    ExpectVector(camera.LookAt, -40 * std::sin(yaw), 0, 40 - 40 * std::cos(yaw));
    // The pointer stands at the press point again: no further turn.
    camera.Navigate(&mouse);
    EXPECT_EQ(pointer.warps.size(), 1u);
}

TEST_F(CameraTest, VerticalLookStopsAtItsLimitsButStillTurnsSideways)
{
    mouse.ButtonDown(0);
    // 1000 pixels down ask for 1.25 radians. The angle is held at 1.0 and the target does not move
    // at all: the step beyond the limit is dropped, not shortened to fit.
    pointer.pos = cVector2D(100.0, 100.0 + 1000.0);  // pitch -1.25: beyond the limit
    camera.Navigate(&mouse);
    EXPECT_EQ(camera.RotationAngle, 1.0);
    ExpectVector(camera.LookAt, 0, 0, 0);

    pointer.pos = cVector2D(60.0, 100.0);  // purely horizontal at the limit
    camera.Navigate(&mouse);
    EXPECT_EQ(camera.RotationAngle, 1.0);
    EXPECT_LT(camera.LookAt.x, -0.1);

    const cVector3D before = camera.LookAt;
    // An upward drag lowers RotationAngle: 10 pixels take it from 1.0 to 0.9875, and the target
    // rises. The limit thus blocks only the way further out.
    pointer.pos = cVector2D(100.0, 90.0);  // back towards 0
    camera.Navigate(&mouse);
    EXPECT_NEAR(camera.RotationAngle, 1.0 - 10 * 0.00125, 1e-12);
    EXPECT_GT(camera.LookAt.y, before.y);
}

TEST_F(CameraTest, MiddleDragPansAndLifts)
{
    mouse.ButtonDown(2);
    // The pointer goes 10 pixels right and 5 up, at 0.02 units per pixel. Eye and target shift
    // alike by 0.2 and 0.1, so the direction of view stays the same.
    pointer.pos = cVector2D(110.0, 95.0);
    camera.Navigate(&mouse);
    ExpectVector(camera.LookEye, 0.2, 20.1, 40);
    ExpectVector(camera.LookAt, 0.2, 0.1, 0);
}

TEST_F(CameraTest, WithoutPointerWarpTheDragIsMeasuredFromTheLastPosition)
{
    pointer.canWarp = false;
    mouse.ButtonDown(2);
    pointer.pos = cVector2D(110.0, 100.0);
    camera.Navigate(&mouse);
    // As the pointer could not be put back, it still stands 10 pixels from the press point. The
    // reference has to follow it, or this call would pan a second time.
    camera.Navigate(&mouse);  // the pointer did not move again: no second step
    ExpectVector(camera.LookAt, 0.2, 0, 0);
    pointer.pos = cVector2D(120.0, 100.0);
    camera.Navigate(&mouse);
    // Only the 10 pixels since the last frame count, giving 0.2 + 0.2 = 0.4. Measured from the
    // press point the second step would be 0.4 and the sum 0.6.
    ExpectVector(camera.LookAt, 0.4, 0, 0);
}

TEST_F(CameraTest, RightButtonDoesNothing)
{
    mouse.ButtonDown(1);
    // The pointer moves far from the press point, so any drag handling of this button would show
    // in the target or in the list of warps.
    pointer.pos = cVector2D(0.0, 0.0);
    camera.Navigate(&mouse);
    ExpectVector(camera.LookAt, 0, 0, 0);
    EXPECT_TRUE(pointer.warps.empty());
}

TEST(Mouse, ButtonsAndActivePane)
{
    FakePointer pointer;
    cMouse mouse(&pointer);
    EXPECT_FALSE(mouse.Left || mouse.Right || mouse.Middle || mouse.Focused);
    EXPECT_TRUE(mouse.IsActivePane(0));
    pointer.pos = cVector2D(7.0, 9.0);
    // Buttons are numbered 0 for left, 1 for right and 2 for middle.
    mouse.ButtonDown(0);
    mouse.ButtonDown(1);
    mouse.ButtonDown(2);
    EXPECT_TRUE(mouse.Left && mouse.Right && mouse.Middle);
    EXPECT_EQ(mouse.PressPosition, cVector2D(7.0, 9.0));
    mouse.ResetButtons();
    EXPECT_FALSE(mouse.Left || mouse.Right || mouse.Middle);
}

std::string SavedCamera(const cCamera& camera)
{
    pugi::xml_document doc;
    // The camera appends its own Camera element to the node it is given, so the caller supplies
    // only the parent.
    camera.SaveToXML(doc.append_child("OpenGL"));
    return XmlText(doc);
}

TEST(CameraXml, RoundTripInEveryLocale)
{
    for (QChar separator : {QChar('.'), QChar(',')}) {
        // With a comma as decimal separator the file must still hold points, both when written and
        // when read, or plans could not be exchanged between locales.
        testsupport::ScopedDecimalSeparator scoped(separator);
        cCamera camera;
        // Numbers are written with three decimals. These values fit into them without rounding, so
        // the text can be compared literally and the angle exactly after reading.
        camera.LookEye = cVector3D(1.25, -2.5, 3.125);
        camera.LookAt = cVector3D(4, 5, 6);
        camera.LookUp = cVector3D(0, 0, 1);
        camera.RotationAngle = -0.75;
        const std::string text = SavedCamera(camera);
        EXPECT_EQ(text,
                  "<OpenGL><Camera RotationAngle=\"-0.750\">"
                  "<LookEye x=\"1.250\" y=\"-2.500\" z=\"3.125\"/>"
                  "<LookAt x=\"4.000\" y=\"5.000\" z=\"6.000\"/>"
                  "<LookUp x=\"0.000\" y=\"0.000\" z=\"1.000\"/></Camera></OpenGL>");
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        cCamera read;
        read.LoadFromXML(doc.child("OpenGL").child("Camera"));
        ExpectVector(read.LookEye, 1.25, -2.5, 3.125);
        ExpectVector(read.LookAt, 4, 5, 6);
        ExpectVector(read.LookUp, 0, 0, 1);
        EXPECT_EQ(read.RotationAngle, -0.75);
    }
}

TEST(CameraXml, AbsentItemsKeepTheirValues)
{
    pugi::xml_document doc;
    // Only y of the target is given. Its x and z, the other vectors and the angle have to keep
    // what the camera held before.
    ASSERT_TRUE(doc.load_string("<Camera><LookAt y=\"3.5\"/></Camera>"));
    cCamera camera;
    camera.LoadFromXML(doc.child("Camera"));
    ExpectVector(camera.LookEye, 0, 20, 40);
    ExpectVector(camera.LookAt, 0, 3.5, 0);
    ExpectVector(camera.LookUp, 0, 1, 0);
    EXPECT_EQ(camera.RotationAngle, 0.0);

    // Loading replaces the document's former content. The element's name is checked too, so the
    // 0.5 under a foreign name is not taken over.
    ASSERT_TRUE(doc.load_string("<Kamera RotationAngle=\"0.5\"/>"));
    camera.LoadFromXML(doc.child("Kamera"));
    EXPECT_EQ(camera.RotationAngle, 0.0);
}

} // namespace
