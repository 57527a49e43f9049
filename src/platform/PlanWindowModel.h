#pragma once
// The plan window's crane side panel as the model sees it: the crane, load
// and project inspectors (InspectorModel rows by name, in the window's tree
// with their caption keys) and the panels, tabs, buttons, labels and
// pictures around them with their visible, enabled, down and caption
// state, font colour, image index and heights. The plan document and the
// crane collection fill it headless; the window binds its widgets to it.
//
// The row functions reach the inspector that holds the row; the rows keep
// the inspector's contract (one change per change of choice, value or
// check, whoever made it; lines alone change no choice). Names the model
// does not hold read as empty and hidden, and writes to them are dropped.
#include "platform/ComboChoices.h"
#include "platform/FoundByName.h"
#include "platform/InspectorModel.h"
#include "platform/TColor.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace velmarond {

class PlanWindowModel
{
public:
    // The three inspectors of the plan window's right bar.
    static const QString kCraneInspector;    // "nxInspectorCrane"
    static const QString kLoadInspector;     // "NextInspectorLoadOther"
    static const QString kProjectInspector;  // "NextInspectorProject"

    using ChangeHandler = std::function<void(const QString& row)>;
    // Told the name of a control whose state changed.
    using ControlObserver = std::function<void(const QString& control)>;

    // The rows of the three inspectors and the controls around them, all
    // visible and enabled but the warning pictures, no choices, no heights.
    PlanWindowModel();
    PlanWindowModel(const PlanWindowModel&) = delete;
    PlanWindowModel& operator=(const PlanWindowModel&) = delete;

    InspectorModel& CraneInspector() { return m_crane; }
    InspectorModel& LoadInspector() { return m_load; }
    InspectorModel& ProjectInspector() { return m_project; }
    // By component name; null for another name.
    InspectorModel* Inspector(const QString& name);
    const InspectorModel* Inspector(const QString& name) const;
    // The inspector holding a row; null when none does.
    InspectorModel* InspectorOf(const QString& row);
    const InspectorModel* InspectorOf(const QString& row) const;

    // Adds a row under `parent` of an inspector (a name held already is
    // left as it is).
    void AddRow(const QString& name, InspectorItemKind kind, const QString& inspector,
                const QString& parent = QString());
    // Adds a control (panel, tab, button, label, picture, action).
    void AddControl(const QString& name);
    bool HasRow(const QString& name) const;
    bool HasControl(const QString& name) const;

    // The change handler of the crane and load inspectors alike.
    void SetChangeHandler(ChangeHandler handler);
    // Row captions from their language keys (`text` gives a key's text),
    // and the unit behind each length and weight row.
    void TranslateRows(const std::function<QString(const QString& key)>& text, const QString& lengthUnit,
                       const QString& weightUnit);
    // The language key of a row's caption; empty for a row without one.
    static QString CaptionKey(const QString& row);
    // The project row and its fourteen text rows, as the plan window has
    // them, into another inspector (the project assistant's).
    static void AddProjectRows(InspectorModel& inspector);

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
    void SetValue(const QString& row, const QString& text);
    bool Checked(const QString& row) const;
    void SetChecked(const QString& row, bool checked);
    QString SuffixValue(const QString& row) const;
    void SetSuffixValue(const QString& row, const QString& text);
    bool RowVisible(const QString& row) const;
    void SetRowVisible(const QString& row, bool visible);
    // The rows of an inspector in tree order, and how many are visible.
    QStringList InspectorRows(const QString& inspector) const;
    int VisibleRowCount(const QString& inspector) const;

    // Controls.
    void SetControlObserver(ControlObserver observer) { m_controlObserver = std::move(observer); }
    bool Visible(const QString& control) const;
    void SetVisible(const QString& control, bool visible);
    bool Enabled(const QString& control) const;
    void SetEnabled(const QString& control, bool enabled);
    // A tool button pressed, an action checked.
    bool Down(const QString& control) const;
    void SetDown(const QString& control, bool down);
    QString Caption(const QString& control) const;
    // A caption written alone has no number behind it (Figure).
    void SetCaption(const QString& control, const QString& caption);
    // A figure label: its caption, rounded for display, and the exact number
    // it shows, for the verdicts that must not be taken from the rounding.
    void SetFigure(const QString& control, const QString& caption, double value);
    std::optional<double> Figure(const QString& control) const;
    // The label shows `value` as its figure already (a caption written
    // alone since shows none).
    bool ShowsFigure(const QString& control, double value) const;
    // A label's font colour (window text at first) and a button's image
    // index (-1 at first).
    TColor FontColor(const QString& control) const;
    void SetFontColor(const QString& control, TColor color);
    int ImageIndex(const QString& control) const;
    void SetImageIndex(const QString& control, int index);
    // Heights in pixels: a control's height, an inspector's row height, a
    // flip panel's header height.
    int Height(const QString& control) const;
    void SetHeight(const QString& control, int height);
    int RowHeight(const QString& inspector) const;
    void SetRowHeight(const QString& inspector, int height);
    int HeaderHeight(const QString& control) const;
    void SetHeaderHeight(const QString& control, int height);

private:
    struct Control
    {
        bool visible = true;
        bool enabled = true;
        bool down = false;
        QString caption;
        std::optional<double> figure;
        TColor fontColor = kWindowTextColor;
        int imageIndex = -1;
        int height = 0;
        int rowHeight = 0;
        int headerHeight = 0;
    };
    // The system colour code of the window text.
    static constexpr TColor kWindowTextColor = static_cast<TColor>(0xFF000008u);

    Control* FindControl(const QString& name);
    const Control* FindControl(const QString& name) const;

    void ControlChanged(const QString& name) const;

    InspectorModel m_crane;
    InspectorModel m_load;
    InspectorModel m_project;
    QHash<QString, Control> m_controls;
    // The controls last found by name (an insertion may move them: it
    // forgets them), and the inspectors of rows (a row is never removed).
    mutable FoundByName<Control> m_foundControls;
    mutable FoundByName<const InspectorModel> m_foundInspectors;
    ControlObserver m_controlObserver;
};

} // namespace velmarond
