#include "crane/superstructure/SuperstructurePart.h"

#include "crane/core/EditFormFields.h"

#include "crane/superstructure/PartRecord.h"
#include "crane/superstructure/SuperstructureGeometry.h"
#include "core/cPropertyList.h"

namespace velmarond {

SuperstructurePart::SuperstructurePart(cPropertyList* properties, const QString& prefix)
    : m_keys(properties, prefix)
{
}

bool SuperstructurePart::ReadRecordType(const QStringList* items, const QString& key, int& type)
{
    if (!ReadPartRecordType(items, key, type))
        return false;
    SetType(type);
    return true;
}

int SuperstructurePart::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void SuperstructurePart::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
double SuperstructurePart::GetPositionX() const { return m_keys.Double(QStringLiteral("PositionX")); }
void SuperstructurePart::SetPositionX(double value) { m_keys.SetDouble(QStringLiteral("PositionX"), value); }
double SuperstructurePart::GetPositionY() const { return m_keys.Double(QStringLiteral("PositionY")); }
void SuperstructurePart::SetPositionY(double value) { m_keys.SetDouble(QStringLiteral("PositionY"), value); }
double SuperstructurePart::GetWidth() const { return m_keys.Double(QStringLiteral("Width")); }
void SuperstructurePart::SetWidth(double value) { m_keys.SetDouble(QStringLiteral("Width"), value); }
TColor SuperstructurePart::GetFillColor() const { return SuperstructureFill(m_keys.List()); }

double SuperstructurePart::GetBaseHeight() const
{
    return m_keys.List()->GetDouble(QStringLiteral("Superstructure.BaseHeight"));
}

void SuperstructurePart::FillPartEdits(IEditableFormFields& form, const QString& styleChoice,
                                       const QStringList& names, const QStringList& edits) const
{
    ChooseFieldItem(form, styleChoice, GetType());
    for (int k = 0; k < names.size() && k < edits.size(); ++k)
        SetFieldNumber(form, edits[k], m_keys.Double(names[k]));
}

} // namespace velmarond
