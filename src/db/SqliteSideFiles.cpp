/*
 * Tests the database name first, then each side file name, and returns the first that fails; a
 * missing file passes.
 */
#include "db/SqliteSideFiles.h"

#include "platform/PlainFile.h"

namespace velmarond {

QString DatabaseNameNotPlain(const QString& fileName)
{
    if (!IsPlainOrMissing(fileName))
        return fileName;
    for (const char* ending : kSqliteSideFileEndings) {
        const QString sideFile = fileName + QLatin1String(ending);
        if (!IsPlainOrMissing(sideFile))
            return sideFile;
    }
    return {};
}

} // namespace velmarond
