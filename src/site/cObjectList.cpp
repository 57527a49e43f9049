/*
 * Holds the site's objects in one ordered list and names them by index for picking, selecting,
 * dragging, copying, deleting and XML. The selection is a second list of indices that has to agree
 * with the selected flag in each object, so removal goes through EraseObject, which renumbers it.
 * SelectAt finds an object and records how it was hit; Drag then turns a movement in a view into
 * new positions, with ApplyHandle working out the corners. Objects come from the factory table
 * when loading or duplicating and from the typed Add methods otherwise, and both ways end in
 * AddObject.
 */
#include "site/cObjectList.h"

#include "app/ErrorLog.h"
#include "core/cMath2d.h"
#include "platform/Beep.h"
#include "site/ObjectKinds.h"
#include "site/SiteXml.h"
#include "site/cArrow2D.h"
#include "site/cClosedPolygone.h"
#include "site/cCone.h"
#include "site/cCuboid.h"
#include "site/cCylinder.h"
#include "site/cDimensioning.h"
#include "site/cEllipse.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cLine2D.h"
#include "site/cLine3D.h"
#include "site/cPentRoof.h"
#include "site/cPlanReadReport.h"
#include "site/cPolygone.h"
#include "site/cPyramid.h"
#include "site/cRectangle.h"
#include "site/cSaddleRoof.h"
#include "site/cSphere.h"
#include "site/cTank.h"
#include "site/cText.h"
#include "site/cTriangle.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace velmarond;

