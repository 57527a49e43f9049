#pragma once
// The load chart of a crane's selected configuration: its chart points and
// telescoping columns as read from the crane database, the "Chart." keys
// and the configuration keys "Boom.Type", "Boom.AddOn" and
// "Boom.OperationMode" in the crane's property list, the look-up of the
// permitted load at the boom's radius, the column selection and the limits
// the chart puts on the boom. It points to the parts whose values it sets
// (none of them owned).
#include "core/cVector3D.h"
#include "crane/boom/AngleDistances.h"
#include "core/cPropertyList.h"
#include "crane/core/PartKeys.h"
#include "platform/TColor.h"
#include "platform/TRect.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class TCanvas;
class cKranBoom;
class cKranLines;
class cLanguage;
class cOptions;
class cKranOutriggerbase;
class cKranSuperstructure;
class cKranWheelChain;
class cPropertyList;
class cSqliteDB;

namespace velmarond {
class ChartCellTable;
}

class cKranChart
{
public:
    // One chart point.
    struct TLoad
    {
        cVector3D Hook{-1.0, -1.0, 0.0};  // side-view hook position; (-1, -1) when not computed
        double Load = 0.0;
        double Radius = 0.0;  // 1000: the reach row, the load at the boom's full reach
        double BoomLength = 0.0;
        double Counterweight = -1.0;         // -1: the chart's counterweight is fixed
        double SuspendCounterweight = -1.0;  // likewise
        double OutriggerForce = 0.0;
        int CellX = -1;  // 0 the radius column, 1 and up the telescoping columns
        int CellY = -1;
        // The crane maker's values of source type 3 cranes.
        double Gu = -1.0;
        double MGux = -1.0;
        double MKux = -1.0;
        double MGuy = -1.0;
        double MKuy = -1.0;
    };

    // One telescoping column.
    struct TTelescope
    {
        int CellX = 0;
        double BoomLength = 0.0;
        QString TableNumber;
        QString TelescopeNumber;
        QString State;      // extension of each section, ";"-separated
        QString StateText;  // "0-46-46-92 %"
        QString Wind;
    };

    // Writes the chart keys: no chart (-1 results, no chart data), automatic
    // telescoping, no configuration.
    cKranChart(cPropertyList* properties, cKranBoom* boom, cKranLines* lines,
               cKranSuperstructure* superstructure, cKranOutriggerbase* outriggerbase,
               cKranWheelChain* wheelChain);

    cPropertyList* GetProperties() const { return m_keys.List(); }
    cKranBoom* GetBoom() const { return m_boom; }
    cKranLines* GetLines() const { return m_lines; }
    cKranSuperstructure* GetSuperstructure() const { return m_superstructure; }
    cKranOutriggerbase* GetOutriggerbase() const { return m_outriggerbase; }
    cKranWheelChain* GetWheelChain() const { return m_wheelChain; }

    // Points and columns in the order the database holds them, as far as
    // they are points and columns of the chart (db/ChartPointRules.h; a
    // column needs a boom length above 0).
    const std::vector<TLoad>& GetLoads() const { return m_loads; }
    const std::vector<TTelescope>& GetTelescopes() const { return m_telescopes; }
    // Boom length of the column last applied; -1 before any.
    double GetSelectedBoomLength() const { return m_selectedBoomLength; }

    // Stores "Chart.ID" and loads that chart.
    void SetID(cSqliteDB& db, int id);
    int GetID() const;
    // Replaces the chart by chart record `id`; -1 empties it.
    void Load(cSqliteDB& db, int id);
    // The angle distance the chart gives a boom length; 0 when none.
    double GetAngleDistance(double length) const;

    // Look-up at the boom's radius, read at the next tenth up (never at a
    // row nearer the crane): writes the result keys, applies a variable
    // counterweight and has the boom rebuilt when it is next drawn or
    // asked (cKranBoom::Invalidate3D). With automatic
    // telescoping the column of the selected length permitting the largest
    // load is selected.
    void Update();
    // No look-up possible (no chart, no telescoping column): every result
    // reads none, the outrigger force 0 as a row without one gives, and no
    // chart data. Nothing of a chart before survives.
    void ClearResults();
    // The look-up in one column. Outputs a case does not name keep the
    // values passed in. The upper point must lie at or beyond the radius and
    // beyond the lower point: the load is never read off a line through a
    // point the chart does not give.
    void Lookup(double& load, double& outriggerLoad, double& varCounterweight,
                double& varSuspendCounterweight, double& chartLoad, double& chartRadius, int cellX,
                bool& noChartData);
    // The value at x on the line through (x1, y1) and (x2, y2), kept between
    // y1 and y2; the smaller of the two when they agree to two decimals.
    static double Interpolate(double y1, double x1, double y2, double x2, double x);

