// The keys of the crane views: the command each key and modifier runs, the
// conditions that stop one, and the panel drawn again afterwards.
#include "planner/CraneViewKeys.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace velmarond;
using Kind = CraneViewKeyCommand::Kind;

namespace {

// A case pairs one key press with the command it must give. The tests build the surroundings of
// the press with State, and Expect hands both to CraneViewKey and compares kind, action and panel.
// Nothing is run and no window is needed: the result is a description of a command, so a press
// that does nothing is a result too, Kind::None with both texts empty.
struct KeyCase
{
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    Kind kind;
    const char* action;
    const char* panel;
};

// The defaults describe a view in which no condition stops a key: every control enabled, working
// area 0, boom type 0 and the hand up. A test passes only what differs, so the argument that
// stands out is the condition under test.
CraneViewKeyState State(QSet<QString> disabled = {}, int workingArea = 0, int boomType = 0, bool handDown = false)
{
    CraneViewKeyState state;
    state.handDown = handDown;
    state.workingArea = workingArea;
    state.boomType = boomType;
    // The set is captured by value because the callback is called after State has returned; a
    // reference to the parameter would dangle by then. A control not named in the set counts as
    // enabled.
    state.enabled = [disabled](const QString& control) { return !disabled.contains(control); };
    return state;
}

void Expect(const KeyCase& c, const CraneViewKeyState& state)
{
    // The checks are EXPECT, not ASSERT, so one wrong press reports all three fields and a table
    // run goes on to its next case. The text in what tells which case failed.
    const CraneViewKeyCommand command = CraneViewKey(c.key, c.modifiers, state);
    EXPECT_EQ(command.kind, c.kind) << c.what;
    EXPECT_EQ(command.action, QLatin1String(c.action)) << c.what;
    EXPECT_EQ(command.panel, QLatin1String(c.panel)) << c.what;
}

TEST(CraneViewKeysTest, EachKeyRunsItsCommand)
{
    const KeyCase cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, Kind::Hand, "", ""},
        {"Home", Qt::Key_Home, Qt::NoModifier, Kind::ZoomAll, "", ""},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, Kind::ZoomIn, "", ""},
        {"plus", Qt::Key_Plus, Qt::ShiftModifier, Kind::ZoomIn, "", ""},
        {"minus", Qt::Key_Minus, Qt::NoModifier, Kind::ZoomOut, "", ""},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, Kind::Action, "actLoadUp", "pnlLoad"},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, Kind::Action, "actLoadDown", "pnlLoad"},
        {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, Kind::Action, "actJibLengthUp", "pnlExtension"},
        {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, Kind::Action, "actLoadDown", "pnlLoad"},
        {"Up", Qt::Key_Up, Qt::NoModifier, Kind::Action, "actMainBoomUp", "pnlMainBoom"},
        // Alt has no row of its own for Up: the plain row runs.
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, Kind::Action, "actMainBoomUp", "pnlMainBoom"},
        // The first held modifier decides.
        {"Shift+Ctrl+Down", Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier, Kind::Action, "actJibLengthDown",
         "pnlExtension"},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, Kind::Action, "actSuperstructureAngleUp", "pnlAngels"},
        {"Alt+Right", Qt::Key_Right, Qt::AltModifier, Kind::Action, "actLoadAngleDown", "pnlLoad"},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, Kind::Action, "actJibAngleUp", "pnlExtension"},
        {"Left", Qt::Key_Left, Qt::NoModifier, Kind::Action, "actMainBoomAngleUp", "pnlMainBoom"},
        {"Right", Qt::Key_Right, Qt::NoModifier, Kind::Action, "actMainBoomAngleDown", "pnlMainBoom"},
        {"another key", Qt::Key_A, Qt::NoModifier, Kind::None, "", ""},
    };
    // Each case gets a fresh default state, so no press depends on the one before it and rows can
    // be added in any order.
    for (const KeyCase& c : cases)
        Expect(c, State());
}

TEST(CraneViewKeysTest, AConditionThatFailsRunsNothing)
{
    const QSet<QString> spinsOff = {QStringLiteral("JvSpinButtonExtensionLength"),
                                    QStringLiteral("JvSpinButtonLoadUpDown"), QStringLiteral("UpDownLoadRotate")};
    // Shift+Up does not fall back to the boom length.
    Expect({"Shift+Up, spin off", Qt::Key_Up, Qt::ShiftModifier, Kind::None, "", ""}, State(spinsOff));
    Expect({"Page Up, spin off", Qt::Key_PageUp, Qt::NoModifier, Kind::None, "", ""}, State(spinsOff));
    // Alt+Left has a row of its own, turned off by UpDownLoadRotate. It gives None instead of the
    // plain Left command: only a modifier without a row falls through, as Alt+Up does in the table
    // above.
    Expect({"Alt+Left, off", Qt::Key_Left, Qt::AltModifier, Kind::None, "", ""}, State(spinsOff));
    // Every control is enabled here, so working area 1 alone stops slewing. The next case but one
    // line down is the reverse: area 0 with the slewing control disabled. Either condition is
    // enough.
    Expect({"Ctrl+Left, area 1", Qt::Key_Left, Qt::ControlModifier, Kind::None, "", ""}, State({}, 1));
    Expect({"Ctrl+Right, slewing off", Qt::Key_Right, Qt::ControlModifier, Kind::None, "", ""},
           State({QStringLiteral("UpDownSuperstructure")}));
    // Space gives Kind::Hand only while the hand is up. With handDown set, a further press, such
    // as a key held down, gives nothing.
    Expect({"Space, hand down", Qt::Key_Space, Qt::NoModifier, Kind::None, "", ""}, State({}, 0, 0, true));
}

TEST(CraneViewKeysTest, LeftAndRightMoveTheTrolleyOfASelfErectingCrane)
{
    // Boom type 60 changes what the plain arrows mean: Left gives actMainBoomAngleUp at type 0,
    // but TrolleyIn here. The trolley kinds carry no action name, yet still name pnlLoad as the
    // panel to draw again.
    Expect({"Left, 60", Qt::Key_Left, Qt::NoModifier, Kind::TrolleyIn, "", "pnlLoad"}, State({}, 0, 60));
    Expect({"Right, 60", Qt::Key_Right, Qt::NoModifier, Kind::TrolleyOut, "", "pnlLoad"}, State({}, 0, 60));
    // The boom type touches the plain arrows only as far as tested here: Ctrl+Right still slews,
    // with the same action and panel kind of result as any Kind::Action row.
    Expect({"Ctrl+Right, 60", Qt::Key_Right, Qt::ControlModifier, Kind::Action, "actSuperstructureAngleDown",
            "pnlAngels"},
           State({}, 0, 60));
}

} // namespace
