// The background node: its keys and the clear it issues in each polygon mode.
#include <gtest/gtest.h>

#include "core/cPropertyList.h"
#include "scene/cBackground.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLParam.h"
#include "scene/cGLRecorder.h"

namespace {

TEST(Background, KeysAfterConstruction)
{
    cGLParam param;
    cBackground background(&param);
    EXPECT_EQ(background.GetClassName(), "cBackground");
    EXPECT_EQ(background.GetStyle(), 0);
    // Red is the low byte: 0xA6, 0xCA and 0xF0 are red 166, green 202 and blue 240.
    EXPECT_EQ(background.GetColor().GetColor(), 0xF0CAA6);
    EXPECT_TRUE(background.GetVisible());
}

TEST(Background, WritingTheColourResetsStyleAndVisibility)
{
    cBackground background(nullptr);
    // Style and visibility are first moved off their start values, as otherwise the resets made by
    // SetColor would not show.
    background.SetStyle(3);
    background.SetVisible(false);
    background.SetColor(cColor(0x123456));
    EXPECT_EQ(background.GetStyle(), 0);
    EXPECT_TRUE(background.GetVisible());
    EXPECT_EQ(background.GetColor().GetColor(), 0x123456);
}

TEST(Background, ClearsToItsColourOnlyWithFilledPolygons)
{
    struct Case { GLint mode; TColor color; };
    const Case cases[] = {{GL_FILL, 0xF0CAA6}, {GL_LINE, 0xFFFFFF}, {GL_POINT, 0xFFFFFF}};
    cBackground background(nullptr);
    for (const Case& c : cases) {
        // A new recorder for each mode keeps the call count at one per draw. It is declared before
        // the scope and so outlives it.
        cGLRecorder recorder;
        recorder.SetFrontPolygonMode(c.mode);
        cGLEmitterScope scope(recorder);
        background.Draw();
        ASSERT_EQ(recorder.Calls().size(), 1u);
        EXPECT_EQ(recorder.Calls()[0].kind, cGLRecorder::CallClear);
        EXPECT_EQ(recorder.Calls()[0].color.GetColor(), c.color);
    }
}

TEST(Background, OtherStylesAndAMissingColourDrawNothing)
{
    cBackground background(nullptr);
    cGLRecorder recorder;
    cGLEmitterScope scope(recorder);
    // One recorder collects both draws, so the single check at the end covers them together. The
    // style goes back to 0 before the second draw to leave the removed colour as the only reason
    // for drawing nothing.
    background.SetStyle(1);
    background.Draw();
    background.SetStyle(0);
    background.GetProperties()->Remove("color");
    background.Draw();
    EXPECT_TRUE(recorder.Calls().empty());
}

} // namespace
