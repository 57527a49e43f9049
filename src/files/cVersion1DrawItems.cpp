/*
 * Turns one drawing element into an object of the site's list. Read passes the child elements to
 * ReadChild, which fills a local Item and, for type, view and angle, members that outlive the
 * call. The list then makes an object from type and view, Place gives it its geometry, and the
 * list takes it over. Since those members persist, one reader has to take a plan's items in
 * document order.
 */
#include "files/cVersion1DrawItems.h"

#include "core/NumberText.h"
#include "crane/load/PlanAttributes.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cText.h"

#include <cstring>
#include <memory>

namespace {

constexpr int kTextType = 9;
// Where a flat object goes when its view cannot be read: the top view,
// where the site is drawn.
constexpr int kTopView = 1;

bool Is(pugi::xml_node node, const char* name)
{
    return std::strcmp(node.name(), name) == 0;
}

QString Text(pugi::xml_node element)
{
    return QString::fromUtf8(element.child_value());
}

} // namespace

cVector2D cVersion1DrawItems::ReadPoint(pugi::xml_node point)
{
    cVector2D value;
    for (const pugi::xml_node child : point.children()) {
        if (!velmarond::IsTextElement(child))
            continue;
        if (Is(child, "x"))
            value.x = StrToFloatLocale(Text(child));
        else if (Is(child, "y"))
            value.y = StrToFloatLocale(Text(child));
    }
    return value;
}

// Returns false only for a type that is no whole number, which ends the whole item; unknown names
// and elements without plain text are passed over with true.
bool cVersion1DrawItems::ReadChild(pugi::xml_node child, Item& item)
{
    // Comes before the text check, because a point holds nested x and y elements instead of text.
    // Each such element adds one point, in document order.
    if (Is(child, "points")) {
        item.points.push_back(ReadPoint(child));
        return true;
    }
    if (!velmarond::IsTextElement(child))
        return true;
    const QString text = Text(child);
    if (Is(child, "type"))
        return velmarond::ReadIntText(text, m_type);
    if (Is(child, "viewin")) {
        // The next item without a view takes the last one that was read.
        m_viewUnreadable = !velmarond::ReadIntText(text, m_view);
        // A later readable view in the same item clears the refused text again.
        m_unreadableView = m_viewUnreadable ? text : QString();
        return true;
    }
    struct Number
    {
        const char* name;
        double* value;
    };
    // The coordinates point into the item and start afresh with it, while "grad" points at the
    // member and so carries over.
    const Number numbers[] = {{"startx", &item.start.x}, {"starty", &item.start.y}, {"startz", &item.start.z},
                              {"endex", &item.end.x},    {"endey", &item.end.y},    {"endez", &item.end.z},
                              {"grad", &m_angle}};
    for (const Number& number : numbers)
        if (Is(child, number.name))
            *number.value = StrToFloatLocale(text);
    if (Is(child, "text"))
        item.text = text;
    return true;
}

cVersion1DrawItems::Outcome cVersion1DrawItems::Read(pugi::xml_node element, cObjectList& list)
{
    Item item;
    m_viewUnreadable = false;
    m_unreadableView.clear();
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element && !ReadChild(child, item))
            return Outcome::Failed;
    // The top view is only passed on, not stored: after views 3 and "abc", an item without a view
    // gets 3 again.
    std::unique_ptr<cBaseObject> object =
        list.CreateObject(QString(), m_type, m_viewUnreadable ? kTopView : m_view);
    if (!object)
        return Outcome::NoObject;
    Place(*object, item);
    // The move empties the pointer, so the object has to be placed before this.
    list.AddObject(std::move(object));
    return m_viewUnreadable ? Outcome::ViewUnreadable : Outcome::Added;
}

void cVersion1DrawItems::Place(cBaseObject& object, const Item& item) const
{
    if (object.Is3D()) {
        if (auto* solid = dynamic_cast<cObject3D_TwoPoint*>(&object)) {
            solid->SetP1(item.start);
            solid->SetP2(item.end);
        }
        // Not an alternative to the cast above: a two-point solid gets both its points and the
        // rotation, another solid the rotation alone.
        if (auto* solid = dynamic_cast<cObject3D*>(&object))
            solid->SetRotationY(m_angle);
    } else if (object.GetType() == kTextType) {
        if (auto* text = dynamic_cast<cText*>(&object)) {
            text->SetText(item.text);
            text->SetPosition(item.start.x, item.start.y);
        }
    } else if (auto* polygon = dynamic_cast<cPolygone*>(&object)) {
        for (const cVector2D& point : item.points)
            polygon->AddPoint(point);
    } else if (auto* shape = dynamic_cast<cObject2D_TwoPoint*>(&object)) {
        shape->SetP1(item.start.x, item.start.y);
        shape->SetP2(item.end.x, item.end.y);
    }
}
