/*
 * Builds the column of controls beside a plan: load figures, boom and load moves, angles, the
 * trolley and two inspectors, and keeps them in step with a PlanWindowModel. The builders enter
 * widgets in two lists as they go: m_controls finds a widget by control name, and m_keyed holds
 * the widgets whose text comes from the language. Changes come in through the model's observer to
 * ControlChanged, which reads visibility, caption, colour or enabled state back from the model.
 * Input goes the other way, out as signals that carry action or control names, so a click moves
 * nothing here by itself. Both lists must be filled before the constructor applies texts and first
 * reads the model.
 */
#include "planner/widgets/TCraneColumn.h"

#include "core/cColor.h"
#include "language/widgets/LanguageTranslator.h"
#include "planner/PlanToolCommands.h"
#include "planner/widgets/TMoveValueEdit.h"
#include "platform/PlanWindowModel.h"
#include "platform/TColor.h"
#include "platform/widgets/InspectorView.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmarond {

namespace {

// The figures of the load information panel: label, title key, unit.
struct InfoRow
{
    // Serves as the object name and as the key in m_controls, so it must match the control name
    // the panel reports.
    const char* label;
    // Used twice: as the caption of the title label and as the hint of the value beside it.
    const char* titleKey;
    int unit;  // 0 none, 1 weight, 2 length, 3 percent, 4 the outrigger load's unit
};

// The label that holds the unit of the chart's outrigger loads.
const QString kPressureToken = QStringLiteral("lblPressureToken");

// The order here is the order of the grid rows, top to bottom.
constexpr InfoRow kInfoRows[] = {
    {"lblInfoLoadCurrent", "planner.info.currentload", 1},
    {"lblInfoLoadMax", "planner.info.linearloadmax", 1},
    {"lblChartLoad", "planner.info.chartloadmax", 1},
    {"lblPercentCalc", "planner.info.linearpercent", 3},
    {"lblPercentChart", "planner.info.chartpercent", 3},
    {"lblInfoRadius", "word.boomradius", 2},
    {"lblChartRadius", "planner.info.chartradius", 2},
    {"lblInfoRadiusHeight", "word.boomheight", 2},
    {"lblInfoPressureChartLoad", "word.outrigger.load", 4},
};

// The hint of each spin button.
constexpr std::pair<const char*, const char*> kSpinHints[] = {
    {"JvSpinButtonMainBoomLength", "planner.mainboomlengthmove.hint"},
    {"JvSpinButtonMainBoomAngle", "planner.mainboomanglemove.hint"},
    {"JvSpinButtonExtensionLength", "planner.extensionlengthmove.hint"},
    {"JvSpinButtonExtensionAngle", "planner.extensionanglemove.hint"},
    {"JvSpinButtonLoadUpDown", "planner.loadupdown.hint"},
};

// Gives an empty key for a spin button without an entry, never null, because the key is later
// turned into a string.
const char* SpinHint(const QString& spin)
{
    for (const auto& [name, hint] : kSpinHints)
        if (spin == QLatin1String(name))
            return hint;
    return "";
}

// The width of the parts' pictures, so that their rows line up.
constexpr int kPictureWidth = 150;

// The trolley's up-down and the panel that shows its radius.
const QString kTrolley = QStringLiteral("JvUpDownLoadCat");
// This one name stands for the trolley's value field, so ValueEntered reports it when a radius is
// typed.
const QString kTrolleyRadius = QStringLiteral("pnlSelfErectingMobilCraneRopePosition");

// The action of each arrow of an up-down control: left, right.
QPair<QString, QString> UpDownActions(const QString& control)
{
    // The table is shared with the plan's tool commands, so an arrow here asks for the action
    // listed there for the same control. The first name of the pair belongs to the left arrow and
    // the second to the right one.
    for (const PlanToolCommands::UpDownRow& row : PlanToolCommands::UpDownTable()) {
        if (control == QLatin1String(row.control))
            return {QLatin1String(row.previous), QLatin1String(row.next)};
    }
    // A control the table does not list gets two empty action names.
    return {};
}

// A panel of rows in the colour the window gives it by its name.
QWidget* RowPanel(QWidget* parent, const QString& name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    // The layout is installed on the panel here, and callers add their rows through layout(), so
    // it must exist before the panel is returned.
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(1);
    return panel;
}

// Turns a colour into the "#rrggbb" form a style sheet takes: red 209, green 42, blue 42 gives
// "#d12a2a".
QString ColorName(TColor color)
{
    return QColor(cColor::Red(color), cColor::Green(color), cColor::Blue(color)).name();
}

} // namespace

