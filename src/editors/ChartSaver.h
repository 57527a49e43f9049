#pragma once
// Writes the chart the load chart editor shows back into the crane
// database: the header row of `kranlast` in place, the chart's rows of
// `teleskopzustand` and `kranlastdaten` anew from the grids, all in one
// transaction. The grids are read exactly as the editor's load writes them
// (display separator, "0.0##").
#include <QString>
#include <QStringList>

#include <functional>

class cLanguage;
class cSqliteDB;

namespace velmarond {

class ChartEditorModel;

class ChartSaver
{
public:
    // Cell problems listed before the rest are left out.
    static constexpr int kMaxListedCells = 20;

    ChartSaver(ChartEditorModel& model, const cLanguage& language);

    // What keeps the chart from being saved, one translated line each: no
    // outrigger base, a header value that is no number, an angle list item
    // that is not the number (or pair) its column joins, a load or force
    // without radius or boom length, a cell value that is no number, a
    // telescope section or wind that holds the separator ";".
    QStringList Problems() const;

    enum class Result { Saved, Refused, Failed };
    // Refused (nothing written) while Problems() lists anything; Failed
    // when a statement failed, and then the database holds the chart as it
    // was. Saved clears the chart's changed flag; blank loads and forces of
    // a written cell show "0" afterwards, and the database's readers are
    // told that the chart's crane changed (cSqliteDB::CraneChanges).
    Result Save(cSqliteDB& db);

private:
    struct Header;
    bool ComposeHeader(Header& header, QStringList* problems) const;
    void CellProblems(QStringList& problems) const;
    // Each telescope section or wind cell of a written column that holds the
    // separator ";", by `add` (message key, column, row).
    void TelescopeProblems(const std::function<void(const char*, int, int)>& add) const;
    bool Write(cSqliteDB& db, int chartId, const Header& header);
    bool WriteTelescopes(cSqliteDB& db, int chartId);
    bool WriteCells(cSqliteDB& db, int chartId);
    QString CellMessage(const char* key, int column, int row) const;

    ChartEditorModel& m;
    const cLanguage& m_language;
};

} // namespace velmarond
