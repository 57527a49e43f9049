#pragma once
// Reading crane exchange files of versions 2 and 3 (values in attributes
// of Crane, Load, Telescope, LoadData and Hook) and storing the crane.
#include "files/CraneExchangeContext.h"
#include "files/CraneImportRecords.h"

#include <QString>

#include <optional>

namespace pugi {
class xml_document;
}

class CraneImportXML
{
public:
    // The crane the document holds; none when it is refused (told to the
    // user): a unit system other than the database's, a Unit that is no
    // integer, two Crane elements, or no Unit and the user says no.
    static std::optional<TDBCraneImport> Read(const CraneExchangeContext& context, const pugi::xml_document& doc);

    // Reads the document and stores the crane; true when it was stored.
    static bool ParseImportXML(const CraneExchangeContext& context, const pugi::xml_document& doc);
};