// Maps a spin button's name to its two actions, the upper arrow's first and the lower arrow's
// second. The up-down controls' pairs run the other way round, with the step back first, so the
// two kinds of pair must not be swapped.
const QHash<QString, QPair<QString, QString>>& TCraneColumn::SpinActions()
{
    // Built once on the first call and shared from then on, which is why a reference can be
    // returned.
    static const QHash<QString, QPair<QString, QString>> actions{
        {QStringLiteral("JvSpinButtonMainBoomLength"), {QStringLiteral("actMainBoomUp"), QStringLiteral("actMainBoomDown")}},
        {QStringLiteral("JvSpinButtonMainBoomAngle"),
         {QStringLiteral("actMainBoomAngleUp"), QStringLiteral("actMainBoomAngleDown")}},
        {QStringLiteral("JvSpinButtonExtensionLength"), {QStringLiteral("actJibLengthUp"), QStringLiteral("actJibLengthDown")}},
        {QStringLiteral("JvSpinButtonExtensionAngle"), {QStringLiteral("actJibAngleUp"), QStringLiteral("actJibAngleDown")}},
        {QStringLiteral("JvSpinButtonLoadUpDown"), {QStringLiteral("actLoadUp"), QStringLiteral("actLoadDown")}},
    };
    return actions;
}

TCraneColumn::TCraneColumn(PlanWindowModel& panel, Texts texts, QWidget* parent)
    : QWidget(parent), m_panel(panel), m_texts(std::move(texts))
{
    setObjectName(QStringLiteral("NxFlipPanelObject"));
    // SetLoadToolBar casts this layout back to QVBoxLayout, so its type must not change alone.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    m_title = new QLabel(this);
    m_title->setStyleSheet(QStringLiteral("font-weight: bold; background: #3c5a82; color: white; padding: 3px;"));
    layout->addWidget(m_title);
    // The four panels are built before ApplyTexts and before the observer is set: building them
    // fills m_keyed and m_controls, which those two steps read.
    layout->addWidget(MakeInfoPanel());
    layout->addWidget(MakeMovementPanel());
    layout->addWidget(MakeAnglePanel());
    layout->addWidget(MakeLoadPanel());
    m_craneInspector = new InspectorView(panel.CraneInspector(), this);
    m_loadInspector = new InspectorView(panel.LoadInspector(), this);
    for (InspectorView* inspector : {m_craneInspector, m_loadInspector}) {
        inspector->SetFitToRows(true);
        layout->addWidget(inspector);
    }
    // Sets captions, hints and units in one pass. A widget keyed after this point would stay
    // without its text until the next Translate.
    ApplyTexts();
    // From here on the panel reports a changed control by name only; ControlChanged then fetches
    // the new state from it.
    panel.SetControlObserver([this](const QString& control) { ControlChanged(control); });
    // The title is not in m_controls, so the loop below would miss it and it is shown here by
    // itself.
    ControlChanged(QStringLiteral("NxFlipPanelObject"));
    // The up-down controls the move commands ask about may not be known to
    // the panel yet.
    for (auto it = m_controls.constBegin(); it != m_controls.constEnd(); ++it) {
        // The control is made known first and read second, so that ControlChanged asks the panel
        // about a name it has been given.
        panel.AddControl(it.key());
        ControlChanged(it.key());
    }
}

