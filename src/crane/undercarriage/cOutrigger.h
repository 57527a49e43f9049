#pragma once
// One outrigger of a building-set outrigger base: a plain value whose text
// form is the "OTG" record. Several records may share one outrigger base
// value; each base value of the crane has its own set.
#include <QString>
#include <QStringList>

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

struct cOutrigger
{
    double BaseLength = -1.0;  // the outrigger base value the record belongs to
    int Style = 0;
    int Style2 = 0;
    double Thickness = 0.2;  // height and width of the beam
    double WidthFront = 0.0;
    double WidthBack = 0.0;
    double LengthLeft1 = 0.0;
    double LengthLeft2 = 0.0;
    double LengthRight1 = 0.0;
    double LengthRight2 = 0.0;
    double Height1 = 0.0;
    double Height2 = 0.0;
    double Middle = 0.0;

    // Fills the fields from the items of an "OTG" record by position; a
    // missing value keeps its field, one that is no number reads as 0.
    void LoadFromDBSection(const QStringList* items);
    // "OTG:" and the thirteen fields. The base value keeps three decimals
    // like the other lengths, so a base of 7.125 is found again.
    QString GetDBText() const;
    // The outrigger dialog: the base choice set to the item of the record's
    // base value (none when it is not offered; an item that only rounds to
    // it is not it), both style choices and the measures in "0.00#".
    // Nothing for another form.
    void ToForm(velmarond::IEditableFormFields* form) const;
    // Reads the dialog back: the chosen base text (-1 when it is no number),
    // both styles, the thickness (0.2 when no number) and the measures (0
    // when no number). Nothing for another form.
    void FromForm(const velmarond::IFormFields* form);

    // True when the record is drawn for the outrigger base value `length`:
    // equal within the half thousandth the stored text may have rounded off.
    // No record belongs to a base of -1 (no spread).
    bool BelongsTo(double length) const;
};
