#pragma once
// The unit text of a crane's outrigger forces, for the chart rows of the
// crane inspector, the outrigger-load report and the printed page.
#include <QString>

class cKran;
class cSqliteDB;

namespace velmarond {

// The "otlu" value of the crane's current load-chart row; "kN" when the row
// gives none; empty without a crane or without a chart row.
QString GetCraneOtlu(const cKran* crane, cSqliteDB& db);

} // namespace velmarond
