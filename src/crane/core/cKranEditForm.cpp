// The crane record between the crane, the crane record editor and the
// crane's "kran" row.
#include "crane/core/cKran.h"

#include "app/ErrorLog.h"
#include "app/cOptions.h"
#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/EditFormFields.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"

#include <functional>

namespace {

using velmarond::IFormFields;

// One step of reading the editor back: a failure costs only the step.
void Guarded(const char* step, const std::function<void()>& run)
{
    // The catch takes every exception type, so nothing thrown here stops the steps that follow.
    // What a step changed before it threw stays changed.
    try {
        run();
    } catch (...) {
        WriteErrorLog(QStringLiteral("cKran->FromEditForm fails: ") + QLatin1String(step));
    }
}

// A part writer's text, or nothing when the writer failed.
void AppendPart(QString& text, const char* step, const std::function<QString(bool*)>& write)
{
    // The writer's text is held back until its success flag is known, so a half-written section
    // can't get into the dimension text. The flag starts as false: a writer that returns without
    // setting it counts as failed.
    Guarded(step, [&] {
        bool ok = false;
        const QString part = write(&ok);
        if (ok)
            text += part;
    });
}

// The outrigger base values of the editor as the "AB" section: each value
// in its stored form, the list separator turned into the value separator.
QString OutriggerBaseSection(const IFormFields& form)
{
    // The decimal separators have to be converted before the semicolons become commas. With a
    // decimal comma, "1,5;2,5" turns into "1.5;2.5" and then "1.5,2.5"; in the other order the two
    // kinds of comma could no longer be told apart.
    const QString values = DecimalSeparatorToDot(form.FieldText(QStringLiteral("edtOutriggerBase")))
                               .replace(QLatin1Char(';'), QLatin1Char(','));
    // The colon ends the section name, so one among the typed values would garble the section. The
    // whole section is then dropped, while an empty field still yields "AB:;".
    if (values.contains(QLatin1Char(':')))
        return QString();
    return QStringLiteral("AB:") + values + QLatin1Char(';');
}

// Rounds the typed number to the decimals of the pattern before it becomes key text, so "0.000"
// keeps three decimals and "0.00" two. UpdateDB turns that text back into a number for the row.
QString FormatTypedNumber(const IFormFields& form, const QString& edit, const QString& pattern)
{
    return FormatFloat(pattern, velmarond::FieldNumber(form, edit));
}

} // namespace

const char* const cKran::kSaveRefusalMessage = "msg.editfills";

void cKran::ToEditForm(velmarond::IEditableFormFields* form, const cLanguage& language) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    form->SetFieldText(QStringLiteral("lblKranID"), QString::number(GetCraneID()));
    form->SetFieldText(QStringLiteral("edtUUID"), GetUUID());
    form->SetFieldText(QStringLiteral("edtDataVersion"), QString::number(GetVersion()));
    const QString manufacturers = QStringLiteral("cboManufacturer");
    // The manufacturer is matched by name, and SetEditFormKeys goes from the chosen text back to
    // the id, so the position in the list is never stored.
    form->SetFieldItemIndex(manufacturers, velmarond::FindFieldItem(*form, manufacturers, GetManufacturer()));
    form->SetFieldText(QStringLiteral("edtSerialNo"), GetSerialNumber());
    // Here the item's position is itself the stored value, as it is for the crane type. Reordering
    // the items of either list would change the meaning of existing records.
    form->SetFieldItemIndex(QStringLiteral("cboSourceType"), GetSourceType());
    form->SetFieldText(QStringLiteral("edtSource"), GetSource());
    form->SetFieldText(QStringLiteral("edtTitle"), GetCraneTitle());
    form->SetFieldText(QStringLiteral("edtLoadCapacity"), GetCraneMaxCapacity());
    form->SetFieldText(QStringLiteral("edtMaxMainBoomLength"), GetCraneMaxMainBoomLength());
    // The window's handler runs at this point, so the pivot and the parts' pages are filled
    // afterwards and their values are the ones that remain in the fields.
    velmarond::ChooseFieldItem(*form, QStringLiteral("cboCraneType"), GetCraneType());
    velmarond::SetFieldNumber(*form, QStringLiteral("edtHeightBoomSlewingPoint"), m_boom->GetRotationPointY());
    velmarond::SetFieldNumber(*form, QStringLiteral("edtRotationCenterToBoomSlewingPoint"),
                              m_boom->GetRotationPointX());
    m_chassis->ToEditForm(form);
    m_superstructure->FillObjectEdit(form, language);
    m_outriggerbase->ToEditForm(form);
    m_wheelChain->ToEditForm(form);
    m_boom->ToEditForm(form);
    form->SetFieldText(QStringLiteral("edtOutriggerBase"), GetDBOutriggerbase());
}

