#pragma once
// The measurement sketch's objects while the program cannot draw them: the
// children of every "Entities" element read are kept as they stand and
// written back unchanged, so a sketch made elsewhere survives opening and
// saving a plan. It makes no objects of its own and selects none.
#include "crane/core/IMeasurementEntities.h"

namespace velmarond {

class KeptMeasurementEntities : public IMeasurementEntities
{
public:
    KeptMeasurementEntities();

    bool CreateEntity(int type, int view, const cVector2D& p1, const cVector2D& p2,
                      const QString& text) override;
    // The "DrawItem" elements kept.
    int Count() const override;
    int SelectAt(const cVector2D& point, int view, bool add) override;
    int GetSelectedCount() const override;
    int GetSelectedIndex(int i) const override;
    bool IsLocked(int index) const override;
    void DragObject(int index, const cVector2D& from, const cVector2D& to, int view) override;
    void SaveToXML(pugi::xml_node entities) const override;
    void LoadFromXML(pugi::xml_node entities) override;

private:
    // Holds the kept nodes, in the order read, under one element.
    pugi::xml_document m_kept;
};

} // namespace velmarond
