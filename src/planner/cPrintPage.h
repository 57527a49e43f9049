#pragma once
// The print page settings of one plan: which blocks the printed page shows,
// the footer text, the crane title and manufacturer printed in place of the
// crane's own, how the load-chart table is printed and the additional text;
// they travel with the plan as its "Pages" section. The same object carries
// the page geometry of the print job running at the moment, which is not
// stored.
#include "planner/cAddionalText.h"
#include "platform/TRect.h"

#include <QString>
#include <memory>
#include <pugixml.hpp>

class TCanvas;
class cOptions;

class cPrintPage
{
public:
    // The five flags and the footer text from the options; null options
    // give true flags and an empty footer.
    explicit cPrintPage(const cOptions* options);
    ~cPrintPage();
    cPrintPage(const cPrintPage&) = delete;
    cPrintPage& operator=(const cPrintPage&) = delete;

    void SetFooterText(const QString& text) { FooterText = text; }
    void SetObjTitle(const QString& text) { ObjTitle = text; }
    void SetObjManufacturer(const QString& text) { ObjManufacturer = text; }

    // Appends one "Page" with every setting to the "Pages" element.
    void WriteXml(pugi::xml_node pages) const;
    // Clears the rows, then reads a "Page" (any other element changes
    // nothing more): each attribute only when present, then every "Text"
    // child. False when a flag or a colour is no value of its kind; the
    // settings read before it stay.
    bool ReadXml(pugi::xml_node node);

    bool DateTime = true;
    bool DocumentName = true;
    bool Details = true;
    bool Logo = true;
    bool Project = true;
    bool Footer = true;
    bool ChartMarkCurrentPosition = true;
    bool ScaleToPage = true;
    double CustomChartFontSize = 3.0;  // millimetres
    QString FooterText;
    bool UseObjManufacturer = true;
    QString ObjManufacturer;
    bool UseObjTitle = true;
    QString ObjTitle;
    std::unique_ptr<cAddionalText> Text;

    // The running print job's page.
    TCanvas* Canvas = nullptr;
    double Scale = 0.0;
    double PageWidth = 0.0;
    double PageHeight = 0.0;
    double MarginLeft = 10.0;
    double MarginRight = 10.0;
    double MarginTop = 10.0;
    double MarginBottom = 10.0;
    TRect LogoRect;
    TRect ImageRect;
    int ColumnWidth = 0;
    int RowHeight = 0;
    QString ImageTitle;
    bool DetailsShown = false;

private:
    void SetDefaultMargins();
    bool ReadAttributes(pugi::xml_node page);
};
