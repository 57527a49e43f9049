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

private:
    friend class cPropertyList;

    // How a list holds an entry its typed setters stored: as the number,
    // with `text` left empty until someone asks for it. Entries handed out
    // of a list always carry their text and hold it (Held::Text), so that
    // whatever a caller does with the public fields stays the value.
    enum class Held : unsigned char { Text, Double, Integer };

    // The number that the storage text of `value` reads back as, so that a
    // value held as a number reads as its text would.
    static double StorageNumber(double value);
    // True when the value held before was another.
    bool HoldDouble(double value);
    bool HoldInteger(int value);
    // The value as AsDouble reads it, and the text as it is or would be stored.
    double Number() const;
    QString Text() const;
    // Whether that text is empty; a number held as one never is.
    bool TextIsEmpty() const { return m_held == Held::Text && text.isEmpty(); }
    // That text straight in UTF-8, with the display separator as "." when
    // `dot` (DecimalSeparatorToDot); in a buffer of the thread until its next
    // use.
    const char* Utf8Text(bool dot) const;
    // A copy that carries its text and holds nothing else.
    cProperty WithText() const;

    double m_number = 0.0;
    Held m_held = Held::Text;
};
