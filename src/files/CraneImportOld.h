#pragma once
// Reading crane exchange files of version 1: every value the text of an
// element named after its database column, the crane's values, Unit, the
// kranlast and haken elements directly under the root. Read as a stream
// within the limits of CraneImportLimits.h, like the newer versions.
#include "files/CraneExchangeContext.h"
#include "files/CraneImportRecords.h"

#include <QString>

#include <optional>

class CraneImportStream;
class QIODevice;

class CraneImportOld
{
public:
    // The crane the file holds; none when it is refused (told): a unit
    // system other than the database's, a Unit that is no integer, a limit
    // passed, or no Unit and the user says no. `device` is read from its
    // start; `fileName` names it in messages.
    static std::optional<TDBCraneImport> Read(const CraneExchangeContext& context, QIODevice& device,
                                              const QString& fileName = {});

    // The same of the root's children still to come: `stream` stands inside
    // the root, where the file's dispatch found its version.
    static std::optional<TDBCraneImport> ReadRest(CraneImportStream& stream);

    // Reads the rest of the file and stores the crane; true when it was stored.
    static bool ParseImportOld(CraneImportStream& stream);
};