// Puts the bar directly above the load inspector; null leaves the column as it is. A second bar
// would land between the first one and the inspector, since the place is looked up anew on each
// call.
void TCraneColumn::SetLoadToolBar(QWidget* bar)
{
    auto* rows = static_cast<QVBoxLayout*>(layout());
    if (bar == nullptr)
        return;
    rows->insertWidget(rows->indexOf(m_loadInspector), bar);
}

// Makes a value label that shows "-.-" until the panel has a caption for it, and enters it in
// m_controls under its name. The column is its parent only at first: adding it to a panel's layout
// moves it to that panel.
QLabel* TCraneColumn::ValueLabel(const QString& name)
{
    auto* label = new QLabel(QStringLiteral("-.-"), this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_controls.insert(name, label);
    return label;
}

QLabel* TCraneColumn::Picture(const QString& name, const char* key, const QString& color)
{
    // An empty key keeps the picture out of m_keyed. That is how "OK" and "!" survive a change of
    // language, while the picture for missing chart data has a key and is translated.
    auto* picture = new QLabel(this);
    if (*key != '\0')
        Keyed(picture, key);
    picture->setObjectName(name);
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold; border-radius: 4px;"
                                          " padding: 2px 6px;").arg(color));
    // Registered so that ControlChanged can show or hide it. Its name starts with "img", not
    // "lbl", so its text and colours are left alone there.
    m_controls.insert(name, picture);
    return picture;
}

// Lays the figures out as title, value and unit in three columns, then the state pictures below
// them. Values and state come later, through ControlChanged.
QWidget* TCraneColumn::MakeInfoPanel()
{
    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("pnlInfoLoad"));
    info->setAutoFillBackground(true);
    auto* grid = new QGridLayout(info);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(1);
    int line = 0;
    for (const InfoRow& row : kInfoRows) {
        auto* title = new QLabel(info);
        Keyed(title, row.titleKey);
        grid->addWidget(title, line, 0);
        QLabel* value = ValueLabel(QLatin1String(row.label));
        Keyed(value, row.titleKey, TextRole::Hint);
        grid->addWidget(value, line, 1);
        QLabel* unitLabel = nullptr;
        // Weight and length units follow the texts and change with Translate. The percent sign is
        // fixed, and a row of unit 4 starts with an empty label.
        if (row.unit == 1 || row.unit == 2) {
            unitLabel = UnitLabel(info, row.unit == 1 ? TextRole::WeightUnit : TextRole::LengthUnit);
        } else {
            unitLabel = new QLabel(row.unit == 3 ? QStringLiteral("%") : QString(), info);
        }
        // The unit of the outrigger load comes from the panel rather than from the texts, so this
        // label is registered as a control of its own.
        if (row.unit == 4) {
            unitLabel->setObjectName(kPressureToken);
            m_controls.insert(kPressureToken, unitLabel);
        }
        grid->addWidget(unitLabel, line, 2);
        ++line;
    }
    auto* pictures = new QHBoxLayout();
    QLabel* ok = Picture(QStringLiteral("imgOK"), "", QStringLiteral("#2e9e3e"));
    ok->setText(QStringLiteral("OK"));
    QLabel* caution = Picture(QStringLiteral("imgCaution"), "", QStringLiteral("#d12a2a"));
    caution->setText(QStringLiteral("!"));
    pictures->addWidget(ok);
    pictures->addWidget(caution);
    pictures->addWidget(Picture(QStringLiteral("imgNoChartData"), "planner.nochartdata", QStringLiteral("#8a8a8a")));
    pictures->addStretch();
    // After the loop, line is one past the last figure, so the pictures take a fresh row across
    // all three columns.
    grid->addLayout(pictures, line, 0, 1, 3);
    return info;
}

