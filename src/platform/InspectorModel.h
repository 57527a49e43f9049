#pragma once
// Our property inspector, its model: named rows in a tree, each of one kind
// (text, combo, calc, spin, colour, check, toolbar), with a value text (and
// its number), a check, visibility, read-only state, a suffix, and for combo
// rows their lines with the chosen line. Windows show it through
// InspectorView; tests drive it headless.
//
// The contract every handler relies on:
//  - each change of a row's value text, chosen line or check raises the
//    change event once, whoever made it (the user through a view, or code);
//    writing what a row holds already raises nothing;
//  - writing a combo row's lines raises nothing and keeps its chosen line
//    and text, also when the lines are emptied;
//  - a value the user has finished editing raises change (when it differs),
//    then edit, then after-edit; key presses and toolbar clicks are told as
//    they come;
//  - a Silence scope mutes the change event, for the window's own fills;
//  - the view is told of every state change, so that an open editor follows
//    what the code writes; a view writes back only what the user did.
// Names the model does not hold read as empty and hidden; writes to them
// are dropped.
#include "platform/ComboChoices.h"
#include "platform/TRect.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <vector>

class TCanvas;

namespace velmarond {

enum class InspectorItemKind { Text, Combo, Calc, Spin, Color, Check, Toolbar };

class InspectorModel
{
public:
    using ValueHandler = std::function<void(const QString& row, const QString& value)>;
    using RowHandler = std::function<void(const QString& row)>;
    using KeyHandler = std::function<void(const QString& row, QChar key)>;
    using ToolbarHandler = std::function<void(const QString& row, int button)>;
    // Paints line `index` of a custom-drawn row into `rect`: the value cell
    // (not selected, the chosen line, inset 1), an entry of its open list
    // (inset 0) or the closed editor (the chosen line, inset 0, `valueAlone`:
    // without what the row's cell shows beside the value).
    using DrawHandler = std::function<void(const QString& row, TCanvas& canvas, bool selected, const TRect& rect,
                                           int index, int inset, bool valueAlone)>;
    // What a view hears: a row whose state changed, kStructure after rows
    // were added, kEndEditing when open editors are to close.
    using ViewObserver = std::function<void(const QString& row)>;
    static const QString kStructure;
    static const QString kEndEditing;

    // The range a spin or calc row's value must lie in, both ends
    // included; a spin row's step (its buttons, the wheel, the arrow keys)
    // and the `pattern` that formats a stepped value (empty: the general
    // number form).
    struct SpinRange
    {
        double step = 1.0;
        double minimum = -std::numeric_limits<double>::infinity();
        double maximum = std::numeric_limits<double>::infinity();
        QString pattern;
    };

    // While one lives, the model raises no change event. Scopes nest.
    class Silence
    {
    public:
        explicit Silence(InspectorModel& model);
        ~Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;

    private:
        InspectorModel& m_model;
    };

    explicit InspectorModel(QString name);
    InspectorModel(const InspectorModel&) = delete;
    InspectorModel& operator=(const InspectorModel&) = delete;

    // The inspector's component name ("nxInspectorCrane").
    const QString& Name() const { return m_name; }

    // Adds a row as the last child of `parent` (empty: a top row); a name
    // held already, or a parent the model lacks, adds nothing.
    void AddRow(const QString& name, InspectorItemKind kind, const QString& parent = QString());
    bool HasRow(const QString& name) const;
    InspectorItemKind Kind(const QString& row) const;
    QString Parent(const QString& row) const;
    QStringList Children(const QString& parent) const;
    // Every row in tree order (a row, then its children), and its depth (0
    // for a top row).
    QStringList Rows() const;
    int Level(const QString& row) const;
    int VisibleRowCount() const;

    QString Caption(const QString& row) const;
    void SetCaption(const QString& row, const QString& caption);
    QString Hint(const QString& row) const;
    void SetHint(const QString& row, const QString& hint);

    // The value text; a combo row's chosen text. Number reads it as the
    // user types numbers (0 when it is none).
    QString Value(const QString& row) const;
    double Number(const QString& row) const;
    // A combo row chooses the first line equal to the text (none when no
    // line is), with that line's stored value.
    void SetValue(const QString& row, const QString& text);

    // Combo rows.
    const ComboChoices& Choices(const QString& row) const;
    QStringList Lines(const QString& row) const;
    int ItemIndex(const QString& row) const;
    // Line `index`, or none for -1; an index outside the lines does nothing.
    void SetItemIndex(const QString& row, int index);
    // Lines and their stored values (one per line, or none); the choice
    // stays.
    void SetLines(const QString& row, const QStringList& lines, const QStringList& values = {});
    void ClearLines(const QString& row);
    // Lines, choice and stored values at once.
    void SetChoices(const QString& row, const ComboChoices& choices);
    // Chooses the first line equal to the text, letter case ignored, else
    // the line whose stored value is exactly the text in storage form; a
    // text no line holds is appended first, as a line of its own with the
    // text in storage form as its stored value.
    void SelectText(const QString& row, const QString& text);

