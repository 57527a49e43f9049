// The inspector model's contract: one change per change, whoever made it;
// lines alone change nothing; the user's edits; silencing; the view follows.
#include <gtest/gtest.h>

#include "platform/Beep.h"
#include "platform/InspectorModel.h"
#include "platform/TRecordingCanvas.h"
#include "support/TestSupport.h"

#include <QStringList>

#include <functional>
#include <limits>

namespace {

using velmarond::InspectorItemKind;
using velmarond::InspectorModel;

// A small tree of rows: head holds combo, check and style, combo holds calc, and other stands
// alone. All handlers write into the one list events, so a test can check not only which events
// came but also their order across the handlers.
class InspectorModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A parent has to be added before its children, because a row naming an unknown parent is
        // not taken.
        model.AddRow("head", InspectorItemKind::Toolbar);
        model.AddRow("combo", InspectorItemKind::Combo, "head");
        model.AddRow("calc", InspectorItemKind::Calc, "combo");
        model.AddRow("check", InspectorItemKind::Check, "head");
        model.AddRow("style", InspectorItemKind::Toolbar, "head");
        model.AddRow("other", InspectorItemKind::Text);
        model.SetButtonCount("style", 2);
        // The first list is shown and the second stored, matched by position. The last pair
        // differs only in case, which tells a search by shown text from one by stored text.
        model.SetLines("combo", {"10,0", "12,5", "Ab"}, {"10", "12.5", "ab"});
        model.SetChangeHandler([this](const QString& row, const QString& value) { events << "change " + row + "=" + value; });
        model.SetEditHandler([this](const QString& row, const QString& value) { events << "edit " + row + "=" + value; });
        model.SetAfterEditHandler([this](const QString& row) { events << "after " + row; });
        model.SetKeyPressHandler([this](const QString& row, QChar key) { events << "key " + row + " " + key; });
        model.SetToolbarHandler([this](const QString& row, int b) { events << QStringLiteral("toolbar %1 %2").arg(row).arg(b); });
    }
    // Declared before the model, so the decimal comma holds for the model's whole life and is set
    // back only after it is gone.
    testsupport::ScopedDecimalSeparator comma{QLatin1Char(',')};
    InspectorModel model{QStringLiteral("nxInspectorTest")};
    QStringList events;
};

TEST_F(InspectorModelTest, EveryChangeOfValueIndexOrCheckRaisesChangeOnce)
{
    struct Case
    {
        const char* what;
        std::function<void()> write;
        QStringList expected;
    };
    const Case cases[] = {
        {"index", [&] { model.SetItemIndex("combo", 1); }, {"change combo=12,5"}},
        {"the same index again", [&] { model.SetItemIndex("combo", 1); }, {}},
        {"an index beyond the lines", [&] { model.SetItemIndex("combo", 3); }, {}},
        {"a combo value chooses its line", [&] { model.SetValue("combo", "Ab"); }, {"change combo=Ab"}},
        {"no line is that text", [&] { model.SetValue("combo", "ab"); }, {"change combo=ab"}},
        {"value", [&] { model.SetValue("calc", "2,5"); }, {"change calc=2,5"}},
        {"the same value", [&] { model.SetValue("calc", "2,5"); }, {}},
        {"check", [&] { model.SetChecked("check", true); }, {"change check=True"}},
        {"the same check", [&] { model.SetChecked("check", true); }, {}},
        {"lines", [&] { model.SetLines("combo", {"1"}); }, {}},
        {"visibility, read-only, suffix", [&] {
             model.SetVisible("calc", false);
             model.SetReadOnly("calc", true);
             model.SetSuffix("calc", "t");
         }, {}},
        {"an unknown row", [&] { model.SetValue("nothing", "1"); }, {}},
    };
    for (const Case& c : cases) {
        events.clear();
        c.write();
        EXPECT_EQ(events, c.expected) << c.what;
    }
    // The value "ab" is stored by a line but shown by none, and SetValue looks for the shown text
    // exactly, so the combo lost its line. The new lines set later did not choose one either.
    EXPECT_EQ(model.ItemIndex("combo"), -1);
    // Number reads the text with the decimal comma in force, and hiding the row, making it
    // read-only or giving it a suffix does not touch its value.
    EXPECT_EQ(model.Number("calc"), 2.5);
}