namespace {

using Creator = std::unique_ptr<cBaseObject> (*)(cImageStorage* store, int view);

// The store goes unused; the parameter is there so that the function fits Creator.
template <class T>
std::unique_ptr<cBaseObject> Flat(cImageStorage*, int view)
{
    return std::make_unique<T>(view);
}

// The view is dropped because the solids' base constructor fixes it at 3.
template <class T>
std::unique_ptr<cBaseObject> Solid(cImageStorage*, int)
{
    return std::make_unique<T>();
}

// The one place pictures are made.
std::unique_ptr<cBaseObject> Picture(cImageStorage* store, int view)
{
    return std::make_unique<cImage>(store, view);
}

struct FactoryRow
{
    // Compared with the number asked for and with the number of the kind found by name.
    int type;
    Creator create;
};

// Tried in this order; the first row whose name or number matches wins.
constexpr std::array<FactoryRow, 19> kFactory{{
    {otLine2D, Flat<cLine2D>},
    {otDimensioning, Flat<cDimensioning>},
    {otArrow2D, Flat<cArrow2D>},
    {otRectangle, Flat<cRectangle>},
    {otEllipse, Flat<cEllipse>},
    {otTriangle, Flat<cTriangle>},
    {otText, Flat<cText>},
    {otClosedPolygone, Flat<cClosedPolygone>},
    {otPolygone, Flat<cPolygone>},
    {otLine3D, Solid<cLine3D>},
    {otCuboid, Solid<cCuboid>},
    {otPyramid, Solid<cPyramid>},
    {otCylinder, Solid<cCylinder>},
    {otSphere, Solid<cSphere>},
    {otSaddleRoof, Solid<cSaddleRoof>},
    {otPentRoof, Solid<cPentRoof>},
    {otTank, Solid<cTank>},
    {otCone, Solid<cCone>},
    {otImage, Picture},
}};

// Every writer writes "ViewIn"; an object without one is put into the
// top view, where the site is drawn.
constexpr int kViewWhenMissing = 1;

// Callers cast to cPolygone on the strength of this test, so a type added here must derive from
// that class.
bool IsPolyline(int type) { return type == otPolygone || type == otClosedPolygone; }

// The reader of an older file leaves a polyline without vertices when its
// "Points" held only the two leading entries: nothing to draw or to pick.
bool IsEmptyPolyline(const cBaseObject& object)
{
    return IsPolyline(object.GetType())
        && static_cast<const cPolygone&>(object).GetPointCount() == 0;
}

// A move in a view: (du, dv) along its two axes.
struct ViewMove
{
    double du;
    double dv;
    // 0, 1 or 2; -1 marks an unused entry, which ShiftObjects skips.
    int view;
};

// The moves a shift of the site by (a, b, c) given in a view makes of an
// object of a view (3 for the solids). At most two; view -1 ends the list.
std::array<ViewMove, 2> SiteShiftMoves(double a, double b, double c, int view, int objectView)
{
    constexpr ViewMove none{0.0, 0.0, -1};
    // The second move of a solid: a rise by c, given in the front view because the height is the
    // vertical axis there.
    const ViewMove height = c != 0.0 ? ViewMove{0.0, c, 0} : none;
    switch (view) {
    case 1:
        // A shift of (2, 3, 1) moves a solid by x 2 and z 3, then by y 1. A flat object of the
        // front view moves by (2, 1), one of the side view by (3, 1).
        switch (objectView) {
        case 3: return {ViewMove{a, b, 1}, height};
        case 1: return {ViewMove{a, b, 1}, none};
        case 0: return {ViewMove{a, c, 0}, none};
        case 2: return {ViewMove{b, c, 2}, none};
        default: return {none, none};
        }
    case 0:
        // Here b is a height already, so a flat object adds c to it: (2, 3, 1) moves one of the
        // front view by (2, 4). A top view object can follow only a.
        switch (objectView) {
        case 3: return {ViewMove{a, b, 0}, height};
        case 0: return {ViewMove{a, b + c, 0}, none};
        case 1: return {ViewMove{a, 0.0, 1}, none};
        case 2: return {ViewMove{0.0, b + c, 2}, none};
        default: return {none, none};
        }
    case 2:
        // Here a runs along the depth. A top view object takes it as its vertical move, and a
        // front view object follows only the height b.
        switch (objectView) {
        case 3:
        case 2: return {ViewMove{a, b, 2}, none};
        case 1: return {ViewMove{0.0, a, 2}, none};
        case 0: return {ViewMove{0.0, b, 2}, none};
        default: return {none, none};
        }
    default:
        return {none, none};
    }
}

// The plane table: u and v are the two plan axes of the view.
void PlaneGrip(int grip, double& p1u, double& p1v, double& p2u, double& p2v, double du,
               double dv)
{
    // With P1 at the lower left and P2 at the upper right, 2 and 3 are those corners, 5 and 8 the
    // other two, and 4, 6, 7 and 9 the left, top, right and bottom sides. Grip 5 pulled by (-1, 2)
    // turns (0, 0)-(4, 3) into (-1, 0)-(4, 5). Other numbers change nothing.
    switch (grip) {
    case 1:
    case 10:
        p1u += du;
        p1v += dv;
        p2u += du;
        p2v += dv;
        break;
    case 2: p1u += du; p1v += dv; break;
    case 3: p2u += du; p2v += dv; break;
    case 4: p1u += du; break;
    case 5: p1u += du; p2v += dv; break;
    case 6: p2v += dv; break;
    case 7: p2u += du; break;
    case 8: p2u += du; p1v += dv; break;
    case 9: p1v += dv; break;
    default: break;
    }
}

// Seen from the left the depth runs the other way, so the z roles of the
// corners are exchanged against the plane table; a 3D line keeps its ends.
void SideGrip(int grip, cVector3D& p1, cVector3D& p2, double du, double dv, bool line)
{
    switch (grip) {
    case 1:
    case 10:
        p1.z += du;
        p1.y += dv;
        p2.z += du;
        p2.y += dv;
        break;
    // For a box, grip 2 moves P1's height but P2's depth. With P1 at z 5, y 0 and P2 at z 1, y 3,
    // a pull of (-1, -1) gives P1 z 5, y -1 and P2 z 0, y 3.
    case 2: (line ? p1 : p2).z += du; p1.y += dv; break;
    case 3: (line ? p2 : p1).z += du; p2.y += dv; break;
    case 4: p2.z += du; break;
    case 5: p2.z += du; p2.y += dv; break;
    case 6: p2.y += dv; break;
    case 7: p1.z += du; break;
    case 8: p1.z += du; p1.y += dv; break;
    case 9: p1.y += dv; break;
    default: break;
    }
}

// P1 the smallest x and y and the largest z, P2 the others.
void NormaliseSolid(cVector3D& p1, cVector3D& p2)
{
    // Both are copied first, because p1 is overwritten before p2 is worked out. Corners (4, 0, 1)
    // and (1, 3, 6) become (1, 0, 6) and (4, 3, 1).
    const cVector3D a = p1;
    const cVector3D b = p2;
    p1 = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z)};
    p2 = {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z)};
}

} // namespace