// A move of the boom or the load: its picture, the value it moves (none
// for the load's hoist), the unit and the spin button; the panel that
// holds it shows or hides with the boom kind.
struct TCraneColumn::MoveRow
{
    const char* picture;
    const char* titleKey;
    // Also decides the unit label: with no value to stand beside, the degree sign is left out too.
    const char* value;  // null: the row shows no value
    bool typed;         // a value can be typed into it
    // Caption here means that the unit is not taken from the texts: the row shows a degree sign,
    // or nothing when it has no value.
    TextRole unit;
    // Finds both the actions in SpinActions and the hint in kSpinHints, so the name must be
    // spelled alike in all three places.
    const char* spin;
};

namespace {

const QString kDegree = QStringLiteral("\u00B0");

} // namespace

// Stacks the main boom, the jib and the hoist. The first two groups are registered in m_controls
// and so follow the panel's visibility; the hoist's panel is not, and a change reported under its
// name goes out as OtherControlChanged.
QWidget* TCraneColumn::MakeMovementPanel()
{
    static const MoveRow mainBoom[] = {
        {"imgMainBoomLength", "word.mainboomlength", "lblMainboomLength", false, TextRole::LengthUnit,
         "JvSpinButtonMainBoomLength"},
        {"imgMainBoomAngle", "word.mainboomangle", "lblMainboomAngle", true, TextRole::Caption,
         "JvSpinButtonMainBoomAngle"},
    };
    static const MoveRow extension[] = {
        {"imgExtensionLength", "word.jiblength", "lblJibLength", false, TextRole::LengthUnit,
         "JvSpinButtonExtensionLength"},
        {"imgExtensionAngle", "planner.move.jibangle", "lblJibAngle", true, TextRole::Caption,
         "JvSpinButtonExtensionAngle"},
    };
    static const MoveRow hoist{"imgLoadUpDown", "planner.loadupdown.hint", nullptr, false, TextRole::Caption,
                               "JvSpinButtonLoadUpDown"};
    auto* movement = new QWidget(this);
    movement->setObjectName(QStringLiteral("pnlCraneMovments"));
    auto* rows = new QVBoxLayout(movement);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    // The main boom's and the jib's rows show or hide by panel.
    const auto addGroup = [&](const char* name, const MoveRow(&moves)[2]) {
        // The lambda takes arrays of exactly two moves, so a group with a third row needs its
        // signature changed as well.
        QWidget* group = RowPanel(movement, QLatin1String(name));
        m_controls.insert(group->objectName(), group);
        for (const MoveRow& move : moves)
            group->layout()->addWidget(MakeMoveRow(group, move));
        rows->addWidget(group);
    };
    addGroup("pnlMainBoom", mainBoom);
    addGroup("pnlExtension", extension);
    QWidget* load = RowPanel(movement, QStringLiteral("pnlLoadUpDown"));
    load->layout()->addWidget(MakeMoveRow(load, hoist));
    rows->addWidget(load);
    return movement;
}

// Builds one line of picture, value, unit and spin button. For the main boom angle the whole row,
// not the button, is registered under the spin button's name, so hiding that control takes the
// picture and the value with it.
QWidget* TCraneColumn::MakeMoveRow(QWidget* parent, const MoveRow& move)
{
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(row);
    picture->setObjectName(QLatin1String(move.picture));
    picture->setAlignment(Qt::AlignCenter);
    picture->setFixedWidth(kPictureWidth);
    Keyed(picture, move.titleKey);
    line->addWidget(picture);
    const QString spin = QLatin1String(move.spin);
    // Fetched here as well as in SpinButton, so that the arrow keys in a typed field ask for the
    // same actions as the arrows beside it.
    const QPair<QString, QString> actions = SpinActions().value(spin);
    if (move.value == nullptr) {
        line->addStretch(1);
    } else if (move.typed) {
        // The actions are captured by value because the field calls this long after the function
        // has returned.
        line->addWidget(ValueField(row, QLatin1String(move.value), [this, actions](bool up) {
            emit ActionRequested(up ? actions.first : actions.second);
        }), 1);
    } else {
        line->addWidget(ValueLabel(QLatin1String(move.value)), 1);
    }
    // The boom angle has a value and gets the degree sign; the hoist has none and gets an empty
    // label.
    if (move.unit == TextRole::Caption)
        line->addWidget(new QLabel(move.value ? kDegree : QString(), row));
    else
        line->addWidget(UnitLabel(row, move.unit));
    line->addWidget(SpinButton(row, spin));
    // The boom kinds without a free main boom angle hide its row.
    if (spin == QLatin1String("JvSpinButtonMainBoomAngle"))
        m_controls.insert(spin, row);
    return row;
}

