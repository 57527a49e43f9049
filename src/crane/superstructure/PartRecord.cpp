/*
 * Key and item count are checked before the type is read, so a rejected record leaves type
 * unchanged.
 */
#include "crane/superstructure/PartRecord.h"

#include "crane/core/CraneRecord.h"

namespace velmarond {

bool ReadPartRecordType(const QStringList* items, const QString& key, int& type)
{
    if (items == nullptr || items->size() < 2 || items->at(0) != key)
        return false;
    type = ReadRecordStyle(*items, 0);
    return true;
}

} // namespace velmarond
