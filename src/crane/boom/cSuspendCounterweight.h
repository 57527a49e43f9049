#pragma once
// One suspended counterweight of a lattice boom: a weight hanging behind the
// mast, with the dimensions of its box for type 1. One "SuspendCounterweight"
// record of the boom data text.
#include <QString>
#include <QStringList>

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

class cSuspendCounterweight
{
public:
    enum { TypeWeightOnly = 0, TypeWithBox = 1 };

    double Weight = 0.0;   // tonnes
    int Type = TypeWeightOnly;
    double Length1 = 0.0;  // box height
    double Length2 = 0.0;  // box length along the boom direction
    double Length3 = 0.0;  // box width across

    cSuspendCounterweight() = default;

    void Clear();
    void CopyTo(cSuspendCounterweight& target) const;

    // Items of one record, item 0 the key; other keys and a null list are
    // ignored.
    void ReadData(const QStringList* items);
    // The record text; empty for a type the record has no form for.
    QString WriteData() const;

    // The suspended-counterweight dialog: the type (then its handler), the
    // weight in "0.0##" and, for the box type, its lengths in "0.00#".
    // Nothing for another form.
    void ToForm(velmarond::IEditableFormFields* form) const;
    // Reads the dialog back, a text that is no number as 0; the lengths only
    // for the box type. Nothing for another form.
    void FromForm(const velmarond::IFormFields* form);
};
