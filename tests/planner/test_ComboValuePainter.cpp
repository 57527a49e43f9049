// The combo rows' painter: what a line reads as, and the cell colours by
// the number of lines, with the shipped English table.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "core/NumberText.h"

#include "core/cColor.h"
#include "core/cPropertyList.h"
#include "language/cLanguage.h"
#include "planner/ComboValuePainter.h"
#include "platform/InspectorModel.h"
#include "platform/PlanWindowModel.h"
#include "platform/TRecordingCanvas.h"

namespace {

using velmarond::ComboValuePainter;

// Runs ComboValuePainter without a window. A test puts lines into a PlanWindowModel, asks the
// painter for a row by its key and reads the result back as text, as a brush colour or as the
// calls a TRecordingCanvas kept. The lines have to be set before the painter is asked, because it
// reads them from the panel handed to it at construction. Two tests go through BindAll and the
// inspectors instead, where the chosen line decides what is drawn.
QStringList Texts(const TRecordingCanvas& canvas)
{
    QStringList texts;
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("TextOut")))
        texts << call.Text;
    return texts;
}

// Members are built in the order they are declared, and that order matters: language keeps to
// config, and painter is given the addresses of panel and language.
class ComboValuePainterTest : public ::testing::Test
{
protected:
    // The painter speaks of keys and the panel of rows. RowOfKey joins the two, so lines set for
    // "HookType" end up in the row nxcboHookType.
    void Lines(const char* key, const QStringList& lines)
    {
        panel.SetLines(ComboValuePainter::RowOfKey(QLatin1String(key)), lines);
    }
    QString Text(const char* key, int index) const { return painter.DisplayText(QLatin1String(key), index); }
    // Draws on a fresh canvas and returns the colour its brush holds once the drawing is over, so
    // nothing from an earlier call can show through.
    TColor Brush(const char* key, int index, bool selected = false)
    {
        TRecordingCanvas canvas;
        painter.DrawComboValue(QLatin1String(key), canvas, selected, TRect(0, 0, 80, 16), index, 1);
        return canvas.Brush().Color();
    }

    // Expected texts in these tests are written with a comma. Declared first, the separator is in
    // force before the other members are built and until they are gone.
    testsupport::ScopedDecimalSeparator comma{QLatin1Char(',')};
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    velmarond::PlanWindowModel panel;
    // "m" and "t" are the units that turn up behind lengths and weights. The last entry returns an
    // action's name as its caption, so a test can expect the bare name.
    ComboValuePainter painter{ComboValuePainter::Context{&panel, &language, QStringLiteral("m"), QStringLiteral("t"),
                                                         {}, nullptr, nullptr,
                                                         [](const QString& action) { return action; }}};
};

TEST_F(ComboValuePainterTest, ALineReadsAsItsKeyShowsIt)
{
    // The same "-1" goes into both counterweight rows: the first reads it as the word for
    // variable, the central one as a plain number with its unit.
    Lines("Counterweight", {"-1", "12,5"});
    Lines("CentralCounterweight", {"-1"});
    // Zero and the unreadable "abc" both come out as "0,00", so a bad line reads like an empty
    // base and does not fail.
    Lines("OutriggerBase", {"0", "0,01", "abc", "7,2"});
    Lines("MainBoomLength", {"10,5"});
    Lines("JibAngle", {"20"});
    Lines("TippingLoad", {"85%"});
    struct Case
    {
        const char* key;
        int index;
        QString text;
    };
    // A line normally keeps its own text and gains a unit, "12,5" becoming "12,5 t". The outrigger
    // base is formatted anew with two decimals, "7,2" becoming "7,20 m", and the tipping load
    // already carries its percent sign.
    const Case cases[] = {
        {"Counterweight", 0, language.GetText(QStringLiteral("word.variabel"))},
        {"Counterweight", 1, "12,5 t"},
        {"CentralCounterweight", 0, "-1 t"},
        {"OutriggerBase", 0, "0,00"},
        {"OutriggerBase", 1, "0,01"},  // up to 0.01: no unit
        {"OutriggerBase", 2, "0,00"},
        {"OutriggerBase", 3, "7,20 m"},
        {"MainBoomLength", 0, "10,5 m"},
        {"JibAngle", 0, QStringLiteral("20°")},
        {"TippingLoad", 0, "85%"},
        {"MainBoomLength", 1, ""},  // beyond the lines
        {"MainBoomLength", -1, ""},
        {"Telescope", 0, ""},       // no active crane
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.key, c.index), c.text) << c.key << " " << c.index;
}

