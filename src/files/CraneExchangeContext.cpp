/*
 * Gathers what a crane import or export needs from the application and settles whether a file's
 * unit system fits the database. ReadUnit turns the file's text into a number, AcceptUnit compares
 * it with the database unit, and AcceptUnitOf asks the user when a crane names no unit.
 */
#include "files/CraneExchangeContext.h"

#include "app/cApp.h"
#include "db/cSqliteDB.h"
#include "core/NumberText.h"
#include "language/cLanguage.h"

CraneExchangeContext CraneExchangeContext::FromApp(ICraneExchangeReport& report)
{
    // The unit is read once here, but texts are looked up at each call and follow a later language
    // change. The database and report are held by reference and must outlive the context.
    cApp* app = cApp::GetInstance();
    return CraneExchangeContext{
        *app->Database,
        app->GetDatabaseUnit(),
        [app](const QString& key) { return app->Language ? app->Language->GetText(key) : QString(); },
        [app](int unit) { return app->GetUnitSystemName(unit); },
        report,
    };
}

QString CraneExchangeContext::TextWith(const QString& key, const QString& argument) const
{
    return text(key).replace(QLatin1String("%%"), argument);
}

bool CraneExchangeContext::AcceptUnit(int fileUnit) const
{
    if (fileUnit == databaseUnit)
        return true;
    // "%%2" first: it begins with "%%".
    QString message = text(QStringLiteral("msg.wrong.unit.craneimport"));
    message.replace(QLatin1String("%%2"), unitName(databaseUnit));
    message.replace(QLatin1String("%%"), unitName(fileUnit));
    report.Error(message);
    return false;
}

bool CraneExchangeContext::AcceptUnitOf(const TDBCraneImport& crane) const
{
    if (crane.unitGiven)
        return true;
    QString message = text(QStringLiteral("msg.import.nounit"));
    message.replace(QLatin1String("%%2"), unitName(databaseUnit));
    message.replace(QLatin1String("%%"), crane.bezeichnung);
    return report.Confirm(message);
}

bool CraneExchangeContext::ReadUnit(const QString& unitText, int& unit) const
{
    // Parsed twice with different defaults: "abc" gives 0 and then 1, which differ, so it is
    // refused, while a real "0" gives 0 both times.
    unit = velmarond::StrToIntDef(unitText, 0);
    if (unit == velmarond::StrToIntDef(unitText, 1))
        return true;
    report.Error(QStringLiteral("'%1' is not a valid integer value").arg(unitText));
    return false;
}
