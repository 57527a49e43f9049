// The hook block as the 2D views draw it: its sizes by crane type, style and
// unit system, and the recorded symbol.
#include <gtest/gtest.h>

#include "DrawingTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/load/cKranHook.h"
#include "platform/TRecordingCanvas.h"

#include <vector>

namespace {

// Checks the hook block's sizes as plain numbers and its symbol as a list of recorded canvas
// calls, so no screen is needed. The crane type comes from the property list the hook works on,
// the style from the hook's own key or, for a database hook, from its list text. Those two fix the
// symbol scale and the height, and Draw multiplies them by the view's scale to get pixels.
// Imperial sizes are the metric ones times kFeet.
constexpr double kFeet = 3.28084;

struct SizeCase
{
    const char* name;
    int craneType;
    int style;          // of the own hook
    const char* row;    // a database hook's list text, or null
    int unit;
    double symbolScale;
    double height;
};

TEST(HookDrawing, SymbolScaleAndHeight)
{
    // In the database rows the fourth field, the rope falls, overrides the own style: ten falls
    // give the tapered height 1.0 despite style 0, one fall gives 0.8 despite style 1.
    const std::vector<SizeCase> cases = {
        {"rectangular block", 0, 0, nullptr, 0, 0.2, 0.8},
        {"tapered block", 1, 1, nullptr, 0, 0.2, 1.0},
        {"mini crane, rectangular", 3, 0, nullptr, 0, 0.05, 0.25},
        {"mini crane, tapered", 3, 2, nullptr, 0, 0.05, 0.3},
        {"database hook with ten falls", 0, 0, "12;;60;10;60;0.6;1.65", 0, 0.2, 1.0},
        {"database hook with one fall", 2, 1, "13;;6;1;6;0.15;0.8", 0, 0.2, 0.8},
        {"imperial", 0, 0, nullptr, 1, 0.2 * kFeet, 0.8 * kFeet},
        {"imperial mini crane, tapered", 3, 1, nullptr, 1, 0.05 * kFeet, 0.3 * kFeet},
    };
    for (const SizeCase& c : cases) {
        cPropertyList list;
        list.SetInteger("CraneType", c.craneType);
        cKranHook hook(&list);
        hook.SetStyle(c.style);
        if (c.row) {
            // The list text counts only for an id other than 0, so the id has to be set along with
            // it.
            hook.SetID(12);
            hook.SetCBOText(c.row);
        }
        EXPECT_DOUBLE_EQ(hook.GetSymbolScale(c.unit), c.symbolScale) << c.name;
        EXPECT_DOUBLE_EQ(hook.GetHeight(c.unit), c.height) << c.name;
    }
}

struct DrawCase
{
    int style;
    QString block;
};

TEST(HookDrawing, StemOpenHookAndBlockAboveTheLowestPoint)
{
    // Scale 10: a hook radius of 2 pixels, a block 8 (rectangular) or 10
    // (tapered) pixels high, its lowest point at (300, 112).
    const std::vector<DrawCase> cases = {
        {0, "Polygon(298,104,302,104,302,107,298,107)"},
        {1, "Polygon(297,102,298,107,301,107,303,102)"},
    };
    for (const DrawCase& c : cases) {
        cPropertyList list;
        cKranHook hook(&list);
        hook.SetStyle(c.style);
        TRecordingCanvas canvas;
        // Unusual pen and brush settings, so that the checks can tell what Draw sets for itself
        // and what it gives back.
        canvas.Pen().SetWidth(4);
        canvas.Pen().SetColor(0x00FF00);
        canvas.Brush().SetStyle(TBrushStyle::Cross);
        hook.Draw(&canvas, 10.0, 300.0, 112.0, 0, 0);

        // Built upwards from 112: the hook's arc fills 108 to 112, the stem 107 to 108, and the
        // block ends at 104 or 102, which makes 8 or 10 pixels in all.
        const QStringList expected = {"LineTo(300,108,300,107)", "Arc(298,108,302,112,300,108,302,110)", c.block};
        EXPECT_EQ(cranetest::Text(canvas.Log()), cranetest::Text(expected)) << "style " << c.style;
        for (const TCanvasCall& call : canvas.Calls()) {
            EXPECT_EQ(call.Pen.Color(), clBlack);
            EXPECT_LE(call.Pen.Width(), 1) << call.ToString().toStdString() << ": the thinnest pen";
            EXPECT_EQ(call.Brush.Color(), clBlack);
        }
        EXPECT_EQ(canvas.Pen().Width(), 4) << "the caller's pen width comes back";
        EXPECT_EQ(canvas.Brush().Style(), TBrushStyle::Cross) << "the brush style stays the caller's";
    }
}

TEST(HookDrawing, AMiniCraneHasASmallHook)
{
    cPropertyList list;
    list.SetInteger("CraneType", 3);
    cKranHook hook(&list);
    TRecordingCanvas canvas;
    // The small symbol scale 0.05 times 40 gives the radius 2, and the height 0.25 times 40 gives
    // 10, so the block's top lies at 50 - 10 = 40.
    hook.Draw(&canvas, 40.0, 100.0, 50.0, 3, 0);  // radius 2, block 10 pixels
    EXPECT_EQ(cranetest::Text(canvas.Log()),
              cranetest::Text({"LineTo(100,46,100,45)", "Arc(98,46,102,50,100,46,102,48)",
                               "Polygon(98,40,102,40,102,45,98,45)"}));
}

} // namespace
