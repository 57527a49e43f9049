#include "planner/widgets/TCraneColumn.h"

#include "core/cColor.h"
#include "planner/PlanToolCommands.h"
#include "platform/PlanWindowModel.h"
#include "platform/TColor.h"
#include "platform/widgets/InspectorView.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmarond {

namespace {

// The figures of the load information panel: label, title key, unit.
struct InfoRow
{
    const char* label;
    const char* titleKey;
    int unit;  // 0 none, 1 weight, 2 length, 3 percent, 4 the outrigger load's unit
};

// The label that holds the unit of the chart's outrigger loads.
const QString kPressureToken = QStringLiteral("lblPressureToken");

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

// The spin buttons: name, hint key.
constexpr std::pair<const char*, const char*> kSpinButtons[] = {
    {"JvSpinButtonMainBoomLength", "planner.mainboomlengthmove.hint"},
    {"JvSpinButtonExtensionLength", "planner.extensionlengthmove.hint"},
    {"JvSpinButtonExtensionAngle", "planner.extensionanglemove.hint"},
    {"JvSpinButtonLoadUpDown", "planner.loadupdown.hint"},
};

// The width of the parts' pictures, so that their rows line up.
constexpr int kPictureWidth = 150;

// The trolley's up-down and the panel that shows its radius.
const QString kTrolley = QStringLiteral("JvUpDownLoadCat");
const QString kTrolleyRadius = QStringLiteral("pnlSelfErectingMobilCraneRopePosition");

// The action of each arrow of an up-down control: left, right.
QPair<QString, QString> UpDownActions(const QString& control)
{
    for (const PlanToolCommands::UpDownRow& row : PlanToolCommands::UpDownTable()) {
        if (control == QLatin1String(row.control))
            return {QLatin1String(row.previous), QLatin1String(row.next)};
    }
    return {};
}

// A panel of rows in the colour the window gives it by its name.
QWidget* RowPanel(QWidget* parent, const QString& name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(1);
    return panel;
}

QString ColorName(TColor color)
{
    return QColor(cColor::Red(color), cColor::Green(color), cColor::Blue(color)).name();
}

} // namespace

const QHash<QString, QPair<QString, QString>>& TCraneColumn::SpinActions()
{
    static const QHash<QString, QPair<QString, QString>> actions{
        {QStringLiteral("JvSpinButtonMainBoomLength"), {QStringLiteral("actMainBoomUp"), QStringLiteral("actMainBoomDown")}},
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    m_title = new QLabel(this);
    m_title->setStyleSheet(QStringLiteral("font-weight: bold; background: #3c5a82; color: white; padding: 3px;"));
    layout->addWidget(m_title);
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
    panel.SetControlObserver([this](const QString& control) { ControlChanged(control); });
    ControlChanged(QStringLiteral("NxFlipPanelObject"));
    // The up-down controls the move commands ask about may not be known to
    // the panel yet.
    for (auto it = m_controls.constBegin(); it != m_controls.constEnd(); ++it) {
        panel.AddControl(it.key());
        ControlChanged(it.key());
    }
}

void TCraneColumn::SetLoadToolBar(QWidget* bar)
{
    auto* rows = static_cast<QVBoxLayout*>(layout());
    if (bar == nullptr)
        return;
    rows->insertWidget(rows->indexOf(m_loadInspector), bar);
}

QLabel* TCraneColumn::ValueLabel(const QString& name)
{
    auto* label = new QLabel(QStringLiteral("-.-"), this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_controls.insert(name, label);
    return label;
}

QLabel* TCraneColumn::Picture(const QString& name, const QString& text, const QString& color)
{
    auto* picture = new QLabel(text, this);
    picture->setObjectName(name);
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold; border-radius: 4px;"
                                          " padding: 2px 6px;").arg(color));
    m_controls.insert(name, picture);
    return picture;
}

QWidget* TCraneColumn::MakeInfoPanel()
{
    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("pnlInfoLoad"));
    info->setAutoFillBackground(true);
    auto* grid = new QGridLayout(info);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(1);
    const auto text = [this](const char* key) { return Text(key); };
    int line = 0;
    for (const InfoRow& row : kInfoRows) {
        grid->addWidget(new QLabel(text(row.titleKey), info), line, 0);
        QLabel* value = ValueLabel(QLatin1String(row.label));
        value->setToolTip(text(row.titleKey));
        grid->addWidget(value, line, 1);
        const QString unit = row.unit == 1   ? m_texts.weightUnit
                             : row.unit == 2 ? m_texts.lengthUnit
                             : row.unit == 3 ? QStringLiteral("%")
                                             : QString();
        auto* unitLabel = new QLabel(unit, info);
        if (row.unit == 4) {
            unitLabel->setObjectName(kPressureToken);
            m_controls.insert(kPressureToken, unitLabel);
        }
        grid->addWidget(unitLabel, line, 2);
        ++line;
    }
    auto* pictures = new QHBoxLayout();
    pictures->addWidget(Picture(QStringLiteral("imgOK"), QStringLiteral("OK"), QStringLiteral("#2e9e3e")));
    pictures->addWidget(Picture(QStringLiteral("imgCaution"), QStringLiteral("!"), QStringLiteral("#d12a2a")));
    pictures->addWidget(Picture(QStringLiteral("imgNoChartData"), text("planner.nochartdata"), QStringLiteral("#8a8a8a")));
    pictures->addStretch();
    grid->addLayout(pictures, line, 0, 1, 3);
    return info;
}

