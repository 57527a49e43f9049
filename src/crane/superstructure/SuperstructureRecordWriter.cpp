#include "crane/superstructure/SuperstructureRecordWriter.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/IFormFields.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"

#include <QStringList>
#include <utility>

namespace velmarond {

namespace {

class RecordWriter
{
public:
    explicit RecordWriter(const IFormFields& form) : m_form(form) {}

    bool Failed() const { return m_failed; }
    const QString& Text() const { return m_text; }
    void Append(const QString& text) { m_text += text; }

    void Body()
    {
        switch (m_form.FieldItemIndex(QStringLiteral("cboSuperstructureType"))) {
        case 0:
            Append(QStringLiteral("OW:0;"));
            break;
        case 1:
            StripBody();
            break;
        case 2:
            Record(QStringLiteral("OW"), {QStringLiteral("2")},
                   {QStringLiteral("edt2SuperstructureLength"), QStringLiteral("edt2SuperstructureHeight"),
                    QStringLiteral("edt2SuperstructureDepth"),
                    QStringLiteral("edt2SuperstructureLeftToRotationCenter"),
                    QStringLiteral("edt2RotationRadius")});
            break;
        case 3:
            Record(QStringLiteral("OW"), {QStringLiteral("3")}, {QStringLiteral("edtSuperstructureBaseHeight")});
            Base();
            Cab();
            Suspension();
            break;
        default:
            break;
        }
    }

private:
    QString Value(const QString& field) const { return m_form.FieldText(field); }

    // The record of `key`: the leading values, then the fields' texts.
    void Record(const QString& key, const QStringList& leading, const QStringList& fields)
    {
        QStringList values = leading;
        for (const QString& field : fields)
            values << Value(field);
        Values(key, values);
    }

    void Values(const QString& key, const QStringList& typedValues)
    {
        if (!AppendTypedRecord(m_text, key, typedValues))
            m_failed = true;
    }

    // The full-width block is never longer than the driver's-side strip:
    // the two lengths are written the other way round when it is.
    void StripBody()
    {
        QString front = Value(QStringLiteral("edt1SuperstructureLengthFront"));
        QString back = Value(QStringLiteral("edt1SuperstructureLengthBack"));
        if (StrToFloatLocale(DecimalSeparatorToDot(front)) > StrToFloatLocale(DecimalSeparatorToDot(back)))
            std::swap(front, back);
        Values(QStringLiteral("OW"),
               {QStringLiteral("1"), front, back, Value(QStringLiteral("edt1SuperstructureHeight")),
                Value(QStringLiteral("edt1SuperstructureCapDriverWidth")),
                Value(QStringLiteral("edt1SuperstructureLeftToRotationCenter")),
                Value(QStringLiteral("edt1SuperstructureWidth")), Value(QStringLiteral("edt1RotationRadius"))});
    }

    // A part record: the style and an empty item before the values.
    void PartRecord(const QString& key, int style, const QStringList& fields)
    {
        Record(key, {QString::number(style), QString()}, fields);
    }

    void Base()
    {
        const int style = m_form.FieldItemIndex(QStringLiteral("cboBuildingSetBaseStyle"));
        const QStringList position = {QStringLiteral("edtBasePositionX"), QStringLiteral("edtBasePositionY")};
        const QString page = QStringLiteral("edtBase") + QString::number(style);
        switch (style) {
        case 0:
            Append(QStringLiteral("OWBase:0;"));
            break;
        case 1:
        case 3:
            PartRecord(QStringLiteral("OWBase"), style,
                       position + QStringList{page + QStringLiteral("Width"), page + QStringLiteral("Length"),
                                              page + QStringLiteral("Height")});
            break;
        case 2:
            PartRecord(QStringLiteral("OWBase"), style,
                       position + QStringList{page + QStringLiteral("Width"), page + QStringLiteral("Length"),
                                              page + QStringLiteral("Height"), page + QStringLiteral("Width2"),
                                              page + QStringLiteral("Length2")});
            break;
        default:
            break;
        }
    }

    void Cab()
    {
        const int style = m_form.FieldItemIndex(QStringLiteral("cboBuildingSetCabStyle"));
        if (style == 0)
            Append(QStringLiteral("OWCab:0;"));
        else if (style == 1)
            PartRecord(QStringLiteral("OWCab"), style,
                       {QStringLiteral("edtCabPositionX"), QStringLiteral("edtCabPositionY"),
                        QStringLiteral("edtCabWidth"), QStringLiteral("edtCab1Length1"),
                        QStringLiteral("edtCab1Length2"), QStringLiteral("edtCab1Height1"),
                        QStringLiteral("edtCab1Height2")});
    }

    void Suspension()
    {
        const int style = m_form.FieldItemIndex(QStringLiteral("cboSuspensionStyle"));
        const QStringList common = {QStringLiteral("edtSuspensionPositionX"),
                                    QStringLiteral("edtSuspensionPositionY"),
                                    QStringLiteral("edtSuspensionWidth")};
        const QStringList profile = cKranSuperstructureSuspension::ProfileNames(
            style, QStringLiteral("edtSuspension") + QString::number(style));
        if (style == 0)
            Append(QStringLiteral("OWSuspension:0;"));
        else if (!profile.isEmpty())
            PartRecord(QStringLiteral("OWSuspension"), style, common + profile);
    }

    const IFormFields& m_form;
    QString m_text;
    bool m_failed = false;
};

} // namespace

bool WriteSuperstructureRecords(const IFormFields& form,
                                const std::vector<cKranSuperstructureCounterweight>& counterweights,
                                QString& text)
{
    RecordWriter writer(form);
    writer.Body();
    if (form.FieldItemIndex(QStringLiteral("cboSuperstructureType")) == 3) {
        for (const cKranSuperstructureCounterweight& counterweight : counterweights)
            writer.Append(counterweight.WriteDBFields());
    }
    if (writer.Failed())
        return false;
    text += writer.Text();
    return true;
}

} // namespace velmarond
