#pragma once
// The drawing objects of one drawing, in drawing order, with the user's
// selection among them: picking, rubber-band selection, duplicating,
// deleting, the factory by type name or number, one creator per kind, the
// moves of the grips, and the drawing's section of the plan file.
//
// The list owns its objects. The selection is kept twice, in step: the
// indices in the order they were selected, and each object's own flag, which
// answers IsSelected without a search.
#include "core/cVector2D.h"
#include "core/cVector3D.h"

#include <QImage>
#include <QString>
#include <memory>
#include <string_view>
#include <pugixml.hpp>
#include <vector>

class TCanvas;
class cArrow2D;
class cBaseObject;
class cClosedPolygone;
class cCone;
class cCuboid;
class cCylinder;
class cDimensioning;
class cEllipse;
class cImage;
class cImageStorage;
class cLine2D;
class cLine3D;
class cPentRoof;
class cPlanReadReport;
class cPolygone;
class cPyramid;
class cRectangle;
class cSaddleRoof;
class cSphere;
class cTank;
class cText;
class cTriangle;

class cObjectList
{
public:
    // The image store is not owned; it goes to every picture the list
    // makes. Null for a list without pictures (a crane's measurements view).
    explicit cObjectList(cImageStorage* imageStore);
    ~cObjectList();
    cObjectList(const cObjectList&) = delete;
    cObjectList& operator=(const cObjectList&) = delete;

    int Count() const { return static_cast<int>(m_objects.size()); }
    // Null for an index outside the list.
    cBaseObject* GetObject(int i) const;
    // The list takes the object, unselected.
    void AddObject(std::unique_ptr<cBaseObject> object);
    void RemoveLast();
    // 0 for an index outside the list.
    int GetObjectType(int i) const;
    // Polylines only: their vertex count (-1 for other kinds) and vertex j
    // ((0, 0) for other kinds and for indices outside).
    int GetPointCount(int i) const;
    cVector2D GetPoint(int i, int j) const;

    // Appends object i to the selection; an object already selected or an
    // index outside the list changes nothing.
    void Select(int i);
    bool IsSelected(int i) const;
    void UnselectAll();
    int GetSelectedCount() const { return static_cast<int>(m_selection.size()); }
    // The object index of selection entry k; -1 outside.
    int GetSelectedIndex(int k) const;
    int GetFirstSelected() const;
    // The result of the last pick: 0 nothing, 1 body or outline, else the
    // grip or part the object reported; Grip the vertex of a polyline
    // (-1 on a segment, and after any other pick).
    int GetHitMode() const { return m_hitMode; }
    int GetGrip() const { return m_grip; }
    // The object the last pick found, -1 for none.
    int GetPicked() const { return m_picked; }

    // Picks within five pixels (5 / zoom world units) in a view (0, 1, 2):
    // an object of the selection under the point keeps the selection; else
    // the first object whose outline or grip is hit; else the last one
    // whose area holds the point (HitMode 1); else nothing, and the
    // selection is cleared. True when something was picked.
    bool SelectAt(TCanvas* canvas, const cVector2D& point, double zoom, int view);
    // Selects the objects of the view inside the rectangle; the corners may
    // come in any order.
    void SelectInRect(double x1, double y1, double x2, double y2, int view);
    // An unlocked copy of object i on top of it, appended.
    void Duplicate(int i);
    // Duplicates the selection; the copies become the selection. Nothing
    // selected: a beep.
    void DuplicateSelected();
    // Object i goes unless it is locked; the selection follows the indices.
    void Delete(int i);
    // The selected objects go, the locked ones stay, unselected, with one
    // beep.
    void DeleteSelected();

    // A new object of the first kind whose name (exactly) or number
    // matches; null when none does. Solids ignore the view.
    std::unique_ptr<cBaseObject> CreateObject(const QString& typeName, int typeNumber,
                                              int view) const;
    // The same for a name in UTF-8, as an element of the plan file has it.
    std::unique_ptr<cBaseObject> CreateObject(std::string_view typeName, int typeNumber, int view) const;