TEST_F(ComboValuePainterTest, ARowWithAChoiceStandsOutInPaleYellow)
{
    Lines("MainBoomLength", {"10,5"});
    EXPECT_EQ(Brush("MainBoomLength", 0), cColor::ResolveColor(static_cast<TColor>(0xFF000005u)));
    Lines("MainBoomLength", {"10,5", "19,9"});
    // TColor keeps blue in its highest colour byte, so 0x99FFFF is full red and green with some
    // blue, a pale yellow. Without the blue, 0x00FFFF is the strong yellow of the selected line.
    EXPECT_EQ(Brush("MainBoomLength", 0), 0x99FFFF);
    EXPECT_EQ(Brush("MainBoomLength", 5), 0x99FFFF);  // beyond the end: the colour still counts the lines
    EXPECT_EQ(Brush("MainBoomLength", 1, true), 0x00FFFF);
    // Unlike an index past the end, -1 falls back to the plain colour although the row still has
    // two lines.
    EXPECT_EQ(Brush("MainBoomLength", -1), cColor::ResolveColor(static_cast<TColor>(0xFF000005u)));
}

// A pad type shows its words beside its picture; a line beyond the two
// types shows none.
TEST_F(ComboValuePainterTest, APadTypeIsNamedBesideItsPicture)
{
    Lines("OutriggerPadsTypes", {"0", "1"});
    struct Case
    {
        int index;
        QStringList texts;
    };
    const Case cases[] = {{0, {"Rectangular"}}, {1, {"Round"}}, {2, {}}};
    for (const Case& c : cases) {
        TRecordingCanvas canvas;
        painter.DrawComboValue(QStringLiteral("OutriggerPadsTypes"), canvas, false, TRect(0, 0, 120, 18), c.index, 1);
        EXPECT_EQ(Texts(canvas), c.texts) << c.index;
        // Index 2 draws no text, so there is no first call to look at. For the two named types the
        // words start at the same x, 23.
        if (!c.texts.isEmpty())
            EXPECT_EQ(canvas.Calls(QStringLiteral("TextOut")).at(0).Coords.at(0), 1 + 22) << c.index;
    }
}

TEST_F(ComboValuePainterTest, TheHookListShowsTheFreeBlockFirstAndTheCapacityRightAligned)
{
    Lines("HookType", {"anything", "2;1;32;5;32;0,4;1,4"});
    TRecordingCanvas free;
    // Index 0 is the free block whatever its line holds; here the line is just "anything".
    painter.DrawComboValue(QStringLiteral("HookType"), free, false, TRect(0, 0, 200, 16), 0, 1);
    EXPECT_TRUE(Texts(free).contains(language.GetText(QStringLiteral("planner.freeinsert"))));
    TRecordingCanvas record;
    painter.DrawComboValue(QStringLiteral("HookType"), record, false, TRect(0, 0, 200, 16), 1, 1);
    const QString capacity = language.GetText(QStringLiteral("word.max")) + QStringLiteral(": 32 t");
    EXPECT_EQ(Texts(record), (QStringList{"32", capacity}));
    const TCanvasCall right = record.Calls(QStringLiteral("TextOut")).at(1);
    // The right edge is 200, less a margin of 1 and the width of the text. The width is measured
    // on the canvas that was drawn on.
    EXPECT_EQ(right.Coords.at(0), 200 - 1 - record.TextWidth(capacity));
}

