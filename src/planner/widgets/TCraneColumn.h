#pragma once
// The crane column of the plan window's right bar: the active crane's
// title, the load information panel (current and permitted load,
// utilisation, radius, height, outrigger load, the traffic-light
// pictures), the crane movement spin buttons, the angle panel (slewing the
// superstructure, turning the chassis), the load panel (turning the load,
// the trolley of a self-erecting crane) and the crane and load inspectors,
// each as high as the rows it shows (the bar around scrolls), the load's
// tool bar above the load inspector. Everything it shows comes from the
// plan window's side-panel model and follows it; the buttons only name the
// move action each arrow runs, the window executes it.
#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace velmarond {
class InspectorView;
class PlanWindowModel;

class TCraneColumn : public QWidget
{
    Q_OBJECT
public:
    struct Texts
    {
        std::function<QString(const QString& key)> text;  // a language key's text
        QString weightUnit;
        QString lengthUnit;
    };

    // The panel outlives the column. The column takes the panel's control
    // observer; a window that needs it too calls ControlChanged.
    TCraneColumn(PlanWindowModel& panel, Texts texts, QWidget* parent = nullptr);

    InspectorView* CraneInspector() const { return m_craneInspector; }
    InspectorView* LoadInspector() const { return m_loadInspector; }
    // The load's tool bar (rigging, load shown) goes above the load
    // inspector.
    void SetLoadToolBar(QWidget* bar);

    // Shows the control's state again.
    void ControlChanged(const QString& control);

    // The move action of each spin button arrow, up first.
    static const QHash<QString, QPair<QString, QString>>& SpinActions();

signals:
    void ActionRequested(const QString& action);
    // The model changed the state of a control the column does not show.
    void OtherControlChanged(const QString& control);
    // A click on a part's picture ("imgSuperstructure", "imgChassis",
    // "imgLoadRotate"): that part's angle goes back to 0.
    void PictureClicked(const QString& picture);
    // The trolley one step out (next) or in.
    void TrolleyRequested(bool next);

private:
    QWidget* MakeInfoPanel();
    QWidget* MakeMovementPanel();
    QWidget* MakeAnglePanel();
    QWidget* MakeLoadPanel();
    QWidget* MakeTrolley(QWidget* parent);
    QWidget* UpDown(QWidget* parent, const QString& name, const std::function<void(bool next)>& step);
    QWidget* AngleRow(QWidget* parent, const char* picture, const char* titleKey, const char* label, const char* upDown);
    QString Text(const char* key) const;
    QLabel* ValueLabel(const QString& name);
    QLabel* Picture(const QString& name, const QString& text, const QString& color);

    PlanWindowModel& m_panel;
    Texts m_texts;
    QLabel* m_title = nullptr;
    QHash<QString, QWidget*> m_controls;
    InspectorView* m_craneInspector = nullptr;
    InspectorView* m_loadInspector = nullptr;
};

} // namespace velmarond
