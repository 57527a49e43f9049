#pragma once
// The load charts of one crane for choice: the query the nine filter choices
// narrow down, the list rows it gives, and the values each filter choice
// offers. Filter choices only ever gain values, so a choice keeps offering
// what charts hidden by the other filters hold. The window shows the rows
// and the choices and hands clicks back here.
#include "crane/boom/ChartDescription.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class cLanguage;
class cSqliteDB;

namespace velmarond {

class ChartSelection
{
public:
    enum Filter { BoomType, OperationMode, AddOn, Length, Angle, Counterweight, OutriggerBase, TippingLoad,
                  WorkingArea, FilterCount };
    static const QString kAny;  // "*", item 0 of every choice: no condition

    ChartSelection(cSqliteDB& db, const cLanguage& language, ChartTexts texts);

    // Every choice back to "*" alone.
    void ResetFilters();
    const QStringList& Items(Filter filter) const { return m_filters[filter].items; }
    int SelectedIndex(Filter filter) const { return m_filters[filter].selected; }
    // Out-of-range indexes are ignored; the list is not refilled here.
    void SelectFilter(Filter filter, int index);
    // The text a choice draws for one of its stored items.
    QString ItemText(Filter filter, const QString& item) const;

    void SetCraneId(int craneId);
    int CraneId() const { return m_craneId; }
    // The chart to select after the next fill that lists it; -1 for none.
    void SetPreselectId(int chartId) { m_preselectId = chartId; }
    int PreselectId() const { return m_preselectId; }
    // Queries the crane's charts under the chosen filters; nothing while
    // the crane id is -1.
    void RefreshLoadList();

    // Each row: the chart id, then the nine description texts.
    const std::vector<QStringList>& Rows() const { return m_rows; }
    int CurrentRow() const { return m_currentRow; }
    void SetCurrentRow(int row) { m_currentRow = row >= 0 && row < int(m_rows.size()) ? row : -1; }
    // The chart id of the current row; -1 without one or for a caption that
    // is no integer.
    int CurrentChartId() const;
    QString CountText() const;

    // A click on column `column` flips the direction (the first click sorts
    // descending) and sorts by that column's text; the current row follows.
    void SortByColumn(int column);
    int SortColumn() const { return m_sortColumn; }
    bool SortAscending() const { return m_sortAscending; }

private:
    struct Choice
    {
        QStringList items;
        int selected = 0;
    };
    void AddItem(Filter filter, const QString& value);
    void AddFilterValues(const sqlite_fields& row, const int* columns);
    QString SelectedValue(Filter filter) const;

    cSqliteDB& m_db;
    const cLanguage& m_language;
    ChartTexts m_texts;
    std::array<Choice, FilterCount> m_filters;
    std::vector<QStringList> m_rows;
    int m_craneId = -1;
    int m_preselectId = -1;
    int m_currentRow = -1;
    int m_sortColumn = 1;
    bool m_sortAscending = true;
};

} // namespace velmarond