// The capacity is written beside the hook block only where both fit side
// by side; never over it.
TEST_F(ComboValuePainterTest, TheHookBlocksCapacityStaysClearOfTheBlock)
{
    Lines("HookType", {"anything", "2;1;32;5;32;0,4;1,4"});
    const QString capacity = language.GetText(QStringLiteral("word.max")) + QStringLiteral(": 32 t");
    struct Case
    {
        int width;
        QStringList texts;
    };
    // At 200 both texts fit. At 60 and 20 the capacity is dropped, while the block's own "32" is
    // still written.
    const Case cases[] = {{200, {"32", capacity}}, {60, {"32"}}, {20, {"32"}}};
    for (const Case& c : cases) {
        TRecordingCanvas canvas;
        painter.DrawComboValue(QStringLiteral("HookType"), canvas, false, TRect(0, 0, c.width, 16), 1, 1);
        EXPECT_EQ(Texts(canvas), c.texts) << c.width;
        const QList<TCanvasCall> calls = canvas.Calls(QStringLiteral("TextOut"));
        if (calls.size() == 2)
            EXPECT_GT(calls.at(1).Coords.at(0), calls.at(0).Coords.at(0) + canvas.TextWidth(QStringLiteral("32")))
                << c.width;
    }
}

// The closed editor of the hook row shows the chosen block alone: its
// line edit holds the value with its unit beside it, and nothing else may
// be drawn there.
TEST_F(ComboValuePainterTest, TheClosedHookEditorShowsTheBlockAlone)
{
    // Binding comes first: it ties the painter to the panel's combo rows, which is how DrawRow and
    // DrawEditor reach it.
    painter.BindAll(panel);
    Lines("HookType", {"anything", "2;1;32;5;32;0,4;1,4"});
    panel.Choose(QStringLiteral("nxcboHookType"), 1);
    const velmarond::InspectorModel& load = panel.LoadInspector();
    TRecordingCanvas cell;
    EXPECT_TRUE(load.DrawRow(QStringLiteral("nxcboHookType"), cell, TRect(0, 0, 200, 16)));
    // Cell and editor get the same 200 pixels, so the text missing from the editor is not missing
    // for lack of room.
    EXPECT_EQ(Texts(cell).size(), 2);
    TRecordingCanvas editor;
    EXPECT_TRUE(load.DrawEditor(QStringLiteral("nxcboHookType"), editor, TRect(0, 0, 200, 16)));
    EXPECT_EQ(Texts(editor), QStringList{"32"});
}

TEST_F(ComboValuePainterTest, LoadShapesBeyondTheSixHaveNoCaption)
{
    // Both shapes go onto one canvas. A single text at the end shows that index 1 wrote its
    // caption and index 6 added nothing.
    TRecordingCanvas canvas;
    painter.DrawComboValue(QStringLiteral("LoadType"), canvas, false, TRect(0, 0, 200, 16), 1, 1);
    painter.DrawComboValue(QStringLiteral("LoadType"), canvas, false, TRect(0, 0, 200, 16), 6, 1);
    EXPECT_EQ(Texts(canvas), QStringList{"actDrawZylinder"});
}

TEST_F(ComboValuePainterTest, BindingMakesTheComboRowsCustomDrawn)
{
    painter.BindAll(panel);
    EXPECT_TRUE(panel.CraneInspector().CustomDraw(QStringLiteral("nxcboTelescope")));
    EXPECT_TRUE(panel.LoadInspector().CustomDraw(QStringLiteral("nxcboHookType")));
    EXPECT_FALSE(panel.CraneInspector().CustomDraw(QStringLiteral("nxspinMainboomAngle")));
    // A key added to the painter or taken from it changes this count.
    EXPECT_EQ(ComboValuePainter::Keys().size(), 21);
    TRecordingCanvas canvas;
    Lines("MinUK", {"20"});
    // DrawRow takes no index; it paints the chosen line, so one must be chosen before the row is
    // drawn.
    panel.Choose(QStringLiteral("nxcboMinUK"), 0);
    EXPECT_TRUE(panel.CraneInspector().DrawRow(QStringLiteral("nxcboMinUK"), canvas, TRect(0, 0, 80, 16)));
    EXPECT_EQ(Texts(canvas), QStringList{"20 m"});
}

} // namespace