    // Keeps the boom inside the selected column's radius range.
    void ClampBoomAngle();

    // Column selection.
    void SetTelescopeCellX(int cellX);
    int GetTelescopeCellX() const;
    void NextTelescope();
    void PrevTelescope();
    // By a length (and a state text) a plan file kept: the column of that
    // length exactly, else the nearest within the three decimals kept, of
    // two equally near the shorter; never a neighbouring length.
    void SelectTelescopeByLength(double length);
    void SelectTelescopeByText(double length, const QString& state);
    double GetTelescopeBoomLength() const;
    QString GetTelescopeState() const;
    // The same of column cellX (0 and empty for none).
    double GetTelescopeBoomLength(int cellX) const;
    QString GetTelescopeState(int cellX) const;
    QString GetTelescopeTable() const;
    QString GetTelescopeNumber() const;
    QString GetTelescopeWind() const;
    QString GetTelescopeStateText(int cellX) const;
    // The column numbers of the selected boom length, as texts.
    void FillTelescopeList(QStringList& items) const;
    // The distinct column lengths, ascending, in the display form.
    void GetBoomLengths(QStringList& list) const;

    // The chart diagram (ChartDiagram.h) in the rope colour of the options.
    void DrawDiagram(TCanvas* canvas, TRect rect, TColor groundLineColor, TColor groundFillColor,
                     const cOptions& options) const;
    // The chart table (ChartTable.h); mode: 0 the load, 1 the outrigger
    // force, 2 the counterweight, 3 the suspended counterweight.
    void FillGrid(velmarond::ChartCellTable& table, int mode, const cLanguage& language) const;

    // Chart settings.
    void SetOutriggerBase(const QString& base);
    void SetWorkingArea(const QString& code);
    // Unit of the chart's outrigger forces; "" without a chart.
    QString GetOtlu(cSqliteDB& db) const;

    int GetBoomType() const;
    void SetBoomType(int type);
    QString GetBoomAddOn() const;
    void SetBoomAddOn(const QString& code);
    QString GetBoomOperationMode() const;
    void SetBoomOperationMode(const QString& mode);

    // The configuration texts hold the display text the choice lists offer.
    QString GetCounterweight() const;
    // Also puts the counterweight in use on the superstructure (0 for a
    // text that is no number) and rebuilds it.
    void SetCounterweight(const QString& text);
    QString GetCentralCounterweight() const;
    void SetCentralCounterweight(const QString& text);
    QString GetSuspendCounterweight() const;
    // Also hands the number to the boom; nothing is rebuilt.
    void SetSuspendCounterweight(const QString& text);
    QString GetWorkingArea() const;
    QString GetOutriggerBase() const;
    QString GetTippingLoad() const;
    void SetTippingLoad(const QString& text);
    bool GetAutomaticTelescope() const;
    void SetAutomaticTelescope(bool automatic);

    // Results of the chart look-up; -1 while there is none.
    bool GetNoChartData() const;
    void SetNoChartData(bool none);
    double GetLoad() const;
    void SetLoad(double load);
    double GetChartLoad() const;
    void SetChartLoad(double load);
    double GetChartRadius() const;
    void SetChartRadius(double radius);
    double GetChartOutriggerLoad() const;
    void SetChartOutriggerLoad(double load);
    double GetVarCounterweight() const;
    void SetVarCounterweight(double weight);
    double GetVarSuspendCounterweight() const;
    void SetVarSuspendCounterweight(double weight);
    void SetGu(double value);
    void SetMGux(double value);
    void SetMKux(double value);
    void SetMGuy(double value);
    void SetMKuy(double value);

