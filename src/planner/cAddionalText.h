#pragma once
// The additional text of a printed page: its lines, font height, colour and
// whether it is printed.
#include "platform/TColor.h"

#include <QStringList>
#include <pugixml.hpp>

class cAddionalText
{
public:
    QStringList Rows;
    double FontSize = 3.0;  // millimetres
    TColor Color = 0;
    bool Visible = true;

    // "Text" with "Visible", "FontSize", "Color" and one "Row" per line.
    void WriteXml(pugi::xml_node page) const;
    // Reads a "Text" element: each attribute only when present, then the
    // text of every "Row" child appended to Rows. False when "Visible" is no
    // boolean or "Color" no colour; what was read before stays.
    bool ReadXml(pugi::xml_node text);
};
