#pragma once
// The list row that describes one load chart of a crane (a "kranlast" row)
// in the chart selection and the crane record editor: the chart id, then the
// texts of its configuration. The model gives the texts; the window puts
// them into its list (caption first, sub-items after).
#include "db/SqliteResult.h"
#include "db/cSqliteDB.h"

#include <QString>
#include <QStringList>

#include <functional>

class cKran;
class cLanguage;

namespace velmarond {

// What the row's texts are written with: the unit texts of the unit system
// and the outrigger base's display text of a base value (given in the
// display form), which names the special values of charts that apply
// without outriggers.
struct ChartTexts
{
    QString length;
    QString weight;
    std::function<QString(const QString&)> outriggerBase;
};

// Caption and sub-items: id, boom type, operation mode, add-on, the boom's
// lengths and angles (none for boom types without them), counterweights,
// outrigger base, tipping load, working area.
QStringList ChartDescription(const sqlite_fields& row, const cLanguage& language, const ChartTexts& texts);

} // namespace velmarond

// Whether some chart of the crane permits `load` at `radius` or beyond (the
// user's texts); false without a crane.
bool CraneCanLiftAtRadius(cSqliteDB& db, const cKran* crane, const QString& load, const QString& radius);
