#pragma once
// One of the four outrigger pads; its values are the keys
// "Outriggerbase.Pads." + its name + "." + value name.
#include "core/cColor.h"
#include "crane/core/PartKeys.h"

#include <QString>

class cPropertyList;

class cOutriggerPad
{
public:
    enum PadType { Rectangular = 0, Circular = 1 };

    // Writes the pad's sizes 0 and its default colour; type and diameter
    // come from the outrigger base's common setters.
    cOutriggerPad(cPropertyList* properties, const QString& name);

    QString GetName() const;

    int GetType() const;
    void SetType(int type);
    double GetDiameter() const;
    void SetDiameter(double diameter);
    double GetLength() const;
    void SetLength(double length);
    double GetWidth() const;
    void SetWidth(double width);
    double GetHeight() const;
    void SetHeight(double height);
    TColor GetColor() const;
    void SetColor(TColor color);
    void SetLengthOffset(double offset);
    void SetWidthOffset(double offset);
    void SetAngle(double degrees);

private:
    QString m_name;
    velmarond::PartKeys m_keys;
};