// A spin button: an upper and a lower arrow, each a move action.
QWidget* TCraneColumn::SpinButton(QWidget* parent, const QString& name)
{
    const QPair<QString, QString> actions = SpinActions().value(name);
    // The two arrows are children of this widget, so its object name and its hint stand for the
    // pair.
    auto* spin = new QWidget(parent);
    spin->setObjectName(name);
    Keyed(spin, SpinHint(name), TextRole::Hint);
    auto* arrows = new QVBoxLayout(spin);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (const auto& [arrow, action] :
         {std::pair{Qt::UpArrow, actions.first}, std::pair{Qt::DownArrow, actions.second}}) {
        auto* button = new QToolButton(spin);
        button->setArrowType(arrow);
        button->setFixedSize(28, 11);
        // The action is copied into the lambda by name because a structured binding cannot be
        // captured directly before C++20.
        connect(button, &QToolButton::clicked, this, [this, action = action] { emit ActionRequested(action); });
        arrows->addWidget(button);
    }
    return spin;
}

// A field that shows a value and takes one typed; the arrow keys step.
QWidget* TCraneColumn::ValueField(QWidget* parent, const QString& name, const std::function<void(bool up)>& step)
{
    auto* field = new TMoveValueEdit(parent);
    field->setObjectName(name);
    field->ShowValue(QStringLiteral("-.-"));
    // Registered under the same name that ValueEntered sends, so the value typed and the value
    // shown belong to one control. The field does not apply what is typed; it only passes the text
    // on.
    m_controls.insert(name, field);
    connect(field, &TMoveValueEdit::ValueEntered, this,
            [this, name](const QString& text) { emit ValueEntered(name, text); });
    // The step gets true for up. What that means is the caller's choice: the first action for a
    // boom move, the second for a part's angle, the next step for the trolley.
    connect(field, &TMoveValueEdit::StepRequested, this, step);
    return field;
}

QLabel* TCraneColumn::UnitLabel(QWidget* parent, TextRole unit)
{
    auto* label = new QLabel(parent);
    // The key stays empty because the role alone selects the text. This works for the weight and
    // length roles only; any other would look up the empty key.
    Keyed(label, "", unit);
    return label;
}

// Only notes the widget; the text is set when ApplyTexts runs. The role tells whether the key
// gives a caption or a hint, or whether a unit is used in its place.
void TCraneColumn::Keyed(QWidget* widget, const char* key, TextRole role)
{
    m_keyed.push_back({widget, key, role});
}

// Replaces captions, hints and units together. Values, the title and the outrigger load's unit
// come from the panel and are not refreshed here.
void TCraneColumn::Translate(Texts texts)
{
    m_texts = std::move(texts);
    ApplyTexts();
}

void TCraneColumn::ApplyTexts()
{
    for (const KeyedText& keyed : m_keyed) {
        // Units come ready from the texts, and the key is looked up only for captions and hints.
        const QString text = keyed.role == TextRole::WeightUnit   ? m_texts.weightUnit
                             : keyed.role == TextRole::LengthUnit ? m_texts.lengthUnit
                                                                  : Text(keyed.key);
        // Hints are tested first because a value label is a QLabel too: without this order its
        // title would be written over its value.
        if (keyed.role == TextRole::Hint)
            keyed.widget->setToolTip(velmarond::PlainToolTip(text));
        else if (auto* label = qobject_cast<QLabel*>(keyed.widget))
            velmarond::SetPlainText(label, text);
        else if (auto* button = qobject_cast<QAbstractButton*>(keyed.widget))
            button->setText(text);
    }
}

