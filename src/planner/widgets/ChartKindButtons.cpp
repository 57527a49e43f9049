/*
 * Keeps the four kind buttons in step with the panel model. State flows from the model to a button
 * through Show, at construction and whenever a control is reported changed; a click flows the
 * other way, into the model first and then to the redraw. The array index, the group id and the
 * table kind are one number throughout.
 */
#include "planner/widgets/ChartKindButtons.h"

#include "platform/PlanWindowModel.h"

#include <QAction>
#include <QButtonGroup>
#include <QToolBar>
#include <QToolButton>

namespace velmarond {

ChartKindButtons::ChartKindButtons(PlanWindowModel& panel, const Buttons& buttons, std::function<void()> refresh,
                                   QObject* parent)
    : QObject(parent), m_panel(panel), m_buttons(buttons), m_refresh(std::move(refresh)),
      m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    for (int kind = 0; kind < int(m_buttons.size()); ++kind) {
        QToolButton* button = m_buttons[kind];
        button->setCheckable(true);
        // Chosen once, so a button's icon has to be set before this object is made.
        button->setToolButtonStyle(button->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
        m_group->addButton(button, kind);
        Show(kind);
    }
    // The signal comes from clicks only, not from setChecked, so Show can put a button down
    // without setting off a redraw.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int kind) { Clicked(kind); });
}

void ChartKindButtons::ControlChanged(const QString& control)
{
    for (int kind = 0; kind < int(m_buttons.size()); ++kind) {
        if (m_buttons[kind]->objectName() == control)
            Show(kind);
    }
}

int ChartKindButtons::Kind() const
{
    return m_group->checkedId();
}

// Caption, visibility and state; a button the model puts down goes down,
// the group lets the others up.
void ChartKindButtons::Show(int kind)
{
    QToolButton* button = m_buttons[kind];
    const QString name = button->objectName();
    const QString caption = m_panel.Caption(name);
    if (!caption.isEmpty())
        button->setText(caption);
    // A button on a tool bar shows and hides through its action there.
    const bool visible = m_panel.Visible(name);
    if (auto* bar = qobject_cast<QToolBar*>(button->parentWidget())) {
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action) == button)
                action->setVisible(visible);
    } else {
        button->setVisible(visible);
    }
    button->setEnabled(m_panel.Enabled(name));
    // Only the down state is passed on, because an exclusive group ignores unchecking its checked
    // button.
    if (m_panel.Down(name))
        button->setChecked(true);
}

void ChartKindButtons::Clicked(int kind)
{
    // All four states are written before the redraw, so it finds one kind down: a click on 2
    // stores false, false, true, false.
    for (int other = 0; other < int(m_buttons.size()); ++other)
        m_panel.SetDown(m_buttons[other]->objectName(), other == kind);
    m_buttons[kind]->setChecked(true);
    if (m_refresh)
        m_refresh();
}

} // namespace velmarond