    bool Checked(const QString& row) const;
    void SetChecked(const QString& row, bool checked);

    bool Visible(const QString& row) const;
    void SetVisible(const QString& row, bool visible);
    bool ReadOnly(const QString& row) const;
    void SetReadOnly(const QString& row, bool readOnly);
    // Text shown behind the value (a unit, a variable counterweight).
    QString Suffix(const QString& row) const;
    void SetSuffix(const QString& row, const QString& suffix);
    // Custom-drawn rows have their value cell painted by the draw handler.
    bool CustomDraw(const QString& row) const;
    void SetCustomDraw(const QString& row, bool custom);

    // A category heads other rows and takes no value: a toolbar row without
    // buttons, or a read-only text row that holds rows. Views show it
    // across both columns, its caption in bold.
    bool IsCategory(const QString& row) const;

    // The row's picture in the view's image list; -1 for none.
    int ImageIndex(const QString& row) const;
    void SetImageIndex(const QString& row, int index);

    // Spin and calc rows (calc rows do not step).
    SpinRange Range(const QString& row) const;
    void SetRange(const QString& row, const SpinRange& range);
    // Whether the row takes the text as its value: a spin or calc row only
    // a number (as the user types numbers) inside its range; every other
    // row any text.
    bool Accepts(const QString& row, const QString& text) const;
    // The value `steps` steps on from the row's value (none counts as 0),
    // held inside the range.
    QString Stepped(const QString& row, int steps) const;

    // Toolbar rows: their buttons and which are down.
    int ButtonCount(const QString& row) const;
    void SetButtonCount(const QString& row, int count);
    bool ButtonDown(const QString& row, int button) const;
    void SetButtonDown(const QString& row, int button, bool down);

    // What the user did, as a view tells it. Read-only rows take no value;
    // a spin or calc row takes none it does not accept: it beeps, tells the
    // refusal handler the row and the refused text, and its view shows the
    // value it keeps. A step that leaves the value as it is does nothing.
    void UserEdited(const QString& row, const QString& text);
    void UserStepped(const QString& row, int steps);
    void UserChose(const QString& row, int index);
    void UserChecked(const QString& row, bool checked);
    void UserKeyPress(const QString& row, QChar key);
    void UserToolbarClick(const QString& row, int button);
    // Asks the view to close its open editor.
    void EndEditing();

    void SetChangeHandler(ValueHandler handler) { m_change = std::move(handler); }
    void SetEditHandler(ValueHandler handler) { m_edit = std::move(handler); }
    void SetRefusalHandler(ValueHandler handler) { m_refusal = std::move(handler); }
    void SetAfterEditHandler(RowHandler handler) { m_afterEdit = std::move(handler); }
    void SetKeyPressHandler(KeyHandler handler) { m_keyPress = std::move(handler); }
    void SetToolbarHandler(ToolbarHandler handler) { m_toolbar = std::move(handler); }
    void SetDrawHandler(DrawHandler handler) { m_draw = std::move(handler); }
    void SetViewObserver(ViewObserver observer) { m_view = std::move(observer); }

    // Paints a custom-drawn row's value cell; false (nothing painted) for
    // any other row or without a draw handler.
    bool DrawRow(const QString& row, TCanvas& canvas, const TRect& rect) const;
    // Paints one line of a custom-drawn row, as its open list shows it.
    bool DrawLine(const QString& row, TCanvas& canvas, bool selected, const TRect& rect, int index) const;
    // Paints the chosen line of a custom-drawn row into its closed editor.
    bool DrawEditor(const QString& row, TCanvas& canvas, const TRect& rect) const;

private:
    struct Row
    {
        InspectorItemKind kind = InspectorItemKind::Text;
        QString parent;
        QString caption;
        QString hint;
        QString value;
        ComboChoices choices;
        QString suffix;
        bool checked = false;
        bool visible = true;
        bool readOnly = false;
        bool customDraw = false;
        int imageIndex = -1;
        SpinRange range;
        std::vector<bool> buttonsDown;
    };

    Row* Find(const QString& name);
    const Row* Find(const QString& name) const;
    void AppendTree(const QString& parent, QStringList& rows) const;
    void Changed(const QString& row, const QString& value) const;
    void Updated(const QString& row) const;

    QString m_name;
    QHash<QString, Row> m_rows;
    std::vector<QString> m_order;
    int m_silence = 0;
    ValueHandler m_change;
    ValueHandler m_edit;
    ValueHandler m_refusal;
    RowHandler m_afterEdit;
    KeyHandler m_keyPress;
    ToolbarHandler m_toolbar;
    DrawHandler m_draw;
    ViewObserver m_view;
};

} // namespace velmarond
