#pragma once
// Reading crane exchange files of version 1: every value the text of an
// element named after its database column, the crane's values, Unit, the
// kranlast and haken elements directly under the root.
#include "files/CraneExchangeContext.h"
#include "files/CraneImportRecords.h"

#include <optional>

namespace pugi {
class xml_document;
}

class CraneImportOld
{
public:
    // The crane the document holds; none when it is refused (told): a unit
    // system other than the database's, a Unit that is no integer, or no
    // Unit and the user says no.
    static std::optional<TDBCraneImport> Read(const CraneExchangeContext& context, const pugi::xml_document& doc);

    // Reads the document and stores the crane; true when it was stored.
    static bool ParseImportOld(const CraneExchangeContext& context, const pugi::xml_document& doc);
};
