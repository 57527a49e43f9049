// The superstructure in the crane record editor: its page, its counterweight
// list and the counterweight dialog.
#include "crane/superstructure/cKranSuperstructure.h"

#include "core/NumberText.h"
#include "crane/core/EditFormFields.h"
#include "crane/superstructure/cKranSuperstructureBase.h"
#include "crane/superstructure/cKranSuperstructureCab.h"
#include "crane/superstructure/cKranSuperstructureSuspension.h"
#include "language/cLanguage.h"

namespace {

using velmarond::IEditableFormFields;
using velmarond::IFormFields;

// The body edits of types 1 and 2 after their lengths: the tail radius.
const QStringList& BodyEdits(int type)
{
    static const QStringList none;
    // A name's place is its link to the body: name k, counted from 0, shows GetLength(k + 1), and
    // the last name shows the rotation radius. A new length must go in before the radius and in
    // the order of the lengths.
    static const QStringList strip = {
        QStringLiteral("edt1SuperstructureLengthFront"), QStringLiteral("edt1SuperstructureLengthBack"),
        QStringLiteral("edt1SuperstructureHeight"), QStringLiteral("edt1SuperstructureCapDriverWidth"),
        QStringLiteral("edt1SuperstructureLeftToRotationCenter"), QStringLiteral("edt1SuperstructureWidth"),
        QStringLiteral("edt1RotationRadius")};
    static const QStringList box = {
        QStringLiteral("edt2SuperstructureLength"), QStringLiteral("edt2SuperstructureHeight"),
        QStringLiteral("edt2SuperstructureDepth"), QStringLiteral("edt2SuperstructureLeftToRotationCenter"),
        QStringLiteral("edt2RotationRadius")};
    return type == 1 ? strip : type == 2 ? box : none;
}

} // namespace

void cKranSuperstructure::FillObjectEdit(IEditableFormFields* form, const cLanguage& language) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    form->SetFieldColor(QStringLiteral("pnlSuperstructureColor"), GetColorFill());
    const int type = GetType();
    velmarond::ChooseFieldItem(*form, QStringLiteral("cboSuperstructureType"), type);
    const QStringList& body = BodyEdits(type);
    // Stops one short of the end, so the seven names of type 1 take lengths 1 to 6. For a type
    // without names the list is empty and the loop doesn't run.
    for (int k = 0; k + 1 < body.size(); ++k)
        velmarond::SetFieldNumber(*form, body[k], GetLength(k + 1));
    if (!body.isEmpty())
        velmarond::SetFieldNumber(*form, body.last(), GetRotationRadius());
    if (type != 3)
        return;
    velmarond::SetFieldNumber(*form, QStringLiteral("edtSuperstructureBaseHeight"), GetBaseHeight());
    m_base->FillObjectEdit(*form);
    m_cab->FillObjectEdit(*form);
    m_suspension->FillObjectEdit(*form);
    UpdateCounterweightList(form, language);
}

// Replaces the rows of the whole list at once. The methods below change only the vector, so the
// rows show a new, edited, copied or deleted counterweight after the next call of this method.
void cKranSuperstructure::UpdateCounterweightList(IEditableFormFields* form, const cLanguage& language) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    const QString yes = language.GetText(QStringLiteral("word.yes"));
    const QString no = language.GetText(QStringLiteral("word.no"));
    form->SetFieldRows(QStringLiteral("lvCounterweight"),
                       velmarond::PositionRows<cKranSuperstructureCounterweight>(
                           Counterweights, [&](const cKranSuperstructureCounterweight& counterweight) {
                               return QStringList{FormatFloat(QStringLiteral("0.0##"), counterweight.Weight),
                                                  counterweight.Stacked ? yes : no};
                           }));
}

void cKranSuperstructure::NewCounterweight(const velmarond::FormDialogFactory& openDialog)
{
    // The counterweight is made inside the reading step, so the list grows only if RunPartDialog
    // runs that step.
    velmarond::RunPartDialog(openDialog, IFormFields::Role::CounterweightDialog, {},
                             [&](const IFormFields& dialog) {
                                 cKranSuperstructureCounterweight counterweight(m_keys.List());
                                 counterweight.ReadForm(&dialog);
                                 Counterweights.push_back(counterweight);
                             });
}

void cKranSuperstructure::EditCounterweight(unsigned index, const velmarond::FormDialogFactory& openDialog)
{
    if (index >= Counterweights.size())
        return;
    // This reference is held while the dialog is open. Nothing may add or remove counterweights
    // until RunPartDialog returns, or it could dangle or name another element.
    cKranSuperstructureCounterweight& counterweight = Counterweights[index];
    velmarond::RunPartDialog(
        openDialog, IFormFields::Role::CounterweightDialog,
        [&](IEditableFormFields& dialog) { counterweight.FillForm(&dialog); },
        [&](const IFormFields& dialog) {
            // ReadForm keeps values the chosen style has no edit for, so without the Reset a
            // change of style would carry over measures of the old one.
            counterweight.Reset();
            counterweight.ReadForm(&dialog);
        });
}

void cKranSuperstructure::CopyCounterweight(unsigned index)
{
    if (index >= Counterweights.size())
        return;
    // AssignTo passes on the record's values only, so the copy starts with zero points and needs
    // its own CalculatePoints before it is drawn.
    cKranSuperstructureCounterweight copy(m_keys.List());
    Counterweights[index].AssignTo(copy);
    Counterweights.push_back(copy);
}

// Counterweights behind the deleted one move down by one index, so an index kept from before may
// name another one.
void cKranSuperstructure::DeleteCounterweight(unsigned index)
{
    if (index < Counterweights.size())
        Counterweights.erase(Counterweights.begin() + index);
}
