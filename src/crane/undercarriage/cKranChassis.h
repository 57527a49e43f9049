#pragma once
// The crane's chassis, a part group; its values are the "Chassis." keys of
// the crane's property list, lengths in the unit of the crane database.
#include "core/cColor.h"
#include "crane/core/PartKeys.h"
#include "scene/cGroup.h"

#include <QPoint>
#include <QStringList>
#include <array>

class TCanvas;
class cOptions;
class cPropertyList;

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

class cKranChassis : public cGroup
{
public:
    // Types 0 to 2 stand on wheels, 3 and 4 on crawler chains; any other
    // type has no shape.
    enum ChassisType { Stepped = 0, Box = 1, DriverCab = 2, CrawlerBox = 3, CrawlerStepped = 4 };

    // Writes "Chassis.Angle" 0, then resets.
    cKranChassis(cBase3DObject* parent, cPropertyList* properties);

    // Type -1, the default fill colour and every size 0; the angle stays,
    // so a crane reloaded from the database keeps its heading.
    void Reset();
    // Rebuilds the 3D body from the keys: one part "Chassis", empty for a
    // type outside 0 to 4; its fixed metric sizes in the application's unit
    // system.
    void BuildGeometry();
    // The same with the fixed sizes in the unit given (1 imperial).
    void BuildGeometry(int unit);

    // Reads a "UW" record (item 0 the key); a null list is ignored. A type
    // outside 0 to 4 is stored and nothing more is read.
    void LoadFromDBSection(const QStringList* fields);
    // The value names that follow the type in a "UW" record of that type,
    // in record order.
    static const QStringList& DBValueNames(int type);

    // The crane record editor's chassis fields: the slewing-centre
    // distance, the colour panel, the type choice (then the window's type
    // handler) and the edits of the type's page in "0.00#"; the other pages
    // keep their texts. Nothing for another form.
    void ToEditForm(velmarond::IEditableFormFields* form) const;
    // The "UW" record from the editor's type choice and the edits of its
    // page, as typed with the display separator turned into ".". Empty for
    // no type or another form; empty with *ok false when a text holds a
    // record separator.
    QString FromEditForm(const velmarond::IFormFields* form, bool* ok = nullptr) const;
    // The editor's edits of a type's page, in record order.
    static QStringList EditFieldNames(int type);

    // One turning step ("move.chassis.angle") to the left or right; the
    // angle wraps to 360 - step or 0 without carrying the remainder.
    void RotateLeft(const cOptions& options);
    void RotateRight(const cOptions& options);

    // The chassis outline in screen pixels: P0 to P3 the corners (front end
    // first), then the points of the type's step or cab; the entries a type
    // does not use keep what they held.
    using Outline = std::array<QPoint, 12>;
    // Fills the outline of the current type about the slewing centre
    // (cx, cy), turned by the angle of sine and cosine; nothing for a type
    // outside 0 to 4. The bevel and slope depth is a metric length in the
    // unit of the crane database (databaseUnit 1 imperial).
    void GetOutline(Outline& points, double scale, int cx, int cy, double sine, double cosine,
                    int databaseUnit = 0) const;
    // The depth of the middle of the turned front edge; 0 without a shape.
    // The crane paints the superstructure first when it is greater than the
    // crane's own screen y.
    int GetFrontDepth(double scale, int cx, int cy, double angle) const;
    // The side view: the faces that face the viewer, x the slewing centre's
    // screen x, y the ground line under the chassis, angle the heading
    // relative to the view. Sets only the brush. Always true.
    bool DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int databaseUnit = 0) const;
    // The top view about the slewing centre (x, y); 360 is taken as 0.
    bool DrawTop(TCanvas* canvas, double scale, double x, double y, double angle, int databaseUnit = 0) const;

    int GetType() const;
    void SetType(int type);
    double GetAngle() const;
    void SetAngle(double degrees);
    double GetLength() const;
    void SetLength(double length);
    double GetWidth() const;
    void SetWidth(double width);
    double GetHeight() const;
    void SetHeight(double height);
    double GetHeightBetween() const;
    void SetHeightBetween(double height);
    double GetLengthBetween() const;
    void SetLengthBetween(double length);
    double GetDriverCabDepth() const;
    void SetDriverCabDepth(double depth);
    double GetLengthFront() const;
    void SetLengthFront(double length);
    double GetLengthBack() const;
    void SetLengthBack(double length);
    double GetGroundClearance() const;
    void SetGroundClearance(double clearance);
    // Distance from the chassis rear end to the slewing centre.
    double GetRotationCenter() const;
    void SetRotationCenter(double distance);
    TColor GetColorFill() const;
    void SetColorFill(TColor color);

private:
    velmarond::PartKeys m_keys;
};
