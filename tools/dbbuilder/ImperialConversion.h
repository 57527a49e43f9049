#pragma once
// Turns a metric crane database into its imperial twin in place: lengths to
// feet (2 decimals), weights and loads to pounds (no decimals), outrigger
// forces from kN to 10³ lbf, inside the text records as in the columns.
// Codes stay as they are: negative counterweights and spreads, the reach
// row's radius 1000. The cranes get their own uuids, since the comparison
// cache serves both unit systems and knows a crane by its uuid alone.
#include <QString>

class cSqliteDB;

namespace velmarond {

bool ConvertToImperial(cSqliteDB& db);

} // namespace velmarond