TEST_F(InspectorModelTest, ACombosValueKeepsTheStoredValueOfItsLine)
{
    model.SetItemIndex("combo", 1);
    EXPECT_EQ(model.Choices("combo").value, QStringLiteral("12.5"));
    model.SetValue("combo", "10,0");
    EXPECT_EQ(model.ItemIndex("combo"), 0);
    EXPECT_EQ(velmarond::ChoiceValue(model.Choices("combo")), QStringLiteral("10"));
}

// A crane's stored text chooses the line that stores it, shown formatted;
// only a text neither shown nor stored becomes a line of its own.
TEST_F(InspectorModelTest, SelectTextFindsTheLineByItsShownOrStoredTextBeforeAppending)
{
    struct Case
    {
        const char* text;
        int index;
        int lines;
    };
    const Case cases[] = {{"12,5", 1, 3}, {"12.5", 1, 3}, {"10", 0, 3}, {"AB", 2, 3}, {"12.50", 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The lines are set afresh for each case, as an appended line would otherwise stay for the
        // next one.
        model.SetLines("combo", {"10,0", "12,5", "Ab"}, {"10", "12.5", "ab"});
        model.SelectText("combo", QString::fromLatin1(c.text));
        EXPECT_EQ(model.ItemIndex("combo"), c.index);
        EXPECT_EQ(model.Choices("combo").lines.size(), c.lines);
    }
}

TEST_F(InspectorModelTest, ClearingTheLinesKeepsIndexAndText)
{
    model.SetItemIndex("combo", 2);
    events.clear();
    model.ClearLines("combo");
    EXPECT_TRUE(model.Lines("combo").isEmpty());
    // The index may now point past the end of the lines. Code that uses it to reach into Lines has
    // to check the size first.
    EXPECT_EQ(model.ItemIndex("combo"), 2);
    EXPECT_EQ(model.Value("combo"), QStringLiteral("Ab"));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(InspectorModelTest, TheUsersEditRaisesChangeEditAndAfterEditInThatOrder)
{
    model.UserEdited("calc", "4,25");
    model.UserChose("combo", 0);
    model.UserEdited("calc", "4,25");  // unchanged: no change, still an edit
    // A check box raises change alone; the edit and after-edit events belong to rows with a text
    // or a choice.
    model.UserChecked("check", true);
    model.UserKeyPress("calc", QLatin1Char('4'));
    model.UserToolbarClick("style", 1);
    // The row has two buttons, 0 and 1, so this click raises nothing.
    model.UserToolbarClick("style", 2);  // no such button
    EXPECT_EQ(events, (QStringList{"change calc=4,25", "edit calc=4,25", "after calc", "change combo=10,0",
                                   "edit combo=10,0", "after combo", "edit calc=4,25", "after calc",
                                   "change check=True", "key calc 4", "toolbar style 1"}));
}

TEST_F(InspectorModelTest, AReadOnlyRowTakesNoValueFromTheUserButFromTheCode)
{
    model.SetReadOnly("calc", true);
    // The refusal is complete: neither edit nor after-edit is raised, so a handler never sees a
    // text that was not taken.
    model.UserEdited("calc", "9");
    EXPECT_TRUE(events.isEmpty());
    model.SetValue("calc", "9");
    EXPECT_EQ(events, QStringList{"change calc=9"});
}

TEST_F(InspectorModelTest, SilenceMutesChangeForItsScopeOnly)
{
    {
        InspectorModel::Silence outer(model);
        {
            InspectorModel::Silence inner(model);
            model.SetValue("calc", "1");
        }
        // The inner silence has ended but the outer one still holds. Silences nest, and only the
        // end of the last one lets change through again.
        model.SetChecked("check", true);
        // The value is taken and edit and after-edit still come; only change is muted. Handlers
        // that must stay quiet during a silence cannot rely on it for those two.
        model.UserEdited("calc", "2");  // the edit is no change event
    }
    model.SetValue("calc", "3");
    EXPECT_EQ(events, (QStringList{"edit calc=2", "after calc", "change calc=3"}));
}

TEST_F(InspectorModelTest, TheViewHearsOfEveryWriteSoAnOpenEditorFollows)
{
    QStringList told;
    model.SetViewObserver([&](const QString& row) { told << row; });
    model.SetItemIndex("combo", 1);
    model.SetLines("combo", {"x"});
    model.SetVisible("calc", false);
    {
        InspectorModel::Silence silence(model);
        // The view is told even under a silence. Silence mutes the window's change handler, but an
        // editor open on this row would go on showing the old value if the view were left out.
        model.SetValue("calc", "7");
    }
    // The end of editing comes through the same observer with kEndEditing in place of a row's
    // name, so an observer has to tell it apart before looking up a row.
    model.EndEditing();
    EXPECT_EQ(told, (QStringList{"combo", "combo", "calc", "calc", InspectorModel::kEndEditing}));
}

TEST_F(InspectorModelTest, RowsFormATreeInTheirOrder)
{
    model.AddRow("orphan", InspectorItemKind::Text, "no parent");
    EXPECT_FALSE(model.HasRow("orphan"));
    EXPECT_EQ(model.Rows(), (QStringList{"head", "combo", "calc", "check", "style", "other"}));
    EXPECT_EQ(model.Level("calc"), 2);
    // Children gives the direct children only: calc lies two levels below head and is missing
    // here, while Rows lists it straight after its parent.
    EXPECT_EQ(model.Children("head"), (QStringList{"combo", "check", "style"}));
    model.SetVisible("other", false);
    EXPECT_EQ(model.VisibleRowCount(), 5);
}

TEST_F(InspectorModelTest, CategoriesHeadRowsAndTakeNoValue)
{
    model.AddRow("project", InspectorItemKind::Text);
    model.AddRow("number", InspectorItemKind::Text, "project");
    // Read-only but without children, to show below that being read-only does not make a category
    // by itself.
    model.SetReadOnly("other", true);
    EXPECT_TRUE(model.IsCategory("head"));      // a toolbar row without buttons
    EXPECT_FALSE(model.IsCategory("style"));    // one with buttons
    EXPECT_FALSE(model.IsCategory("project"));  // a text row the user may edit
    model.SetReadOnly("project", true);
    EXPECT_TRUE(model.IsCategory("project"));   // read-only and holding rows
    EXPECT_FALSE(model.IsCategory("other"));    // read-only, holding none
    EXPECT_FALSE(model.IsCategory("combo"));    // a combo holding rows
}

TEST_F(InspectorModelTest, ToolbarButtonsAreDownOneByOne)
{
    model.SetButtonDown("style", 1, true);
    // Button 5 does not exist: setting it is ignored, and asking for it gives false.
    model.SetButtonDown("style", 5, true);
    EXPECT_FALSE(model.ButtonDown("style", 0));
    EXPECT_TRUE(model.ButtonDown("style", 1));
    EXPECT_FALSE(model.ButtonDown("style", 5));
}

TEST_F(InspectorModelTest, OnlyCustomDrawnRowsReachTheDrawHandler)
{
    QStringList drawn;
    model.SetDrawHandler(
        [&](const QString& row, TCanvas&, bool selected, const TRect&, int index, int inset, bool valueAlone) {
            drawn << QStringLiteral("%1 %2 %3 %4 %5").arg(row).arg(selected).arg(index).arg(inset).arg(valueAlone);
        });
    // Rows without this flag never reach the handler. For them the draw methods return false,
    // which tells the caller that nothing was drawn.
    model.SetCustomDraw("combo", true);
    model.SetItemIndex("combo", 2);
    TRecordingCanvas canvas;
    EXPECT_TRUE(model.DrawRow("combo", canvas, TRect(0, 0, 10, 10)));
    EXPECT_TRUE(model.DrawLine("combo", canvas, true, TRect(0, 0, 10, 10), 1));
    EXPECT_TRUE(model.DrawEditor("combo", canvas, TRect(0, 0, 10, 10)));
    EXPECT_FALSE(model.DrawRow("calc", canvas, TRect(0, 0, 10, 10)));
    EXPECT_FALSE(model.DrawEditor("calc", canvas, TRect(0, 0, 10, 10)));
    // DrawRow and DrawEditor pass the chosen line, 2, while DrawLine passes the line it was asked
    // for, 1. Only DrawEditor sets the last flag, the value alone.
    EXPECT_EQ(drawn, (QStringList{"combo 0 2 1 0", "combo 1 1 0 0", "combo 0 2 0 1"}));
}

} // namespace

namespace {

// A spin row of step 0.05 from 0 to 1000: what a step or a typed text
// leaves in it, and whether the window hears of a change.
struct SpinCase
{
    // The row's text before the step or the typing; it is set by code, so it may lie outside the
    // range.
    const char* start;
    int steps;          // the buttons, wheel or arrow keys; 0: typed
    const char* typed;
    const char* value;
    bool changes;
};

// Steps and typed texts meet the ends differently. A step is held at the end: 999.98 + 0.05 =
// 1000.03 becomes 1000, and 2000 - 0.05 = 1999.95 comes back to 1000 as well. A typed text outside
// the range is refused and the old value stays.
const SpinCase kSpinCases[] = {
    {"1", 1, "", "1,05", true},
    {"1", -3, "", "0,85", true},
    {"999,98", 1, "", "1000", true},     // held at the maximum
    {"1000", 1, "", "1000", false},      // at the maximum: nothing
    {"0,02", -1, "", "0", true},         // held at the minimum
    {"0", -1, "", "0", false},           // at the minimum: nothing
    {"", 1, "", "0,05", true},           // no value counts as 0
    {"2000", -1, "", "1000", true},      // a stored value beyond: back inside
    {"5", 0, "1000", "1000", true},      // typed: the ends belong to the range
    {"5", 0, "1000,01", "5", false},     // typed beyond the maximum: kept
    {"5", 0, "-0,5", "5", false},        // typed below the minimum: kept
    {"5", 0, "abc", "5", false},         // no number: kept
    {"5", 0, "", "5", false},
};

// Counts the beeps while it lives.
class BeepCount
{
public:
    // SetBeepHandler hands back the handler it replaces, which the destructor puts in again.
    // Counters that overlap must therefore end in the reverse order of their making.
    BeepCount() : m_previous(velmarond::SetBeepHandler([this] { ++beeps; })) {}
    ~BeepCount() { velmarond::SetBeepHandler(m_previous); }
    // The installed handler points to this very object, and a copy would put the previous handler
    // back a second time, so copying is ruled out.
    BeepCount(const BeepCount&) = delete;
    BeepCount& operator=(const BeepCount&) = delete;

    int beeps = 0;

private:
    velmarond::BeepHandler m_previous;
};

TEST(InspectorSpinRow, StepsAndTypedValuesStayInsideTheRange)
{
    testsupport::ScopedDecimalSeparator comma{QLatin1Char(',')};
    for (const SpinCase& c : kSpinCases) {
        BeepCount beep;
        InspectorModel model{QStringLiteral("nxInspectorSpin")};
        model.AddRow("size", InspectorItemKind::Spin);
        // In this order: the step, the minimum, the maximum and the pattern for stepped values.
        model.SetRange("size", {0.05, 0.0, 1000.0, QString()});
        // Set before the handlers, so the starting value is not counted as an event. The range
        // does not bind a value set by code: 2000 stays until the first step.
        model.SetValue("size", QString::fromUtf8(c.start));
        QStringList events;
        int viewTold = 0;
        model.SetChangeHandler([&](const QString& row, const QString& value) { events << row + "=" + value; });
        model.SetViewObserver([&](const QString&) { ++viewTold; });
        if (c.steps != 0)
            model.UserStepped("size", c.steps);
        else
            model.UserEdited("size", QString::fromUtf8(c.typed));
        const std::string label = std::string(c.start) + " " + std::to_string(c.steps) + " " + c.typed;
        EXPECT_EQ(model.Value("size"), QString::fromUtf8(c.value)) << label;
        EXPECT_EQ(events.size(), c.changes ? 1 : 0) << label;
        // A refused text is still told, so that the view shows the kept
        // value, and the user hears it.
        if (c.steps == 0)
            EXPECT_GT(viewTold, 0) << label;
        // Only a refused text beeps. A step against the end of the range, as 1000 and one up,
        // changes nothing and stays silent.
        EXPECT_EQ(beep.beeps, c.steps == 0 && !c.changes ? 1 : 0) << label;
    }
}

// A calculator row takes numbers only, as a spin row does: a text that is
// no number is refused with a beep, raises no event and keeps the value.
// What a number means (a negative weight) is for the row's handler.
TEST(InspectorCalcRow, TakesNumbersOnly)
{
    testsupport::ScopedDecimalSeparator comma{QLatin1Char(',')};
    struct Case
    {
        const char* typed;
        bool taken;
    };
    // A minus sign alone and a second decimal comma are refused as well as letters, and so is an
    // empty text: a number cannot be cleared by typing.
    const Case cases[] = {
        {"7,25", true}, {"-3", true}, {"abc", false}, {"", false}, {"4x", false}, {"-", false}, {"1,2,3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        InspectorModel model{QStringLiteral("nxInspectorCalc")};
        model.AddRow("weight", InspectorItemKind::Calc);
        model.SetValue("weight", "5");
        QStringList events;
        int viewTold = 0;
        model.SetChangeHandler([&](const QString& row, const QString& value) { events << "change " + row + "=" + value; });
        model.SetEditHandler([&](const QString& row, const QString& value) { events << "edit " + row + "=" + value; });
        model.SetAfterEditHandler([&](const QString& row) { events << "after " + row; });
        model.SetViewObserver([&](const QString&) { ++viewTold; });
        BeepCount beep;
        const QString typed = QString::fromUtf8(c.typed);
        // Accepts only judges. The single beep counted below for a refused text, after both calls,
        // shows that asking and editing do not each beep.
        EXPECT_EQ(model.Accepts("weight", typed), c.taken);
        model.UserEdited("weight", typed);
        if (c.taken) {
            EXPECT_EQ(model.Value("weight"), typed);
            EXPECT_EQ(events, (QStringList{"change weight=" + typed, "edit weight=" + typed, "after weight"}));
            EXPECT_EQ(beep.beeps, 0);
        } else {
            EXPECT_EQ(model.Value("weight"), QStringLiteral("5"));
            EXPECT_TRUE(events.isEmpty());
            EXPECT_EQ(beep.beeps, 1);
            EXPECT_GT(viewTold, 0) << "the view shows the kept value";
        }
    }
}

TEST(InspectorSpinRow, ASteppedValueTakesTheRowsPatternAndAnUnboundedRowAnyNumber)
{
    testsupport::ScopedDecimalSeparator comma{QLatin1Char(',')};
    InspectorModel model{QStringLiteral("nxInspectorSpin")};
    model.AddRow("angle", InspectorItemKind::Spin);
    model.AddRow("text", InspectorItemKind::Text);
    // Infinite ends switch the limits off, while the step and the pattern still apply.
    model.SetRange("angle", {1.0, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                             QStringLiteral("0.0")});
    model.SetValue("angle", "359,5");
    // 359.5 + 1 gives 360.5: an angle is not wrapped at a full turn. The pattern asks for one
    // decimal, written with the comma in force.
    model.UserStepped("angle", 1);
    EXPECT_EQ(model.Value("angle"), QStringLiteral("360,5"));
    model.UserEdited("angle", "-7200");
    // A typed number stays as it was typed; the pattern shapes only the results of steps, so no
    // ",0" is added.
    EXPECT_EQ(model.Value("angle"), QStringLiteral("-7200"));
    // Other rows take any text and do not step.
    EXPECT_TRUE(model.Accepts("text", "abc"));
    // Stepping a row of another kind is ignored, so the text row stays empty and does not become a
    // number.
    model.UserStepped("text", 1);
    EXPECT_EQ(model.Value("text"), QString());
}

TEST(InspectorRowPicture, EachRowKeepsItsPictureAndTellsTheView)
{
    InspectorModel model{QStringLiteral("nxInspectorPictures")};
    model.AddRow("head", InspectorItemKind::Toolbar);
    model.AddRow("start", InspectorItemKind::Toolbar, "head");
    QStringList told;
    model.SetViewObserver([&](const QString& row) { told << row; });
    // -1 stands for a row without a picture, and for a row the model does not know.
    EXPECT_EQ(model.ImageIndex("head"), -1);
    model.SetImageIndex("head", 35);
    model.SetImageIndex("start", 49);
    model.SetImageIndex("start", 49);  // the same again: nothing to tell
    model.SetImageIndex("missing", 3);
    EXPECT_EQ(model.ImageIndex("head"), 35);
    EXPECT_EQ(model.ImageIndex("start"), 49);
    EXPECT_EQ(model.ImageIndex("missing"), -1);
    // One entry for each real change: neither the repeated picture nor the unknown row is told,
    // which spares the view needless repainting.
    EXPECT_EQ(told, (QStringList{"head", "start"}));
}

} // namespace
