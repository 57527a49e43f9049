#pragma once
// Shared pieces of the crane tests: options over an empty configuration (the
// built-in defaults) and a stand-in for the crane record editor's fields.
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/core/IFormFields.h"

#include <QMap>
#include <QString>

namespace cranetest {

struct DefaultOptions
{
    cPropertyList config;
    cOptions options{&config};
};

// Edit texts and choice indices by control name, as a window would give them.
class FormFields : public velmarond::IFormFields
{
public:
    explicit FormFields(Role role = Role::CraneRecordEditor) : m_role(role) {}

    Role FormRole() const override { return m_role; }
    QString FieldText(const QString& name) const override { return texts.value(name); }
    int FieldItemIndex(const QString& name) const override { return indices.value(name, -1); }

    QMap<QString, QString> texts;
    QMap<QString, int> indices;

private:
    Role m_role;
};

} // namespace cranetest
