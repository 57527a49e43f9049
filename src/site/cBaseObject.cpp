/*
 * Supplies what the drawing objects share: starting pen and text settings from the drawing
 * options, and names, images and type number from the kind's table row. The row is set by the leaf
 * constructor after this one has run, so the getters answer with empty text, -1 or 0 until then.
 */
#include "site/cBaseObject.h"

#include "app/cApp.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/load/PlanAttributes.h"
#include "language/cLanguage.h"
#include "site/DrawingOptions.h"
#include "site/ObjectKinds.h"
#include "site/SiteXml.h"
#include "site/cPlanReadReport.h"

#include <cstring>

using velmarond::DrawingOptions;

cBaseObject::cBaseObject(int viewIn)
    : m_fillColor(clSilver), m_viewIn(viewIn)
{
    const cOptions& options = DrawingOptions();
    m_penColor = cColor(options.GetDrawingLineColor());
    m_lineWidth = options.GetDrawingLineWidth();
    m_fontSize = options.GetFontSize();
}

cBaseObject::~cBaseObject() = default;

QString cBaseObject::GetName() const
{
    return m_kind ? QString::fromLatin1(m_kind->TypeName) : QString();
}

QString cBaseObject::GetDisplayName() const
{
    // The text needs a kind, a running application and its language; lacking one of them, the name
    // is empty.
    if (!m_kind || !cApp::HasInstance() || !cApp::GetInstance()->Language)
        return QString();
    return cApp::GetInstance()->Language->GetText(GetWordKey());
}

QString cBaseObject::GetWordKey() const
{
    return m_kind ? QString::fromLatin1(m_kind->WordKey) : QString();
}

int cBaseObject::GetImageIndex() const { return m_kind ? m_kind->ImageIndex : -1; }
int cBaseObject::GetStartImageIndex() const { return m_kind ? m_kind->StartImageIndex : -1; }
int cBaseObject::GetEndImageIndex() const { return m_kind ? m_kind->EndImageIndex : -1; }
int cBaseObject::GetType() const { return m_kind ? m_kind->Type : 0; }

void cBaseObject::AssignTo(cBaseObject* target) const
{
    // The target must not be null. Colours pass as values only, so the target's alpha stays.
    target->SetLocked(IsLocked());
    target->SetPenColor(GetPenColor());
    target->SetFillColor(GetFillColor());
    target->SetLineWidth(GetLineWidth());
    target->SetFontSize(GetFontSize());
}

bool cBaseObject::IsOwnElement(pugi::xml_node node) const
{
    if (!m_kind)
        return false;
    // The element name decides first; "Type" is consulted only for a "DrawItem", and a missing or
    // different number rejects it.
    if (std::strcmp(node.name(), m_kind->TypeName) == 0)
        return true;
    int type = 0;
    return std::strcmp(node.name(), "DrawItem") == 0
        && velmarond::ReadIntAttribute(node, "Type", type, 0) && type == m_kind->Type;
}

void cBaseObject::ReadLocked(pugi::xml_node node, cPlanReadReport& report)
{
    ReadLocked(node.attribute("Locked"), report);
}

void cBaseObject::ReadLocked(pugi::xml_attribute attribute, cPlanReadReport& report)
{
    // Starts from the current lock, which an unreadable text leaves in force after being reported.
    bool locked = m_locked;
    if (velmarond::ReadCheckedBoolAttribute(attribute, locked) == velmarond::AttributeRead::Unreadable)
        report.SkipAttribute("Locked", QString::fromUtf8(attribute.value()));
    m_locked = locked;
}
