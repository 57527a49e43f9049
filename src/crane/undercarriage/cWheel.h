#pragma once
// One wheel of an axle set, drawn directly with GLU quadrics: tyre, rim
// with its rings, hub and ten bolts, about its own axis along +z from the
// outer face (z = 0) to the inner face. Its sizes and colours are keys of
// the crane's property list: base + "wheel." + field, base + "color." +
// "wheel." + colour.
#include "core/cColor.h"
#include "core/cPropertyList.h"
#include "scene/cBase3DObject.h"

#include <QString>

class cWheel : public cBase3DObject
{
public:
    // a: the base of the keys ("Axles" gives "Axles."), b: a sub-name
    // ("wheel." + b + "."). Stores type 0, slices 24 and the colours tyre
    // black, rim, rim ring and hub white, bolts grey.
    cWheel(cBase3DObject* parent, const QString& a, const QString& b, cPropertyList* properties);

    // The body, only for type 0.
    void Draw() override;
    QString GetClassName() const override;  // "cWheel"
    void DrawBody() const;

    // The base part of the keys ("Axles.", or empty).
    QString GetBase() const;
    cPropertyList* GetProperties() const;
    // Makes the colour current for the following bodies.
    void ApplyColor(const cColor& color) const;

    int GetType() const;
    void SetType(int type);
    int GetSlices() const;
    void SetSlices(int slices);
    // The tyre's outer diameter and its width.
    double GetDiameter() const;
    void SetDiameter(double diameter);
    double GetWidth() const;
    void SetWidth(double width);
    cColor GetWheelColor() const;
    void SetWheelColor(TColor color);
    cColor GetRimColor() const;
    void SetRimColor(TColor color);
    cColor GetRimRingColor() const;
    void SetRimRingColor(TColor color);
    cColor GetRimHubColor() const;
    void SetRimHubColor(TColor color);
    cColor GetBoldsColor() const;
    void SetBoldsColor(TColor color);

private:
    cPropertyList::Key FieldKey(const char* field) const;
    cPropertyList::Key ColorKey(const char* colour) const;

    cPropertyList* m_properties;
    QString m_base;
    QString m_name;
    cPropertyList::Key m_type, m_slices, m_diameter, m_width;
    cPropertyList::Key m_wheelColor, m_rimColor, m_rimRingColor, m_rimHubColor, m_boldsColor;
};
