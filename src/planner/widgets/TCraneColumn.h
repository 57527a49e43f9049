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
// move action each arrow runs, the window executes it. The angles, the boom
// angles and the trolley radius are fields a value can be typed into (Enter
// hands it to the window, the arrow keys step as the arrows do). Its texts
// are the language's and are set again by Translate.
#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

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

    // Every text of the column again, from these texts.
    void Translate(Texts texts);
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
    // A value typed into a field (named as the model's control) and
    // confirmed with Enter.
    void ValueEntered(const QString& field, const QString& text);

private:
    // What a text of the column is: a key's text or hint, or a unit.
    enum class TextRole { Caption, Hint, WeightUnit, LengthUnit };
    struct KeyedText
    {
        QWidget* widget;
        const char* key;
        TextRole role;
    };
    struct MoveRow;

    QWidget* MakeInfoPanel();
    QWidget* MakeMovementPanel();
    QWidget* MakeMoveRow(QWidget* parent, const MoveRow& move);
    QWidget* SpinButton(QWidget* parent, const QString& name);
    QWidget* MakeAnglePanel();
    QWidget* MakeLoadPanel();
    QWidget* MakeTrolley(QWidget* parent);
    QWidget* UpDown(QWidget* parent, const QString& name, const std::function<void(bool next)>& step);
    QWidget* AngleRow(QWidget* parent, const char* picture, const char* titleKey, const char* label, const char* upDown);
    QWidget* ValueField(QWidget* parent, const QString& name, const std::function<void(bool up)>& step);
    QString Text(const char* key) const;
    QLabel* ValueLabel(const QString& name);
    QLabel* Picture(const QString& name, const char* key, const QString& color);
    QLabel* UnitLabel(QWidget* parent, TextRole unit);
    void Keyed(QWidget* widget, const char* key, TextRole role = TextRole::Caption);
    void ApplyTexts();

    PlanWindowModel& m_panel;
    Texts m_texts;
    std::vector<KeyedText> m_keyed;
    // The up-down control whose state a field follows.
    QHash<QString, QString> m_fieldOfUpDown;
    QLabel* m_title = nullptr;
    QHash<QString, QWidget*> m_controls;
    InspectorView* m_craneInspector = nullptr;
    InspectorView* m_loadInspector = nullptr;
};

} // namespace velmarond
