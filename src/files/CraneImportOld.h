#pragma once
// Reading crane exchange files of version 1: every value the text of an
// element named after its database column, the crane's values, Unit, the
// kranlast and haken elements directly under the root. Read as a stream
// within the limits of CraneImportLimits.h, like the newer versions.
#include "files/CraneExchangeContext.h"
#include "files/CraneImportRecords.h"

#include <QString>

#include <optional>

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

    // Reads the file and stores the crane; true when it was stored.
    static bool ParseImportOld(const CraneExchangeContext& context, QIODevice& device, const QString& fileName);
};