// The store may be null; AddImageFromFile and AddImage then add nothing and return null.
cObjectList::cObjectList(cImageStorage* imageStore) : m_imageStore(imageStore) {}

cObjectList::~cObjectList()
{
    // Runs while the objects still exist, as the members are destroyed only after this body.
    UnselectAll();
}

cBaseObject* cObjectList::GetObject(int i) const
{
    // Null for an index out of range; the methods taking an index from outside build their own
    // range check on this.
    if (i < 0 || i >= Count())
        return nullptr;
    return m_objects[static_cast<size_t>(i)].get();
}

void cObjectList::AddObject(std::unique_ptr<cBaseObject> object)
{
    if (!object)
        return;
    // A new index is not in m_selection, and a flag left set would make Select pass the object
    // over for good.
    object->SetSelected(false);
    m_objects.push_back(std::move(object));
}

template <class T>
T* cObjectList::Append(std::unique_ptr<T> object)
{
    // Taken before the move empties the pointer. The list owns the object; the address stays valid
    // until the object is erased, since growing the list moves only the owning pointers.
    T* added = object.get();
    AddObject(std::move(object));
    return added;
}

void cObjectList::RemoveLast()
{
    if (m_objects.empty())
        return;
    // Takes the object out even when it is locked, unlike Delete.
    EraseObject(Count() - 1);
}

int cObjectList::GetObjectType(int i) const
{
    const cBaseObject* object = GetObject(i);
    return object ? object->GetType() : 0;
}

int cObjectList::GetPointCount(int i) const
{
    // Other kinds give -1, which keeps 0 free for a polyline without vertices.
    if (!IsPolyline(GetObjectType(i)))
        return -1;
    return static_cast<const cPolygone*>(GetObject(i))->GetPointCount();
}

cVector2D cObjectList::GetPoint(int i, int j) const
{
    if (!IsPolyline(GetObjectType(i)))
        return {};
    return static_cast<const cPolygone*>(GetObject(i))->GetPoint(j);
}

void cObjectList::Select(int i)
{
    cBaseObject* object = GetObject(i);
    // Passing over selected objects keeps each index in the selection once, as EraseObject and
    // DeleteSelected expect.
    if (!object || object->IsSelected())
        return;
    object->SetSelected(true);
    m_selection.push_back(i);
}

bool cObjectList::IsSelected(int i) const
{
    const cBaseObject* object = GetObject(i);
    return object && object->IsSelected();
}

void cObjectList::UnselectAll()
{
    // Only the listed objects are visited, which is enough as long as Select is what sets the flag
    // and lists the index together.
    for (int i : m_selection)
        if (cBaseObject* object = GetObject(i))
            object->SetSelected(false);
    m_selection.clear();
}

int cObjectList::GetSelectedIndex(int k) const
{
    if (k < 0 || k >= GetSelectedCount())
        return -1;
    return m_selection[static_cast<size_t>(k)];
}

int cObjectList::GetFirstSelected() const
{
    // The one selected earliest, which need not have the smallest index.
    return m_selection.empty() ? -1 : m_selection.front();
}

