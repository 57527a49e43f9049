#pragma once
// The load chart and hook block lists of the crane record editor: the rows
// they show, read from the crane database, the writes their commands make,
// and the column sorting of both lists. A row is its caption (the record's
// id) followed by its sub-items.
#include "crane/boom/ChartDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

class cLanguage;
class cSqliteDB;

namespace velmarond {

using ListRows = QList<QStringList>;

// The crane's charts ordered by boom type, counterweight, main boom length,
// outrigger base and angle, described by ChartDescription.
ListRows LoadChartRows(cSqliteDB& db, int craneId, const cLanguage& language, const ChartTexts& texts);

// The crane's hook blocks ordered by maximum load: id, title, rope falls,
// maximum load, weight, height.
ListRows HookRows(cSqliteDB& db, int craneId);
// A stored hook title: a number in the form "0.0##", any other title (an
// imported "Ball 20") as it stands.
QString HookTitleText(const QString& stored);

// Each write below tells the database's readers which crane's records it
// changed (cSqliteDB::CraneChanges), once it has succeeded.
//
// Deletes the charts with their telescoping states and cells, all in one
// transaction: true when every statement ran; nothing changes otherwise.
bool DeleteLoadCharts(cSqliteDB& db, const QList<int>& chartIds);
bool DeleteHook(cSqliteDB& db, int hookId);
// A new row of the same crane with the same five values and an empty
// "sonstiges"; false when there is no such hook or the insert fails.
bool CopyHook(cSqliteDB& db, int hookId);

// The sort state of one list: the column (0 the caption) and the direction.
// A column click inverts the direction whichever column was clicked.
struct ListSort
{
    int Column = 1;
    bool Ascending = true;

    void ColumnClick(int column);
    // Below zero when a goes before b: the texts of the sort column compared
    // by the user's locale, case-sensitive; numbers compare as texts.
    int Compare(const QStringList& a, const QStringList& b) const;
    void Sort(ListRows& rows) const;
};

// A list caption as a record id; -1 when it is no integer.
int ListRowId(const QString& caption);

// The outrigger base value list ("6,5;5,2") as the lines of the list
// dialog, and the dialog's lines back: trimmed, one value per ";"-separated
// item.
QString OutriggerBaseListToLines(const QString& list);
QString OutriggerBaseLinesToList(const QString& lines);

} // namespace velmarond
