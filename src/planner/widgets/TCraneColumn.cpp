#include "planner/widgets/TCraneColumn.h"

#include "core/cColor.h"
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
    m_craneInspector = new InspectorView(panel.CraneInspector(), this);
    m_loadInspector = new InspectorView(panel.LoadInspector(), this);
    layout->addWidget(m_craneInspector, 3);
    layout->addWidget(m_loadInspector, 2);
    panel.SetControlObserver([this](const QString& control) { ControlChanged(control); });
    ControlChanged(QStringLiteral("NxFlipPanelObject"));
    for (auto it = m_controls.constBegin(); it != m_controls.constEnd(); ++it)
        ControlChanged(it.key());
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
    const auto text = [this](const char* key) { return m_texts.text ? m_texts.text(QLatin1String(key)) : QString(); };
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

void TCraneColumn::ControlChanged(const QString& control)
{
    if (control == QLatin1String("NxFlipPanelObject")) {
        m_title->setText(m_panel.Caption(control));
        return;
    }
    QWidget* widget = m_controls.value(control);
    if (widget == nullptr)
        return;
    widget->setVisible(m_panel.Visible(control));
    if (control == kPressureToken) {
        static_cast<QLabel*>(widget)->setText(m_panel.Caption(control));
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
