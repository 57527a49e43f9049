/*
 * Creates the user's drawing objects, moves the selected ones and carries them with the zoom into
 * and out of a plan's XML. The objects live in the list behind Entities; this code decides which
 * points and text a type receives and which objects may move, and leaves the rest to that list.
 */
#include "crane/core/cKranMeasurementsView.h"

#include "core/NumberText.h"
#include "core/cVector2D.h"
#include "site/cMeasurementEntities.h"
#include "crane/load/PlanAttributes.h"

#include <cstring>

namespace {

enum class Made { None, FirstPoint, Anchor, TwoPoints };

// What each 2D drawing type is made from; the 3D solids and pictures are
// not offered on the page.
Made MadeFrom(int type)
{
    switch (type) {
    case 2:
    case 5:
    case 6:
    case 8:
    case 15:
    case 19:
        return Made::TwoPoints;
    case 3:
    case 4:
        return Made::FirstPoint;
    case 9:
        return Made::Anchor;
    default:
        return Made::None;
    }
}

} // namespace

// The list reads Scale through the callback at the time of the call, so a later drawing's scale
// takes effect at once. The captured pointer stays valid because this class can be neither copied
// nor moved.
cKranMeasurementsView::cKranMeasurementsView()
    : cKranMeasurementsView(nullptr)
{
    // The sketch's picks measure in the pixels of the page's last drawing.
    Entities = std::make_unique<cMeasurementEntities>([this] { return Scale; });
}

cKranMeasurementsView::cKranMeasurementsView(std::unique_ptr<velmarond::IMeasurementEntities> entities)
    : Entities(std::move(entities))
{
}

cKranMeasurementsView::~cKranMeasurementsView() = default;

bool cKranMeasurementsView::AddEntity(int type, int viewIn, const cVector3D& p1, const cVector3D& p2,
                                      const QString& text)
{
    const Made made = MadeFrom(type);
    if (made == Made::None)
        return false;
    const cVector2D first(p1.x, p1.y);
    // One-point types pass their point twice: type 3 at (4, 7) gets (4, 7) as both ends, whatever
    // p2 holds. Text is passed on for type 9 only.
    const cVector2D second = made == Made::TwoPoints ? cVector2D(p2.x, p2.y) : first;
    return Entities->CreateEntity(type, viewIn, first, second, made == Made::Anchor ? text : QString());
}

void cKranMeasurementsView::DragSelected(const cVector2D& from, const cVector2D& to, int view)
{
    if (Entities->Count() == 0)
        return;
    for (int i = 0; i < Entities->GetSelectedCount(); ++i) {
        const int index = Entities->GetSelectedIndex(i);
        // A selection entry outside the list is skipped before its lock is asked for.
        if (index >= 0 && index < Entities->Count() && !Entities->IsLocked(index))
            Entities->DragObject(index, from, to, view);
    }
}

void cKranMeasurementsView::SaveToPlan(pugi::xml_node element) const
{
    element.append_attribute("Zoom").set_value(FloatToUtf8Dot(Zoom));
    Entities->SaveToXML(element.append_child("Entities"));
}

void cKranMeasurementsView::LoadFromPlan(pugi::xml_node element)
{
    // A null node has an empty name in pugixml, so it is ignored here too.
    if (std::strcmp(element.name(), "MeasurementsView") != 0)
        return;
    QString zoom;
    if (velmarond::ReadAttribute(element, "Zoom", zoom))
        Zoom = StrToFloatLocale(zoom);
    for (const pugi::xml_node child : element.children("Entities"))
        Entities->LoadFromXML(child);
}
