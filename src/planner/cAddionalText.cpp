/*
 * Saves the additional text as an XML element and reads it back; both methods must keep to the
 * same attribute and child names.
 */
#include "planner/cAddionalText.h"

#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/load/PlanAttributes.h"
#include "site/SiteXml.h"

using namespace velmarond;

void cAddionalText::WriteXml(pugi::xml_node page) const
{
    pugi::xml_node text = page.append_child("Text");
    WriteBoolAttribute(text, "Visible", Visible);
    WriteAttribute(text, "FontSize", FloatToStrDot(FontSize));
    WriteAttribute(text, "Color", cColor(Color).ToString());
    for (const QString& row : Rows)
        WriteText(text.append_child("Row"), row);
}

bool cAddionalText::ReadXml(pugi::xml_node text)
{
    // A missing attribute is not unreadable, so Visible then keeps its value.
    if (ReadCheckedBoolAttribute(text, "Visible", Visible) == AttributeRead::Unreadable)
        return false;
    QString value;
    if (ReadAttribute(text, "FontSize", value))
        FontSize = StrToFloatLocale(value);
    // The colour is parsed only when present, so a missing one is no failure.
    if (ReadAttribute(text, "Color", value) && !cColor::TryFromString(value, Color))
        return false;
    for (const pugi::xml_node row : text.children("Row"))
        Rows << QString::fromUtf8(row.child_value());
    return true;
}
