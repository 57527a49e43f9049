#pragma once
// What the crane model asks of the plan window that shows it. The window
// implements it; without a window (crane record editor, configuration
// search, tests) the model is given none and refreshes nothing.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmarond {
class PlanWindowModel;

class IPlanWindow
{
public:
    // The crane list as the window's crane grid shows it: the column widths
    // in pixels and one row of cell texts per crane, in plan order. No
    // columns and no rows: the grid is emptied.
    struct CraneGrid
    {
        QList<int> columnWidths;
        QList<QStringList> rows;
    };

    virtual ~IPlanWindow() = default;

    // Current and permitted load, utilisation, radius and height of the
    // active crane.
    virtual void UpdateLoadInfoPanel() = 0;

    // Width of the crane grid in pixels; -1 when the window has none.
    virtual int CraneGridWidth() const = 0;
    virtual void ShowCraneGrid(const CraneGrid& grid) = 0;

    // Tells the user of an error: the text of language key `key`, every
    // "%%" in it replaced by `argument`.
    virtual void ShowErrorMessage(const QString& key, const QString& argument) = 0;

    // The write side of the crane side panel: the crane, load and project
    // inspectors' rows, and the labels, actions, tool buttons and pictures
    // around them (their captions, checks, font colours, image indexes,
    // visibility). The window shows what the model holds; null while it
    // shows none, and then the inspector refreshes write nothing.
    virtual PlanWindowModel* CranePanelModel() { return nullptr; }
};

} // namespace velmarond
