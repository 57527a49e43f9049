#pragma once
// The crane's chassis, a part group; its values are the "Chassis." keys of
// the crane's property list, lengths in the unit of the crane database.
#include "core/cColor.h"
#include "crane/core/PartKeys.h"
#include "scene/cGroup.h"

#include <QStringList>

class cOptions;
class cPropertyList;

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
    // Rebuilds the 3D parts from the keys.
    void BuildGeometry();

    // Reads a "UW" record (item 0 the key); a null list is ignored. A type
    // outside 0 to 4 is stored and nothing more is read.
    void LoadFromDBSection(const QStringList* fields);
    // The value names that follow the type in a "UW" record of that type,
    // in record order.
    static const QStringList& DBValueNames(int type);

    // One turning step ("move.chassis.angle") to the left or right; the
    // angle wraps to 360 - step or 0 without carrying the remainder.
    void RotateLeft(const cOptions& options);
    void RotateRight(const cOptions& options);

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
