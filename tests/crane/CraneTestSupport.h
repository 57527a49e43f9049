#pragma once
// Shared pieces of the crane tests: options over an empty configuration (the
// built-in defaults) and a stand-in for the crane record editor's fields.
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/core/IFormDialog.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace cranetest {

struct DefaultOptions
{
    cPropertyList config;
    cOptions options{&config};
};

// A recorder standing in for an editor window or one of its dialogs: the
// fields by control name as a window would hold them, the change handlers the
// model asked for in order, and, as a dialog, the Tag its modal run gives
// after `onShow` has played the user's part.
class FormFields : public velmarond::IFormDialog
{
public:
    explicit FormFields(Role role = Role::CraneRecordEditor) : m_role(role) {}

    Role FormRole() const override { return m_role; }
    // A choice without a text of its own shows its chosen item.
    QString FieldText(const QString& name) const override
    {
        if (texts.contains(name) || !items.contains(name))
            return texts.value(name);
        return items.value(name).value(indices.value(name, -1));
    }
    int FieldItemIndex(const QString& name) const override { return indices.value(name, -1); }
    QStringList FieldItems(const QString& name) const override { return items.value(name); }
    TColor FieldColor(const QString& name) const override { return colors.value(name, clBlack); }
    bool FieldChecked(const QString& name) const override { return checks.value(name, false); }
    QList<QStringList> FieldRows(const QString& name) const override { return rows.value(name); }
    QList<int> FieldSelectedRows(const QString& name) const override { return selected.value(name); }

    void SetFieldText(const QString& name, const QString& text) override { texts[name] = text; }
    void SetFieldItemIndex(const QString& name, int index) override { indices[name] = index; }
    void SetFieldItems(const QString& name, const QStringList& list) override
    {
        items[name] = list;
        indices[name] = -1;
    }
    void SetFieldColor(const QString& name, TColor color) override { colors[name] = color; }
    void SetFieldChecked(const QString& name, bool checked) override { checks[name] = checked; }
    void SetFieldRows(const QString& name, const QList<QStringList>& list) override { rows[name] = list; }
    void RunChangeHandler(const QString& name) override { handlers.append(name); }

    int ShowModal() override
    {
        ++shown;
        if (onShow)
            onShow(*this);
        return tag;
    }

    QMap<QString, QString> texts;
    QMap<QString, int> indices;
    QMap<QString, QStringList> items;
    QMap<QString, TColor> colors;
    QMap<QString, bool> checks;
    QMap<QString, QList<QStringList>> rows;
    QMap<QString, QList<int>> selected;
    QStringList handlers;
    int tag = 0;
    int shown = 0;
    std::function<void(FormFields&)> onShow;

private:
    Role m_role;
};

} // namespace cranetest
