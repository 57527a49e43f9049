#pragma once
// The chart page's kind buttons (load chart, outrigger forces, variable
// counterweight and suspended counterweight) as the side-panel model has
// them: each captioned with its table and unit ("Load chart (t)"), shown
// and enabled as the configuration allows, exactly one of them down. A
// click puts that one down alone and the window draws its table again.
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QButtonGroup;
class QToolButton;

namespace velmarond {
class PlanWindowModel;

class ChartKindButtons : public QObject
{
    Q_OBJECT
public:
    // The buttons in the order of the table kinds (0 load chart ... 3
    // variable suspended counterweight).
    using Buttons = std::array<QToolButton*, 4>;

    // The panel and the buttons outlive this; `refresh` redraws the page.
    ChartKindButtons(PlanWindowModel& panel, const Buttons& buttons, std::function<void()> refresh,
                     QObject* parent);

    // The model's state of a control again; other controls are left alone.
    void ControlChanged(const QString& control);
    // The kind of the button down; -1 for none.
    int Kind() const;

private:
    void Show(int kind);
    void Clicked(int kind);

    PlanWindowModel& m_panel;
    Buttons m_buttons;
    std::function<void()> m_refresh;
    QButtonGroup* m_group;
};

} // namespace velmarond
