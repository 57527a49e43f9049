#pragma once
// How every reader of plan files parses them. An element whose only content
// is a text of blanks keeps that text, so a name or a note of blanks comes
// back as it was written. Blanks that lay the file out between elements
// stay out of the tree, so an element with children meets its readers as
// before; one that holds nothing but blanks has them as its text, which
// the readers of containers pass over like any text.
#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

namespace velmarond {

inline constexpr unsigned int kPlanParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// The plan file at fileName.
pugi::xml_parse_result ParsePlanFile(pugi::xml_document& document, const QString& fileName);
// A plan file's bytes, parsed in place: the document points into them, so
// they must outlive it.
pugi::xml_parse_result ParsePlanBytes(pugi::xml_document& document, QByteArray& bytes);

} // namespace velmarond
