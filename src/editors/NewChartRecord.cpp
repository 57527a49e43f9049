/*
 * Checks the header values of a new load chart, brings them into their stored form and inserts one
 * row into "kranlast". StoreNewChart drives the rest: it trims, asks NewChartMissingFields, builds
 * the add-on and working area codes, then writes. Angles are not stored in columns of their own
 * here but appended to the code as digits, which is why their width is fixed.
 */
#include "editors/NewChartRecord.h"

#include "core/NumberText.h"
#include "crane/boom/ConfigurationCodes.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"

namespace velmarond {

namespace {

bool IsNumber(const QString& text)
{
    double value = 0;
    return TryStrToFloatLocale(text, value);
}

QString ThreeDigits(const QString& angle)
{
    // Pads with zeros: "45" gives "045", and an empty or unreadable angle gives "000".
    return QStringLiteral("%1").arg(StrToIntDef(angle, 0), 3, 10, QLatin1Char('0'));
}

} // namespace

QStringList NewChartMissingFields(const NewChartInput& input, const cLanguage& language)
{
    QStringList missing;
    const auto add = [&](bool absent, const char* key) {
        if (absent)
            missing << language.GetText(QLatin1String(key));
    };
    add(input.boomType.isEmpty(), "word.boom.type");
    // Only a blank counts as missing here; a text that is no number passes and is later stored as
    // 0, unlike the two counterweights below.
    add(input.counterweight.trimmed().isEmpty(), "word.counterweight");
    add(!IsNumber(input.centralCounterweight), "word.centralcounterweight");
    add(!IsNumber(input.suspendCounterweight), "word.suspendcounterweight");
    add(input.workingArea.isEmpty(), "word.workingarea");
    add(input.outriggerBase.isEmpty(), "word.outrigger.base");
    return missing;
}

QString NewChartCounterweightText(const QString& typed)
{
    return FormatFloat(QStringLiteral("0.0##"), StrToFloatDef(typed.trimmed(), 0.0));
}

QString NewChartAddOnValue(const NewChartInput& input)
{
    // Only codes below -1 take an angle, and only while its field is shown: "-2" with "15" becomes
    // "-2015", whereas "0" and "-1" stay as they are.
    if (StrToIntDef(input.addOn, 0) < -1 && input.addOnAngleShown)
        return input.addOn + ThreeDigits(input.addOnAngle);
    return input.addOn;
}

QString NewChartWorkingAreaValue(const NewChartInput& input)
{
    const QString& code = input.workingArea;
    if (code.startsWith(QStringLiteral("-10")))
        return code + ThreeDigits(input.workingAngleRear);
    if (code.startsWith(QStringLiteral("-20")))
        return code + ThreeDigits(input.workingAngleFront);
    // Both angles follow, rear before front: "-30" with 90 and 45 becomes "-30090045". The fixed
    // width keeps the two apart.
    if (code.startsWith(QStringLiteral("-30")))
        return code + ThreeDigits(input.workingAngleRear) + ThreeDigits(input.workingAngleFront);
    return code;
}

NewChartResult StoreNewChart(cSqliteDB& db, int craneId, NewChartInput& input, const cLanguage& language,
                             qint64& newId)
{
    input.counterweight = input.counterweight.trimmed();
    input.tippingLoad = input.tippingLoad.trimmed();
    if (!NewChartMissingFields(input, language).isEmpty())
        return NewChartResult::MissingFields;
    // Runs before the crane id is checked, so the input is reformatted even when the result is
    // WrongCraneId or Refused. After MissingFields it is only trimmed.
    input.counterweight = NewChartCounterweightText(input.counterweight);
    const QString addOn = NewChartAddOnValue(input);
    const QString workingArea = NewChartWorkingAreaValue(input);
    if (craneId <= 0)
        return NewChartResult::WrongCraneId;
    // The ten bound values follow the columns from idkran to kipplast. The next eight columns
    // start at 0 and the last four as empty texts.
    const bool written = db.Exec(
        QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, auslegerzusatz, betriebsart, ballast,"
                       " zentralballast, schwebeballast, arbeitsbereich, abstuetzbasis, kipplast,"
                       " hauptauslegerlaenge, abgewinkelt, abgewinkeltbis, verlaengerung, auslegerhoehe, minhaken,"
                       " zusatzspitzenlaenge, zusatzspitzenwinkel, montagespitzenwinkel, winkelabstand, zusatz,"
                       " sonstiges) VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', '');"),
        {craneId, StrToIntDef(input.boomType, 0), StrToIntDef(addOn, 0),
         OperationModeGetValueFromText(input.operationMode, language),
         StrToFloatLocale(input.counterweight), StrToFloatLocale(input.centralCounterweight),
         StrToFloatLocale(input.suspendCounterweight), StrToIntDef(workingArea, 0),
         DecimalSeparatorToDot(input.outriggerBase), input.tippingLoad});
    if (!written)
        return NewChartResult::Refused;
    // SQLite reports the latest insert of the connection, so the id is read before the readers are
    // told and could write anything themselves.
    newId = db.LastInsertRowId();
    db.CraneChanges().Changed(craneId);
    return NewChartResult::Stored;
}

} // namespace velmarond
