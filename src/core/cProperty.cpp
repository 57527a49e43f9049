#include "core/cProperty.h"

#include "core/NumberText.h"

void cProperty::SetString(const QString& value)
{
    text = value;
    color = cColor();
    type = TypeString;
}

void cProperty::SetDouble(double value)
{
    text = FloatToStrDot(value);
    color = cColor();
    type = TypeDouble;
}

void cProperty::SetInteger(int value)
{
    text = QString::number(value);
    color = cColor();
    type = TypeInteger;
}

void cProperty::SetColor(const cColor& value)
{
    text.clear();
    color = value;
    type = TypeColor;
}

cColor cProperty::GetColor() const { return color; }

double cProperty::AsDouble() const { return StrToFloatLocale(text); }

int cProperty::AsInteger() const { return velmarond::TruncToInt(AsDouble()); }

bool cProperty::AsBool() const { return AsInteger() != 0; }