QString TCraneColumn::Text(const char* key) const
{
    // Without a lookup function the text is empty, so the column can still be built.
    return m_texts.text ? m_texts.text(QLatin1String(key)) : QString();
}

// An up-down control: a left and a right arrow, each one step.
QWidget* TCraneColumn::UpDown(QWidget* parent, const QString& name, const std::function<void(bool next)>& step)
{
    // The buttons only report a direction, false for left and true for right; the step given by
    // the caller decides what is asked for.
    auto* upDown = new QWidget(parent);
    upDown->setObjectName(name);
    auto* arrows = new QHBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (const auto& [arrow, next] : {std::pair{Qt::LeftArrow, false}, std::pair{Qt::RightArrow, true}}) {
        auto* button = new QToolButton(upDown);
        button->setArrowType(arrow);
        button->setFixedSize(18, 18);
        // The step arrives by reference and is copied into the lambda, since the caller's function
        // may be gone by the time of a click.
        connect(button, &QToolButton::clicked, this, [step, next = next] { step(next); });
        arrows->addWidget(button);
    }
    return upDown;
}

// A part's row: its picture (a click turns the part back), the angle it
// stands at and the up-down that turns it.
QWidget* TCraneColumn::AngleRow(QWidget* parent, const char* picture, const char* titleKey, const char* label,
                                const char* upDown)
{
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* image = new QToolButton(row);
    // The name must be set before the click is connected below, because the lambda copies it at
    // that moment and PictureClicked sends that copy.
    image->setObjectName(QLatin1String(picture));
    Keyed(image, titleKey);
    image->setAutoRaise(true);
    image->setFixedWidth(kPictureWidth);
    connect(image, &QToolButton::clicked, this, [this, name = image->objectName()] { emit PictureClicked(name); });
    line->addWidget(image);
    const QString control = QLatin1String(upDown);
    const QPair<QString, QString> actions = UpDownActions(control);
    // One step function serves both the field and the arrows, so the two cannot drift apart. True
    // takes the second action of the pair, the one of the right arrow.
    const auto step = [this, actions](bool next) { emit ActionRequested(next ? actions.second : actions.first); };
    // The arrow key up turns on as the right arrow does.
    line->addWidget(ValueField(row, QLatin1String(label), step), 1);
    // Lets ControlChanged find the field from the up-down's name: "UpDownChassis" leads to
    // "lblChassisAngle", which is locked together with its arrows.
    m_fieldOfUpDown.insert(control, QLatin1String(label));
    line->addWidget(new QLabel(kDegree, row));
    QWidget* arrows = UpDown(row, control, step);
    // The up-down itself is registered, not the row, so hiding the control leaves the picture and
    // the angle in place.
    m_controls.insert(control, arrows);
    line->addWidget(arrows);
    return row;
}

QWidget* TCraneColumn::MakeAnglePanel()
{
    QWidget* angles = RowPanel(this, QStringLiteral("pnlAngels"));
    angles->layout()->addWidget(AngleRow(angles, "imgSuperstructure", "word.superstructure.rotate",
                                         "lblSuperstructureAngle", "UpDownSuperstructure"));
    angles->layout()->addWidget(AngleRow(angles, "imgChassis", "word.chassis.rotate", "lblChassisAngle", "UpDownChassis"));
    return angles;
}

QWidget* TCraneColumn::MakeLoadPanel()
{
    QWidget* load = RowPanel(this, QStringLiteral("pnlLoad"));
    // Registering the panel lets one control name show or hide the load's rotation and the trolley
    // together.
    m_controls.insert(load->objectName(), load);
    load->layout()->addWidget(AngleRow(load, "imgLoadRotate", "word.load.rotate", "lblLoadAngle", "UpDownLoadRotate"));
    load->layout()->addWidget(MakeTrolley(load));
    return load;
}

