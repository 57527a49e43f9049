// The boom's record lists in the crane record editor and the chart editor,
// and the commands that edit them through the part dialogs.
#include "crane/boom/cKranBoom.h"

#include "core/FigureText.h"
#include "core/NumberText.h"
#include "crane/core/EditFormFields.h"

namespace {

using velmarond::FormDialogFactory;
using velmarond::IEditableFormFields;
using velmarond::IFormFields;
using velmarond::WithUnit;

// New: a record made by `make` is filled into the dialog (when `fill` is
// given) and appended when the dialog is confirmed.
template <class T>
void NewRecord(std::vector<T>& list, IFormFields::Role role, const FormDialogFactory& openDialog,
               void (T::*fill)(IEditableFormFields*) const, void (T::*read)(const IFormFields*))
{
    // The record and both callbacks live in this call: the lambdas hold references to its locals,
    // so they may run only while RunPartDialog has not returned. Without a confirmed dialog the
    // record is dropped and the list never changes.
    T record;
    velmarond::RunPartDialog(
        openDialog, role,
        [&](IEditableFormFields& dialog) {
            if (fill != nullptr)
                (record.*fill)(&dialog);
        },
        [&](const IFormFields& dialog) {
            (record.*read)(&dialog);
            list.push_back(record);
        });
}

// Edit: the record fills the dialog; when it is confirmed a copy set back
// by `reset` reads the dialog and replaces the record when `read` took it.
template <class T, class Read>
void EditRecord(std::vector<T>& list, unsigned index, IFormFields::Role role, const FormDialogFactory& openDialog,
                void (T::*fill)(IEditableFormFields*) const, void (T::*reset)(), Read read)
{
    // The position is compared as unsigned with the count, so an empty list refuses every index,
    // and so does a position left over from a longer list.
    if (index >= list.size())
        return;
    // This is a reference into the vector's storage, held for as long as the dialog runs. Nothing
    // may add to or delete from the same list meanwhile, or the reference would no longer point at
    // the record.
    T& record = list[index];
    velmarond::RunPartDialog(
        openDialog, role, [&](IEditableFormFields& dialog) { (record.*fill)(&dialog); },
        [&](const IFormFields& dialog) {
            // The work is done on a copy, so a refused reading leaves the stored record untouched.
            // The reset comes before the reading because a reader may fill only some of the
            // fields: the others then end with their reset value, not with one left from the
            // earlier choice.
            T changed = record;
            (changed.*reset)();
            if (read(changed, dialog))
                record = changed;
        });
}

// Appends a duplicate at the end, so the positions of the existing records stay as they are. The
// temporary is complete before the vector grows, so it does not depend on the storage that growing
// replaces.
template <class T>
void CopyRecord(std::vector<T>& list, unsigned index)
{
    if (index < list.size())
        list.push_back(T(list[index]));
}

// Erasing moves the later records down by one: after position 1 of three is deleted, the former
// record 2 answers to position 1. Rows filled before that carry old positions until the matching
// update method fills them again.
template <class T>
void DeleteRecord(std::vector<T>& list, unsigned index)
{
    if (index < list.size())
        list.erase(list.begin() + index);
}

} // namespace

void cKranBoom::UpdateSuspendCounterweightList(IEditableFormFields* form) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    // The pattern shows at least one decimal and at most three, so a weight of 12 reads as 12.0
    // and one of 12.125 in full.
    form->SetFieldRows(QStringLiteral("lvSuspendCounterweight"),
                       velmarond::PositionRows<cSuspendCounterweight>(
                           SuspendCounterweights, [](const cSuspendCounterweight& counterweight) {
                               return QStringList{FormatFloat(QStringLiteral("0.0##"), counterweight.Weight)};
                           }));
}

void cKranBoom::UpdateLatticeList(IEditableFormFields* form) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    // Only the operation mode is shown. Several records may share one, and then the position in
    // the caption is what tells their rows apart.
    form->SetFieldRows(QStringLiteral("lvOperatingmode"),
                       velmarond::PositionRows<cKranBoomLattice>(
                           Lattices, [](const cKranBoomLattice& lattice) { return QStringList{lattice.GetName()}; }));
}