bool cObjectList::PickTest(int i, TCanvas* canvas, const cVector2D& point, double zoom, int view,
                           bool& inside)
{
    // The index is not checked here, and zoom must be above zero; SelectAt sees to both.
    const cBaseObject* object = m_objects[static_cast<size_t>(i)].get();
    // The reach shrinks as the zoom grows: 0.5 at zoom 10, 0.05 at zoom 100.
    const double tolerance = 5.0 / zoom;
    // Solids always carry view 3: asking the view first spares the flat
    // objects of the other views, most of a site, any further call.
    if (object->GetViewIn() == 3 && object->Is3D())
        return static_cast<const cObject3D*>(object)->HitTest(point, m_hitMode, tolerance, view,
                                                              inside);
    if (object->GetViewIn() != view)
        return false;
    const int type = object->GetType();
    // Text needs the canvas and the zoom itself instead of the tolerance. Like the polylines below
    // it leaves inside alone, so neither can be picked through its interior.
    if (type == otText)
        return static_cast<const cText*>(object)->HitTest(canvas, point, m_hitMode, zoom,
                                                          view == 1);
    if (IsPolyline(type)) {
        if (!static_cast<const cPolygone*>(object)->HitTest(point, m_grip, tolerance))
            return false;
        // A polyline reports the vertex in m_grip, so the hit mode has to be set here.
        m_hitMode = 1;
        return true;
    }
    return static_cast<const cObject2D*>(object)->HitTest(point, m_hitMode, tolerance, inside);
}

bool cObjectList::SelectAt(TCanvas* canvas, const cVector2D& point, double zoom, int view)
{
    // Cleared first, so that a miss leaves nothing of the previous pick for a later drag.
    m_hitMode = 0;
    m_grip = -1;
    m_picked = -1;
    // Written as a negation so that NaN is refused too; zero would make the tolerance infinite.
    if (!(zoom > 0.0))
        return false;
    // Selected objects come first: their grips stay within reach under other objects, and hitting
    // one keeps a multiple selection whole. An interior does not count in this round.
    for (int i : m_selection) {
        bool ignored = false;
        if (PickTest(i, canvas, point, zoom, view, ignored)) {
            m_picked = i;
            return true;
        }
    }
    int candidate = -1;
    for (int i = 0; i < Count(); ++i) {
        // Fresh for each object, because some pick tests leave it untouched on a miss.
        bool inside = false;
        if (PickTest(i, canvas, point, zoom, view, inside)) {
            if (!IsSelected(i)) {
                UnselectAll();
                Select(i);
            }
            m_picked = i;
            return true;
        }
        // Outline hits go to the lowest index, interiors to the highest: when objects 2 and 5 both
        // surround the point and no outline is hit, 5 is taken.
        if (inside)
            candidate = i;
    }
    if (candidate < 0) {
        UnselectAll();
        return false;
    }
    // A point inside an object that is already selected leaves the rest of the selection as it is,
    // so a group can be dragged by any interior.
    if (!IsSelected(candidate)) {
        UnselectAll();
        Select(candidate);
    }
    // No grip or outline was hit, so the object is moved as a whole.
    m_hitMode = 1;
    m_picked = candidate;
    return true;
}

bool cObjectList::InRect(int i, double left, double bottom, double right, double top,
                         int view) const
{
    const cBaseObject* object = m_objects[static_cast<size_t>(i)].get();
    // Solids judge the view themselves; the view comparison below is for flat objects only.
    if (object->Is3D())
        return static_cast<const cObject3D*>(object)->IsInside(left, bottom, right, top, view);
    if (object->GetViewIn() != view)
        return false;
    const int type = object->GetType();
    if (type == otText)
        return static_cast<const cText*>(object)->IsInRect(left, bottom, right, top);
    if (IsPolyline(type))
        return static_cast<const cPolygone*>(object)->IsInside(left, bottom, right, top);
    return static_cast<const cObject2D*>(object)->IsInside(left, bottom, right, top);
}

void cObjectList::SelectInRect(double x1, double y1, double x2, double y2, int view)
{
    // The old selection goes even when the rectangle holds nothing.
    UnselectAll();
    // Sorted, so the drawing direction does not matter: (5, 1) to (2, 4) gives left 2, right 5,
    // bottom 1 and top 4.
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double bottom = std::min(y1, y2);
    const double top = std::max(y1, y2);
    for (int i = 0; i < Count(); ++i)
        if (InRect(i, left, bottom, right, top, view))
            Select(i);
}

