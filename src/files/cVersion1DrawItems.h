#pragma once
// The drawing objects of a version-1 plan file, one "drawitem" element
// each. Points, text and polygon points start empty for every item; the
// type, view and angle carry over from the item before when an item does
// not give them.
#include "core/cVector2D.h"
#include "core/cVector3D.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

class cBaseObject;
class cObjectList;

class cVersion1DrawItems
{
public:
    enum class Outcome { Added, ViewUnreadable, NoObject, Failed };

    // Reads the item and appends its object to the list. ViewUnreadable:
    // added, although its view is no whole number (a solid lives in every
    // view, a flat object goes to the top view); UnreadableView() holds the
    // text. NoObject: the type makes none; Failed: its type is no whole
    // number, and nothing is added.
    Outcome Read(pugi::xml_node item, cObjectList& list);
    const QString& UnreadableView() const { return m_unreadableView; }

private:
    struct Item
    {
        cVector3D start;
        cVector3D end;
        QString text;
        std::vector<cVector2D> points;
    };
    bool ReadChild(pugi::xml_node child, Item& item);
    static cVector2D ReadPoint(pugi::xml_node point);
    void Place(cBaseObject& object, const Item& item) const;

    int m_type = 0;
    int m_view = 0;
    double m_angle = 0.0;
    bool m_viewUnreadable = false;
    QString m_unreadableView;
};
