// The front and top sketches of the load and rigging dialog on a recording
// canvas: the fit and the hook with empty sizes, the lying cylinder's height,
// which dimension each focus shows, and the dimension line itself.
#include <gtest/gtest.h>

#include "LoadTestSupport.h"

#include "crane/load/IRiggingFields.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/load/RiggingSketches.h"
#include "platform/TRecordingCanvas.h"

#include <QMap>

#include <utility>
#include <vector>

namespace {

using velmarond::RiggingSketches;

constexpr TColor kBlue = 0xFF0000;

class Fields : public velmarond::IRiggingFields
{
public:
    QString FieldText(const QString& name) const override { return texts.value(name); }
    void SetFieldText(const QString& name, const QString& text) override { texts[name] = text; }
    int FieldItemIndex(const QString& name) const override { return indices.value(name, -1); }

    QMap<QString, QString> texts;
    QMap<QString, int> indices;
};

// The blue lines of a canvas, x1, y1, x2, y2 each.
std::vector<QList<int>> BlueLines(const TRecordingCanvas& canvas)
{
    std::vector<QList<int>> lines;
    for (const TCanvasCall& call : canvas.Calls("LineTo"))
        if (call.Pen.Color() == kBlue)
            lines.push_back(call.Coords);
    return lines;
}

class Sketches : public ::testing::Test
{
protected:
    void Draw(const QString& focusedEdit, const QString& currentLabel)
    {
        top.Clear();
        front.Clear();
        RiggingSketches sketches(fields, defaults.options, velmarond::LoadViewStyle{});
        sketches.SetFocus(focusedEdit, currentLabel);
        sketches.Draw(top, front, 200, 200);
    }

    void SetLoad(int loadType, const char* length, const char* width, const char* height)
    {
        fields.indices["cboLoadType"] = loadType;
        fields.texts["edtLoadLength"] = length;
        fields.texts["edtLoadWidth"] = width;
        fields.texts["edtLoadHeight"] = height;
    }

    cranetest::DefaultOptions defaults;
    Fields fields;
    TRecordingCanvas top;
    TRecordingCanvas front;
};

TEST_F(Sketches, EmptySizesScaleOneHundredAndTheHookAtTheCentre)
{
    fields.texts["edtPosX"] = "0.5";
    fields.texts["edtPosZ"] = "0.25";
    Draw("", "");
    // s = 200 / (0 + 2) = 100: hxoff 50, hzoff 25.
    const QList<TCanvasCall> ellipses = top.Calls("Ellipse");
    ASSERT_FALSE(ellipses.isEmpty());
    EXPECT_EQ(ellipses.last().Coords, (QList<int>{147, 72, 153, 78}));
    EXPECT_EQ(ellipses.last().Brush.Color(), kBlue);
    // Both views start from a white field; no dimension without a focus.
    EXPECT_EQ(top.Calls("FillRect").first().Coords, (QList<int>{0, 0, 200, 200}));
    EXPECT_EQ(front.Calls("FillRect").first().Brush.Color(), clWhite);
    EXPECT_TRUE(BlueLines(top).empty());
    EXPECT_TRUE(BlueLines(front).empty());
}

TEST_F(Sketches, LyingCylinderStandsAsHighAsItsWidth)
{
    // Fit on the length 4: s = 200 / 6; Wpx = 66, top = 195 - 66.
    SetLoad(2, "4", "2", "1");
    fields.indices["cboRiggingType"] = 1;
    fields.texts["lbl1_x1"] = "1";
    Draw("", "lbl1_x1");
    const auto lines = BlueLines(front);
    ASSERT_EQ(lines.size(), 3u);
    const int left = 100 - 133 / 2;
    EXPECT_EQ(lines[2], (QList<int>{left, 129, left + 33, 129}));
}

TEST_F(Sketches, FocusChoosesTheDimensions)
{
    SetLoad(0, "8", "4", "2");
    fields.texts["edtPosX"] = "4";
    fields.texts["edtPosZ"] = "2";
    fields.indices["cboRiggingType"] = 5;
    fields.texts["lbl5_y1"] = "1";
    fields.texts["lbl5_y2"] = "0";
    // Top: s = 20, left 20, near 140, hook (100, 100). Front: M = 8, same s.
    struct Case
    {
        const char* edit;
        const char* label;
        std::vector<QList<int>> topLine;   // the dimension line (last blue line)
        std::vector<QList<int>> frontLine;
    };
    const std::vector<Case> cases = {
        {"edtPosX", "", {{20, 100, 100, 100}}, {{20, 20, 100, 20}}},
        {"edtPosZ", "", {{100, 100, 100, 140}}, {}},
        // Heights in column 180; y2 of 0 runs from the traverse to itself.
        {"", "lbl5_y1", {}, {{180, 155, 180, 135}}},
        {"", "lbl5_y2", {}, {{180, 135, 180, 135}}},
        {"", "lblRope1Length", {}, {}},
    };
    for (const Case& c : cases) {
        Draw(c.edit, c.label);
        const auto topLines = BlueLines(top);
        const auto frontLines = BlueLines(front);
        const auto last = [](const std::vector<QList<int>>& lines) {
            return lines.empty() ? std::vector<QList<int>>{} : std::vector<QList<int>>{lines.back()};
        };
        EXPECT_EQ(last(topLines), c.topLine) << c.edit << c.label;
        EXPECT_EQ(last(frontLines), c.frontLine) << c.edit << c.label;
    }
}

TEST(RiggingDimensionLine, TicksLineAndCentredText)
{
    struct Case
    {
        const char* direction;
        int from, to, at;
        std::vector<QList<int>> lines;
        QList<int> text; // x, y; empty for no text
        int orientation;
    };
    // Recording metrics: "ab" is 12 wide, 13 high.
    const std::vector<Case> cases = {
        {"h", 10, 50, 30, {{10, 25, 10, 35}, {50, 25, 50, 35}, {10, 30, 50, 30}}, {24, 17}, 0},
        {"v", 50, 10, 30, {{25, 50, 35, 50}, {25, 10, 35, 10}, {30, 50, 30, 10}}, {17, 36}, 900},
        {"h", 40, 40, 5, {{40, 0, 40, 10}, {40, 0, 40, 10}, {40, 5, 40, 5}}, {34, -8}, 0},
        {"x", 10, 50, 30, {}, {}, 0},
    };
    for (const Case& c : cases) {
        TRecordingCanvas canvas;
        RiggingSketches::DrawDimensionLine(canvas, c.direction, "ab", c.from, c.to, c.at);
        std::vector<QList<int>> lines;
        for (const TCanvasCall& call : canvas.Calls("LineTo"))
            lines.push_back(call.Coords);
        EXPECT_EQ(lines, c.lines) << c.direction << c.from;
        const QList<TCanvasCall> texts = canvas.Calls("TextOut");
        if (c.text.isEmpty()) {
            EXPECT_TRUE(texts.isEmpty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].Coords, c.text) << c.direction;
        EXPECT_EQ(texts[0].Font.Orientation(), c.orientation);
        EXPECT_EQ(texts[0].Brush.Style(), TBrushStyle::Clear);
    }
}

} // namespace
