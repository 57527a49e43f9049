#pragma once
// A new load chart of a crane from the header values the user chose: the
// check for missing fields, the stored forms of the counterweight, add-on
// and working area, and the one row written to "kranlast". The dialog
// shows the result; only a written row gives the opener a new chart.
#include <QString>
#include <QStringList>

class cLanguage;
class cSqliteDB;

namespace velmarond {

struct NewChartInput
{
    QString boomType;      // the selected code; empty when none is selected
    QString addOn = QStringLiteral("0");
    QString addOnAngle;
    bool addOnAngleShown = false;
    QString operationMode;  // as shown
    QString counterweight = QStringLiteral("0");
    QString centralCounterweight = QStringLiteral("0");
    QString suspendCounterweight = QStringLiteral("0");
    QString workingArea = QStringLiteral("0");
    QString workingAngleRear;
    QString workingAngleFront;
    QString outriggerBase;  // the selected item; empty when none is selected
    QString tippingLoad;
};

enum class NewChartResult { Stored, MissingFields, WrongCraneId, Refused };

// The texts of the fields that are missing, in the dialog's order. A central
// or suspended counterweight that is no number counts as missing.
QStringList NewChartMissingFields(const NewChartInput& input, const cLanguage& language);
// The counterweight as the dialog shows it after OK: "0.0##" in the
// display form, 0 for no number.
QString NewChartCounterweightText(const QString& typed);
// The stored codes with their angles in three digits each.
QString NewChartAddOnValue(const NewChartInput& input);
QString NewChartWorkingAreaValue(const NewChartInput& input);

// Checks, then writes the row. `input.counterweight` is reformatted first
// (the dialog shows it so). On Stored, `newId` is the written row's id and
// the database's readers are told that the crane changed.
NewChartResult StoreNewChart(cSqliteDB& db, int craneId, NewChartInput& input, const cLanguage& language,
                             qint64& newId);

} // namespace velmarond