void cObjectList::Duplicate(int i)
{
    const cBaseObject* source = GetObject(i);
    if (!source)
        return;
    std::unique_ptr<cBaseObject> copy = CreateObject(QString(), source->GetType(),
                                                     source->GetViewIn());
    // A type without a row in the factory table is not copied, and the list stays as it was.
    if (!copy)
        return;
    source->AssignTo(copy.get());
    // Comes after AssignTo, so the copy ends up unlocked whatever that call wrote.
    copy->SetLocked(false);
    AddObject(std::move(copy));
}

void cObjectList::DuplicateSelected()
{
    if (m_selection.empty()) {
        Beep();
        return;
    }
    std::vector<int> copies;
    // Duplicate only appends objects and leaves m_selection alone, so looping over it is sound.
    for (int i : m_selection) {
        const int before = Count();
        Duplicate(i);
        // The count shows whether a copy was made. With ten objects and 2 and 7 selected, the
        // copies are 10 and 11, and these become the selection.
        if (Count() > before)
            copies.push_back(Count() - 1);
    }
    UnselectAll();
    for (int i : copies)
        Select(i);
}

void cObjectList::EraseObject(int i)
{
    // i must be a valid index. The selection follows the shift: erasing 4 turns {1, 4, 6} into {1,
    // 5}.
    m_objects.erase(m_objects.begin() + i);
    std::erase(m_selection, i);
    for (int& entry : m_selection)
        if (entry > i)
            --entry;
}

void cObjectList::Delete(int i)
{
    const cBaseObject* object = GetObject(i);
    // A locked object stays without any signal; DeleteSelected is the one that beeps.
    if (object && !object->IsLocked())
        EraseObject(i);
}

void cObjectList::DeleteSelected()
{
    // From the highest index down, so that every index still names the
    // object it named when it was selected.
    std::vector<int> indices = m_selection;
    std::sort(indices.begin(), indices.end(), std::greater<>());
    bool lockedStayed = false;
    // Loops over the copy, since EraseObject changes m_selection as it goes. For 2, 5 and 7 the
    // order is 7, 5, 2.
    for (int i : indices) {
        cBaseObject* object = GetObject(i);
        if (object->IsLocked())
            lockedStayed = true;
        else
            EraseObject(i);
    }
    // Locked objects are still selected at this point and are released here.
    UnselectAll();
    if (lockedStayed)
        Beep();
}

std::unique_ptr<cBaseObject> cObjectList::CreateObject(const QString& typeName, int typeNumber,
                                                       int view) const
{
    // Has to stay alive during the call, because the string view points into its bytes.
    const QByteArray name = typeName.toUtf8();
    return CreateObject(std::string_view(name.constData(), size_t(name.size())), typeNumber, view);
}

std::unique_ptr<cBaseObject> cObjectList::CreateObject(std::string_view typeName, int typeNumber, int view) const
{
    // Each kind has a name of its own: the kind the name stands for, found once.
    const ObjectKind* named = nullptr;
    // The test for named keeps the first match while the loop runs on.
    for (const ObjectKind& kind : kObjectKinds)
        if (!named && typeName == kind.TypeName)
            named = &kind;
    // Name and number are tried on each row together. Should they stand for different kinds, the
    // earlier row decides: the cuboid's number with the tank's name makes a cuboid.
    for (const FactoryRow& row : kFactory)
        if (row.type == typeNumber || (named && row.type == named->Type))
            return row.create(m_imageStore, view);
    return nullptr;
}

void cObjectList::SaveToXML(pugi::xml_node parent) const
{
    // List order, which is also the order in which LoadFromXML appends, so indices survive a round
    // trip as long as no element is left out.
    for (const auto& object : m_objects)
        object->SaveToXML(parent);
}

