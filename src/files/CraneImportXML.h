#pragma once
// Reading crane exchange files of versions 2 and 3 (values in attributes
// of Crane, Load, Telescope, LoadData and Hook) and storing the crane. The
// file is read as a stream: only the records it becomes are held, and the
// limits of CraneImportLimits.h stop a crafted file early.
#include "files/CraneExchangeContext.h"
#include "files/CraneImportRecords.h"

#include <QString>

#include <optional>

class CraneImportStream;
class QIODevice;

class CraneImportXML
{
public:
    // The crane the file holds; none when it is refused (told to the user):
    // a unit system other than the database's, a Unit that is no integer,
    // two Crane elements, a limit passed, or no Unit and the user says no.
    // `device` is read from its start; `fileName` names it in messages.
    static std::optional<TDBCraneImport> Read(const CraneExchangeContext& context, QIODevice& device,
                                              const QString& fileName = {});
    // The same of the root's children still to come: `stream` stands inside
    // the root, where the file's dispatch found its version.
    static std::optional<TDBCraneImport> ReadRest(CraneImportStream& stream);

    // Reads the rest of the file and stores the crane; true when it was stored.
    static bool ParseImportXML(CraneImportStream& stream);
};
