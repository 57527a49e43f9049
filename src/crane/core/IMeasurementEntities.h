#pragma once
// The drawing objects of a crane's measurement sketch, as the sketch uses
// them: cMeasurementEntities implements it on a site object list; tests
// put a recorder in its place.
//
// Types are the drawing layer's 2D type numbers: 2 line, 3 polygon,
// 4 closed polygon, 5 rectangle, 6 ellipse, 8 triangle, 9 text,
// 15 dimensioning, 19 arrow. Indexes count the objects in list order from 0.
#include "core/cVector2D.h"

#include <QString>
#include <pugixml.hpp>

namespace velmarond {

class IMeasurementEntities
{
public:
    virtual ~IMeasurementEntities() = default;

    // Creates one object of `type` for `view` and appends it; false, and
    // nothing added, when the list cannot make that type. A polygon starts
    // at p1, a text is anchored at p1; the others span p1 to p2.
    virtual bool CreateEntity(int type, int view, const cVector2D& p1, const cVector2D& p2,
                              const QString& text) = 0;
    virtual int Count() const = 0;

    // Selects the object under `point` in `view` (adding to the selection
    // when `add`, else replacing it) and keeps the grip the point caught for
    // the drag that follows; -1 when no object lies there.
    virtual int SelectAt(const cVector2D& point, int view, bool add) = 0;
    virtual int GetSelectedCount() const = 0;
    // The object index of the i-th selection entry; -1 outside the selection.
    virtual int GetSelectedIndex(int i) const = 0;
    // Clears the selection.
    virtual void UnselectAll() = 0;
    virtual bool IsLocked(int index) const = 0;
    // Moves the object, or the grip caught by the last SelectAt, from one
    // pointer position to the next.
    virtual void DragObject(int index, const cVector2D& from, const cVector2D& to, int view) = 0;

    // Writes every object as a "DrawItem" child of `entities`.
    virtual void SaveToXML(pugi::xml_node entities) const = 0;
    // Appends the objects of the "DrawItem" children of an "Entities"
    // element to those the list holds.
    virtual void LoadFromXML(pugi::xml_node entities) = 0;
};

} // namespace velmarond
