#pragma once
// One value of a property list: a text, a colour and a type tag.
#include "core/DegreeMath.h"  // velmarond::TruncToInt, used with AsInteger
#include "core/cColor.h"

#include <QString>

class cProperty
{
public:
    enum Type { TypeString = 0, TypeDouble = 1, TypeInteger = 2, TypeBool = 3, TypeColor = 4 };

    QString text;     // the value for types 0..3
    cColor color;     // the value for type 4; the default colour otherwise
    int type = TypeString;

    void SetString(const QString& value);
    // Storage form ("."), general format, 15 significant digits. Held with
    // "." in memory too: StrToFloatLocale reads it under any separator.
    void SetDouble(double value);
    void SetInteger(int value);
    void SetColor(const cColor& value);
    cColor GetColor() const;

    // Typed reads of the text: empty or invalid text reads as 0; an integer
    // is the number truncated toward zero, a boolean that integer != 0.
    double AsDouble() const;
    int AsInteger() const;
    bool AsBool() const;
};
