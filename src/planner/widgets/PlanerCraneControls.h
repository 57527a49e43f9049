#pragma once
// The plan window's crane controls: the crane list with its tool bar, the
// active crane's tool bar (circles, radius circle colours, free circle
// radius, favourites), the crane movement actions, the keys and the wheel
// of the crane views and the command words of help-page links. Wiring
// only: the rules are the model's (CraneListCommands, CraneMoveCommands,
// CraneViewKeys, PlannerCommandWords).
#include "crane/core/IPlanWindow.h"
#include "planner/IFleetEntryForm.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolBar;
class QToolButton;
class TFormPlaner;

namespace velmarond {
class CraneListCommands;
class CraneMoveCommands;
class PlanInspectorHandlers;
class TCraneColumn;

class PlanerCraneControls : public QObject
{
    Q_OBJECT
public:
    // The fleet editor's entry form; without one the favourites stay off.
    static void SetFleetEntryFormFactory(FleetEntryFormFactory factory);

    PlanerCraneControls(TFormPlaner& form, PlanInspectorHandlers& handlers, TCraneColumn* column);
    ~PlanerCraneControls() override;

    // An action of the crane list, the crane tool bar or the movements.
    void Execute(QAction* action);
    // A command text of a help-page link ("planner.object.loadup()").
    void ExecuteCommand(const QString& text);

    int CraneGridWidth() const;
    void ShowCraneGrid(const IPlanWindow::CraneGrid& grid);

    QTableWidget* Grid() const { return m_grid; }
    QLineEdit* FreeCircleRadius() const { return m_freeRadius; }
    QMenu* CircleColorMenu() const { return m_colorMenu; }

    // The keys and the wheel of the crane views.
    void ViewKeyDown(int key);
    void ViewWheel(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCraneList();
    void BuildCraneToolBar();
    void BuildColorMenu();
    void BuildVisibleLoadButton();
    void BuildOutriggerFold();
    void FoldOutriggerLoad();
    void WireViews();
    void ControlChanged(const QString& control);
    void SelectRow(int row);
    void RunHandler(const QString& control);
    void TriggerAction(const QString& name);
    QAction* Action(const char* name) const;

    TFormPlaner& m_form;
    TCraneColumn* m_column;
    std::unique_ptr<CraneListCommands> m_list;
    std::unique_ptr<CraneMoveCommands> m_moves;
    QToolBar* m_listBar = nullptr;
    QTableWidget* m_grid = nullptr;
    QToolBar* m_craneBar = nullptr;
    QLineEdit* m_freeRadius = nullptr;
    QMenu* m_colorMenu = nullptr;
    QToolButton* m_outriggerFold = nullptr;
    QToolButton* m_visibleLoad = nullptr;
};

} // namespace velmarond
