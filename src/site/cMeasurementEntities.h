#pragma once
// The drawing objects of a crane's measurement sketch on an object list of
// their own (without pictures), as the sketch asks for them. Picks use a
// tolerance of five of the sketch's pixels, from the zoom it was last drawn
// at; texts are measured on a canvas of the list's own.
//
// The objects are written as the plan's drawing objects are, one element
// named after its kind; "DrawItem" children of older sketches are read too.
#include "crane/core/IMeasurementEntities.h"
#include "platform/TCanvas.h"
#include "site/cObjectList.h"
#include "site/cPlanReadReport.h"

#include <QImage>
#include <functional>

class cMeasurementEntities : public velmarond::IMeasurementEntities
{
public:
    // zoom gives the sketch's pixels per length unit; with none above 0 no
    // pick finds anything.
    explicit cMeasurementEntities(std::function<double()> zoom);
    ~cMeasurementEntities() override;

    bool CreateEntity(int type, int view, const cVector2D& p1, const cVector2D& p2,
                      const QString& text) override;
    int Count() const override { return m_list.Count(); }
    int SelectAt(const cVector2D& point, int view, bool add) override;
    int GetSelectedCount() const override { return m_list.GetSelectedCount(); }
    void UnselectAll() override { m_list.UnselectAll(); }
    int GetSelectedIndex(int i) const override { return m_list.GetSelectedIndex(i); }
    bool IsLocked(int index) const override;
    void DragObject(int index, const cVector2D& from, const cVector2D& to, int view) override;
    void SaveToXML(pugi::xml_node entities) const override;
    // What cannot be read is skipped and kept in the read report.
    void LoadFromXML(pugi::xml_node entities) override;

    cObjectList& GetObjectList() { return m_list; }
    const cPlanReadReport& GetReadReport() const { return m_report; }

private:
    std::function<double()> m_zoom;
    cObjectList m_list{nullptr};
    cPlanReadReport m_report;
    QImage m_textImage{1, 1, QImage::Format_RGB32};
    TCanvas m_textCanvas{&m_textImage};
};
