/*
 * Parses a plan file from disk or in place from its bytes, with the same options, so both ways
 * give the same tree.
 */
#include "files/PlanFileParsing.h"

#include <QFile>

namespace velmarond {

pugi::xml_parse_result ParsePlanFile(pugi::xml_document& document, const QString& fileName)
{
    return document.load_file(QFile::encodeName(fileName).constData(), kPlanParseOptions);
}

pugi::xml_parse_result ParsePlanBytes(pugi::xml_document& document, QByteArray& bytes)
{
    return document.load_buffer_inplace(bytes.data(), static_cast<size_t>(bytes.size()), kPlanParseOptions);
}

} // namespace velmarond
