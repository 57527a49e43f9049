#pragma once
// One crane exchange file into the crane database, read once as a stream:
// its version (FileVersion) found among the root's first children, then the
// rest handed to the reader of that version (1; 2 and 3), which reads on
// from there and stores the crane once the file has been read whole.
#include "files/CraneExchangeContext.h"

#include <QString>

class CraneImportFile
{
public:
    // True when a crane was stored. A file that cannot be read, is no
    // XML, is larger than the file limit, names its version more than
    // once, or names a version that is no integer or not known, is told
    // to the user and stores nothing; a file without FileVersion stores
    // nothing silently. A file whose version follows some of its other
    // elements is read again from its start once the version is known.
    static bool ImportFile(const CraneExchangeContext& context, const QString& fileName);
};