    double GetMinRadius() const;
    void SetMinRadius(double radius);
    double GetMaxRadius() const;
    void SetMaxRadius(double radius);
    double GetBoomLengthAngleDistance() const;
    void SetBoomLengthAngleDistance(double distance);
    // Largest coordinate of the computed hook positions: the diagram's scale.
    double GetMaxLengthHeight() const;
    void SetMaxLengthHeight(double value);

private:
    struct Header;
    struct Bracket;
    // What an update writes to the chart's result keys, gathered first.
    struct Result
    {
        double load = -1.0;
        double chartLoad = -1.0;
        double chartRadius = -1.0;
        double outriggerLoad = -1.0;
        double counterweight = -1.0;
        double suspendCounterweight = -1.0;
        bool noChartData = false;
    };
    // The points of one column in stored order - what a look-up compares
    // side by side, and the index of the point - and its radius range
    // without the reach row.
    struct ColumnPoint
    {
        double radius;
        double boomLength;
        size_t index;
    };
    struct Column
    {
        std::vector<ColumnPoint> points;
        bool hasRange = false;
        double minRadius = 0.0;
        double maxRadius = 0.0;
    };

    bool ReadHeader(cSqliteDB& db, int id, Header& header);
    void ReadPoints(cSqliteDB& db, int id, const Header& header);
    // Returns how many loads went.
    int DropLargerLoadsAtOneRadius();
    void ReadTelescopes(cSqliteDB& db, int id);
    double ComputedBoomLength(int boomType) const;
    void SelectAutomaticColumn(double boomLength);
    // The columns a length binds (ConfigurationMatch.h: a plan file keeps
    // lengths with three decimals), in column order; with a state, only the
    // columns of that state.
    std::vector<const TTelescope*> ColumnsOfLength(double length, const QString* state = nullptr) const;

    void IndexColumns();
    const Column* FindColumn(int cellX) const;
    const TTelescope* FindTelescope(int cellX) const;
    const TTelescope* SelectedTelescope() const;
    void UpdateRadiusRange(int cellX);
    double LookupRadius(double boomRadius) const;
    // What every look-up of one update asks the keys for, asked once.
    struct LookupContext
    {
        double radius = 0.0;      // the radius the chart is read at
        double boomRadius = 0.0;  // the boom's own
        double length = 0.0;
        int boomType = -1;
        bool maker = false;
    };
    LookupContext CurrentLookup() const;
    void LookupWith(const LookupContext& context, Result& result, int cellX);
    Bracket FindBracket(int cellX, double length, double r) const;
    void KeepUsableUpper(Bracket& bracket, const LookupContext& context) const;
    bool IsMakerCrane() const;
    void ResetMakerValues();
    void SetMakerValues(const TLoad& lower, const TLoad* upper, double upperRadius, double r, bool maker);
    void UpdateAutomatic(Result& result);
    void UpdateManual(Result& result);
    void WriteResult(const Result& result);
    void ApplyVariableCounterweights(const Result& result);
    // The boom length text of a column as the boom is given it.
    const QString& LengthText(double length);
    void SelectNeighbourLength(bool longer);

    void ClampMainAngle(int boomType);
    void ClampJibAngle();
    void ClampRadius();

    // The keys an update reads and writes, each made once: an update runs
    // on every refresh and is mostly the traffic of these keys.
    struct UpdateKeys
    {
        UpdateKeys();
        // Each key as the list holds it, once it holds them: compared by
        // its block of text from then on.
        void KeepFrom(const cPropertyList& list);
        cPropertyList::Key load, chartLoad, chartRadius, outriggerLoad, counterweight, suspendCounterweight,
            noChartData, telescopeCellX, minRadius, maxRadius, angleDistance, automaticTelescope, sourceType,
            boomType, gu, mgux, mkux, mguy, mkuy;
    };
    cPropertyList& List() const { return *m_keys.List(); }

    velmarond::PartKeys m_keys;
    velmarond::PartKeys m_boomKeys;
    UpdateKeys m_updateKeys;
    std::vector<TLoad> m_loads;
    std::vector<TTelescope> m_telescopes;
    std::map<int, Column> m_columns;
    cKranBoom* m_boom;
    cKranLines* m_lines;
    cKranSuperstructure* m_superstructure;
    cKranOutriggerbase* m_outriggerbase;
    cKranWheelChain* m_wheelChain;
    std::vector<velmarond::AngleDistance> m_angleDistances;
    double m_selectedBoomLength = -1.0;
    double m_lengthTextOf = 0.0;
    QChar m_lengthTextSeparator;
    QString m_lengthText;
    int m_shortestCellX = -1;
    int m_longestCellX = -1;
};
