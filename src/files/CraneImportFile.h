#pragma once
// One crane exchange file into the crane database: the file read through
// once to find its version (FileVersion) and to see that it is whole XML,
// then handed to the reader of that version (1; 2 and 3), which reads it
// again as a stream and stores the crane.
#include "files/CraneExchangeContext.h"

#include <QString>

class CraneImportFile
{
public:
    // True when a crane was stored. A file that cannot be read, is no
    // XML, is larger than the file limit, names its version more than
    // once, or names a version that is no integer or not known, is told
    // to the user and stores nothing; a file without FileVersion stores
    // nothing silently.
    static bool ImportFile(const CraneExchangeContext& context, const QString& fileName);
};
