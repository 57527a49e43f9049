#pragma once
// The outrigger base with its four pads, a part group; its values are the
// "Outriggerbase." keys of the crane's property list. The common pad values
// are handed on to the pads: type and diameter to all four, length, width,
// height and colour only to pads that still hold the old common value.
// Lengths are in the unit of the crane database the crane came from.
#include "core/cColor.h"
#include "crane/core/PartKeys.h"
#include "crane/undercarriage/cOutrigger.h"
#include "crane/undercarriage/cOutriggerPad.h"
#include "scene/cGroup.h"

#include <QStringList>
#include <array>
#include <pugixml.hpp>
#include <vector>

class cPropertyList;

class cKranOutriggerbase : public cGroup
{
public:
    // Arrangements of "Outriggerbase.Type".
    enum BaseType { NoOutriggers = 0, Straight = 1, SwingOut = 2, SwingOutFront = 3, Sloped = 4, BuildingSet = 5 };

    // Writes the pad defaults, the base's length -1, the common pad and foot
    // values, then resets.
    cKranOutriggerbase(cBase3DObject* parent, cPropertyList* properties);

    // Angle and the four beam lengths 0 and no outrigger records; the type
    // stays, so a crane text without "AS" keeps the type loaded before.
    void Reset();
    // Rebuilds the 3D beams, pads and feet from the keys.
    void BuildGeometry();

    // Reads one "AS" or "OTG" record (item 0 the key); other keys and a null
    // list are ignored. An "OTG" record is appended to Outriggers.
    void LoadFromDBSection(const QStringList* items);
    // The "AS" text of the crane record editor: the chosen type and the
    // type's edit texts in record order, as typed (the display separator
    // becomes "."); type 5 is followed by the "OTG" text of every record.
    // Empty for a type outside 0 to 5. Empty with *ok false when a text holds
    // a record separator.
    QString WriteDBSection(int type, const QStringList& fieldTexts, bool* ok = nullptr) const;
    // The value names ("Angle", "Length1_2", ...) that follow the type in an
    // "AS" record of that type, in record order.
    static const QStringList& ASValueNames(int type);

    // Hooks of the crane's plan element: after its "OutriggerBase" child is
    // written, and for each legacy "OutriggerPads" child read. The base keeps
    // nothing of its own in the plan yet; the crane writes its pad and foot
    // values.
    void SaveToPlan(pugi::xml_node craneElement) const { (void)craneElement; }
    void LoadFromPlan(pugi::xml_node element) { (void)element; }

    // The building-set records in the order read or added.
    std::vector<cOutrigger> Outriggers;
    // The records drawn at the current outrigger base value.
    std::vector<const cOutrigger*> GetCurrentOutriggers() const;

    cOutriggerPad FrontLeft;
    cOutriggerPad FrontRight;
    cOutriggerPad BackLeft;
    cOutriggerPad BackRight;
    // The pads in their fixed order FrontLeft, FrontRight, BackLeft, BackRight.
    std::array<cOutriggerPad*, 4> Pads();

    // Bearing area of one support pad, 0 for a pad type without shape and
    // for sizes that are not above 0 or give no finite area.
    double GetPadArea() const;
    // Bearing area of one foot plate from the stored sizes, 0 without a type
    // and for sizes as above.
    double GetFootArea() const;
    // The larger of the two: what one outrigger stands on.
    double GetBearingArea() const;
    // Foot plate size for drawing: the stored size, or a 0.6 m plate in the
    // unit of the crane database (databaseUnit 1 imperial) when none is given.
    double GetEffectiveFootLength(int databaseUnit) const;
    double GetEffectiveFootWidth(int databaseUnit) const;

    int GetType() const;
    void SetType(int type);
    // -1 when no spread applies.
    double GetLength() const;
    void SetLength(double length);
    double GetYOffset() const;
    void SetYOffset(double offset);
    double GetWheelYOffset() const;
    void SetWheelYOffset(double offset);
    double GetAngle() const;
    void SetAngle(double degrees);
    double GetLength1_1() const;
    void SetLength1_1(double length);
    double GetLength1_2() const;
    void SetLength1_2(double length);
    double GetLength2_1() const;
    void SetLength2_1(double length);
    double GetLength2_2() const;
    void SetLength2_2(double length);

    int GetPadsType() const;
    void SetPadsType(int type);
    double GetPadsDiameter() const;
    void SetPadsDiameter(double diameter);
    double GetPadsLength() const;
    void SetPadsLength(double length);
    double GetPadsWidth() const;
    void SetPadsWidth(double width);
    double GetPadsHeight() const;
    void SetPadsHeight(double height);
    TColor GetPadsColor() const;
    void SetPadsColor(TColor color);

    int GetFootType() const;
    void SetFootType(int type);
    double GetFootLength() const;
    void SetFootLength(double length);
    double GetFootWidth() const;
    void SetFootWidth(double width);

private:
    void ReadASRecord(const QStringList& items);
    // False when a text would break the record apart.
    bool AppendASRecord(QString& text, int type, const QStringList& fieldTexts) const;

    template <class T>
    void FollowPads(T oldValue, T newValue, T (cOutriggerPad::*get)() const,
                    void (cOutriggerPad::*set)(T));

    // Stores a common value and hands it to the pads that held the old one.
    void SetFollowedPadValue(const QString& name, double value, double (cOutriggerPad::*get)() const,
                             void (cOutriggerPad::*set)(double));

    velmarond::PartKeys m_keys;
};