    // Every object appends its element to the container, in list order.
    void SaveToXML(pugi::xml_node parent) const;
    // Reads an "Entities" element, or one "DrawItem" element of an older
    // file, and appends the objects; an "Entities" child named "DrawItem"
    // (older sketches) is read in the older form. A value that cannot be read is skipped
    // (or its one object is), told to the report, and the reading goes on.
    void LoadFromXML(pugi::xml_node element, cPlanReadReport& report);

    // Creators: one object from drawn geometry, appended; points in world
    // units of the view. The object is returned, still owned by the list.
    cText* AddText(int view, const cVector2D& anchor, const QString& text);
    cLine2D* AddLine2D(int view, const cVector2D& p1, const cVector2D& p2);
    cArrow2D* AddArrow2D(int view, const cVector2D& p1, const cVector2D& p2);
    cRectangle* AddRectangle(int view, const cVector2D& p1, const cVector2D& p2);
    cTriangle* AddTriangle(int view, const cVector2D& p1, const cVector2D& p2);
    cEllipse* AddEllipse(int view, const cVector2D& p1, const cVector2D& p2);
    cDimensioning* AddDimensioning(int view, const cVector2D& p1, const cVector2D& p2);
    cPolygone* AddPolygone(int view, const cVector2D& first);
    cClosedPolygone* AddClosedPolygone(int view, const cVector2D& first);
    cLine3D* AddLine3D(int view, const cVector2D& c1, const cVector2D& c2);
    cCone* AddCone(int view, const cVector2D& c1, const cVector2D& c2);
    cTank* AddTank(int view, const cVector2D& c1, const cVector2D& c2);
    cSaddleRoof* AddSaddleRoof(int view, const cVector2D& c1, const cVector2D& c2);
    cPentRoof* AddPentRoof(int view, const cVector2D& c1, const cVector2D& c2);
    cSphere* AddSphere(int view, const cVector2D& c1, const cVector2D& c2);
    cCylinder* AddCylinder(int view, const cVector2D& c1, const cVector2D& c2);
    cPyramid* AddPyramid(int view, const cVector2D& c1, const cVector2D& c2);
    cCuboid* AddCuboid(int view, const cVector2D& c1, const cVector2D& c2);
    // A picture read from the file into the image store under the file's
    // path as it stands. Null, and nothing added, without a store or when
    // the file is no readable picture.
    cImage* AddImageFromFile(const QString& path, int view, const cVector2D& p1,
                             const cVector2D& p2);
    // The picture goes into the image store under "Image" and the smallest
    // number the store does not hold yet; the store keeps its own copy.
    // Null, and nothing added, without a store or for a picture it refuses.
    cImage* AddImage(const QImage& picture, int view, const cVector2D& p1, const cVector2D& p2);

    // The corners a drag of a grip by (du, dv) in a view gives: the plane
    // table for flat kinds (P1, P2 with z 0) and front views, the top and
    // side tables for solids; solids other than 3D lines come back
    // normalised. With several objects selected every grip moves the whole.
    void ApplyHandle(int grip, cVector3D& p1, cVector3D& p2, double rotation, double du,
                     double dv, int view, int type) const;
    // A drag of object i by (du, dv) in a view, holding a grip; the turning
    // grip (11) turns a solid towards the point.
    void MoveObject(int i, double du, double dv, const cVector2D& point, int grip, int view);
    // Moves every object by a shift of the whole site given in a view: a
    // and b along the view's two axes, c the height in the top view (an
    // extra height in the front view). Also the planner's move of all
    // objects in a view.
    void ShiftObjects(double a, double b, double c, int view);

private:
    template <class T> T* Append(std::unique_ptr<T> object);
    // A hit test of one object as the pick sees it.
    bool PickTest(int i, TCanvas* canvas, const cVector2D& point, double zoom, int view,
                  bool& inside);
    bool InRect(int i, double left, double bottom, double right, double top, int view) const;
    // wholeObject: polylines move as a whole whatever vertex was picked last.
    void Drag(int i, double du, double dv, const cVector2D& point, int grip, int view,
              bool wholeObject);
    void EraseObject(int i);
    cImage* AppendPicture(const QString& storageName, int view, const cVector2D& p1,
                          const cVector2D& p2);

    cImageStorage* m_imageStore;
    std::vector<std::unique_ptr<cBaseObject>> m_objects;
    int m_hitMode = 0;
    int m_grip = -1;
    int m_picked = -1;
    std::vector<int> m_selection;
};
