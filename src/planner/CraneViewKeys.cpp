/*
 * Turns a key press into at most one window command by looking it up in a fixed table.
 * CraneViewKey has DecidingModifier reduce the held modifiers to a single one, then walks the rows
 * for that key and modifier in order and asks Holds whether a row's condition is met by the
 * caller's state. The result only names the command and the panel to redraw; nothing runs here,
 * and no state is kept between calls.
 */
#include "planner/CraneViewKeys.h"

#include <vector>

namespace velmarond {

namespace {

using Kind = CraneViewKeyCommand::Kind;

// Each value is answered by a case in Holds; one added here without a case there would make its
// rows fail.
enum class Condition {
    Always,
    HandUp,
    LoadSpin,            // JvSpinButtonLoadUpDown
    ExtensionLengthSpin, // JvSpinButtonExtensionLength
    ExtensionAngleSpin,  // JvSpinButtonExtensionAngle
    SlewingAllowed,      // working area not 1 and UpDownSuperstructure
    LoadRotate,          // UpDownLoadRotate
    SelfErecting,        // boom type 60
};

// One row of the table. `modifier` NoModifier means "no modifier row
// matched"; such rows are tried in order until one's condition holds.
struct KeyRow
{
    int key;
    Qt::KeyboardModifier modifier;
    Condition condition;
    Kind kind;
    const char* action;
    const char* panel;
};

constexpr Qt::KeyboardModifier kNone = Qt::NoModifier;

const std::vector<KeyRow>& Table()
{
    // Order matters among rows with the same key and modifier: the SelfErecting rows of Left and
    // Right stand before the Always rows, which would otherwise match first and leave the trolley
    // commands unreachable.
    static const std::vector<KeyRow> rows = {
        {Qt::Key_Space, kNone, Condition::HandUp, Kind::Hand, "", ""},
        {Qt::Key_Home, kNone, Condition::Always, Kind::ZoomAll, "", ""},
        {Qt::Key_Plus, kNone, Condition::Always, Kind::ZoomIn, "", ""},
        {Qt::Key_Minus, kNone, Condition::Always, Kind::ZoomOut, "", ""},
        {Qt::Key_PageDown, kNone, Condition::LoadSpin, Kind::Action, "actLoadDown", "pnlLoad"},
        {Qt::Key_PageUp, kNone, Condition::LoadSpin, Kind::Action, "actLoadUp", "pnlLoad"},
        {Qt::Key_Up, Qt::ShiftModifier, Condition::ExtensionLengthSpin, Kind::Action, "actJibLengthUp", "pnlExtension"},
        {Qt::Key_Up, Qt::ControlModifier, Condition::LoadSpin, Kind::Action, "actLoadUp", "pnlLoad"},
        {Qt::Key_Up, kNone, Condition::Always, Kind::Action, "actMainBoomUp", "pnlMainBoom"},
        {Qt::Key_Down, Qt::ShiftModifier, Condition::ExtensionLengthSpin, Kind::Action, "actJibLengthDown",
         "pnlExtension"},
        {Qt::Key_Down, Qt::ControlModifier, Condition::LoadSpin, Kind::Action, "actLoadDown", "pnlLoad"},
        {Qt::Key_Down, kNone, Condition::Always, Kind::Action, "actMainBoomDown", "pnlMainBoom"},
        {Qt::Key_Left, Qt::ShiftModifier, Condition::ExtensionAngleSpin, Kind::Action, "actJibAngleUp", "pnlExtension"},
        {Qt::Key_Left, Qt::ControlModifier, Condition::SlewingAllowed, Kind::Action, "actSuperstructureAngleUp",
         "pnlAngels"},
        {Qt::Key_Left, Qt::AltModifier, Condition::LoadRotate, Kind::Action, "actLoadAngleUp", "pnlLoad"},
        {Qt::Key_Left, kNone, Condition::SelfErecting, Kind::TrolleyIn, "", "pnlLoad"},
        {Qt::Key_Left, kNone, Condition::Always, Kind::Action, "actMainBoomAngleUp", "pnlMainBoom"},
        {Qt::Key_Right, Qt::ShiftModifier, Condition::ExtensionAngleSpin, Kind::Action, "actJibAngleDown",
         "pnlExtension"},
        {Qt::Key_Right, Qt::ControlModifier, Condition::SlewingAllowed, Kind::Action, "actSuperstructureAngleDown",
         "pnlAngels"},
        {Qt::Key_Right, Qt::AltModifier, Condition::LoadRotate, Kind::Action, "actLoadAngleDown", "pnlLoad"},
        {Qt::Key_Right, kNone, Condition::SelfErecting, Kind::TrolleyOut, "", "pnlLoad"},
        {Qt::Key_Right, kNone, Condition::Always, Kind::Action, "actMainBoomAngleDown", "pnlMainBoom"},
    };
    return rows;
}

bool Enabled(const CraneViewKeyState& state, const char* control)
{
    // An unset callback counts as a disabled control; calling an empty std::function would throw.
    return state.enabled && state.enabled(QLatin1String(control));
}

bool Holds(Condition condition, const CraneViewKeyState& state)
{
    switch (condition) {
    case Condition::Always:
        return true;
    case Condition::HandUp:
        return !state.handDown;
    case Condition::LoadSpin:
        return Enabled(state, "JvSpinButtonLoadUpDown");
    case Condition::ExtensionLengthSpin:
        return Enabled(state, "JvSpinButtonExtensionLength");
    case Condition::ExtensionAngleSpin:
        return Enabled(state, "JvSpinButtonExtensionAngle");
    case Condition::SlewingAllowed:
        // Only the value 1 blocks slewing, so the default -1 passes and the control decides.
        return state.workingArea != 1 && Enabled(state, "UpDownSuperstructure");
    case Condition::LoadRotate:
        return Enabled(state, "UpDownLoadRotate");
    case Condition::SelfErecting:
        return state.boomType == 60;
    }
    return false;
}

// The first of Shift, Ctrl and Alt that the key has a row for and that is
// held; none when no such modifier is held.
Qt::KeyboardModifier DecidingModifier(int key, Qt::KeyboardModifiers modifiers)
{
    // The list order is the precedence: Shift+Ctrl+Left gives Shift. A held modifier without a row
    // for the key is passed over, so Alt+Up ends as plain Up and runs actMainBoomUp.
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        if (!modifiers.testFlag(modifier))
            continue;
        for (const KeyRow& row : Table()) {
            if (row.key == key && row.modifier == modifier)
                return modifier;
        }
    }
    return kNone;
}

} // namespace

CraneViewKeyCommand CraneViewKey(int key, Qt::KeyboardModifiers modifiers, const CraneViewKeyState& state)
{
    const Qt::KeyboardModifier modifier = DecidingModifier(key, modifiers);
    for (const KeyRow& row : Table()) {
        if (row.key != key || row.modifier != modifier)
            continue;
        // With Ctrl+Left and workingArea 1 the command stays empty; the plain Left rows are not
        // used in its place.
        if (!Holds(row.condition, state)) {
            // A modifier row decides alone; rows without one try on.
            if (modifier != kNone)
                return {};
            // Plain Left with a boomType other than 60 fails the SelfErecting row here and goes on
            // to actMainBoomAngleUp.
            continue;
        }
        return {row.kind, QLatin1String(row.action), QLatin1String(row.panel)};
    }
    // Reached for keys without a row and for plain keys whose rows all failed, such as PageUp
    // while the load control is disabled. The default kind is None, so the caller runs nothing.
    return {};
}

} // namespace velmarond