void cObjectList::LoadFromXML(pugi::xml_node element, cPlanReadReport& report)
{
    // Takes either a whole "Entities" container or a single "DrawItem" of the older form; any
    // other element is ignored without a report.
    const bool container = std::strcmp(element.name(), "Entities") == 0;
    if (!container && std::strcmp(element.name(), "DrawItem") != 0)
        return;
    const auto readOne = [&](pugi::xml_node node, int index) {
        const QString name = QString::fromUtf8(node.name());
        const bool older = std::strcmp(node.name(), "DrawItem") == 0;
        report.BeginElement(name, index);
        // A view that cannot be read is told but costs nothing: a solid
        // lives in every view anyway, a flat object goes where one without
        // a view goes.
        int view = kViewWhenMissing;
        const bool viewUnreadable = ReadCheckedIntAttribute(node, "ViewIn", view) == AttributeRead::Unreadable;
        int type = 0;
        // The older form names its kind only by number, so an element with an unreadable number is
        // given up, whereas an unreadable view is not.
        if (older && ReadCheckedIntAttribute(node, "Type", type) == AttributeRead::Unreadable) {
            report.SkipElement("Type", QString::fromUtf8(node.attribute("Type").value()));
            return;
        }
        // Pictures came after the older form: its reader would leave an
        // empty picture.
        std::unique_ptr<cBaseObject> object =
            older ? (type == otImage ? nullptr : CreateObject(QString(), type, view))
                  : CreateObject(std::string_view(node.name()), 0, view);
        if (!object) {
            if (older)
                report.SkipElement("Type", QString::fromUtf8(node.attribute("Type").value()));
            else
                report.SkipElement(nullptr, QString());
            return;
        }
        // Reported only once the object exists, so an element that is skipped altogether is not
        // blamed for its view as well.
        if (viewUnreadable)
            report.SkipAttribute("ViewIn", QString::fromUtf8(node.attribute("ViewIn").value()));
        object->LoadFromXML(node, report);
        // Can be asked only after loading, as the vertices come from the XML.
        if (IsEmptyPolyline(*object)) {
            WriteErrorLog(QStringLiteral("Plan file: a polyline without vertices was left out"));
            return;
        }
        AddObject(std::move(object));
    };
    if (!container) {
        // -1 stands for an element that has no position in a container.
        readOne(element, -1);
        return;
    }
    int index = 0;
    // The index counts elements, skipped ones included, so a reported number gives the position
    // among the container's elements and not in m_objects.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (IsElement(child))
            readOne(child, index++);
}

cText* cObjectList::AddText(int view, const cVector2D& anchor, const QString& text)
{
    auto object = std::make_unique<cText>(view);
    object->SetText(text);
    object->SetPosition(anchor);
    return Append(std::move(object));
}

namespace {

template <class T>
std::unique_ptr<T> TwoPoint(int view, const cVector2D& p1, const cVector2D& p2)
{
    auto object = std::make_unique<T>(view);
    object->SetP1(p1);
    object->SetP2(p2);
    return object;
}

// The view is no part of the solid; it only tells SetFromView how to spread the two drawn points
// into space.
template <class T>
std::unique_ptr<T> FromView(int view, const cVector2D& c1, const cVector2D& c2)
{
    auto object = std::make_unique<T>();
    object->SetFromView(c1, c2, view);
    return object;
}

// Starts with one vertex; more can be added through the pointer that the list hands back.
template <class T>
std::unique_ptr<T> Chain(int view, const cVector2D& first)
{
    auto object = std::make_unique<T>(view);
    object->AddPoint(first);
    return object;
}

} // namespace

// As with the adders that follow, the returned object belongs to the list, and the caller must not
// delete it.
cLine2D* cObjectList::AddLine2D(int view, const cVector2D& p1, const cVector2D& p2)
{
    return Append(TwoPoint<cLine2D>(view, p1, p2));
}

cArrow2D* cObjectList::AddArrow2D(int view, const cVector2D& p1, const cVector2D& p2)
{
    return Append(TwoPoint<cArrow2D>(view, p1, p2));
}

