/*
 * Passes the request to the crane's chart; a null crane gives an empty string.
 */
#include "planner/CraneOtlu.h"

#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"

namespace velmarond {

QString GetCraneOtlu(const cKran* crane, cSqliteDB& db)
{
    if (crane == nullptr)
        return QString();
    return crane->GetChart()->GetOtlu(db);
}

} // namespace velmarond
