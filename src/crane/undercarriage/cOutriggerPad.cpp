/*
 * Keeps a pad's values in a property list under a key prefix that holds the pad's name. The
 * constructor resets part of them, and the getters and setters then go through the same prefix, so
 * only the name is a member of its own.
 */
#include "crane/undercarriage/cOutriggerPad.h"

namespace {
constexpr TColor kDefaultColor = 0xC0C0C0;
} // namespace

// Building a pad writes to the list: sizes, offsets, angle and colour already stored under this
// name are overwritten, so they have to be set afterwards. For a pad named X the length lies under
// Outriggerbase.Pads.X.Length. Type and diameter are not touched here.
cOutriggerPad::cOutriggerPad(cPropertyList* properties, const QString& name)
    : m_name(name), m_keys(properties, QStringLiteral("Outriggerbase.Pads.") + name + QLatin1Char('.'))
{
    m_keys.SetDoubles({"Length", "Width", "Height"}, 0.0);
    SetColor(kDefaultColor);
    m_keys.SetDoubles({"LengthOffset", "WidthOffset", "Angle"}, 0.0);
}

QString cOutriggerPad::GetName() const { return m_name; }
int cOutriggerPad::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cOutriggerPad::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
double cOutriggerPad::GetDiameter() const { return m_keys.Double(QStringLiteral("Diameter")); }
void cOutriggerPad::SetDiameter(double diameter) { m_keys.SetDouble(QStringLiteral("Diameter"), diameter); }
double cOutriggerPad::GetLength() const { return m_keys.Double(QStringLiteral("Length")); }
void cOutriggerPad::SetLength(double length) { m_keys.SetDouble(QStringLiteral("Length"), length); }
double cOutriggerPad::GetWidth() const { return m_keys.Double(QStringLiteral("Width")); }
void cOutriggerPad::SetWidth(double width) { m_keys.SetDouble(QStringLiteral("Width"), width); }
double cOutriggerPad::GetHeight() const { return m_keys.Double(QStringLiteral("Height")); }
void cOutriggerPad::SetHeight(double height) { m_keys.SetDouble(QStringLiteral("Height"), height); }
TColor cOutriggerPad::GetColor() const { return m_keys.Color(QStringLiteral("Color")); }
void cOutriggerPad::SetColor(TColor color) { m_keys.SetColor(QStringLiteral("Color"), color); }
void cOutriggerPad::SetLengthOffset(double offset) { m_keys.SetDouble(QStringLiteral("LengthOffset"), offset); }
void cOutriggerPad::SetWidthOffset(double offset) { m_keys.SetDouble(QStringLiteral("WidthOffset"), offset); }
void cOutriggerPad::SetAngle(double degrees) { m_keys.SetDouble(QStringLiteral("Angle"), degrees); }
