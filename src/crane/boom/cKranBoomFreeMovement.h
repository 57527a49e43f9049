#pragma once
// A free-movement range of the boom: a span of boom lengths and a span of
// boom angles, drawn in its own colour and width. One "FreeMovement" record
// of the boom data text.
#include "core/cColor.h"

#include <QString>
#include <QStringList>

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

class cKranBoomFreeMovement
{
public:
    double LengthFrom = 0.0;
    double LengthTo = 90.0;
    double AngleFrom = 0.0;
    double AngleTo = 90.0;
    cColor Color;
    double Width = 1.0;

    cKranBoomFreeMovement();

    // The defaults: lengths 0 to 90, angles 0 to 90, blue, width 1.
    void Clear();
    void CopyTo(cKranBoomFreeMovement& target) const;

    // Items of one record, item 0 the key; other keys and a null list are
    // ignored. Missing or unreadable items keep their defaults.
    void ReadData(const QStringList* items);
    QString WriteData() const;

    // The free-movement dialog: lengths, angles and width in "0.00#", the
    // colour panel. Nothing for another form.
    void ToForm(velmarond::IEditableFormFields* form) const;
    // Reads the dialog back, a text that is no number as 0. Nothing for
    // another form.
    void FromForm(const velmarond::IFormFields* form);
};
