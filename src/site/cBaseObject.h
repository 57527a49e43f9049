#pragma once
// The root of the site's drawing objects: the state every kind shares
// (selection, lock, colours, view, line width, font size) and the kind's
// row of the table in ObjectKinds.h. Objects do not draw themselves; the
// object list owns them and destroys them through this class.
#include "core/cColor.h"

#include <QString>
#include <pugixml.hpp>

class cObject2D_TwoPoint;
class cObject3D_TwoPoint;
class cPlanReadReport;
namespace velmarond {
struct ObjectKind;
}

class cBaseObject
{
public:
    // View indices: 0 front (x across, y up), 1 top (x across, z), 2 side
    // seen from the left (z across, y up), 3 all views (every solid).
    explicit cBaseObject(int viewIn);
    virtual ~cBaseObject();
    cBaseObject(const cBaseObject&) = delete;
    cBaseObject& operator=(const cBaseObject&) = delete;

    virtual bool Is3D() const = 0;
    // The object as a solid between two corners, or as a flat shape between
    // two points; null for the kinds that are not.
    virtual const cObject3D_TwoPoint* AsSolidTwoPoint() const { return nullptr; }
    virtual const cObject2D_TwoPoint* AsFlatTwoPoint() const { return nullptr; }
    QString GetName() const;
    // The language text of the kind's word key.
    QString GetDisplayName() const;
    QString GetWordKey() const;
    int GetImageIndex() const;
    int GetStartImageIndex() const;
    int GetEndImageIndex() const;
    int GetType() const;
    // Copies this object's state into another object of the same kind; the
    // target keeps its own selection, view and kind.
    virtual void AssignTo(cBaseObject* target) const;
    int GetViewIn() const { return m_viewIn; }
    void SetLocked(bool locked) { m_locked = locked; }
    bool IsLocked() const { return m_locked; }
    // The colour value changes, the alpha stays.
    void SetFillColor(TColor color) { m_fillColor.SetColor(color); }
    TColor GetFillColor() const { return m_fillColor.GetColor(); }
    cColor* GetFillColorRef() { return &m_fillColor; }
    void SetPenColor(TColor color) { m_penColor.SetColor(color); }
    TColor GetPenColor() const { return m_penColor.GetColor(); }
    cColor* GetPenColorRef() { return &m_penColor; }
    // The object's own flag; the object list keeps it in step with its
    // selection.
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }
    void ToggleSelected() { m_selected = !m_selected; }
    // Appends the object's element to the container element.
    virtual void SaveToXML(pugi::xml_node parent) const = 0;
    // Reads the object's element into this object, made empty by the
    // factory. What cannot be read is skipped and told to the report.
    virtual void LoadFromXML(pugi::xml_node node, cPlanReadReport& report) = 0;
    double GetLineWidth() const { return m_lineWidth; }
    void SetLineWidth(double width) { m_lineWidth = width; }
    double GetFontSize() const { return m_fontSize; }
    void SetFontSize(double size) { m_fontSize = size; }

protected:
    // Leaf constructors set their row of the table of kinds.
    void SetKind(const velmarond::ObjectKind& kind) { m_kind = &kind; }
    // The element is this kind's: named after it, or an older file's
    // "DrawItem" whose "Type" is this kind's number.
    bool IsOwnElement(pugi::xml_node node) const;
    // "Locked", when present; a text that is no boolean keeps the lock.
    void ReadLocked(pugi::xml_node node, cPlanReadReport& report);
    // The same for the "Locked" attribute in hand (empty when absent).
    void ReadLocked(pugi::xml_attribute locked, cPlanReadReport& report);

private:
    bool m_selected = false;
    bool m_locked = false;
    cColor m_fillColor;
    cColor m_penColor;
    int m_viewIn;
    double m_lineWidth;
    double m_fontSize;
    const velmarond::ObjectKind* m_kind = nullptr;
};
