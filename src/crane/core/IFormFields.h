#pragma once
// An editor window as the model sees it when it builds record text from the
// window's fields: which editor it is and, by control name, its edit texts,
// choices, colours, check boxes and list rows. The window implements it; the
// model never includes a widget header.
#include "platform/TColor.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmarond {

class IFormFields
{
public:
    // The editors and dialogs whose fields the crane model reads or fills.
    enum class Role {
        CraneRecordEditor,
        LatticeDialog,
        SuspendCounterweightDialog,
        FreeMovementDialog,
        OutriggerDialog,
        CounterweightDialog,
        ManufacturerDialog,
        OutriggerBaseListDialog,
        NewChartDialog,
        ChartEditor,
        Other,
    };

    virtual ~IFormFields() = default;

    virtual Role FormRole() const = 0;
    // The text as the user typed it (a label's caption, a choice's shown
    // text, a list box's lines joined by line feeds); empty for a control
    // the form lacks.
    virtual QString FieldText(const QString& name) const = 0;
    // The chosen item of a choice control; -1 when none is chosen.
    virtual int FieldItemIndex(const QString& name) const = 0;
    // The item texts of a choice control in their order; empty for a
    // control the form lacks.
    virtual QStringList FieldItems(const QString& name) const = 0;
    // The colour of a colour panel; clBlack for a control the form lacks.
    virtual TColor FieldColor(const QString& name) const = 0;
    // Whether a check box is ticked; false for a control the form lacks.
    virtual bool FieldChecked(const QString& name) const = 0;
    // The rows of a list in their shown order, each the caption followed by
    // the sub-item texts, or a grid's cells row by row; empty for a control
    // the form lacks.
    virtual QList<QStringList> FieldRows(const QString& name) const = 0;
    // The places (in shown order, from 0) of the selected rows of a list,
    // ascending; empty when none is selected.
    virtual QList<int> FieldSelectedRows(const QString& name) const = 0;
};

} // namespace velmarond
