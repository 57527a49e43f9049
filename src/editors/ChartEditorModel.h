#pragma once
// The load chart editor without its window: the chart header choices, the
// edits of the boom kind's page, and the six grids (boom lengths, loads,
// outrigger forces, variable counterweights, variable suspended
// counterweights, telescoping states), loaded from one chart of the crane
// database. The window shows these values and hands its changes back.
#include "editors/ChartGridModel.h"

#include "crane/core/IFormDialog.h"

#include <QMap>
#include <QString>
#include <QStringList>

class cKran;
class cLanguage;
class cSqliteDB;
class sqlite_fields;

namespace velmarond {

// A choice of fixed items with a selection (-1 for none) and, for the
// free-text choices, the text in its edit.
struct EditorChoice
{
    QStringList items;
    int selected = -1;
    QString text;

    // The first item equal to `item`, letter case ignored; none when no item is.
    void Select(const QString& item);
    QString SelectedItem() const { return items.value(selected); }
};

class ChartEditorModel
{
public:
    // Charts beyond these sizes come only from crafted files; their extra
    // columns and rows are left out and logged.
    static constexpr int kMaxChartColumns = 500;
    static constexpr int kMaxChartRows = 500;
    static constexpr int kTelescopeSections = 7;
    // The telescope grid's row of the wind speed, after the sections, the
    // code and the chart number.
    static constexpr int kWindRow = 10;
    static const QString kWorkingAreaSyntaxError;

    enum class Sender { AddOn, Counterweight, SuspendCounterweight, WorkingArea, Other };

    ChartEditorModel(cSqliteDB& db, const cLanguage& language);

    // The header, each field as the window shows it.
    EditorChoice boomType, addOn, operationMode, workingArea, outriggerBase, tippingLoad, outriggerLoadUnit;
    QString chartId;  // the caption of the id label; empty until a chart is loaded
    QString counterweight, centralCounterweight, suspendCounterweight;
    QString addOnAngle, workingAngleRear, workingAngleFront;
    bool addOnAngleVisible = false, workingAngleRearVisible = false, workingAngleFrontVisible = false;
    // The grids of a variable (exactly -1) counterweight and suspended
    // counterweight, the same rule as the save's.
    bool variableCounterweightVisible = false, variableSuspendCounterweightVisible = false;
    int page = 0;               // the notebook page of the boom kind
    bool chartContentVisible = true;
    QString extensionTitleKey = QStringLiteral("word.boom.extension");
    QString jibTitleKey = QStringLiteral("word.jib");
    QMap<QString, QString> pageEdits;      // by control name
    QMap<QString, QStringList> pageLists;  // by control name
    bool dataChanged = false;

    ChartGridModel boomLengths{2, 1}, loads{2, 2}, pressures{2, 2}, counterweights{2, 2},
        suspendCounterweights{2, 2}, telescopes{2, 11};
    // Not shown: each value cell's further "key=value;" pairs (the values a
    // crane of its own source type carries), kept with the cell through
    // every row and column command and written back by the save.
    ChartGridModel cellKeys{2, 2};

    // The boom type's page; chart content hidden for free movement.
    void BoomTypeChange();
    // Shows what the changed header field needs; every call marks the chart changed.
    void HeaderChange(Sender sender);
    // Every cell of the six grids empty, sizes unchanged.
    void ClearGrids();
    // Whether the header's boom configuration reaches `radius` with a chart
    // column of boom length `length`; true where the test does not apply.
    bool IsRadiusReachable(int boomType, double radius, double length) const;
    // False when the chart has no row; messages for the user gather in
    // Messages() (cleared at the start).
    bool LoadChart(int id);

    // Whether the chart holds a change the database lacks: it was marked
    // changed and what the save would write differs from what it held when
    // it was last kept as saved. An edit taken back or refused is none.
    bool HasUnsavedChanges() const { return dataChanged && Snapshot() != m_saved; }
    // What the chart holds now is what the database holds (after a load has
    // been shown, and after a save).
    void KeepAsSaved();
    const QStringList& Messages() const { return m_messages; }

    // Distance from the slewing centre to the boom pivot, set by the opener.
    double rotationCenterToBoomSlewingPoint = 0;
    double heightBoomSlewingPoint = 0;
    // The crane whose record editor opened the chart; its boom holds the
    // free-movement ranges. Null while the editor was not opened from there.
    cKran* editedCrane = nullptr;

    // A page field of a boom type: the kranlast column, the control, its
    // label key and whether it is an angle list.
    struct PageField
    {
        QString column, control, label;
        bool list;
    };
    static QList<PageField> PageFields(int boomType);
    // A text that reads as exactly -1: a counterweight given per cell.
    static bool IsVariableCounterweight(const QString& text);

    // The angle lists of the boom kinds' pages. A pair list takes its two
    // entry edits, a short-jib list its one, each value written back in
    // "0.0##"; `entry` is the item as formed.
    enum class ListEntry { Added, Empty, Duplicate };
    ListEntry AddAngleListEntry(const QString& list, QString& entry);
    // The message key of a refused duplicate in that list.
    static QString DuplicateAngleKey(const QString& list);
    // The item at `index` of a pair list; nothing for none. Both mark the
    // chart changed.
    void DeleteAnglePair(const QString& list, int index);
    // An empty selected item goes; else the item equal to the angle edit,
    // which is emptied. Nothing without a selection.
    void DeleteShortJibAngle(int selected);

    // How a grid's cell is painted over its plain look: boom lengths and
    // radii on yellow, cells the boom cannot reach in the button-face
    // colour, variable counterweights of an existing load light blue.
    enum class CellPaint { Plain, Yellow, ButtonFace, LightBlue };
    CellPaint PaintOf(const ChartGridModel& grid, int column, int row) const;

    // A cell as a message names it: its row label (a section, a radius)
    // and the boom length of its column, "II (Boom length 10.5)".
    QString CellName(const ChartGridModel& grid, int column, int row) const;
    // A text of a number or none, the only text a cell takes whose value the
    // save joins into one stored text with others (the sections and the
    // wind of the telescope grid, the variable counterweights).
    static bool IsNumberOrBlank(const QString& text);

    // The page field that takes the focus when the form shows; empty for
    // the main boom, free movement and unknown types.
    static QString FocusFieldOf(int boomType);

    // The position of the chart `step` places on in the opener's list of
    // `count` charts, kept to 1 ... count; -1 without charts.
    static int StepPosition(const QString& position, int step, int count);

    // The edited crane's free-movement ranges; false, and nothing runs,
    // without an edited crane or (but for New) for an index outside the
    // list. A command that ran marks the chart changed.
    enum class FreeMovementCommand { New, Edit, Copy, Delete };
    bool RunFreeMovement(FreeMovementCommand command, int index, const FormDialogFactory& dialogs);

private:
    // Every value the save writes, in one text.
    QString Snapshot() const;
    double Edit(const char* name) const;
    void ResetPageEdits();
    void LoadHeader(const sqlite_fields& row);
    void LoadAddOn(const QString& stored);
    void LoadWorkingArea(const QString& stored);
    void LoadOutriggerBase(const QString& stored);
    void LoadPageValues(const sqlite_fields& row);
    void LoadTelescopes(int id);
    void LoadCells(int id);
    void SetTelescopeLabels();
    void SetCellRules();

    cSqliteDB& m_db;
    const cLanguage& m_language;
    QStringList m_messages;
    QString m_saved;
};

} // namespace velmarond
