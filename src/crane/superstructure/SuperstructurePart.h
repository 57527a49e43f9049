#pragma once
// What the base, the cab and the suspension of a superstructure built from
// parts have in common: their keys under one prefix of the crane's property
// list, a type, and a position and width across the crane (the part spans
// the lateral coordinates -PositionY to Width - PositionY).
#include "crane/core/PartKeys.h"
#include "platform/TColor.h"

#include <QString>
#include <QStringList>

namespace velmarond {

class IEditableFormFields;

class SuperstructurePart
{
public:
    int GetType() const;
    void SetType(int type);
    double GetPositionX() const;
    void SetPositionX(double value);
    double GetPositionY() const;
    void SetPositionY(double value);
    double GetWidth() const;
    void SetWidth(double value);
    // "Superstructure.Color.Fill": the parts take the superstructure's colour.
    TColor GetFillColor() const;
    // "Superstructure.BaseHeight": the height the parts stand on in 3D.
    double GetBaseHeight() const;

protected:
    // prefix: "Superstructure.Base." and the like.
    SuperstructurePart(cPropertyList* properties, const QString& prefix);

    // The type of the part's record `key`, stored; false (nothing stored)
    // for another record or one without a type.
    bool ReadRecordType(const QStringList* items, const QString& key, int& type);
    // The crane record editor's fields of the part: its type chosen in
    // `styleChoice` (then the window's handler of that choice), and each
    // value of `names` in "0.00#" in the edit at the same place of `edits`.
    void FillPartEdits(IEditableFormFields& form, const QString& styleChoice, const QStringList& names,
                       const QStringList& edits) const;

    PartKeys m_keys;
};

} // namespace velmarond
