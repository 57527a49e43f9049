/*
 * Carries one hook block between its database row and the texts of its dialog. LoadHookFields
 * formats the row for display, ConfirmedHookFields normalises what was typed, and StoreHook passes
 * the result through StoredHookFields before binding it. The title takes a separate path at each
 * stage, because it may be a number or free text such as "Ball 20", and IsNumberTitle decides
 * which.
 */
#include "editors/HookRecord.h"

#include "core/NumberText.h"
#include "db/cSqliteDB.h"
#include "editors/CraneRecordLists.h"

namespace velmarond {

namespace {

// A title the user typed or the database holds that is a number (or empty,
// which counts as 0).
bool IsNumberTitle(const QString& title)
{
    // Tried both with the dot turned into the locale's separator and as it stands, since a title
    // may come from the database or from the user.
    double value = 0;
    return title.trimmed().isEmpty() || TryStrToFloatLocale(DotToDecimalSeparator(title), value)
           || TryStrToFloatLocale(title, value);
}

QString Confirmed(const QString& typed, const char* pattern)
{
    return FormatFloat(QString::fromLatin1(pattern), StrToFloatLocale(typed));
}

} // namespace

bool LoadHookFields(cSqliteDB& db, int hookId, HookFields& fields, int& craneId)
{
    const sqlite_result rows = db.Query(QStringLiteral("SELECT * FROM kranhaken WHERE id=?;"), {hookId});
    if (rows.empty())
        return false;
    const sqlite_fields& row = rows.front();
    // Written only after the row was found, so a failed load leaves the caller's values untouched.
    craneId = StrToIntDef(row.value(u"idkran"), -1);
    const QString title = row.value(u"geschirr");
    fields.title = IsNumberTitle(title) ? FormatFloatFromDB(QStringLiteral("0.0##"), title) : HookTitleText(title);
    fields.ropes = FormatFloatFromDB(QStringLiteral("0"), row.value(u"seilstraenge"));
    fields.maxLoad = FormatFloatFromDB(QStringLiteral("0.0##"), row.value(u"traglast"));
    fields.weight = FormatFloatFromDB(QStringLiteral("0.0##"), row.value(u"gewicht"));
    fields.height = FormatFloatFromDB(QStringLiteral("0.00#"), row.value(u"hoehe"));
    return true;
}

HookFields ConfirmedHookFields(const HookFields& typed)
{
    // The values fill HookFields by position, so they must follow the order of its members.
    // Formatting to two decimals rounds for good: a load of 12.346 is stored as 12.35, while the
    // weight keeps three.
    return {IsNumberTitle(typed.title) ? Confirmed(typed.title, "0.00") : typed.title,
            Confirmed(typed.ropes, "0.00"), Confirmed(typed.maxLoad, "0.00"), Confirmed(typed.weight, "0.000"),
            Confirmed(typed.height, "0.00")};
}

HookFields StoredHookFields(const HookFields& confirmed)
{
    // The title is converted only when it is a number; in free text a comma may be part of the
    // name and must survive.
    return {IsNumberTitle(confirmed.title) ? DecimalSeparatorToDot(confirmed.title) : confirmed.title,
            DecimalSeparatorToDot(confirmed.ropes), DecimalSeparatorToDot(confirmed.maxLoad),
            DecimalSeparatorToDot(confirmed.weight), DecimalSeparatorToDot(confirmed.height)};
}

bool StoreHook(cSqliteDB& db, int hookId, int craneId, const HookFields& confirmed)
{
    const HookFields stored = StoredHookFields(confirmed);
    // The order matches the placeholders of both statements below, which start with idkran and end
    // their shared part with hoehe.
    cSqliteDB::Values values{craneId, stored.title, stored.ropes, stored.maxLoad, stored.weight, stored.height};
    bool written = false;
    if (hookId == -1) {
        written = db.Exec(QStringLiteral("INSERT INTO kranhaken(id, idkran, geschirr, seilstraenge, traglast, gewicht,"
                                         " hoehe, sonstiges) VALUES (NULL, ?, ?, ?, ?, ?, ?, '');"),
                          values);
    } else {
        // The UPDATE has one more placeholder, the id in its WHERE clause, so the id has to be
        // appended last.
        values.emplace_back(hookId);
        written = db.Exec(QStringLiteral("UPDATE kranhaken SET idkran=?, geschirr=?, seilstraenge=?, traglast=?,"
                                         " gewicht=?, hoehe=? WHERE id=?;"),
                          values);
    }
    if (written)
        db.CraneChanges().Changed(craneId);
    return written;
}

} // namespace velmarond