// The trolley of a self-erecting crane: its picture, the radius it runs
// at and its up-down; shown only for such a crane.
QWidget* TCraneColumn::MakeTrolley(QWidget* parent)
{
    auto* trolley = new QWidget(parent);
    const QString name = QStringLiteral("pnlMobilkran");
    trolley->setObjectName(name);
    // The trolley's row has its own entry inside the load panel, so it appears only while both are
    // visible.
    m_controls.insert(name, trolley);
    auto* line = new QHBoxLayout(trolley);
    line->setContentsMargins(0, 0, 0, 0);
    auto* image = new QLabel(trolley);
    Keyed(image, "planner.loadcatmove.hint");
    image->setObjectName(QStringLiteral("Image19"));
    image->setAlignment(Qt::AlignCenter);
    image->setFixedWidth(kPictureWidth);
    line->addWidget(image);
    // The trolley has no action names: its arrows and its field's arrow keys ask through
    // TrolleyRequested instead.
    const auto step = [this](bool next) { emit TrolleyRequested(next); };
    line->addWidget(ValueField(trolley, kTrolleyRadius, step), 1);
    line->addWidget(UnitLabel(trolley, TextRole::LengthUnit));
    // Not entered in m_controls, so a change reported for this up-down is passed on as
    // OtherControlChanged.
    line->addWidget(UpDown(trolley, kTrolley, step));
    return trolley;
}

// Brings one widget in line with the panel. Visibility is set for any registered control; after
// that the kind of widget, then its name, decides what else is read. The order of the tests
// matters, because the outrigger unit and the value fields also have names that start with "lbl".
void TCraneColumn::ControlChanged(const QString& control)
{
    if (control == QLatin1String("NxFlipPanelObject")) {
        velmarond::SetPlainText(m_title, m_panel.Caption(control));
        return;
    }
    // A name without an entry gives null and is handed on by signal, so whoever owns that control
    // can update it.
    QWidget* widget = m_controls.value(control);
    if (widget == nullptr) {
        emit OtherControlChanged(control);
        return;
    }
    widget->setVisible(m_panel.Visible(control));
    // Value fields stop here: they take the caption, or "-.-" when it is empty, but not the
    // panel's font colour.
    if (auto* field = qobject_cast<TMoveValueEdit*>(widget)) {
        const QString caption = m_panel.Caption(control);
        field->ShowValue(caption.isEmpty() ? QStringLiteral("-.-") : caption);
        return;
    }
    // Handled before the general labels so that an empty unit stays empty instead of turning into
    // "-.-", and keeps its plain style.
    if (control == kPressureToken) {
        static_cast<QLabel*>(widget)->setText(m_panel.Caption(control));
        return;
    }
    // Matches the up-downs made by AngleRow. The trolley's name starts with "Jv" and would not
    // match.
    if (control.startsWith(QLatin1String("UpDown"))) {
        const bool enabled = m_panel.Enabled(control);
        widget->setEnabled(enabled);
        // A locked part takes no typed angle either.
        if (auto* field = qobject_cast<TMoveValueEdit*>(m_controls.value(m_fieldOfUpDown.value(control))))
            field->setReadOnly(!enabled);
        return;
    }
    // The prefix keeps the picture labels out; they would otherwise lose their background and
    // their text.
    if (auto* label = qobject_cast<QLabel*>(widget); label && control.startsWith(QLatin1String("lbl"))) {
        const QString caption = m_panel.Caption(control);
        velmarond::SetPlainText(label, caption.isEmpty() ? QStringLiteral("-.-") : caption);
        // The panel's colour may be a symbolic one, so it is resolved before its red, green and
        // blue parts are read.
        const TColor color = cColor::ResolveColor(m_panel.FontColor(control));
        // A style sheet replaces the one before it, so the bold weight has to be given again with
        // each colour.
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(ColorName(color)));
    }
}

} // namespace velmarond