void cKranBoom::UpdateFreeMovementList(IEditableFormFields& form, const QString& name, const QString& lengthUnit) const
{
    const QString lengthPattern = QStringLiteral("0.00");
    const QString anglePattern = QStringLiteral("0.0");
    const QString degree = QStringLiteral("\u00B0");
    // Unlike the two lists above, this one does not check the form's role: the caller picks the
    // form and the name of the list. Lengths are cut to two decimals here although the record
    // keeps up to three, so the rows are for display and not for reading values back. The colour
    // goes out as a decimal number, 0xFF0000 as 16711680.
    form.SetFieldRows(name, velmarond::PositionRows<cKranBoomFreeMovement>(
                                FreeMovements, [&](const cKranBoomFreeMovement& range) {
                                    return QStringList{
                                        WithUnit(FormatFloat(lengthPattern, range.LengthFrom), lengthUnit)
                                            + QStringLiteral(" - ")
                                            + WithUnit(FormatFloat(lengthPattern, range.LengthTo), lengthUnit),
                                        FormatFloat(anglePattern, range.AngleFrom) + degree + QStringLiteral(" - ")
                                            + FormatFloat(anglePattern, range.AngleTo) + degree,
                                        QString::number(range.Color.GetColor()),
                                        WithUnit(FormatFloat(lengthPattern, range.Width), lengthUnit)};
                                }));
}

void cKranBoom::NewSuspendCounterweight(const FormDialogFactory& openDialog)
{
    // The type is named because it cannot be deduced from the null pointer given for the fill
    // step. With no fill step, the dialog opens without values from a record.
    NewRecord<cSuspendCounterweight>(SuspendCounterweights, IFormFields::Role::SuspendCounterweightDialog,
                                     openDialog, nullptr, &cSuspendCounterweight::FromForm);
}

void cKranBoom::EditSuspendCounterweight(unsigned index, const FormDialogFactory& openDialog)
{
    // FromForm returns nothing here, so the reader reports success itself and a confirmed dialog
    // replaces the record.
    EditRecord(SuspendCounterweights, index, IFormFields::Role::SuspendCounterweightDialog, openDialog,
               &cSuspendCounterweight::ToForm, &cSuspendCounterweight::Clear,
               [](cSuspendCounterweight& record, const IFormFields& dialog) {
                   record.FromForm(&dialog);
                   return true;
               });
}

void cKranBoom::CopySuspendCounterweight(unsigned index)
{
    CopyRecord(SuspendCounterweights, index);
}

void cKranBoom::DeleteSuspendCounterweight(unsigned index)
{
    DeleteRecord(SuspendCounterweights, index);
}

void cKranBoom::NewLattice(const FormDialogFactory& openDialog)
{
    // A name the record cannot hold leaves the list as it was.
    cKranBoomLattice lattice;
    // NewRecord does not fit, as it appends whatever was read, while the lattice's FromForm can
    // refuse. The empty braces stand for the fill step, so no record is written into the dialog
    // beforehand.
    velmarond::RunPartDialog(openDialog, IFormFields::Role::LatticeDialog, {}, [&](const IFormFields& dialog) {
        if (lattice.FromForm(&dialog))
            Lattices.push_back(lattice);
    });
}

void cKranBoom::EditLattice(unsigned index, const FormDialogFactory& openDialog)
{
    // FromForm reads only the values its chosen styles use, which is why the copy is cleared
    // first. When a record of main style 2 is changed to style 1, M0, M1 and M5 come from the
    // dialog and M2 to M4 are 0 instead of keeping the old lengths. When FromForm refuses the
    // name, EditRecord keeps the record with its former name, styles and values.
    EditRecord(Lattices, index, IFormFields::Role::LatticeDialog, openDialog, &cKranBoomLattice::ToForm,
               &cKranBoomLattice::Clear,
               [](cKranBoomLattice& record, const IFormFields& dialog) { return record.FromForm(&dialog); });
}

void cKranBoom::CopyLattice(unsigned index)
{
    CopyRecord(Lattices, index);
}

void cKranBoom::DeleteLattice(unsigned index)
{
    DeleteRecord(Lattices, index);
}

void cKranBoom::NewFreeMovement(const FormDialogFactory& openDialog)
{
    // The constructor has already set the defaults, so the dialog opens with lengths and angles
    // from 0 to 90 and width 1.
    NewRecord<cKranBoomFreeMovement>(FreeMovements, IFormFields::Role::FreeMovementDialog, openDialog,
                                     &cKranBoomFreeMovement::ToForm, &cKranBoomFreeMovement::FromForm);
}

void cKranBoom::EditFreeMovement(unsigned index, const FormDialogFactory& openDialog)
{
    // FromForm writes the five numbers and the colour, which is the whole record, so none of the
    // defaults set by Clear remain after a confirmed edit.
    EditRecord(FreeMovements, index, IFormFields::Role::FreeMovementDialog, openDialog,
               &cKranBoomFreeMovement::ToForm, &cKranBoomFreeMovement::Clear,
               [](cKranBoomFreeMovement& record, const IFormFields& dialog) {
                   record.FromForm(&dialog);
                   return true;
               });
}

void cKranBoom::CopyFreeMovement(unsigned index)
{
    CopyRecord(FreeMovements, index);
}

void cKranBoom::DeleteFreeMovement(unsigned index)
{
    DeleteRecord(FreeMovements, index);
}