QWidget* TCraneColumn::MakeMovementPanel()
{
    auto* movement = new QWidget(this);
    movement->setObjectName(QStringLiteral("pnlCraneMovments"));
    auto* row = new QHBoxLayout(movement);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, hint] : kSpinButtons) {
        const QPair<QString, QString> actions = SpinActions().value(QLatin1String(name));
        auto* spin = new QWidget(movement);
        spin->setObjectName(QLatin1String(name));
        spin->setToolTip(m_texts.text ? m_texts.text(QLatin1String(hint)) : QString());
        auto* arrows = new QVBoxLayout(spin);
        arrows->setContentsMargins(0, 0, 0, 0);
        arrows->setSpacing(0);
        for (const auto& [arrow, action] : {std::pair{Qt::UpArrow, actions.first}, std::pair{Qt::DownArrow, actions.second}}) {
            auto* button = new QToolButton(spin);
            button->setArrowType(arrow);
            button->setFixedSize(28, 14);
            connect(button, &QToolButton::clicked, this, [this, action = action] { emit ActionRequested(action); });
            arrows->addWidget(button);
        }
        row->addWidget(spin);
    }
    row->addStretch();
    return movement;
}

QString TCraneColumn::Text(const char* key) const
{
    return m_texts.text ? m_texts.text(QLatin1String(key)) : QString();
}

// An up-down control: a left and a right arrow, each one step.
QWidget* TCraneColumn::UpDown(QWidget* parent, const QString& name, const std::function<void(bool next)>& step)
{
    auto* upDown = new QWidget(parent);
    upDown->setObjectName(name);
    auto* arrows = new QHBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (const auto& [arrow, next] : {std::pair{Qt::LeftArrow, false}, std::pair{Qt::RightArrow, true}}) {
        auto* button = new QToolButton(upDown);
        button->setArrowType(arrow);
        button->setFixedSize(18, 18);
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
    image->setObjectName(QLatin1String(picture));
    image->setText(Text(titleKey));
    image->setAutoRaise(true);
    image->setFixedWidth(kPictureWidth);
    connect(image, &QToolButton::clicked, this, [this, name = image->objectName()] { emit PictureClicked(name); });
    line->addWidget(image);
    line->addWidget(ValueLabel(QLatin1String(label)), 1);
    line->addWidget(new QLabel(QStringLiteral("°"), row));
    const QString control = QLatin1String(upDown);
    const QPair<QString, QString> actions = UpDownActions(control);
    QWidget* arrows = UpDown(row, control, [this, actions](bool next) {
        emit ActionRequested(next ? actions.second : actions.first);
    });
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
    m_controls.insert(name, trolley);
    auto* line = new QHBoxLayout(trolley);
    line->setContentsMargins(0, 0, 0, 0);
    auto* image = new QLabel(Text("planner.loadcatmove.hint"), trolley);
    image->setObjectName(QStringLiteral("Image19"));
    image->setAlignment(Qt::AlignCenter);
    image->setFixedWidth(kPictureWidth);
    line->addWidget(image);
    auto* radius = new QLabel(trolley);
    radius->setObjectName(kTrolleyRadius);
    radius->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    radius->setFrameShape(QFrame::StyledPanel);
    m_controls.insert(kTrolleyRadius, radius);
    line->addWidget(radius, 1);
    line->addWidget(new QLabel(m_texts.lengthUnit, trolley));
    line->addWidget(UpDown(trolley, kTrolley, [this](bool next) { emit TrolleyRequested(next); }));
    return trolley;
}

void TCraneColumn::ControlChanged(const QString& control)
{
    if (control == QLatin1String("NxFlipPanelObject")) {
        m_title->setText(m_panel.Caption(control));
        return;
    }
    QWidget* widget = m_controls.value(control);
    if (widget == nullptr) {
        emit OtherControlChanged(control);
        return;
    }
    widget->setVisible(m_panel.Visible(control));
    if (control == kPressureToken || control == kTrolleyRadius) {
        static_cast<QLabel*>(widget)->setText(m_panel.Caption(control));
        return;
    }
    if (control.startsWith(QLatin1String("UpDown"))) {
        widget->setEnabled(m_panel.Enabled(control));
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && control.startsWith(QLatin1String("lbl"))) {
        const QString caption = m_panel.Caption(control);
        label->setText(caption.isEmpty() ? QStringLiteral("-.-") : caption);
        const TColor color = cColor::ResolveColor(m_panel.FontColor(control));
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(ColorName(color)));
    }
}

} // namespace velmarond