cRectangle* cObjectList::AddRectangle(int view, const cVector2D& p1, const cVector2D& p2)
{
    return Append(TwoPoint<cRectangle>(view, p1, p2));
}

cTriangle* cObjectList::AddTriangle(int view, const cVector2D& p1, const cVector2D& p2)
{
    return Append(TwoPoint<cTriangle>(view, p1, p2));
}

cEllipse* cObjectList::AddEllipse(int view, const cVector2D& p1, const cVector2D& p2)
{
    return Append(TwoPoint<cEllipse>(view, p1, p2));
}

cDimensioning* cObjectList::AddDimensioning(int view, const cVector2D& p1, const cVector2D& p2)
{
    return Append(TwoPoint<cDimensioning>(view, p1, p2));
}

cPolygone* cObjectList::AddPolygone(int view, const cVector2D& first)
{
    return Append(Chain<cPolygone>(view, first));
}

cClosedPolygone* cObjectList::AddClosedPolygone(int view, const cVector2D& first)
{
    return Append(Chain<cClosedPolygone>(view, first));
}

cLine3D* cObjectList::AddLine3D(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cLine3D>(view, c1, c2));
}

cCone* cObjectList::AddCone(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cCone>(view, c1, c2));
}

cTank* cObjectList::AddTank(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cTank>(view, c1, c2));
}

cSaddleRoof* cObjectList::AddSaddleRoof(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cSaddleRoof>(view, c1, c2));
}

cPentRoof* cObjectList::AddPentRoof(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cPentRoof>(view, c1, c2));
}

cSphere* cObjectList::AddSphere(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cSphere>(view, c1, c2));
}

cCylinder* cObjectList::AddCylinder(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cCylinder>(view, c1, c2));
}

cPyramid* cObjectList::AddPyramid(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cPyramid>(view, c1, c2));
}

cCuboid* cObjectList::AddCuboid(int view, const cVector2D& c1, const cVector2D& c2)
{
    return Append(FromView<cCuboid>(view, c1, c2));
}

cImage* cObjectList::AppendPicture(const QString& storageName, int view, const cVector2D& p1,
                                   const cVector2D& p2)
{
    auto image = std::make_unique<cImage>(m_imageStore, view);
    image->SetP1(p1);
    image->SetP2(p2);
    // The image refers to its picture by this name only, so both callers put the picture into the
    // store first.
    image->SetStorageName(storageName);
    return Append(std::move(image));
}

cImage* cObjectList::AddImageFromFile(const QString& path, int view, const cVector2D& p1,
                                     const cVector2D& p2)
{
    // The path doubles as the name in the store. If the store is missing or refuses the file, no
    // object is made.
    if (!m_imageStore || !m_imageStore->AddFromFile(path, path))
        return nullptr;
    return AppendPicture(path, view, p1, p2);
}

cImage* cObjectList::AddImage(const QImage& picture, int view, const cVector2D& p1,
                              const cVector2D& p2)
{
    if (!m_imageStore)
        return nullptr;
    QString name;
    // Looks for the lowest free number: with Image0 and Image1 taken, the name is Image2.
    for (int n = 0;; ++n) {
        name = QStringLiteral("Image%1").arg(n);
        if (!m_imageStore->Contains(name))
            break;
    }
    if (!m_imageStore->Add(name, picture))
        return nullptr;
    return AppendPicture(name, view, p1, p2);
}

