#pragma once
// A document as compact text without declaration, to compare what a writer
// produced with what a plan file holds.
#include <pugixml.hpp>
#include <sstream>
#include <string>

inline std::string XmlText(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}
