/*
 * Writes the print page settings to a "Page" element and reads them back, both driven by one table
 * that ties an attribute name to the flag or text member it stores. The chart font size and the
 * additional text rows lie outside that table, so both directions handle them by hand. Geometry
 * members such as the margins are never stored.
 */
#include "planner/cPrintPage.h"

#include "app/cOptions.h"
#include "core/NumberText.h"
#include "crane/load/PlanAttributes.h"
#include "site/SiteXml.h"

using namespace velmarond;

namespace {

// One stored setting: a flag or a text, in the order of the file.
struct PageAttribute
{
    const char* name;
    bool cPrintPage::*flag;
    QString cPrintPage::*text;
};

// Exactly one of the two member pointers is set in a row: the loops test the flag and otherwise go
// straight through the text pointer, so a row with neither would dereference null. The name is
// what plan files hold; changing it makes stored values go unfound.
const PageAttribute kPageAttributes[] = {
    {"DateTime", &cPrintPage::DateTime, nullptr},
    {"DocumentName", &cPrintPage::DocumentName, nullptr},
    {"Logo", &cPrintPage::Logo, nullptr},
    {"Project", &cPrintPage::Project, nullptr},
    {"Details", &cPrintPage::Details, nullptr},
    {"Footer", &cPrintPage::Footer, nullptr},
    {"FooterText", nullptr, &cPrintPage::FooterText},
    {"UseObjManufacturer", &cPrintPage::UseObjManufacturer, nullptr},
    {"ObjManufacturer", nullptr, &cPrintPage::ObjManufacturer},
    {"UseObjTitle", &cPrintPage::UseObjTitle, nullptr},
    {"ObjTitle", nullptr, &cPrintPage::ObjTitle},
    {"ChartMarkCurrentPosition", &cPrintPage::ChartMarkCurrentPosition, nullptr},
    {"ScaleToPage", &cPrintPage::ScaleToPage, nullptr},
};

} // namespace

// Options replace only five flags and the footer text; the other settings keep the defaults of
// their declarations. The text object must be made here, since writing and reading use it without
// a test.
cPrintPage::cPrintPage(const cOptions* options)
{
    if (options) {
        DateTime = options->GetPrintShowDateTime();
        DocumentName = options->GetPrintShowDocumentName();
        Logo = options->GetPrintShowLogo();
        Project = options->GetPrintShowProject();
        Footer = options->GetPrintShowFooter();
        FooterText = options->GetPrintFooter();
    }
    SetDefaultMargins();
    Text = std::make_unique<cAddionalText>();
}

cPrintPage::~cPrintPage() = default;

void cPrintPage::SetDefaultMargins()
{
    MarginLeft = 10.0;
    MarginRight = 10.0;
    MarginTop = 10.0;
    MarginBottom = 10.0;
}

void cPrintPage::WriteXml(pugi::xml_node pages) const
{
    pugi::xml_node page = pages.append_child("Page");
    for (const PageAttribute& a : kPageAttributes) {
        if (a.flag)
            WriteBoolAttribute(page, a.name, this->*a.flag);
        else
            WriteAttribute(page, a.name, this->*a.text);
    }
    WriteAttribute(page, "CustomChartFontSize", FloatToStrDot(CustomChartFontSize));
    Text->WriteXml(page);
}

// A flag that is no boolean ends the reading.
bool cPrintPage::ReadAttributes(pugi::xml_node page)
{
    // Reading stops in table order. With an unreadable "Footer", the settings from "DateTime" to
    // "Details" are already taken over, while the footer text, everything after it and the font
    // size keep their former values.
    for (const PageAttribute& a : kPageAttributes) {
        if (!a.flag)
            ReadAttribute(page, a.name, this->*a.text);
        else if (ReadCheckedBoolAttribute(page, a.name, this->*a.flag) == AttributeRead::Unreadable)
            return false;
    }
    QString size;
    if (ReadAttribute(page, "CustomChartFontSize", size))
        CustomChartFontSize = StrToFloatLocale(size);
    return true;
}

bool cPrintPage::ReadXml(pugi::xml_node node)
{
    Text->Rows.clear();
    // The view compares characters, where a bare == on the two pointers would compare addresses.
    // An empty node has the name "" and so counts as a foreign element, which is no failure.
    if (std::string_view(node.name()) != "Page")
        return true;
    if (!ReadAttributes(node))
        return false;
    for (const pugi::xml_node text : node.children("Text"))
        if (!Text->ReadXml(text))
            return false;
    return true;
}