void cObjectList::ApplyHandle(int grip, cVector3D& p1, cVector3D& p2, double rotation, double du,
                              double dv, int view, int type) const
{
    // In a multiple selection each object moves as a whole; grip 10 shifts both corners in the
    // plane table and the side table alike.
    if (GetSelectedCount() > 1)
        grip = 10;
    // Text has a single position, so p2 is left alone.
    if (type == otText) {
        p1.x += du;
        p1.y += dv;
        return;
    }
    if (!IsSolidType(type)) {
        // A flat object's corners already lie in the plane of its own view, so the view does not
        // matter here.
        PlaneGrip(grip, p1.x, p1.y, p2.x, p2.y, du, dv);
        return;
    }
    switch (view) {
    case 0:
        PlaneGrip(grip, p1.x, p1.y, p2.x, p2.y, du, dv);
        break;
    case 1:
        // A turned solid cannot be resized along the view's axes.
        if (rotation > 0.01 || rotation < -0.01)
            grip = 1;
        // Seen from above, the vertical direction of the view is the depth.
        PlaneGrip(grip, p1.x, p1.z, p2.x, p2.z, du, dv);
        break;
    case 2:
        SideGrip(grip, p1, p2, du, dv, type == otLine3D);
        break;
    default:
        break;
    }
    // Lets a side be pulled past the opposite one: x 0 and 4 with grip 4 moved by 6 give 6 and 4,
    // sorted to 4 and 6. A 3D line is spared, since sorting would change its direction.
    if (type != otLine3D)
        NormaliseSolid(p1, p2);
}

void cObjectList::Drag(int i, double du, double dv, const cVector2D& point, int grip, int view,
                       bool wholeObject)
{
    cBaseObject* object = GetObject(i);
    if (!object)
        return;
    const int type = object->GetType();
    if (type == otText) {
        static_cast<cText*>(object)->Move({du, dv});
    } else if (IsPolyline(type)) {
        auto* chain = static_cast<cPolygone*>(object);
        // The vertex comes from m_grip as the last SelectAt left it, not from the grip argument.
        // wholeObject keeps a leftover vertex from being pulled on its own when the whole site is
        // shifted.
        if (wholeObject || m_grip == -1 || GetSelectedCount() > 1)
            chain->Move({du, dv});
        else
            chain->MovePoint(m_grip, {du, dv});
    } else if (object->Is3D()) {
        // The cast relies on each solid in the list being a two-point solid; a kind built
        // otherwise needs a branch of its own before this one.
        auto* solid = static_cast<cObject3D_TwoPoint*>(object);
        cVector3D p1 = solid->GetP1();
        cVector3D p2 = solid->GetP2();
        double rotation = solid->GetRotationY();
        // Grip 11 turns the solid about the vertical and leaves its corners as they are. The angle
        // runs from the centre to the point in x and z, so the point must be given in top view
        // coordinates.
        if (grip == 11)
            rotation = cMath2d::LineDirectionAngle(
                {solid->GetCenterX(), solid->GetCenterZ()}, point);
        else
            ApplyHandle(grip, p1, p2, rotation, du, dv, view, type);
        solid->SetP1(p1);
        solid->SetP2(p2);
        solid->SetRotationY(rotation);
    } else if (auto* flat = dynamic_cast<cObject2D_TwoPoint*>(object)) {
        // Lifted to z = 0 so that ApplyHandle can serve flat objects and solids alike; z is
        // dropped again below.
        cVector3D p1(flat->GetP1X(), flat->GetP1Y(), 0.0);
        cVector3D p2(flat->GetP2X(), flat->GetP2Y(), 0.0);
        ApplyHandle(grip, p1, p2, 0.0, du, dv, view, type);
        flat->SetP1(p1.x, p1.y);
        flat->SetP2(p2.x, p2.y);
    }
}

void cObjectList::MoveObject(int i, double du, double dv, const cVector2D& point, int grip,
                             int view)
{
    // Passing false lets a picked polyline vertex move alone.
    Drag(i, du, dv, point, grip, view, false);
}

void cObjectList::ShiftObjects(double a, double b, double c, int view)
{
    // Reaches all objects, selected or not. Grip 1 moves both corners, and if ApplyHandle changes
    // it to 10 because several objects are selected, the result is the same.
    for (int i = 0; i < Count(); ++i)
        for (const ViewMove& move : SiteShiftMoves(a, b, c, view, GetObject(i)->GetViewIn()))
            if (move.view >= 0)
                Drag(i, move.du, move.dv, {}, 1, move.view, true);
}
