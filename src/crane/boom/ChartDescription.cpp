/*
 * Turns one load-chart database row into an ordered list of display texts. ChartDescription adds
 * the general texts, lets BoomTexts add the length and angle for the boom type's family, then
 * appends counterweights, outrigger base and the remaining columns. Readers of the list depend on
 * position, so the order of insertion matters.
 */
#include "crane/boom/ChartDescription.h"

#include "core/FigureText.h"
#include "core/NumberText.h"
#include "crane/boom/BoomTypeFamilies.h"
#include "crane/boom/ConfigurationCodes.h"
#include "crane/core/cKran.h"

namespace velmarond {

namespace {

const QString kDegree = QStringLiteral("\u00B0");

QString Number(const sqlite_fields& row, const char* pattern, QAnyStringView column)
{
    return FormatFloatFromDB(QString::fromLatin1(pattern), row.value(column));
}

// A stored text shown with the user's decimal separator, not reformatted.
QString StoredText(const sqlite_fields& row, QAnyStringView column)
{
    // Only the separator changes, so the stored number of decimals is kept.
    return row.value(column).replace(QLatin1Char('.'), DecimalSeparator());
}

QString Lengths(const sqlite_fields& row, const ChartTexts& with)
{
    return WithUnit(Number(row, "0.00#", u"hauptauslegerlaenge"), with.length) + QStringLiteral(" + ")
        + WithUnit(Number(row, "0.00#", u"verlaengerung"), with.length);
}

QString LuffingJibAngles(const sqlite_fields& row)
{
    const QString upper = Number(row, "0.0", u"abgewinkeltbis");
    // The upper angle is compared as formatted text, so zero must be spelt with the same decimal
    // separator. With a point as separator, 15 and 40 give "15.0°-40.0°", while 15 and 0 give just
    // "15.0°".
    const QString zero = QStringLiteral("0") + DecimalSeparator() + QStringLiteral("0");
    const QString tail = upper == zero ? QString() : QStringLiteral("-") + upper + kDegree;
    return Number(row, "0.0#", u"abgewinkelt") + kDegree + tail;
}

// The length and angle sub-items of the boom type; none for boom types
// without a boom of their own.
void BoomTexts(const sqlite_fields& row, int boomType, const ChartTexts& with, QStringList& texts)
{
    switch (ChartBoomFamilyOf(boomType)) {
    case ChartBoomFamily::MainBoom:
        // Two empty texts hold the places of length and angle, so the later texts keep their
        // positions.
        texts << QString() << QString();
        break;
    case ChartBoomFamily::Extension:
        texts << Lengths(row, with) << Number(row, "0.0#", u"abgewinkelt") + kDegree;
        break;
    case ChartBoomFamily::JibRange:
        texts << Lengths(row, with)
              << Number(row, "0.0#", u"abgewinkelt") + QStringLiteral("-") + Number(row, "0.0#", u"abgewinkeltbis")
                     + kDegree;
        break;
    case ChartBoomFamily::LuffingJib:
        texts << Lengths(row, with) << LuffingJibAngles(row);
        break;
    case ChartBoomFamily::ShortJib:
        texts << Lengths(row, with) << StoredText(row, u"montagespitzenwinkel") + kDegree;
        break;
    case ChartBoomFamily::SelfErecting:
        texts << WithUnit(Number(row, "h=0.00#", u"auslegerhoehe"), with.length)
              << StoredText(row, u"abgewinkelt") + kDegree;
        break;
    case ChartBoomFamily::Other:
        // Adds no placeholders, so the finished list has eight texts here instead of ten.
        break;
    }
}

QString Counterweights(const sqlite_fields& row, const ChartTexts& with)
{
    return WithUnit(Number(row, "0.0##", u"ballast"), with.weight) + QStringLiteral("-")
        + WithUnit(Number(row, "0.0##", u"zentralballast"), with.weight) + QStringLiteral("-")
        + WithUnit(Number(row, "0.0##", u"schwebeballast"), with.weight);
}

} // namespace

QStringList ChartDescription(const sqlite_fields& row, const cLanguage& language, const ChartTexts& with)
{
    // Text that is not a number becomes -1, which lands in the family Other.
    const int boomType = StrToIntDef(row.value(u"auslegertyp"), -1);
    QStringList texts;
    texts << row.value(u"id") << BoomTypeGetTextFromValue(boomType, language)
          << OperationModeGetTextFromValue(row.value(u"betriebsart"), language)
          << AddOnGetTextFromValue(StrToIntDef(row.value(u"auslegerzusatz"), -1), language);
    BoomTexts(row, boomType, with, texts);
    texts << Counterweights(row, with)
          << (with.outriggerBase ? with.outriggerBase(Number(row, "0.00#", u"abstuetzbasis")) : QString())
          << row.value(u"kipplast")
          << WorkingAreaGetTextFromValue(StrToIntDef(row.value(u"arbeitsbereich"), -1), language);
    return texts;
}

} // namespace velmarond

bool CraneCanLiftAtRadius(cSqliteDB& db, const cKran* crane, const QString& load, const QString& radius)
{
    // The null test comes first, so without a crane the answer is false and the database is not
    // queried.
    return crane != nullptr && cKran::CanLiftAtRadius(db, crane->GetCraneID(), load, radius);
}
