#pragma once
// The measurement sketch of one crane: the user's own drawing objects over
// the dimensioned top view on the plan window's measurements page, the
// page's zoom kept in the plan, and the pixel mapping of the page's last
// drawing (slewing centre and scale), which the planner records so that
// mouse positions turn into world coordinates. The mapping is not stored.
#include "core/cVector3D.h"
#include "crane/core/IMeasurementEntities.h"

#include <QString>
#include <memory>
#include <pugixml.hpp>

class cVector2D;

class cKranMeasurementsView
{
public:
    // An empty sketch on the stand-in list that keeps a file's objects.
    cKranMeasurementsView();
    // An empty sketch on `entities` (not null).
    explicit cKranMeasurementsView(std::unique_ptr<velmarond::IMeasurementEntities> entities);
    ~cKranMeasurementsView();

    // Makes one object of a 2D drawing type (2, 3, 4, 5, 6, 8, 9, 15, 19) in
    // view `viewIn` from the x and y of the points; a polygon only starts at
    // p1 and a text is anchored at p1. Any other type adds nothing: false.
    bool AddEntity(int type, int viewIn, const cVector3D& p1, const cVector3D& p2, const QString& text);
    // Applies the pointer's move to every selected object that is not
    // locked, in selection order.
    void DragSelected(const cVector2D& from, const cVector2D& to, int view);

    // Fills the "MeasurementsView" element the crane's writer made: "Zoom"
    // and the child "Entities" with the objects.
    void SaveToPlan(pugi::xml_node element) const;
    // Reads "Zoom" when present and appends the objects of every
    // "Entities" child; an element of another name is ignored.
    void LoadFromPlan(pugi::xml_node element);

    velmarond::IMeasurementEntities& GetEntities() const { return *Entities; }

    double Zoom = 0.0;
    std::unique_ptr<velmarond::IMeasurementEntities> Entities;
    double OriginX = 0.0;  // pixel of the slewing centre
    double OriginY = 0.0;
    double Scale = 0.0;  // pixels per length unit
};
