#pragma once
// The plan window's crane side panel as the model sees it: the rows of the
// crane and load inspectors by name (choice rows, number and text rows, the
// check row and the outrigger pad rows) and the panels, tabs, buttons and
// labels around them with their visible, enabled, down and caption state
// and their heights. The plan document fills it headless; the window binds
// its widgets to it.
//
// A row raises one change each time its chosen line, its value text or its
// check changes, whether the user or the code changed it; the window's
// handler decides what to do (while updates are locked, nothing). Setting
// a row's lines never changes its choice. Names the model does not hold
// read as empty and hidden, and writes to them are dropped.
#include "db/CraneQueries.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmarond {

class PlanWindowModel
{
public:
    enum class RowKind { Choice, Number, Check, Pad };

    // The two inspectors of the crane side panel.
    static const QString kCraneInspector;  // "nxInspectorCrane"
    static const QString kLoadInspector;   // "NextInspectorLoadOther"

    using ChangeHandler = std::function<void(const QString& row)>;

    // The rows and controls the configuration cascade works on, all visible
    // and enabled, no choices, no heights.
    PlanWindowModel();

    // Adds a row at the end of an inspector's rows (a name held already is
    // left as it is).
    void AddRow(const QString& name, RowKind kind, const QString& inspector);
    // Adds a control (panel, tab, button, label, inspector).
    void AddControl(const QString& name);
    bool HasRow(const QString& name) const;
    bool HasControl(const QString& name) const;

    void SetChangeHandler(ChangeHandler handler);

    // Choice rows.
    const ComboChoices& Choices(const QString& row) const;
    int ItemIndex(const QString& row) const;
    // Replaces lines, choice and stored values at once; one change when the
    // chosen line or text differs afterwards.
    void SetChoices(const QString& row, const ComboChoices& choices);
    // New lines (and their stored values, one per line or none); the choice
    // stays.
    void SetLines(const QString& row, const QStringList& lines, const QStringList& values = {});
    void ClearLines(const QString& row);
    // Chooses line `index` (-1: none); an index outside the lines does
    // nothing.
    void Choose(const QString& row, int index);

    // The value text of every row kind: a choice row's chosen text.
    QString Value(const QString& row) const;
    // Number, text and pad rows.
    void SetValue(const QString& row, const QString& text);
    bool Checked(const QString& row) const;
    void SetChecked(const QString& row, bool checked);
    QString SuffixValue(const QString& row) const;
    void SetSuffixValue(const QString& row, const QString& text);
    bool RowVisible(const QString& row) const;
    void SetRowVisible(const QString& row, bool visible);
    // The rows of an inspector in their order, and how many are visible.
    QStringList InspectorRows(const QString& inspector) const;
    int VisibleRowCount(const QString& inspector) const;

    // Controls.
    bool Visible(const QString& control) const;
    void SetVisible(const QString& control, bool visible);
    bool Enabled(const QString& control) const;
    void SetEnabled(const QString& control, bool enabled);
    bool Down(const QString& control) const;
    void SetDown(const QString& control, bool down);
    QString Caption(const QString& control) const;
    void SetCaption(const QString& control, const QString& caption);
    // Heights in pixels: a control's height, an inspector's row height, a
    // flip panel's header height.
    int Height(const QString& control) const;
    void SetHeight(const QString& control, int height);
    int RowHeight(const QString& inspector) const;
    void SetRowHeight(const QString& inspector, int height);
    int HeaderHeight(const QString& control) const;
    void SetHeaderHeight(const QString& control, int height);

private:
    struct Row
    {
        RowKind kind = RowKind::Choice;
        QString inspector;
        ComboChoices choices;
        QString value;
        QString suffixValue;
        bool checked = false;
        bool visible = true;
    };
    struct Control
    {
        bool visible = true;
        bool enabled = true;
        bool down = false;
        QString caption;
        int height = 0;
        int rowHeight = 0;
        int headerHeight = 0;
    };

    Row* FindRow(const QString& name);
    const Row* FindRow(const QString& name) const;
    Control* FindControl(const QString& name);
    const Control* FindControl(const QString& name) const;
    void Changed(const QString& row) const;

    QHash<QString, Row> m_rows;
    std::vector<QString> m_rowOrder;
    QHash<QString, Control> m_controls;
    ChangeHandler m_changed;
};

} // namespace velmarond
