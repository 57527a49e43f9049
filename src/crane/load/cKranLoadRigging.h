#pragma once
// The rigging between hook and load on the crane's property list
// ("Rigging." keys): its type and twelve dimensions in the load's plan
// coordinates, x along the load from its reference end, z across it from
// its reference side.
//
// Types: 0 none, 1 two legs, 2 three legs, 3 four legs, 4 a traverse on the
// hook, 5 two legs over a traverse, 6 two legs over a traverse to four
// points. Dimensions a type does not use keep their values. Outside callers
// set the type to -1 for a while; no range is checked.
#include "crane/core/PartKeys.h"

#include <pugixml.hpp>

class cPropertyList;

namespace velmarond {
class IRiggingDialog;
class IRiggingFields;
}

class cKranLoadRigging
{
public:
    // Writes the rigging defaults: type 0, every point and length 0.
    explicit cKranLoadRigging(cPropertyList* properties);

    int GetType() const;
    void SetType(int type);

    double GetX1() const;
    double GetX2() const;
    double GetX3() const;
    double GetX4() const;
    double GetZ1() const;
    double GetZ2() const;
    double GetZ3() const;
    double GetZ4() const;
    double GetY1() const;
    double GetY2() const;
    double GetL1() const;
    double GetL2() const;
    void SetX1(double value);
    void SetX2(double value);
    void SetX3(double value);
    void SetX4(double value);
    void SetZ1(double value);
    void SetZ2(double value);
    void SetZ3(double value);
    void SetZ4(double value);
    void SetY1(double value);
    void SetY2(double value);
    void SetL1(double value);
    void SetL2(double value);
    // By value name, "X1" ... "L2".
    double GetDimension(const QString& name) const;
    void SetDimension(const QString& name, double value);

    // Two- and three-leg slings move their points onto the load's centre
    // line across the width; other types keep theirs.
    void FitToLoadWidth(double width);

    // Into the load and rigging dialog: selects the type, writes the type's
    // dimensions into its labels ("0.00#"), closes the value editor, fills
    // the rope table and lets the dialog show the type's page.
    void ToForm(velmarond::IRiggingDialog& dialog) const;
    // From the dialog: the chosen type and the values of that type's labels;
    // the other dimensions keep theirs.
    void FromForm(const velmarond::IRiggingFields& fields);

    // Appends the "Rigging" element: the type and the dimensions it uses.
    void SaveToPlan(pugi::xml_node craneElement) const;
    // Reads the type and every dimension present, whatever the type.
    void LoadFromPlan(pugi::xml_node element);

    cPropertyList* GetProperties() const;

private:
    velmarond::PartKeys m_keys;
};
