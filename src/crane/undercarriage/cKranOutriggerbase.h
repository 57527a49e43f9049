#pragma once
// The outrigger base with its four pads, a part group; its values are the
// "Outriggerbase." keys of the crane's property list. The common pad values
// are handed on to the pads: type and diameter to all four, length, width,
// height and colour only to pads that still hold the old common value.
// Lengths are in the unit of the crane database the crane came from.
#include "core/cColor.h"
#include "core/cVector2D.h"
#include "core/cVector3D.h"
#include "crane/core/IFormDialog.h"
#include "crane/core/PartKeys.h"
#include "crane/core/PlanRotation.h"
#include "crane/undercarriage/cOutrigger.h"
#include "crane/undercarriage/cOutriggerPad.h"
#include "scene/cGroup.h"

#include <QStringList>
#include <array>
#include <pugixml.hpp>
#include <vector>

class TCanvas;
class cLanguage;
class cPart;
class cPropertyList;

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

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
    // Rebuilds the 3D beams, jacks and foot plates (part
    // "Outriggerbase.Fill") and the pads ("OutriggerbasePads.Fill", in the
    // pad colour, which it stores as "OutriggerbasePad.Color.Fill"), laid
    // out by the type; both parts stay empty without a spread above 0.
    // Fixed sizes are metric lengths in the application's unit system.
    void BuildGeometry();
    // The same with the fixed sizes in the unit given (1 imperial).
    void BuildGeometry(int unit);
    // Foot plate, jack (not for type 4) and pad of one outrigger whose
    // centre in plan is (x, z) = (point.x, point.y). A pad without size is
    // left out.
    void AddPadAndFoot(const cVector2D& point, cPart& beams, cPart& pads, int databaseUnit);
    // One beam from a to b, of width and height 2h, its top from a to b.
    void AddBeam(const cVector3D& a, const cVector3D& b, cPart& part, double h);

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

    // The crane record editor's outrigger fields: the type choice (then the
    // window's type handler), the edits of types 1 to 4 (lengths "0.00#",
    // angles "0.0#") or, for type 5, the record list. Nothing for another
    // form.
    void ToEditForm(velmarond::IEditableFormFields* form) const;
    // The "AS" text (WriteDBSection) of the editor's type choice and edits.
    // Empty for another form.
    QString FromEditForm(const velmarond::IFormFields* form, bool* ok = nullptr) const;
    // The editor's edits of a type, in record order.
    static QStringList EditFieldNames(int type);
    // Refills the editor's record list "lvOutrigger": caption the record's
    // position, sub-item its base value in "0.00".
    void FillOutriggerList(velmarond::IEditableFormFields* form) const;
    // The record list commands. New and Edit fill the outrigger dialog's
    // base choice from `baseValues` (the crane's values separated by ";")
    // and take the dialog's fields when it is confirmed; Edit resets the
    // record first. A position not below the count does nothing.
    void NewOutrigger(const QString& baseValues, const velmarond::FormDialogFactory& openDialog);
    void EditOutrigger(unsigned index, const QString& baseValues, const velmarond::FormDialogFactory& openDialog);
    void CopyOutrigger(unsigned index);
    void DeleteOutrigger(unsigned index);

    // The display texts of outrigger base values (OutriggerBaseText.h).
    static QString OutriggerBaseValueText(double value, const cLanguage& language);
    static QString OutriggerBaseText(const QString& text, const cLanguage& language);
    // Replaces the items of the choice by the crane's values (separated by
    // ";"), then the special values "-1", "-11" to "-15", "-2", "-21" to
    // "-25".
    static void FillOutriggerBaseCombo(velmarond::IEditableFormFields& form, const QString& name,
                                       const QString& baseValues);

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
    // What one outrigger stands on: the pad when one is laid (its area
    // above 0), else the foot plate. Every ground pressure divides by this.
    double GetBearingArea() const;
    // A laid pad smaller than its foot plate: the pad alone bears, and
    // presses harder than the foot plate would.
    bool IsPadSmallerThanFoot() const;
    // Foot plate size for drawing: the stored size, or a 0.6 m plate in the
    // unit of the crane database (databaseUnit 1 imperial) when none is given.
    double GetEffectiveFootLength(int databaseUnit) const;
    double GetEffectiveFootWidth(int databaseUnit) const;

    // The side view, one pass: behind draws the two outriggers on the side
    // away from the viewer, the front pass the two on the viewer's side.
    // (x, y) is the slewing centre's screen x and the ground line the foot
    // level is lifted from; angle the direction of view in degrees;
    // wheelOffset the wheel lift in pixels. Nothing without a spread (-1)
    // or for a type outside 1 to 5. False, with nothing drawn, when a
    // swing-out base (type 2) cannot place its beams: no spread, or a beam
    // angle within a degree of the carrier's axis. Leaves the pen black and
    // 1 wide otherwise. Fixed sizes are metric lengths in the unit of the
    // crane database (databaseUnit 1 imperial).
    bool DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int wheelOffset,
                  bool behind, int databaseUnit = 0) const;
    // The top view about the slewing centre (x, y) turned by angle (360 is
    // taken as 0). Swing arms within a degree of the carrier's axis are left
    // out. Always true.
    bool DrawTop(TCanvas* canvas, double scale, double x, double y, double angle,
                 int databaseUnit = 0) const;
    // One pad and, over it, its foot plate centred on (cx, cy), turned.
    void DrawPadAndFoot(TCanvas* canvas, double scale, double cx, double cy, double angle,
                        int databaseUnit = 0) const;
    void DrawPadAndFoot(TCanvas* canvas, double scale, double cx, double cy, const velmarond::TPlanTurn& turn,
                        int databaseUnit) const;

    // The carrier's values both views draw from.
    TColor GetChassisColorFill() const;
    double GetChassisWidth() const;
    double GetChassisHeightBetween() const;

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
    // One beam of types 1 to 4: from its root at the chassis side to the
    // outer end, over whose plan point the pad stands.
    struct Arm
    {
        cVector3D root;
        cVector3D end;
    };
    // The beams of types 1 to 4 in pad order; swing-out beams within a
    // degree of the carrier's axis are left out, as in the 2D views.
    std::vector<Arm> GetArms(int databaseUnit) const;
    void AddArms(cPart& beams, cPart& pads, int databaseUnit);
    // The two-beam legs of the building-set records of the current spread.
    void AddBuildingSet(cPart& beams);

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
