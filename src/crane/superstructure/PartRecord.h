#pragma once
// Which superstructure record a list of items is: item 0 the key, item 1
// the type or style, the values after it.
#include <QString>
#include <QStringList>

namespace velmarond {

// Whether the record is the one of `key` (exact, with case) and carries a
// type item; the type is item 1 as a whole number, 0 when it is none. A
// record of its key alone says nothing and is not read.
bool ReadPartRecordType(const QStringList* items, const QString& key, int& type);

} // namespace velmarond
