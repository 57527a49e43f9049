#pragma once
// The load chart editor without its window: the chart header choices, the
// edits of the boom kind's page, and the six grids (boom lengths, loads,
// outrigger forces, variable counterweights, variable suspended
// counterweights, telescoping states), loaded from one chart of the crane
// database. The window shows these values and hands its changes back.
#include "editors/ChartGridModel.h"

#include <QMap>
#include <QString>
#include <QStringList>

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
    static const QString kWorkingAreaSyntaxError;

    enum class Sender { AddOn, Counterweight, SuspendCounterweight, WorkingArea, Other };

    ChartEditorModel(cSqliteDB& db, const cLanguage& language);

    // The header, each field as the window shows it.
    EditorChoice boomType, addOn, operationMode, workingArea, outriggerBase, tippingLoad, outriggerLoadUnit;
    QString chartId;  // the caption of the id label; empty until a chart is loaded
    QString counterweight, centralCounterweight, suspendCounterweight;
    QString addOnAngle, workingAngleRear, workingAngleFront;
    bool addOnAngleVisible = false, workingAngleRearVisible = false, workingAngleFrontVisible = false;
    bool variableCounterweightsVisible = false;
    int page = 0;               // the notebook page of the boom kind
    bool chartContentVisible = true;
    QString extensionTitleKey = QStringLiteral("word.boom.extension");
    QString jibTitleKey = QStringLiteral("word.jib");
    QMap<QString, QString> pageEdits;      // by control name
    QMap<QString, QStringList> pageLists;  // by control name
    bool dataChanged = false;

    ChartGridModel boomLengths{2, 1}, loads{2, 2}, pressures{2, 2}, counterweights{2, 2},
        suspendCounterweights{2, 2}, telescopes{2, 11};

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
    const QStringList& Messages() const { return m_messages; }

    // Distance from the slewing centre to the boom pivot, set by the opener.
    double rotationCenterToBoomSlewingPoint = 0;
    double heightBoomSlewingPoint = 0;

private:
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
    bool IsVariable(const QString& counterweightText) const;

    cSqliteDB& m_db;
    const cLanguage& m_language;
    QStringList m_messages;
};

} // namespace velmarond
