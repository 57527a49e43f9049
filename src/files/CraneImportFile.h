#pragma once
// One crane exchange file into the crane database: the file read, its
// version taken from FileVersion and the file handed to the reader of that
// version (1; 2 and 3), which stores the crane.
#include "files/CraneExchangeContext.h"

#include <QString>

class CraneImportFile
{
public:
    // True when a crane was stored. A file that cannot be read, is no
    // XML, or names a version that is no integer or not known, is told to
    // the user and stores nothing; a file without FileVersion stores
    // nothing silently.
    static bool ImportFile(const CraneExchangeContext& context, const QString& fileName);
};