void cKran::FromEditForm(const IFormFields* form, cSqliteDB& db)
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    // The text is complete before any key changes, so the part writers still work on parts that
    // match the old keys.
    const QString dimensions = EditFormDimensions(*form);
    QString colors;
    // The text is assigned only once both colours have been read, chassis first and superstructure
    // second. If either read throws, it stays empty rather than holding one colour.
    Guarded("colours", [&] {
        colors = QString::number(form->FieldColor(QStringLiteral("pnlChassisColor"))) + QLatin1Char(';')
            + QString::number(form->FieldColor(QStringLiteral("pnlSuperstructureColor")));
    });
    // The manufacturer lookup is the first call in this step, so a lookup that throws leaves the
    // master keys and both texts as they were.
    Guarded("keys", [&] {
        SetEditFormKeys(*form, db);
        SetDBColors(colors);
        SetDBDimensions(dimensions);
    });
    // Runs outside the guards, even after a failed step, because the parts must be rebuilt from
    // whatever texts the keys now hold.
    getFromDBFieldsVars();
}

QString cKran::EditFormDimensions(const IFormFields& form) const
{
    QString text;
    Guarded("MN", [&] {
        // The values are told apart by position only: distance from the back, pivot height, then
        // horizontal distance to the pivot. Height comes before the horizontal distance, so the
        // order is Y before X in terms of the boom's rotation point.
        velmarond::AppendTypedRecord(text, QStringLiteral("MN"),
                                     {form.FieldText(QStringLiteral("edtRotationCenterFromBack")),
                                      form.FieldText(QStringLiteral("edtHeightBoomSlewingPoint")),
                                      form.FieldText(QStringLiteral("edtRotationCenterToBoomSlewingPoint"))});
    });
    AppendPart(text, "chassis", [&](bool* ok) { return m_chassis->FromEditForm(&form, ok); });
    AppendPart(text, "superstructure", [&](bool* ok) { return m_superstructure->WriteDBFields(&form, ok); });
    AppendPart(text, "outrigger base", [&](bool* ok) { return m_outriggerbase->FromEditForm(&form, ok); });
    // Only the first row of the axle grid is read. A grid without rows gives an empty row through
    // value(0), where direct indexing would go out of range.
    AppendPart(text, "wheel chain", [&](bool* ok) {
        return m_wheelChain->WriteData(&form, form.FieldRows(QStringLiteral("stgAxles")).value(0),
                                       m_options->GetDatabaseUnit(), ok);
    });
    AppendPart(text, "boom", [&](bool* ok) { return m_boom->WriteData(&form, ok); });
    Guarded("AB", [&] { text += OutriggerBaseSection(form); });
    return text;
}

void cKran::SetEditFormKeys(const IFormFields& form, cSqliteDB& db)
{
    // An unknown name gives -1, which is kept in the key; UpdateDB later refuses to save such a
    // crane.
    SetManufacturerID(GetManufacturerId(db, form.FieldText(QStringLiteral("cboManufacturer"))));
    SetUUID(form.FieldText(QStringLiteral("edtUUID")));
    // Text that is no whole number is stored as version -1 and does not fail the step.
    SetVersion(velmarond::StrToIntDef(form.FieldText(QStringLiteral("edtDataVersion")), -1));
    SetSerialNumber(form.FieldText(QStringLiteral("edtSerialNo")));
    SetSourceType(form.FieldItemIndex(QStringLiteral("cboSourceType")));
    SetSource(form.FieldText(QStringLiteral("edtSource")));
    SetCraneType(form.FieldItemIndex(QStringLiteral("cboCraneType")));
    SetCraneTitle(form.FieldText(QStringLiteral("edtTitle")));
    SetCraneMaxCapacity(FormatTypedNumber(form, QStringLiteral("edtLoadCapacity"), QStringLiteral("0.000")));
    SetCraneMaxMainBoomLength(
        FormatTypedNumber(form, QStringLiteral("edtMaxMainBoomLength"), QStringLiteral("0.00")));
}

bool cKran::UpdateDB(cSqliteDB& db, QString* missingField) const
{
    // Cleared first so that the caller can tell the two failures apart: a name in it means the
    // save was refused, an empty one that the statement failed.
    if (missingField != nullptr)
        missingField->clear();
    // A row without its manufacturer would fall out of every manufacturer's
    // list of cranes.
    if (GetManufacturerID() < 0) {
        if (missingField != nullptr)
            *missingField = QStringLiteral("word.manufacturer");
        return false;
    }
    // The values are bound by position, twelve columns and then the id for the WHERE clause. A new
    // column needs its question mark and its value at the same place in both lists. Capacity and
    // boom length are kept as text in the keys and are converted to numbers here.
    const bool written = db.Exec(QStringLiteral("UPDATE kran SET uuid=?, version=?, idhersteller=?, seriennr=?, quelltyp=?, "
                                  "quelle=?, krantyp=?, bezeichnung=?, tragfaehigkeit=?, auslegerlaenge=?, "
                                  "farben=?, abmessungen=? WHERE id=?;"),
                   {GetUUID(), GetVersion(), GetManufacturerID(), GetSerialNumber(), GetSourceType(), GetSource(),
                    GetCraneType(), GetCraneTitle(), StrToFloatLocale(GetCraneMaxCapacity()),
                    StrToFloatLocale(GetCraneMaxMainBoomLength()), GetDBColors(), GetDBDimensions(),
                    GetCraneID()});
    // Readers are told only after a successful write, so they don't reload a row that has not
    // changed.
    if (written)
        db.CraneChanges().Changed(GetCraneID());
    return written;
}
